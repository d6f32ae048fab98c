#pragma once

#include "CoreMinimal.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "UObject/Interface.h"

#include "Interface_CollisionDataProvider.generated.h"

/** The reflected side of IInterface_CollisionDataProvider. */
UINTERFACE(MinimalAPI)
class UInterface_CollisionDataProvider : public UInterface
{
	GENERATED_BODY()
};

/**
 * An object that gives the triangles of complex collision to the body setups it owns: a static mesh for its
 * mesh's body setup, a procedural mesh component for its own. Bodies read them when they are made.
 */
class ENGINE_API IInterface_CollisionDataProvider
{
	GENERATED_BODY()

public:
	/**
	 * Fills CollisionData with the triangles of complex collision, in the owner's local space: those of the
	 * sections with collision, or of every section with InUseAllTriData. Returns whether there are any.
	 */
	virtual bool GetPhysicsTriMeshData(FTriMeshCollisionData* CollisionData, bool InUseAllTriData);

	/** Whether GetPhysicsTriMeshData would give triangles. */
	virtual bool ContainsPhysicsTriMeshData(bool InUseAllTriData) const;
};
