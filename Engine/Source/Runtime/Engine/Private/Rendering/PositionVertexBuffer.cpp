/*
 * Keeps one position per vertex in Positions; both Init forms replace the earlier contents, and
 * CleanUp also frees the memory.
 */
#include "Rendering/PositionVertexBuffer.h"

#include "StaticMeshResources.h"

void FPositionVertexBuffer::Init(const TArray<FStaticMeshBuildVertex>& InVertices)
{
	Positions.Reset();
	Positions.Reserve(InVertices.Num());
	for (const FStaticMeshBuildVertex& Vertex : InVertices)
	{
		Positions.Add(Vertex.Position);
	}
}

void FPositionVertexBuffer::Init(const TArray<FVector>& InPositions)
{
	Positions = InPositions;
}

void FPositionVertexBuffer::CleanUp()
{
	Positions.Empty();
}
