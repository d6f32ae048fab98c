#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Templates/SubclassOf.h"

#include "PrimitiveComponent.generated.h"

class AActor;
class UBodySetup;
class UMaterialInterface;
class UPrimitiveComponent;

/** A component was hit by a rigid-body contact: the component, what hit it, the impulse and the hit. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*, OtherActor,
	UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);

/** A component began to overlap another. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
	AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);

/** A component stopped overlapping another. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
	AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

/** A simulated body of a component woke up. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FComponentWakeSignature, UPrimitiveComponent*, WakingComponent, FName, BoneName);

/** A simulated body of a component fell asleep. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FComponentSleepSignature, UPrimitiveComponent*, SleepingComponent, FName, BoneName);

/** Whether a simulated body fell asleep or woke up. */
enum class ESleepEvent : uint8
{
	SET_Wakeup,
	SET_Sleep
};

/** One overlap of a component: the other component (in OverlapInfo) and how it began. */
struct ENGINE_API FOverlapInfo
{
	FOverlapInfo();

	/** An overlap with InComponent (its actor, its body index). */
	explicit FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

	/** The body of the other component, or INDEX_NONE. */
	int32 GetBodyIndex() const
	{
		return OverlapInfo.Item;
	}

	/** The overlap began in a sweep. */
	bool bFromSweep;

	/** The other component and actor. */
	FHitResult OverlapInfo;
};

/**
 * A scene component with geometry: it collides, can simulate, overlaps, and is drawn with materials. Collision
 * and simulation settings live in BodyInstance, whose body in the world's physics scene is made from the body
 * setup GetBodySetup gives (simple elements, and the triangles of complex collision from the body setup's outer)
 * when the component is registered. A component whose geometry changed calls RecreatePhysicsState.
 */
