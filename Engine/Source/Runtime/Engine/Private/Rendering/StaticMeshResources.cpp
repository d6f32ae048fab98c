/*
 * Counts a LOD's triangles over its sections and computes the bounds of the render data from the
 * vertices of all its LODs.
 */
#include "StaticMeshResources.h"

int32 FStaticMeshLODResources::GetNumTriangles() const
{
	int32 NumTriangles = 0;
	for (const FStaticMeshSection& Section : Sections)
	{
		NumTriangles += static_cast<int32>(Section.NumTriangles);
	}
	return NumTriangles;
}

void FStaticMeshRenderData::ComputeBounds()
{
	FBox BoundingBox(ForceInit);
	for (const FStaticMeshLODResources& LOD : LODResources)
	{
		for (uint32 VertexIndex = 0; VertexIndex < LOD.PositionVertexBuffer.GetNumVertices(); ++VertexIndex)
		{
			BoundingBox += LOD.PositionVertexBuffer.VertexPosition(VertexIndex);
		}
	}
	// No LOD has a vertex, so there is no centre to measure from.
	if (!BoundingBox.IsValid)
	{
		Bounds = FBoxSphereBounds(ForceInit);
		return;
	}

	FVector Center;
	FVector Extent;
	BoundingBox.GetCenterAndExtents(Center, Extent);
	// The radius needs a second pass because the centre is known only now. Measuring the vertices
	// can beat the box diagonal: points at 1 and -1 on the X and Y axes give radius 1, not 1.41.
	float RadiusSquared = 0.f;
	for (const FStaticMeshLODResources& LOD : LODResources)
	{
		for (uint32 VertexIndex = 0; VertexIndex < LOD.PositionVertexBuffer.GetNumVertices(); ++VertexIndex)
		{
			RadiusSquared = FMath::Max(RadiusSquared, (LOD.PositionVertexBuffer.VertexPosition(VertexIndex) - Center).SizeSquared());
		}
	}
	Bounds = FBoxSphereBounds(Center, Extent, FMath::Sqrt(RadiusSquared));
}
