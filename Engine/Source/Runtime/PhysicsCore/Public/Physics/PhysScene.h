#pragma once

#include "CoreTypes.h"
#include "CollisionShape.h"
#include "Containers/Array.h"
#include "Math/Box.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Physics/BodyCollisionFilter.h"
#include "Physics/PhysSceneSettings.h"
#include "Physics/PhysicsBodyDesc.h"
#include "Physics/PhysicsHandleSettings.h"
#include "Physics/PhysicsHandles.h"
#include "Physics/PhysicsHit.h"
#include "Physics/PhysicsOverlap.h"
#include "Physics/PhysicsQueryFilter.h"
#include "Physics/PhysicsStepEvents.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/TriMeshCollisionData.h"
#include "Templates/UniquePtr.h"

struct FPhysSceneData;

/**
 * A physics world: rigid bodies, scene queries, the simulation and its events, welding, fixed constraints
 * and physics handles. Units are cm, kg, s and degrees; gravity is -980 cm/s^2 on Z by default.
 * The same sequence of calls gives the same results.
 *
 * Calls with a handle that is not (or no longer) valid do nothing and answer defaults.
 */
class PHYSICSCORE_API FPhysScene
{
public:
	explicit FPhysScene(const FPhysSceneSettings& InSettings = FPhysSceneSettings());
	~FPhysScene();

	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	const FPhysSceneSettings& GetSettings() const;
	void SetGravity(const FVector& Gravity);

	// Bodies.

	FPhysicsBodyHandle CreateBody(const FPhysicsBodyDesc& Desc);

	/** Destroys the body, ends its grabs, welds its children back out and deactivates its constraints. */
	void DestroyBody(FPhysicsBodyHandle Body);

	bool IsValidBody(FPhysicsBodyHandle Body) const;
	int32 GetNumBodies() const;

	/** Replaces both collision geometries in place; a simulated body keeps its velocity. */
	void SetBodyGeometry(FPhysicsBodyHandle Body, const FKAggregateGeom& AggGeom, const FTriMeshCollisionData& TriMesh);
	void SetBodySimpleGeometry(FPhysicsBodyHandle Body, const FKAggregateGeom& AggGeom);
	void SetBodyTriMesh(FPhysicsBodyHandle Body, const FTriMeshCollisionData& TriMesh);

	/**
	 * Moves the vertices of the body's mesh in place when TriMesh has the same vertices and triangles otherwise: the
	 * tree is refitted and the objects' bounds updated, shapes, welds and contacts kept. False, with nothing changed,
	 * for any other mesh.
	 */
	bool MoveBodyTriMeshVertices(FPhysicsBodyHandle Body, const FTriMeshCollisionData& TriMesh);

	/**
	 * Moves the body; queries see the new place at once. A teleport gives a kinematic body no velocity from the
	 * move; without it the move becomes the body's velocity over the next substep. A simulated body keeps its velocity
	 * and wakes. Simulated bodies resting on a moved body wake. For a welded child this sets where it sits on its parent.
	 */
	void SetBodyTransform(FPhysicsBodyHandle Body, const FTransform& Transform, bool bTeleport = true);
	FTransform GetBodyTransform(FPhysicsBodyHandle Body) const;

	void SetBodyType(FPhysicsBodyHandle Body, EPhysicsBodyType BodyType);
	EPhysicsBodyType GetBodyType(FPhysicsBodyHandle Body) const;

	/** True when the body is simulated and can be: it has simple collision, a physics part and is not complex as simple. */
	bool IsSimulating(FPhysicsBodyHandle Body) const;

	void SetCollisionFilter(FPhysicsBodyHandle Body, const FBodyCollisionFilter& Filter);
	FBodyCollisionFilter GetCollisionFilter(FPhysicsBodyHandle Body) const;

	void SetUseComplexAsSimple(FPhysicsBodyHandle Body, bool bUseComplexAsSimple);
	bool GetUseComplexAsSimple(FPhysicsBodyHandle Body) const;
	void SetUserData(FPhysicsBodyHandle Body, void* UserData);
	void* GetUserData(FPhysicsBodyHandle Body) const;
	void SetNotifyRigidBodyCollision(FPhysicsBodyHandle Body, bool bNotify);

	/** World bounds of the body's collision; empty without geometry. */
	FBox GetBodyBounds(FPhysicsBodyHandle Body) const;

	// Simulation.

