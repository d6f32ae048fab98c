/*
 * Turns a component's collision into world-space triangles appended to the build input.
 * ExportComponent chooses the route by component type: sizes for shape components, simple body
 * elements where they may be used, and triangles otherwise. Round, box and convex elements become
 * point sets that ExportConvexPoints wraps in a hull, which settles their winding; mesh triangles
 * go through AddTriangle after being corrected for mirroring. PointScratch and IndexScratch are
 * shared by these steps, so one shape must be exported before the next one fills them.
 */
#include "NavigationGeometryExport.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "NavigationConvexHull.h"
#include "NavMeshBuildInput.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodySetup.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "StaticMeshResources.h"

namespace
{
	// Round shapes become hulls of rings of points: this many around the axis, and this many rings from the
	// equator of a hemisphere to its pole.
	constexpr int32 RoundSegments = 16;
	constexpr int32 HemisphereRings = 4;

	/** Points of a capsule along Z around the origin (a sphere without cylinder), placed by ToWorld. */
	void MakeCapsulePoints(float Radius, float HalfCylinderLength, const FTransform& ToWorld, TArray<FVector>& OutPoints)
	{
		OutPoints.Reset();
		// The rings lie at latitudes 0, 22.5, 45 and 67.5 degrees, on both halves. The poles are
		// added once each afterwards, as a ring there would shrink to 16 equal points. In total 4
		// * 16 * 2 + 2 = 130 points.
		for (int32 Ring = 0; Ring < HemisphereRings; ++Ring)
		{
			float SinLatitude = 0.f;
			float CosLatitude = 0.f;
			FMath::SinCos(&SinLatitude, &CosLatitude, HALF_PI * static_cast<float>(Ring) / HemisphereRings);
			const float RingRadius = Radius * CosLatitude;
			const float RingHeight = HalfCylinderLength + Radius * SinLatitude;
			for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
			{
				float SinAngle = 0.f;
				float CosAngle = 0.f;
				FMath::SinCos(&SinAngle, &CosAngle, 2.f * PI * static_cast<float>(Segment) / RoundSegments);
				// The points lie on the round surface, so the flat sides between them run slightly
				// inside it: with 16 segments, the middle of a side is at about 0.98 of the
				// radius.
				OutPoints.Add(ToWorld.TransformPosition(FVector(RingRadius * CosAngle, RingRadius * SinAngle, RingHeight)));
				// Without a cylinder, the equator ring is added twice at height 0; the hull
				// ignores the duplicates.
				OutPoints.Add(ToWorld.TransformPosition(FVector(RingRadius * CosAngle, RingRadius * SinAngle, -RingHeight)));
			}
		}
		OutPoints.Add(ToWorld.TransformPosition(FVector(0.f, 0.f, HalfCylinderLength + Radius)));
		OutPoints.Add(ToWorld.TransformPosition(FVector(0.f, 0.f, -HalfCylinderLength - Radius)));
	}
}

FNavigationGeometryExport::FNavigationGeometryExport(FNavMeshBuildInput& InGeometry)
	: Geometry(InGeometry)
{
}

bool FNavigationGeometryExport::ExportComponent(UPrimitiveComponent& Component)
{
	const FTransform& LocalToWorld = Component.GetComponentTransform();
	if (const UBoxComponent* Box = Cast<UBoxComponent>(&Component))
	{
		// The extent goes unscaled because the transform given with it includes the scale. Spheres
		// and capsules below do the reverse: scaled sizes, with only location and rotation.
		Geometry.AddBox(LocalToWorld, Box->GetUnscaledBoxExtent());
		return true;
	}
	if (const USphereComponent* Sphere = Cast<USphereComponent>(&Component))
	{
		ExportSphere(LocalToWorld.GetLocation(), Sphere->GetScaledSphereRadius());
		return true;
	}
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(&Component))
	{
		ExportCapsule(LocalToWorld.GetLocation(), LocalToWorld.GetRotation(), Capsule->GetScaledCapsuleRadius(),
			Capsule->GetScaledCapsuleHalfHeight_WithoutHemisphere());
		return true;
	}
	if (const UStaticMeshComponent* MeshComponent = Cast<UStaticMeshComponent>(&Component))
	{
		const UStaticMesh* Mesh = MeshComponent->GetStaticMesh();
		if (Mesh == nullptr)
		{
			return false;
		}
		const UBodySetup* BodySetup = Mesh->GetBodySetup();
		// Simple elements are used only when the body setup does not ask for its complex collision
		// instead; a mesh with no body setup or no elements falls through to its render triangles.
		if (BodySetup != nullptr && !BodySetup->UsesComplexAsSimple() && BodySetup->AggGeom.GetElementCount() > 0)
		{
			return ExportAggregateGeom(BodySetup->AggGeom, LocalToWorld);
		}
		return ExportStaticMeshTriangles(*Mesh, LocalToWorld, BodySetup != nullptr && BodySetup->bDoubleSidedGeometry);
	}
	const UBodySetup* BodySetup = Component.GetBodySetup();
	return BodySetup != nullptr && ExportBodySetup(*BodySetup, LocalToWorld);
}

