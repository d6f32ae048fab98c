/*
 * Keeps one colour per vertex in Colors; each way of initialising replaces the whole array, and
 * CleanUp frees its memory as well.
 */
#include "Rendering/ColorVertexBuffer.h"

#include "StaticMeshResources.h"

void FColorVertexBuffer::Init(const TArray<FStaticMeshBuildVertex>& InVertices)
{
	Colors.Reset();
	Colors.Reserve(InVertices.Num());
	for (const FStaticMeshBuildVertex& Vertex : InVertices)
	{
		Colors.Add(Vertex.Color);
	}
}

void FColorVertexBuffer::Init(uint32 InNumVertices)
{
	InitFromSingleColor(FColor::White, InNumVertices);
}

void FColorVertexBuffer::InitFromColorArray(const TArray<FColor>& InColors)
{
	Colors = InColors;
}

void FColorVertexBuffer::InitFromColorArray(const FColor* InColors, uint32 Count)
{
	// A null pointer is accepted only together with a count of zero, which gives an empty buffer.
	check(InColors != nullptr || Count == 0);
	Colors = TArray<FColor>(InColors, static_cast<int32>(Count));
}

void FColorVertexBuffer::InitFromSingleColor(const FColor& InColor, uint32 InNumVertices)
{
	Colors.Reset();
	Colors.Init(InColor, static_cast<int32>(InNumVertices));
}

void FColorVertexBuffer::CleanUp()
{
	Colors.Empty();
}

void FColorVertexBuffer::GetVertexColors(TArray<FColor>& OutColors) const
{
	// Without colours, OutColors keeps what the caller had in it instead of being emptied.
	if (Colors.Num() > 0)
	{
		OutColors = Colors;
	}
}
