#pragma once

#include "CoreTypes.h"
#include "Math/Transform.h"
#include "Physics/BodyCollisionFilter.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/TriMeshCollisionData.h"

/** How a body moves. */
enum class EPhysicsBodyType : uint8
{
	/** Never moves by itself; moving it is a teleport. */
	Static,
	/** Moved only by its owner; pushes simulated bodies and is not pushed. */
	Kinematic,
	/** Moved by the simulation. Needs simple collision and a physics part in its collision-enabled state. */
	Simulated
};

/** Everything that makes a body. Units: cm, kg, s, degrees. */
struct FPhysicsBodyDesc
{
	/** Simple collision, in the body's local space. */
	FKAggregateGeom AggGeom;

	/** Complex collision, in the body's local space; empty for none. */
	FTriMeshCollisionData TriMesh;

	/** World transform; the scale applies to the geometry. */
	FTransform Transform;

	EPhysicsBodyType BodyType = EPhysicsBodyType::Static;

	FBodyCollisionFilter Filter;

	/** The triangle mesh answers simple queries and collides in the simulation too (static and kinematic bodies only). */
	bool bUseComplexAsSimple = false;

	bool bEnableGravity = true;

	/** A simulated body starts awake. */
	bool bStartAwake = true;

	/** Report contact begins of this body after each step. */
	bool bNotifyRigidBodyCollision = false;

	/** Use MassInKgOverride instead of the mass from density and volume. */
	bool bOverrideMass = false;

	/** Mass in kg when bOverrideMass is set. */
	float MassInKgOverride = 100.f;

	/** Multiplies the mass from density and volume. */
	float MassScale = 1.f;

	/** Density in g/cm^3. */
	float Density = 1.f;

	/** The mass from density grows as (volume * density)^RaiseMassToPower, so large bodies are lighter than solid ones. */
	float RaiseMassToPower = 0.75f;

	/** Linear damping, per second. */
	float LinearDamping = 0.01f;

	/** Angular damping, per second. */
	float AngularDamping = 0.f;

	float Friction = 0.7f;
	float Restitution = 0.3f;

	/** A simulated body slower than this (cm/s) and SleepAngularThreshold for 2 s falls asleep. */
	float SleepLinearThreshold = 10.f;

	/** Angular speed below which a body may fall asleep, in degrees per second. */
	float SleepAngularThreshold = 10.f;

	/** The owner, returned with hits, overlaps and events. */
	void* UserData = nullptr;
};
