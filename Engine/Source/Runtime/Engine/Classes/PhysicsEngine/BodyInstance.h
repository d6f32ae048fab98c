#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Physics/BodyCollisionFilter.h"
#include "Physics/PhysicsHandles.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BodyInstance.generated.h"

class FPhysScene;
class UBodySetup;
class UPrimitiveComponent;
struct FBodyInstance;

/**
 * The physics-scene side of a body instance: which scene body it is and what it is welded into. Copying a body
 * instance copies its settings only, so these reset on copy.
 */
struct ENGINE_API FBodyInstanceSceneState
{
	FBodyInstanceSceneState() = default;

	FBodyInstanceSceneState(const FBodyInstanceSceneState&)
	{
	}

	FBodyInstanceSceneState& operator=(const FBodyInstanceSceneState&)
	{
		return *this;
	}

	/** The scene the body lives in, or null before InitBody and after TermBody. */
	FPhysScene* Scene = nullptr;

	/** The body in Scene. */
	FPhysicsBodyHandle Handle;

	/** The body instance this one is welded into, or null. */
	FBodyInstance* WeldParent = nullptr;

	/** The body instances welded into this one. */
	TArray<FBodyInstance*> WeldChildren;

	/** The body setup the body was made from. */
	TWeakObjectPtr<UBodySetup> BodySetup;
};

/**
 * The collision and physics settings of one primitive component, and its body in the world's physics scene.
 *
 * Settings (profile, collision-enabled state, object type, responses, simulation, mass, damping, notifications)
 * may be set at any time; once the body exists (InitBody, called when the component creates its physics state)
 * every change reaches the scene at once. The body's geometry comes from a UBodySetup: its simple elements
 * (AggGeom) and, for complex collision, the triangles its outer provides (IInterface_CollisionDataProvider).
 */
USTRUCT(BlueprintType)
struct ENGINE_API FBodyInstance
{
	GENERATED_BODY()

	FBodyInstance();

	// Body lifetime.

	/**
	 * Creates the body in InScene from Setup (simple elements, complex triangles and trace flag) at Transform,
	 * whose scale scales the geometry. PrimComp is the owner reported by queries and events.
	 */
	void InitBody(UBodySetup* Setup, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene);

	/** Destroys the body: it leaves every query, overlap and the simulation; welded children are welded out. */
	void TermBody();

	/** Whether the body exists in a scene. */
	bool IsValidBodyInstance() const;

	/** The scene of the body, or null. */
	FPhysScene* GetPhysicsScene() const
	{
		return SceneState.Scene;
	}

	/** The body in the scene. */
	FPhysicsBodyHandle GetPhysicsBodyHandle() const
	{
		return SceneState.Handle;
	}

	/** The body setup the body was made from, or null. */
	UBodySetup* GetBodySetup() const;

	/** The geometry of Setup again (after it changed), keeping the body, its velocity and its welds. */
	void UpdateBodyGeometry(UBodySetup* Setup);

	/**
	 * Takes the moved vertex positions of Setup's triangle mesh in place (same vertices and triangles, same
	 * complex-as-simple setting): the body keeps its shapes, welds and contacts. False, with nothing changed, when
	 * the mesh differs otherwise or there is no body; then the geometry must be made again.
	 */
	bool UpdateTriMeshVertices(UBodySetup* Setup);

	/** Moves the body; a teleport type other than None moves a kinematic body without giving it velocity. */
	void SetBodyTransform(const FTransform& NewTransform, ETeleportType Teleport);

	/** The body's world transform, scale included. */
	FTransform GetUnrealWorldTransform() const;

	/** World bounds of the body's collision; empty without a body. */
	FBox GetBodyBounds() const;

	// Collision.

	/** Takes the object type, collision-enabled state and every response of a profile. Unknown names change nothing. */
	void SetCollisionProfileName(FName InCollisionProfileName);

	FName GetCollisionProfileName() const
	{
		return CollisionProfileName;
	}

