#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BodyInstance.generated.h"

class UPrimitiveComponent;

/**
 * The collision and physics settings of one primitive component: its collision profile, whether it takes part in
 * queries and simulation, its object type and its response to each channel, and how it simulates. The settings
 * are kept here; the physics scene reads them.
 */
USTRUCT(BlueprintType)
struct ENGINE_API FBodyInstance
{
	GENERATED_BODY()

	FBodyInstance();

	// Collision.

	/** Records the profile name; the physics scene applies the profile's settings. */
	void SetCollisionProfileName(FName InCollisionProfileName);

	FName GetCollisionProfileName() const
	{
		return CollisionProfileName;
	}

	void SetCollisionEnabled(ECollisionEnabled::Type NewType);

	ECollisionEnabled::Type GetCollisionEnabled() const
	{
		return CollisionEnabled;
	}

	void SetObjectType(ECollisionChannel Channel);

	ECollisionChannel GetObjectType() const
	{
		return ObjectType;
	}

	/** Sets one channel's response; returns whether it changed. */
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

	// Simulation.

	/** Records whether the body simulates. */
	void SetInstanceSimulatePhysics(bool bSimulate);

	bool IsInstanceSimulatingPhysics() const
	{
		return bSimulatePhysics;
	}

	/** Records a mass override in kg, or clears it. */
	void SetMassOverride(float MassInKg, bool bNewOverrideMass = true);

	/** The overridden mass in kg (meaningful while bOverrideMass is set). */
	float GetMassOverride() const
	{
		return MassInKgOverride;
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

	/** Linear velocity damping while simulating. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float LinearDamping;

	/** Angular velocity damping while simulating. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	float AngularDamping;

private:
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
};