UCLASS(Abstract, HideCategories = (Mobility))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();

	bool ShouldCreatePhysicsState() const override;
	void OnActorEnableCollisionChanged() override;
	void BeginPlay() override;

	// Physics state.

	/**
	 * The geometry of the component's body: simple elements, trace flag, and (through the body setup's outer)
	 * complex triangles. Null gives no body.
	 */
	virtual UBodySetup* GetBodySetup();

	/** Sends the component's current transform to its body (for a welded body, its place on the weld parent). */
	void SendPhysicsTransform(ETeleportType Teleport);

	/** Moves the component to where its simulated body is, without moving the body again. */
	void SyncComponentToRBPhysics();

	/** Raises OnComponentWake or OnComponentSleep when the body generates wake events. */
	void DispatchWakeEvents(ESleepEvent WakeEvent, FName BoneName);

	// Collision settings.

	/** Takes the object type, collision-enabled state and every response of a profile; unknown names change nothing. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetCollisionProfileName(FName InCollisionProfileName);

	/** The collision profile of the component. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	FName GetCollisionProfileName() const;

	/** Sets whether the component takes part in queries and simulation. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);

	/** Whether the component takes part in queries and simulation. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	ECollisionEnabled::Type GetCollisionEnabled() const;

	/** Collision is enabled (for queries or simulation) and the owner's collision switch is on. */
	bool IsCollisionEnabled() const;

	/** Queries see the component. */
	bool IsQueryCollisionEnabled() const;

	/** The simulation sees the component. */
	bool IsPhysicsCollisionEnabled() const;

	/** Sets the channel other components' responses see this one on. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionObjectType(ECollisionChannel Channel);

	/** The channel other components' responses see this one on. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	ECollisionChannel GetCollisionObjectType() const;

	/** Sets the response to one channel. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);

	/** Sets the response to every channel. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);

	/** Replaces the response to every channel. */
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);

	/** The response to one channel. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;

	/** The responses to every channel. */
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const;

	/** Sets whether the component reports overlap begin and end. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);

	/** Whether the component reports overlap begin and end. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	bool GetGenerateOverlapEvents() const;

	// Overlaps (kept up to date after every move, attachment, collision change and physics step).

	/** The components overlapping this one, in the order the overlaps began. */
	const TArray<FOverlapInfo>& GetOverlapInfos() const
	{
		return OverlappingComponents;
	}

	/** The components overlapping this one, in the order the overlaps began. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;

	/** The actors of the overlapping components, each once, in the order their first overlap began; only ClassFilter's when set. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;

	/** Whether a component of Other overlaps this one. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	bool IsOverlappingActor(const AActor* Other) const;

	/** Whether OtherComp overlaps this one. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;

	/**
	 * Ends every overlap of the component. With bDoNotifies both sides hear it, except this one with bSkipNotifySelf
	 * and a side that is being destroyed.
	 */
	void ClearComponentOverlaps(bool bDoNotifies = true, bool bSkipNotifySelf = false);

	// Queries.

	/**
	 * Traces the segment against this component's own collision, whatever its responses (complex with
	 * Params.bTraceComplex). Components without query collision are not hit. Returns whether it hit.
	 */
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);

	// Physics settings (stored; the physics scene simulates).

	/**
	 * Sets whether the component simulates physics; the body turns dynamic or kinematic at once. A component that
	 * starts simulating is detached from its parent unless it is welded to it.
	 */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetSimulatePhysics(bool bSimulate);

	/** Whether the component simulates physics (it is asked to and has a body). */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;

	/**
	 * Whether the component stays attached when it simulates without being welded: it keeps its simulation flag,
	 * its body follows the parent while attached and simulates again once detached. Other components leave their
	 * parent (or stop simulating, when attached while simulating).
	 */
	virtual bool KeepsSimulatingWhenAttached() const
	{
		return false;
	}

	/** Sets whether rigid-body contacts call NotifyHit and raise OnComponentHit. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);

	/** Sets or clears the mass override of a body, in kg; clearing it restores the computed mass. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.f, bool bOverrideMass = true);

	/** The mass of the simulated body in kg (welded bodies included); the computed mass when it does not simulate. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual float GetMass() const;

	/** The mass the body simulates with, from its shapes, density, scale and override, in kg. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual float CalculateMass(FName BoneName = NAME_None);

	/** The world centre of mass of the body. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	FVector GetCenterOfMass(FName BoneName = NAME_None) const;

	/** Sets the velocity of the body, in cm/s (added to the current one when asked). */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);

	/** The velocity of the body, in cm/s. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None);

	/** The velocity of a world point moving with the body, in cm/s. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	FVector GetPhysicsLinearVelocityAtPoint(FVector Point, FName BoneName = NAME_None);

	/** Sets the angular velocity of the body, in degrees per second (added to the current one when asked). */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);

	/** Sets the angular velocity of the body, in radians per second. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);

	/** The angular velocity of the body, in degrees per second. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	FVector GetPhysicsAngularVelocityInDegrees(FName BoneName = NAME_None) const;

	/** The angular velocity of the body, in radians per second. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	FVector GetPhysicsAngularVelocityInRadians(FName BoneName = NAME_None) const;

	/** An impulse in kg cm/s at the centre of mass, or a velocity change in cm/s with bVelChange. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);

	/** An impulse in kg cm/s at a world location. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);

	/** A force in kg cm/s^2 (an acceleration in cm/s^2 with bAccelChange) through the next physics step. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);

	/** A force in kg cm/s^2 at a world location through the next physics step. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddForceAtLocation(FVector Force, FVector Location, FName BoneName = NAME_None);

	/** A torque in kg cm^2/s^2 (an angular acceleration in rad/s^2 with bAccelChange) through the next physics step. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddTorqueInRadians(FVector Torque, FName BoneName = NAME_None, bool bAccelChange = false);

	/** Wakes the body. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void WakeRigidBody(FName BoneName = NAME_None);

	/** Stops the body and puts it to sleep. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	void PutRigidBodyToSleep(FName BoneName = NAME_None);

	/** Whether the body is awake. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	bool RigidBodyIsAwake(FName BoneName = NAME_None) const;

	/** Whether any body of the component is awake. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual bool IsAnyRigidBodyAwake();

	/** Sets the linear damping of the body, per second. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetLinearDamping(float InDamping);

	/** The linear damping of the body, per second. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	float GetLinearDamping() const;

	/** Sets the angular damping of the body, per second. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetAngularDamping(float InDamping);

	/** The angular damping of the body, per second. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	float GetAngularDamping() const;

	/** Sets whether gravity pulls the component while it simulates. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetEnableGravity(bool bGravityEnabled);

	/** Whether gravity pulls the component while it simulates. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual bool IsGravityEnabled() const;

	/** The body of the component (a bone's for skeletal meshes); with bGetWelded the body it is welded into. */
	virtual FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true) const;

	// Welding.

	/**
	 * Joins the component's body into the body of its nearest primitive parent (which it stays welded to while
	 * attached, across body rebuilds): it moves and simulates as part of that body, and queries still report
	 * this component.
	 */
	virtual void WeldTo(USceneComponent* InParent, FName InSocketName = NAME_None);

	/** Separates the component's body from the body it was welded into. */
	virtual void UnWeldFromParent();

	/** Whether the component is welded into a parent's body. */
	bool IsWelded() const
	{
		return WeldParent != nullptr;
	}

	/** The component whose body this one is welded into, or null. */
	USceneComponent* GetWeldParent() const
	{
		return WeldParent;
	}

	// Hits.

	/** Tells the owner (NotifyHit) and the handlers of OnComponentHit about a blocking hit of a move. */
	void DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit);

	// Rendering.

	/** Sets whether the component casts a shadow. Recorded. */
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetCastShadow(bool NewCastShadow);

	/** Sets whether decals project onto the component. Recorded. */
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetReceivesDecals(bool bNewReceivesDecals);

	/** The material of a slot: the override when set, else null (mesh components add the mesh's). */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;

	/** Sets the override material of a slot. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);

	/** The number of material slots. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual int32 GetNumMaterials() const;

protected:
	void OnCreatePhysicsState() override;
	void OnDestroyPhysicsState() override;
	void OnUnregister() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
	bool UpdateOverlapsImpl(bool bDoNotifies) override;

	/** The collision settings changed: the body's filter is sent to the scene and overlaps are brought up to date. */
	virtual void OnComponentCollisionSettingsChanged();

	/**
	 * The body setup's triangle mesh moved its vertices only: the body takes them in place and overlaps are brought
	 * up to date as for a body made again. False, with nothing changed, when the body must be made again instead.
	 */
	bool MovePhysicsTriMeshVertices();

	/** Begins an overlap with the other component on both sides, telling both unless bDoNotifies is false. */
	void BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies);

	/** Ends an overlap on both sides, telling both unless bDoNotifies is false (not this one with bSkipNotifySelf, nor a side being destroyed). */
	void EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies, bool bSkipNotifySelf = false);