	/** Sets the collision-enabled state; a change makes the profile name "Custom". */
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);

	ECollisionEnabled::Type GetCollisionEnabled() const
	{
		return CollisionEnabled;
	}

	/** Sets the object type; a change makes the profile name "Custom". */
	void SetObjectType(ECollisionChannel Channel);

	ECollisionChannel GetObjectType() const
	{
		return ObjectType;
	}

	/** Sets one channel's response; returns whether it changed (a change makes the profile name "Custom"). */
	bool SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);

	/** Sets every channel's response; returns whether any changed. */
	bool SetResponseToAllChannels(ECollisionResponse NewResponse);

	/** Replaces every channel's response; returns whether any changed. */
	bool SetResponseToChannels(const FCollisionResponseContainer& NewResponses);

	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const
	{
		return ResponseToChannels.GetResponse(Channel);
	}

	const FCollisionResponseContainer& GetResponseToChannels() const
	{
		return ResponseToChannels;
	}

	/** The state in force: NoCollision while the owning actor's collision is off. */
	ECollisionEnabled::Type GetEffectiveCollisionEnabled() const;

	/** Sends the collision settings in force to the scene (queries, overlaps and simulation pairs follow at once). */
	void UpdatePhysicsFilterData();

	/** The scene filter the settings give. */
	FBodyCollisionFilter MakeCollisionFilter() const;

	/**
	 * The nearest hit of the segment on this body's own shapes, whatever its responses (complex or simple as
	 * bTraceComplex picks). Fills TraceStart and TraceEnd; a miss leaves OutHit reset.
	 */
	bool LineTrace(FHitResult& OutHit, const FVector& Start, const FVector& End, bool bTraceComplex, bool bReturnFaceIndex = false) const;

	// Simulation.

	/** Sets whether the body simulates; the body turns dynamic or kinematic at once. */
	void SetInstanceSimulatePhysics(bool bSimulate);

	/** Simulation is asked for and the body exists. */
	bool IsInstanceSimulatingPhysics() const;

	/**
	 * Whether the scene body moves by itself: simulation is asked for and the component does not follow an attach
	 * parent (UPrimitiveComponent::KeepsSimulatingWhenAttached) at the moment.
	 */
	bool ShouldBodyMoveBySimulation() const;

	/** Gives the scene body the type the simulation flag and the component's attachment ask for. */
	void UpdateBodyType();

	/** Simulation is asked for. */
	bool ShouldInstanceSimulatingPhysics() const
	{
		return bSimulatePhysics;
	}

	/** Sets or clears the mass override in kg; the body's mass and inertia follow. */
	void SetMassOverride(float MassInKg, bool bNewOverrideMass = true);

	/** The overridden mass in kg (meaningful while bOverrideMass is set). */
	float GetMassOverride() const
	{
		return MassInKgOverride;
	}

	/** Sends the mass settings (override, scale) to the scene. */
	void UpdateMassProperties();

	/** Mass in kg of the simulated body, welded bodies included; 0 when it does not simulate. */
	float GetBodyMass() const;

	/** The mass the body simulates with from its shapes, density, scale and override, in kg. */
	float CalculateMass() const;

	/** World centre of mass; the body's location when it does not simulate. */
	FVector GetCOMPosition() const;

	void SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent);

	/** Linear velocity of the centre of mass, in cm/s. */
	FVector GetUnrealWorldVelocity() const;

	/** Velocity of a world point moving with the body, in cm/s. */
	FVector GetUnrealWorldVelocityAtPoint(const FVector& Point) const;

	void SetAngularVelocityInRadians(const FVector& NewAngVel, bool bAddToCurrent);

	/** Angular velocity in radians per second. */
	FVector GetUnrealWorldAngularVelocityInRadians() const;

	/** Impulse in kg cm/s at the centre of mass, or a velocity change in cm/s with bVelChange. */
	void AddImpulse(const FVector& Impulse, bool bVelChange);

	/** Impulse in kg cm/s at a world point. */
	void AddImpulseAtPosition(const FVector& Impulse, const FVector& Position);

	/** Force in kg cm/s^2 (an acceleration with bAccelChange) through the next physics step. */
	void AddForce(const FVector& Force, bool bAllowSubstepping = true, bool bAccelChange = false);

	/** Force in kg cm/s^2 at a world point through the next physics step. */
	void AddForceAtPosition(const FVector& Force, const FVector& Position, bool bAllowSubstepping = true);

	/** Torque in kg cm^2/s^2 (an angular acceleration with bAccelChange) through the next physics step. */
	void AddTorqueInRadians(const FVector& Torque, bool bAllowSubstepping = true, bool bAccelChange = false);

	void SetEnableGravity(bool bInGravityEnabled);

	/** Sets the linear damping and sends it to the scene. */
	void SetLinearDamping(float InDamping);

	/** Sets the angular damping and sends it to the scene. */
	void SetAngularDamping(float InDamping);

	/** Sets the mass scale and sends it to the scene. */
	void SetMassScale(float InMassScale = 1.f);

	void WakeInstance();
	void PutInstanceToSleep();
	bool IsInstanceAwake() const;

	/** Sets whether contacts of the body call NotifyHit and raise OnComponentHit. */
	void SetInstanceNotifyRBCollision(bool bNewNotifyCollision);

	// Welding.

	/** Welds Body into this body, at RelativeTM (Body's transform relative to this one's). Returns whether it did. */
	bool Weld(FBodyInstance* Body, const FTransform& RelativeTM);

	/** Separates a body welded into this one; it simulates on its own again when asked to. */
	void UnWeld(FBodyInstance* Body);

	/** The body instance this one is welded into, or null. */
	FBodyInstance* GetWeldParent() const
	{
		return SceneState.WeldParent;
	}

	/** The component the body belongs to. */
	TWeakObjectPtr<UPrimitiveComponent> OwnerComponent;

	/** Simulates physics: falls, collides and sleeps. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	uint8 bSimulatePhysics : 1;

	/** Uses MassInKgOverride instead of the mass computed from the shapes. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	uint8 bOverrideMass : 1;

	/** Gravity pulls the body while it simulates. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	uint8 bEnableGravity : 1;

	/** Rigid-body contacts call NotifyHit and raise OnComponentHit. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bNotifyRigidBodyCollision : 1;

	/** Falling asleep and waking raise OnComponentSleep and OnComponentWake. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	uint8 bGenerateWakeEvents : 1;

	/** The body starts awake when simulation begins. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	uint8 bStartAwake : 1;

	/** The mass used with bOverrideMass, in kg. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float MassInKgOverride;

	/** Multiplies the mass computed from the shapes. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float MassScale;

	/** Linear velocity damping while simulating, per second. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float LinearDamping;

	/** Angular velocity damping while simulating, per second. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float AngularDamping;

private:
	/** Takes the settings of the profile named CollisionProfileName; false for an unknown name. */
	bool LoadProfileData();

	/** A setting was made by hand: the profile name becomes "Custom". */
	void InvalidateCollisionProfileName();

	/** The collision profile the settings come from ("Custom" when set by hand). */
	UPROPERTY(EditAnywhere, Category = "Custom")
	FName CollisionProfileName;

	/** Whether the body takes part in queries, in simulation, in both or in neither. */
	UPROPERTY(EditAnywhere, Category = "Custom")
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled;

	/** The channel the body is seen on by other bodies' responses. */
	UPROPERTY(EditAnywhere, Category = "Custom")
	TEnumAsByte<ECollisionChannel> ObjectType;

	/** The body's response to each channel. */
	UPROPERTY(EditAnywhere, Category = "Custom")
	FCollisionResponseContainer ResponseToChannels;

	FBodyInstanceSceneState SceneState;
};