	/**
	 * Advances the simulation by DeltaSeconds in fixed substeps (at most MaxSubSteps; time beyond them is dropped,
	 * time short of a substep is kept for the next call), then gathers the step's events.
	 */
	void Step(float DeltaSeconds);

	/** Events of the last Step. */
	const FPhysicsStepEvents& GetStepEvents() const;

	void SetEnableGravity(FPhysicsBodyHandle Body, bool bEnableGravity);
	bool IsGravityEnabled(FPhysicsBodyHandle Body) const;

	/** Sets (or, with bOverrideMass false, drops) the mass override in kg; inertia follows the mass. */
	void SetMassOverrideInKg(FPhysicsBodyHandle Body, float MassInKg, bool bOverrideMass = true);
	void SetMassScale(FPhysicsBodyHandle Body, float MassScale);

	/** Mass in kg of a simulated body, welded children included; 0 for other bodies. */
	float GetMass(FPhysicsBodyHandle Body) const;

	/** World centre of mass; the body's location for bodies that do not simulate. */
	FVector GetCenterOfMass(FPhysicsBodyHandle Body) const;

	/** Linear velocity of the centre of mass, in cm/s. */
	void SetLinearVelocity(FPhysicsBodyHandle Body, const FVector& Velocity, bool bAddToCurrent = false);
	FVector GetLinearVelocity(FPhysicsBodyHandle Body) const;

	/** Velocity of a world point moving with the body, in cm/s. */
	FVector GetVelocityAtPoint(FPhysicsBodyHandle Body, const FVector& Point) const;

	void SetAngularVelocityInDegrees(FPhysicsBodyHandle Body, const FVector& AngularVelocity, bool bAddToCurrent = false);
	FVector GetAngularVelocityInDegrees(FPhysicsBodyHandle Body) const;

	/** Impulse in kg cm/s at the centre of mass, or a velocity change in cm/s with bVelChange. Wakes the body. */
	void AddImpulse(FPhysicsBodyHandle Body, const FVector& Impulse, bool bVelChange = false);

	/** Impulse in kg cm/s at a world point. Wakes the body. */
	void AddImpulseAtLocation(FPhysicsBodyHandle Body, const FVector& Impulse, const FVector& Location);

	/** Force in kg cm/s^2 (an acceleration in cm/s^2 with bAccelChange) through the next Step. Wakes the body. */
	void AddForce(FPhysicsBodyHandle Body, const FVector& Force, bool bAccelChange = false);

	/** Force in kg cm/s^2 at a world point through the next Step. Wakes the body. */
	void AddForceAtLocation(FPhysicsBodyHandle Body, const FVector& Force, const FVector& Location);

	/** Torque in kg cm^2/s^2 (an angular acceleration in rad/s^2 with bAccelChange) through the next Step. */
	void AddTorqueInRadians(FPhysicsBodyHandle Body, const FVector& Torque, bool bAccelChange = false);

	/** Damping per second. */
	void SetLinearDamping(FPhysicsBodyHandle Body, float LinearDamping);
	void SetAngularDamping(FPhysicsBodyHandle Body, float AngularDamping);

	void SetPhysicalMaterial(FPhysicsBodyHandle Body, float Friction, float Restitution);

	/** Speeds under which a simulated body may fall asleep: cm/s and degrees/s. */
	void SetSleepThresholds(FPhysicsBodyHandle Body, float LinearThreshold, float AngularThreshold);

	void WakeUp(FPhysicsBodyHandle Body);

	/** Stops the body and puts it to sleep. */
	void PutToSleep(FPhysicsBodyHandle Body);

	bool IsAwake(FPhysicsBodyHandle Body) const;

	// Queries. Hits and overlaps are reported once per body (per welded child for welded shapes).

