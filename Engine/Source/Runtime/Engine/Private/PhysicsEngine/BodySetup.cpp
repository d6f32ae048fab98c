/*
 * Holds a body's simple collision shapes and fetches its triangle mesh from the outer object,
 * which yields one only if it implements the collision data provider interface.
 */
#include "PhysicsEngine/BodySetup.h"

#include "Interfaces/Interface_CollisionDataProvider.h"
#include "UObject/Casts.h"

UBodySetup::UBodySetup()
	: CollisionTraceFlag(CTF_UseDefault)
	, bDoubleSidedGeometry(false)
{
}

void UBodySetup::AddCollisionFrom(const FKAggregateGeom& FromAggGeom)
{
	AggGeom.SphereElems.Append(FromAggGeom.SphereElems);
	AggGeom.BoxElems.Append(FromAggGeom.BoxElems);
	AggGeom.SphylElems.Append(FromAggGeom.SphylElems);
	AggGeom.ConvexElems.Append(FromAggGeom.ConvexElems);
}

void UBodySetup::RemoveSimpleCollision()
{
	AggGeom.EmptyElements();
}

ECollisionTraceFlag UBodySetup::GetCollisionTraceFlag() const
{
	// Callers never see CTF_UseDefault: it resolves to using both simple and complex collision.
	return CollisionTraceFlag == CTF_UseDefault ? CTF_UseSimpleAndComplex : CollisionTraceFlag.GetValue();
}

bool UBodySetup::GetTriMeshCollisionData(FTriMeshCollisionData& OutTriMesh) const
{
	OutTriMesh = FTriMeshCollisionData();
	if (GetCollisionTraceFlag() == CTF_UseSimpleAsComplex)
	{
		return false;
	}
	IInterface_CollisionDataProvider* Provider = Cast<IInterface_CollisionDataProvider>(GetOuter());
	// A provider that fails may have written part of the mesh, so the output is reset before
	// returning false.
	if (Provider == nullptr || !Provider->GetPhysicsTriMeshData(&OutTriMesh, false))
	{
		OutTriMesh = FTriMeshCollisionData();
		return false;
	}
	OutTriMesh.bDoubleSided = OutTriMesh.bDoubleSided || bDoubleSidedGeometry;
	return !OutTriMesh.IsEmpty();
}
