/*
 * Copies LOD 0 of a static mesh into plain vertex and triangle lists for physics. Both methods
 * pick sections by the same test, so the query and the copy agree on what collides.
 */
#include "Engine/StaticMesh.h"

// The mesh's triangles as complex collision for its body setup.

namespace
{
	bool SectionHasCollision(const FStaticMeshSection& Section, bool bUseAllTriData)
	{
		// bUseAllTriData overrides the section's own collision flag, but an empty section never
		// counts.
		return Section.NumTriangles > 0 && (bUseAllTriData || Section.bEnableCollision);
	}
}

bool UStaticMesh::GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool InUseAllTriData)
{
	// Passing this check also proves that render data and LOD 0 exist, so the code below reads
	// them directly.
	if (CollisionData == nullptr || !ContainsPhysicsTriMeshData(InUseAllTriData))
	{
		return false;
	}
	const FStaticMeshLODResources& LOD = RenderData->LODResources[0];
	CollisionData->Vertices.Reset();
	CollisionData->Indices.Reset();
	const int32 NumVertices = LOD.GetNumVertices();
	CollisionData->Vertices.Reserve(NumVertices);
	for (int32 Vertex = 0; Vertex < NumVertices; ++Vertex)
	{
		// All vertices are copied, even those of skipped sections, so the triangle indices stay
		// valid without remapping.
		CollisionData->Vertices.Add(LOD.PositionVertexBuffer.VertexPosition(static_cast<uint32>(Vertex)));
	}
	for (const FStaticMeshSection& Section : LOD.Sections)
	{
		if (!SectionHasCollision(Section, InUseAllTriData))
		{
			continue;
		}
		for (uint32 Triangle = 0; Triangle < Section.NumTriangles; ++Triangle)
		{
			// Three indices per triangle: with FirstIndex 6, triangle 2 reads entries 12, 13 and
			// 14.
			const uint32 First = Section.FirstIndex + Triangle * 3;
			CollisionData->Indices.Emplace(static_cast<int32>(LOD.IndexBuffer.GetIndex(First)), static_cast<int32>(LOD.IndexBuffer.GetIndex(First + 1)),
				static_cast<int32>(LOD.IndexBuffer.GetIndex(First + 2)));
		}
	}
	return CollisionData->Indices.Num() > 0;
}

bool UStaticMesh::ContainsPhysicsTriMeshData(bool InUseAllTriData) const
{
	if (!HasValidRenderData() || RenderData->LODResources[0].GetNumVertices() == 0)
	{
		return false;
	}
	return RenderData->LODResources[0].Sections.ContainsByPredicate(
		[InUseAllTriData](const FStaticMeshSection& Section) { return SectionHasCollision(Section, InUseAllTriData); });
}
