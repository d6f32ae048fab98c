#pragma once

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodySetupEnums.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "UObject/Object.h"

#include "BodySetup.generated.h"

/**
 * The collision geometry of one body: its simple shapes (AggGeom) and how simple and complex collision answer
 * queries. Static meshes own one; procedural meshes build theirs from convex hulls. The triangles of complex
 * collision come from the body setup's outer when it is an IInterface_CollisionDataProvider.
 */
UCLASS(collapseCategories)
class ENGINE_API UBodySetup : public UObject
{
	GENERATED_BODY()

public:
	UBodySetup();

	/** Adds every shape of FromAggGeom to this body's simple collision. */
	void AddCollisionFrom(const FKAggregateGeom& FromAggGeom);

	/** Removes every simple shape. */
	void RemoveSimpleCollision();

	/** The trace flag in force: the project default (simple and complex) resolved. */
	ECollisionTraceFlag GetCollisionTraceFlag() const;

	/**
	 * The triangles of complex collision from the outer (none with CTF_UseSimpleAsComplex), with the
	 * double-sided flag; false when there are none.
	 */
	bool GetTriMeshCollisionData(FTriMeshCollisionData& OutTriMesh) const;

	/** Whether the triangle mesh is also the simple collision (CTF_UseComplexAsSimple). */
	bool UsesComplexAsSimple() const
	{
		return GetCollisionTraceFlag() == CTF_UseComplexAsSimple;
	}

	/** Simple collision: spheres, boxes, capsules and convex hulls in the body's local space, in cm. */
	FKAggregateGeom AggGeom;

	/** The bone the body follows on a skeletal mesh; none for other meshes. */
	UPROPERTY(EditAnywhere, Category = "BodySetup")
	FName BoneName;

	/** Which collision answers simple and complex queries. */
	UPROPERTY(EditAnywhere, Category = "Collision")
	TEnumAsByte<ECollisionTraceFlag> CollisionTraceFlag;

	/** Complex collision answers hits on back faces too. */
	UPROPERTY(EditAnywhere, Category = "Physics")
	uint8 bDoubleSidedGeometry : 1;
};
