#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "PhysicsEngine/BodyInstance.h"

#include "PrimitiveComponent.generated.h"

class AActor;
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

/**
 * A scene component with geometry: it collides, can simulate, overlaps, and is drawn with materials. Collision
 * and simulation settings live in BodyInstance; the physics scene reads them and raises the events declared here.
 */
UCLASS(Abstract, HideCategories = (Mobility))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();

	bool ShouldCreatePhysicsState() const override;
	void OnActorEnableCollisionChanged() override;

	// Collision settings.

	/** Takes the collision settings of a profile (the name is kept; the physics scene applies the profile). */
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

	// Physics settings (stored; the physics scene simulates).

	/** Sets whether the component simulates physics. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetSimulatePhysics(bool bSimulate);

	/** Whether the component simulates physics. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;

	/** Sets whether rigid-body contacts call NotifyHit and raise OnComponentHit. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);

	/** Sets or clears the mass override of a body, in kg. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.f, bool bOverrideMass = true);

	/** Sets whether gravity pulls the component while it simulates. */
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetEnableGravity(bool bGravityEnabled);

	/** Whether gravity pulls the component while it simulates. */
	UFUNCTION(BlueprintPure, Category = "Physics")
	virtual bool IsGravityEnabled() const;

	/** The body of the component (a bone's for skeletal meshes); with bGetWelded the body it is welded into. */
	virtual FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true) const;

	// Welding.

	/** Joins the component's simulated body into its parent's; recorded here, done by the physics scene. */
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
	/** The collision settings changed: the physics scene updates queries and overlaps here. */
	virtual void OnComponentCollisionSettingsChanged();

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
	USceneComponent* WeldParent;
	FName WeldSocketName;
};
