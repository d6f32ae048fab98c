#pragma once

#include "CoreMinimal.h"

struct FKAggregateGeom;
struct FNavMeshBuildInput;
struct FTriMeshCollisionData;
class UBodySetup;
class UPrimitiveComponent;
class UStaticMesh;

/**
 * Turns the collision of components into world-space triangles for building navigation: shapes from their
 * scaled size, other primitives from their body setup's simple elements, or its triangle mesh when that is the
 * simple collision (complex as simple) or there are no simple elements. Closed shapes face outward; mirroring
 * transforms keep triangles facing the way they did.
 */
class FNavigationGeometryExport
{
public:
	explicit FNavigationGeometryExport(FNavMeshBuildInput& InGeometry);

	/** Appends the component's collision; returns whether it had any. */
	bool ExportComponent(UPrimitiveComponent& Component);

private:
	void ExportSphere(const FVector& Center, float Radius);
	void ExportCapsule(const FVector& Center, const FQuat& Rotation, float Radius, float HalfCylinderLength);
	void ExportConvexPoints(const TArray<FVector>& WorldPoints);
	bool ExportBodySetup(const UBodySetup& BodySetup, const FTransform& LocalToWorld);
	bool ExportAggregateGeom(const FKAggregateGeom& AggGeom, const FTransform& LocalToWorld);
	bool ExportTriMesh(const FTriMeshCollisionData& TriMesh, const FTransform& LocalToWorld);
	bool ExportStaticMeshTriangles(const UStaticMesh& Mesh, const FTransform& LocalToWorld, bool bDoubleSided);
	void AddTriangle(const FVector& A, const FVector& B, const FVector& C, bool bDoubleSided);

	FNavMeshBuildInput& Geometry;
	TArray<FVector> PointScratch;
	TArray<int32> IndexScratch;
};