void FNavigationGeometryExport::ExportSphere(const FVector& Center, float Radius)
{
	// A sphere is a capsule with no cylinder, and its rotation does not matter.
	ExportCapsule(Center, FQuat::Identity, Radius, 0.f);
}

void FNavigationGeometryExport::ExportCapsule(const FVector& Center, const FQuat& Rotation, float Radius, float HalfCylinderLength)
{
	if (Radius <= 0.f)
	{
		return;
	}
	// This transform has no scale, since the radius and length arrive already scaled.
	MakeCapsulePoints(Radius, FMath::Max(HalfCylinderLength, 0.f), FTransform(Rotation, Center), PointScratch);
	ExportConvexPoints(PointScratch);
}

void FNavigationGeometryExport::ExportConvexPoints(const TArray<FVector>& WorldPoints)
{
	// Points that span no volume, such as a box flattened by a zero scale, add nothing.
	if (!FNavigationConvexHull::Triangulate(WorldPoints, IndexScratch))
	{
		return;
	}
	Geometry.AddTriangles(WorldPoints, IndexScratch);
}

bool FNavigationGeometryExport::ExportBodySetup(const UBodySetup& BodySetup, const FTransform& LocalToWorld)
{
	if (!BodySetup.UsesComplexAsSimple() && BodySetup.AggGeom.GetElementCount() > 0)
	{
		return ExportAggregateGeom(BodySetup.AggGeom, LocalToWorld);
	}
	FTriMeshCollisionData TriMesh;
	return BodySetup.GetTriMeshCollisionData(TriMesh) && ExportTriMesh(TriMesh, LocalToWorld);
}

bool FNavigationGeometryExport::ExportAggregateGeom(const FKAggregateGeom& AggGeom, const FTransform& LocalToWorld)
{
	const FVector Scale3D = LocalToWorld.GetScale3D();
	for (const FKSphereElem& Sphere : AggGeom.SphereElems)
	{
		ExportSphere(LocalToWorld.TransformPosition(Sphere.Center), Sphere.GetScaledRadius(Scale3D));
	}
	for (const FKBoxElem& Box : AggGeom.BoxElems)
	{
		// The corners through both transforms: the exact image of the box, also under scale across its axes.
		const FTransform BoxToLocal(Box.Rotation, Box.Center);
		// The element stores full side lengths, while the corners are measured from its centre.
		const FVector HalfExtent = FVector(Box.X, Box.Y, Box.Z) * 0.5f;
		PointScratch.Reset();
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Each bit of the corner number picks the side on one axis: corner 5 is binary 101, so
			// +X, -Y, +Z.
			const FVector Local((Corner & 1) ? HalfExtent.X : -HalfExtent.X, (Corner & 2) ? HalfExtent.Y : -HalfExtent.Y,
				(Corner & 4) ? HalfExtent.Z : -HalfExtent.Z);
			PointScratch.Add(LocalToWorld.TransformPosition(BoxToLocal.TransformPosition(Local)));
		}
		ExportConvexPoints(PointScratch);
	}
	for (const FKSphylElem& Sphyl : AggGeom.SphylElems)
	{
		// The element's own rotation applies first, then the component's. The length is halved
		// because ExportCapsule measures from the centre.
		ExportCapsule(LocalToWorld.TransformPosition(Sphyl.Center), LocalToWorld.GetRotation() * Sphyl.Rotation.Quaternion(),
			Sphyl.GetScaledRadius(Scale3D), Sphyl.GetScaledCylinderLength(Scale3D) * 0.5f);
	}
	for (const FKConvexElem& Convex : AggGeom.ConvexElems)
	{
		PointScratch.Reset();
		for (const FVector& Vertex : Convex.VertexData)
		{
			PointScratch.Add(LocalToWorld.TransformPosition(Convex.GetTransform().TransformPosition(Vertex)));
		}
		ExportConvexPoints(PointScratch);
	}
	return AggGeom.GetElementCount() > 0;
}