public:
	/** Broadcast when a rigid-body contact hits the component. */
	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentHitSignature OnComponentHit;

	/** Broadcast when another component begins to overlap this one. */
	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	/** Broadcast when another component stops overlapping this one. */
	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	/** Broadcast when a simulated body of the component wakes (with bGenerateWakeEvents). */
	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentWakeSignature OnComponentWake;

	/** Broadcast when a simulated body of the component falls asleep (with bGenerateWakeEvents). */
	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentSleepSignature OnComponentSleep;

	/** Collision profile, responses and simulation settings. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	FBodyInstance BodyInstance;

	/** Reports overlap begin and end with other components that generate them too. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bGenerateOverlapEvents : 1;

	/** Casts a shadow. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Lighting")
	uint8 CastShadow : 1;

	/** Decals project onto the component. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bReceivesDecals : 1;

	/** Per-slot materials that replace the mesh's. */
	UPROPERTY(EditAnywhere, AdvancedDisplay, Category = "Rendering")
	TArray<UMaterialInterface*> OverrideMaterials;

private:
	/** Brings this component's own overlaps up to date (not its children's). */
	void UpdateOwnOverlaps(bool bDoNotifies);

	/** Welds the body into the weld parent's body now, when both bodies exist. */
	void ApplyWeld();

	/** Welds again the components welded to this one (after this component's body was made). */
	void WeldChildrenAgain();

	/** The components overlapping this one, in the order the overlaps began. */
	TArray<FOverlapInfo> OverlappingComponents;

	/** The attach parent this component is welded to (kept while attached, across body rebuilds). */
	USceneComponent* WeldParent;
	FName WeldSocketName;

	/** UpdateOverlaps runs for this component (an overlap handler may start it again). */
	uint8 bUpdatingOverlaps : 1;

	/** An update was asked for while one ran: it runs again afterwards. */
	uint8 bPendingOverlapUpdate : 1;
};
