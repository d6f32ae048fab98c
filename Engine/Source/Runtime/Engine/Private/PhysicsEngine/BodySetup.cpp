#include "PhysicsEngine/BodySetup.h"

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
	return CollisionTraceFlag == CTF_UseDefault ? CTF_UseSimpleAndComplex : CollisionTraceFlag.GetValue();
}