bool FNavigationGeometryExport::ExportTriMesh(const FTriMeshCollisionData& TriMesh, const FTransform& LocalToWorld)
{
	// Mirroring reverses a triangle's winding, and so does the mesh's flip flag. One of them alone
	// calls for a swap; both together cancel out.
	const bool bFlip = TriMesh.bFlipNormals != (LocalToWorld.GetDeterminant() < 0.f);
	bool bExported = false;
	for (const FTriIndices& Triangle : TriMesh.Indices)
	{
		// A triangle with an index outside the vertices is skipped and the rest still count; the
		// result is true once at least one was exported.
		if (!TriMesh.Vertices.IsValidIndex(Triangle.v0) || !TriMesh.Vertices.IsValidIndex(Triangle.v1)
			|| !TriMesh.Vertices.IsValidIndex(Triangle.v2))
		{
			continue;
		}
		const FVector A = LocalToWorld.TransformPosition(TriMesh.Vertices[Triangle.v0]);
		const FVector B = LocalToWorld.TransformPosition(TriMesh.Vertices[Triangle.v1]);
		const FVector C = LocalToWorld.TransformPosition(TriMesh.Vertices[Triangle.v2]);
		AddTriangle(A, bFlip ? C : B, bFlip ? B : C, TriMesh.bDoubleSided);
		bExported = true;
	}
	return bExported;
}

bool FNavigationGeometryExport::ExportStaticMeshTriangles(const UStaticMesh& Mesh, const FTransform& LocalToWorld, bool bDoubleSided)
{
	if (!Mesh.HasValidRenderData())
	{
		return false;
	}
	// The triangles come from the first LOD, which is read only after the render data check above.
	const FStaticMeshLODResources& LOD = Mesh.RenderData->LODResources[0];
	const uint32 NumVertices = LOD.PositionVertexBuffer.GetNumVertices();
	const uint32 NumIndices = static_cast<uint32>(LOD.IndexBuffer.GetNumIndices());
	const bool bMirrored = LocalToWorld.GetDeterminant() < 0.f;
	bool bExported = false;
	for (const FStaticMeshSection& Section : LOD.Sections)
	{
		if (!Section.bEnableCollision)
		{
			continue;
		}
		for (uint32 Triangle = 0; Triangle < Section.NumTriangles; ++Triangle)
		{
			const uint32 First = Section.FirstIndex + Triangle * 3;
			// Stops the section at the end of the index buffer, as later triangles lie even
			// further on. With 10 indices, First = 6 reads 6 to 8, but First = 9 would need 11.
			if (First + 2 >= NumIndices)
			{
				break;
			}
			uint32 Corners[3];
			for (uint32 Corner = 0; Corner < 3; ++Corner)
			{
				Corners[Corner] = LOD.IndexBuffer.GetIndex(First + Corner);
			}
			if (Corners[0] >= NumVertices || Corners[1] >= NumVertices || Corners[2] >= NumVertices)
			{
				continue;
			}
			const FVector A = LocalToWorld.TransformPosition(LOD.PositionVertexBuffer.VertexPosition(Corners[0]));
			const FVector B = LocalToWorld.TransformPosition(LOD.PositionVertexBuffer.VertexPosition(Corners[1]));
			const FVector C = LocalToWorld.TransformPosition(LOD.PositionVertexBuffer.VertexPosition(Corners[2]));
			// Swapping B and C under a mirroring transform restores the facing the triangle had in
			// the mesh.
			AddTriangle(A, bMirrored ? C : B, bMirrored ? B : C, bDoubleSided);
			bExported = true;
		}
	}
	return bExported;
}

void FNavigationGeometryExport::AddTriangle(const FVector& A, const FVector& B, const FVector& C, bool bDoubleSided)
{
	// Taken before the vertices are added, so it is the index of A.
	const int32 First = Geometry.Vertices.Num();
	Geometry.Vertices.Add(A);
	Geometry.Vertices.Add(B);
	Geometry.Vertices.Add(C);
	Geometry.Indices.Add(First);
	Geometry.Indices.Add(First + 1);
	Geometry.Indices.Add(First + 2);
	if (bDoubleSided)
	{
		// The back side reuses the same vertices in reverse order: with First = 6, the front is
		// 6,7,8 and the back 6,8,7.
		Geometry.Indices.Add(First);
		Geometry.Indices.Add(First + 2);
		Geometry.Indices.Add(First + 1);
	}
}