	/** The nearest blocking hit on the segment. */
	bool LineTraceSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter) const;

	/** Touches before the first block, then that block, by distance. Returns whether there is a block. */
	bool LineTraceMulti(TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter) const;

	/**
	 * The nearest blocking hit of the shape moved from Start to End at Rotation. A shape that starts inside a
	 * blocking body hits it at time 0 (bStartPenetrating, with the depth and the normal that pushes it out).
	 * A zero-length sweep is an overlap test at Start; a line or a nearly zero shape is a line trace.
	 */
	bool SweepSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const;

	/** As SweepSingle, with the touches before the first block. Returns whether there is a block. */
	bool SweepMulti(TArray<FPhysicsHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const;

	/** Every body touching or blocking the shape at the pose, by body handle index. Returns whether any blocks. */
	bool OverlapMulti(TArray<FPhysicsOverlap>& OutOverlaps, const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysicsQueryFilter& Filter) const;

	/**
	 * The nearest hit of the segment on one body's own shapes (complex or simple as bTraceComplex picks),
	 * whatever its responses. Bodies without query collision are not hit.
	 */
	bool LineTraceBody(FPhysicsHit& OutHit, FPhysicsBodyHandle Body, const FVector& Start, const FVector& End, bool bTraceComplex) const;

	/**
	 * Whether two bodies' simple collision overlaps now, as their pair response (the weaker of each body's
	 * response to the other's object channel): Ignore when they do not overlap or ignore each other.
	 * Both bodies need query collision.
	 */
	EPhysicsResponse GetBodyOverlap(FPhysicsBodyHandle BodyA, FPhysicsBodyHandle BodyB) const;

	/**
	 * Every body overlapping the body's simple collision now, with the pair response, by body handle index.
	 * With bOnlyOverlapEvents, only the bodies whose pair response is Overlap and that generate overlap events, the
	 * body itself generating them too; other bodies are left out before their shapes are tested.
	 */
	void GetOverlappingBodies(FPhysicsBodyHandle Body, TArray<FPhysicsOverlap>& OutOverlaps, bool bOnlyOverlapEvents = false) const;

	// Welding.

	/**
	 * Welds Child's simple shapes into Parent's body at RelativeTransform (Child's transform relative to Parent's).
	 * Parent's mass and centre of mass then include Child; Child stops simulating on its own and moves with Parent.
	 * Welding into a welded body welds into its parent. Fails for the same body or an invalid one.
	 */
	bool WeldBody(FPhysicsBodyHandle Parent, FPhysicsBodyHandle Child, const FTransform& RelativeTransform);

	/** Takes the child out of its parent where it is now, moving as that part of the parent moved. */
	void UnweldBody(FPhysicsBodyHandle Child);

	/** The body Child is welded into, or an invalid handle. */
	FPhysicsBodyHandle GetWeldParent(FPhysicsBodyHandle Child) const;

	// Constraints.

	/**
	 * Holds two bodies at their current relative pose; an invalid BodyB holds BodyA to the world where it is.
	 * The two bodies no longer collide with each other.
	 */
	FPhysicsConstraintHandle CreateFixedConstraint(FPhysicsBodyHandle BodyA, FPhysicsBodyHandle BodyB);

	/** Binds the constraint to other bodies, at their current relative pose. */
	bool SetConstraintBodies(FPhysicsConstraintHandle Constraint, FPhysicsBodyHandle BodyA, FPhysicsBodyHandle BodyB);

	void DestroyConstraint(FPhysicsConstraintHandle Constraint);
	bool IsValidConstraint(FPhysicsConstraintHandle Constraint) const;

	/** True while the constraint acts on the simulation (a destroyed body ends it). */
	bool IsConstraintActive(FPhysicsConstraintHandle Constraint) const;

	// Physics handles.

	/**
	 * Grabs a body at a world location, the grab frame turned by Rotation. With bConstrainRotation the handle
	 * also drives the body's rotation; otherwise it swings freely about the grabbed point. The body stays awake while held.
	 */
	FPhysicsGrabHandle GrabBody(FPhysicsBodyHandle Body, const FVector& Location, const FQuat& Rotation, bool bConstrainRotation, const FPhysicsHandleSettings& Settings = FPhysicsHandleSettings());

	/** Where the grabbed point (and grab frame) should go. */
	void SetGrabTarget(FPhysicsGrabHandle Grab, const FVector& Location, const FQuat& Rotation);
	void SetGrabSettings(FPhysicsGrabHandle Grab, const FPhysicsHandleSettings& Settings);

	/** The target the grab is driven towards now (moving at the interpolation speed towards the one set). */
	FTransform GetGrabDrivenTarget(FPhysicsGrabHandle Grab) const;

	/** The grabbed body, or an invalid handle. */
	FPhysicsBodyHandle GetGrabbedBody(FPhysicsGrabHandle Grab) const;

	void ReleaseGrab(FPhysicsGrabHandle Grab);
	bool IsValidGrab(FPhysicsGrabHandle Grab) const;

private:
	TUniquePtr<FPhysSceneData> Data;
};
