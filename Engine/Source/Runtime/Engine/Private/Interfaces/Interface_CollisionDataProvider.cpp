/*
 * Default answers for objects that supply no triangle mesh: both queries return false until
 * overridden.
 */
#include "Interfaces/Interface_CollisionDataProvider.h"

bool IInterface_CollisionDataProvider::GetPhysicsTriMeshData(FTriMeshCollisionData*, bool)
{
	return false;
}

bool IInterface_CollisionDataProvider::ContainsPhysicsTriMeshData(bool) const
{
	return false;
}
