#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "EngineTypes.generated.h"

class AActor;
class UPrimitiveComponent;

/** What a world is for. */
namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		Inactive
	};
}

/** Why an actor stops playing. */
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type
	{
		/** The actor or component was explicitly destroyed. */
		Destroyed,
		/** The world is being unloaded for a level transition. */
		LevelTransition,
		/** The world is being unloaded because play in the editor ended. */
		EndPlayInEditor,
		/** The level it was in was removed from the world. */
		RemovedFromWorld,
		/** The application is shutting down. */
		Quit,
	};
}

/** The channel a query runs on, or the object type of a component. */
UENUM(BlueprintType)
enum ECollisionChannel
{
	ECC_WorldStatic UMETA(DisplayName = "WorldStatic"),
	ECC_WorldDynamic UMETA(DisplayName = "WorldDynamic"),
	ECC_Pawn UMETA(DisplayName = "Pawn"),
	ECC_Visibility UMETA(DisplayName = "Visibility"),
	ECC_Camera UMETA(DisplayName = "Camera"),
	ECC_PhysicsBody UMETA(DisplayName = "PhysicsBody"),
	ECC_Vehicle UMETA(DisplayName = "Vehicle"),
	ECC_Destructible UMETA(DisplayName = "Destructible"),

	ECC_EngineTraceChannel1 UMETA(Hidden),
	ECC_EngineTraceChannel2 UMETA(Hidden),
	ECC_EngineTraceChannel3 UMETA(Hidden),
	ECC_EngineTraceChannel4 UMETA(Hidden),
	ECC_EngineTraceChannel5 UMETA(Hidden),
	ECC_EngineTraceChannel6 UMETA(Hidden),

	ECC_GameTraceChannel1 UMETA(Hidden),
	ECC_GameTraceChannel2 UMETA(Hidden),
	ECC_GameTraceChannel3 UMETA(Hidden),
	ECC_GameTraceChannel4 UMETA(Hidden),
	ECC_GameTraceChannel5 UMETA(Hidden),
	ECC_GameTraceChannel6 UMETA(Hidden),
	ECC_GameTraceChannel7 UMETA(Hidden),
	ECC_GameTraceChannel8 UMETA(Hidden),
	ECC_GameTraceChannel9 UMETA(Hidden),
	ECC_GameTraceChannel10 UMETA(Hidden),
	ECC_GameTraceChannel11 UMETA(Hidden),
	ECC_GameTraceChannel12 UMETA(Hidden),
	ECC_GameTraceChannel13 UMETA(Hidden),
	ECC_GameTraceChannel14 UMETA(Hidden),
	ECC_GameTraceChannel15 UMETA(Hidden),
	ECC_GameTraceChannel16 UMETA(Hidden),
	ECC_GameTraceChannel17 UMETA(Hidden),
	ECC_GameTraceChannel18 UMETA(Hidden),

	ECC_OverlapAll_Deprecated UMETA(Hidden),
	ECC_MAX,
};

/** How a component answers a query or another component on one channel. */
UENUM(BlueprintType)
enum ECollisionResponse
{
	ECR_Ignore UMETA(DisplayName = "Ignore"),
	ECR_Overlap UMETA(DisplayName = "Overlap"),
	ECR_Block UMETA(DisplayName = "Block"),
	ECR_MAX,
};

/**
 * An object type as object queries name it: the N-th channel that is an object type, in channel order (the
 * engine's WorldStatic, WorldDynamic, Pawn, PhysicsBody, Vehicle and Destructible, then the project's own).
 */
UENUM(BlueprintType)
enum EObjectTypeQuery
{
	ObjectTypeQuery1 UMETA(Hidden),
	ObjectTypeQuery2 UMETA(Hidden),
	ObjectTypeQuery3 UMETA(Hidden),
	ObjectTypeQuery4 UMETA(Hidden),
	ObjectTypeQuery5 UMETA(Hidden),
	ObjectTypeQuery6 UMETA(Hidden),
	ObjectTypeQuery7 UMETA(Hidden),
	ObjectTypeQuery8 UMETA(Hidden),
	ObjectTypeQuery9 UMETA(Hidden),
	ObjectTypeQuery10 UMETA(Hidden),
	ObjectTypeQuery11 UMETA(Hidden),
	ObjectTypeQuery12 UMETA(Hidden),
	ObjectTypeQuery13 UMETA(Hidden),
	ObjectTypeQuery14 UMETA(Hidden),
	ObjectTypeQuery15 UMETA(Hidden),
	ObjectTypeQuery16 UMETA(Hidden),
	ObjectTypeQuery17 UMETA(Hidden),
	ObjectTypeQuery18 UMETA(Hidden),
	ObjectTypeQuery19 UMETA(Hidden),
	ObjectTypeQuery20 UMETA(Hidden),
	ObjectTypeQuery21 UMETA(Hidden),
	ObjectTypeQuery22 UMETA(Hidden),
	ObjectTypeQuery23 UMETA(Hidden),
	ObjectTypeQuery24 UMETA(Hidden),
	ObjectTypeQuery25 UMETA(Hidden),
	ObjectTypeQuery26 UMETA(Hidden),
	ObjectTypeQuery27 UMETA(Hidden),
	ObjectTypeQuery28 UMETA(Hidden),
	ObjectTypeQuery29 UMETA(Hidden),
	ObjectTypeQuery30 UMETA(Hidden),
	ObjectTypeQuery31 UMETA(Hidden),
	ObjectTypeQuery32 UMETA(Hidden),
	ObjectTypeQuery_MAX UMETA(Hidden),
};

/** Whether a component takes part in queries, in the simulation, in both or in neither. */
UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type
	{
		/** Not in queries, not in the simulation. */
		NoCollision UMETA(DisplayName = "No Collision"),
		/** Traces, sweeps and overlaps only. */
		QueryOnly UMETA(DisplayName = "Query Only (No Physics Collision)"),
		/** The simulation only. */
		PhysicsOnly UMETA(DisplayName = "Physics Only (No Query Collision)"),
		/** Queries and the simulation. */
		QueryAndPhysics UMETA(DisplayName = "Collision Enabled (Query and Physics)"),
	};
}

/** Whether a component's collision state allows queries. */
FORCEINLINE bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

/** Whether a component's collision state allows simulation. */
FORCEINLINE bool CollisionEnabledHasPhysics(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::PhysicsOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

/** The response of a component to each of the 32 collision channels. */
USTRUCT(BlueprintType)
struct ENGINE_API FCollisionResponseContainer
{
	GENERATED_BODY()

	/** Every channel blocks. */
	FCollisionResponseContainer();

	/** Every channel answers DefaultResponse. */
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	/** Sets the response to one channel; returns whether it changed. */
	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);

	/** Sets the response to every channel; returns whether any changed. */
	bool SetAllChannels(ECollisionResponse NewResponse);

	/** Replaces every response equal to OldResponse with NewResponse; returns whether any changed. */
	bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);

	/** The response to one channel. */
	FORCEINLINE ECollisionResponse GetResponse(ECollisionChannel Channel) const
	{
		return static_cast<ECollisionResponse>(EnumArray[Channel]);
	}

	/** The per-channel minimum of two containers (ignore < overlap < block). */
	static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B);

	/** A container where every channel blocks. */
	static const FCollisionResponseContainer& GetDefaultResponseContainer();

	bool operator==(const FCollisionResponseContainer& Other) const;

	bool operator!=(const FCollisionResponseContainer& Other) const
	{
		return !(*this == Other);
	}

	/** Responses by channel index (ECollisionResponse values). */
	UPROPERTY(EditAnywhere, Category = "Collision")
	uint8 EnumArray[32];
};

/** How a spawn treats a spot where the new actor would collide. The collision check comes with physics. */
UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	/** Falls back to the actor's own setting. */
	Undefined UMETA(DisplayName = "Default"),
	/** Always spawns where asked. */
	AlwaysSpawn UMETA(DisplayName = "Always Spawn, Ignore Collisions"),
	/** Moves the actor out of collision if it can, else spawns where asked. */
	AdjustIfPossibleButAlwaysSpawn UMETA(DisplayName = "Try To Adjust Location, But Always Spawn"),
	/** Moves the actor out of collision if it can, else spawns nothing. */
	AdjustIfPossibleButDontSpawnIfColliding UMETA(DisplayName = "Try To Adjust Location, Don't Spawn If Still Colliding"),
	/** Spawns nothing where the actor would collide. */
	DontSpawnIfColliding UMETA(DisplayName = "Do Not Spawn"),
};

/** What a move does to simulated bodies. */
UENUM()
enum class ETeleportType : uint8
{
	/** Bodies follow the move with their velocity. */
	None,
	/** Bodies jump to the new place and keep their velocity. */
	TeleportPhysics,
	/** Bodies jump to the new place and lose their velocity. */
	ResetPhysics,
};

/** Converts a teleport flag to the teleport type. */
FORCEINLINE ETeleportType TeleportFlagToEnum(bool bTeleport)
{
	return bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None;
}

/** Whether a teleport type moves bodies without sweeping them. */
FORCEINLINE bool TeleportEnumToFlag(ETeleportType Teleport)
{
	return Teleport != ETeleportType::None;
}

/** What attaching does to one channel (location, rotation or scale) of the child's transform. */
UENUM()
enum class EAttachmentRule : uint8
{
	/** The relative transform is kept: the child moves with the change of parent. */
	KeepRelative,
	/** The world transform is kept: the relative one is recomputed. */
	KeepWorld,
	/** The child takes the parent's (or socket's) transform. */
	SnapToTarget,
};

/** What detaching does to one channel of the child's transform. */
UENUM()
enum class EDetachmentRule : uint8
{
	/** The relative transform becomes the world transform. */
	KeepRelative,
	/** The world transform is kept. */
	KeepWorld,
};

/** How attaching treats the child's transform, per channel, and whether simulated bodies weld. */
struct ENGINE_API FAttachmentTransformRules
{
	static FAttachmentTransformRules KeepRelativeTransform;
	static FAttachmentTransformRules KeepWorldTransform;
	static FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule,
		bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	/** Simulated bodies of the child join the parent's body. */
	bool bWeldSimulatedBodies;
};

/** How detaching treats the child's transform, per channel. */
struct ENGINE_API FDetachmentTransformRules
{
	static FDetachmentTransformRules KeepRelativeTransform;
	static FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bCallModify(bInCallModify)
	{
	}

	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule,
		bool bInCallModify)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bCallModify(bInCallModify)
	{
	}

	/** The detachment that undoes an attachment: relative channels stay relative, the others keep the world. */
	FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify);

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

/** Whether a component may move during play. Stored; nothing refuses a move. */
UENUM()
namespace EComponentMobility
{
	enum Type
	{
		/** Placed once and never moved. */
		Static,
		/** Not moved, but may change otherwise. */
		Stationary,
		/** Moved freely during play. */
		Movable,
	};
}

/** The space a transform is given in. */
UENUM()
enum ERelativeTransformSpace
{
	/** World space. */
	RTS_World,
	/** Relative to the owning actor. */
	RTS_Actor,
	/** Relative to the component. */
	RTS_Component,
	/** Relative to the parent bone (or the component for components without bones). */
	RTS_ParentBoneSpace,
};

/** Options of a component move. */
enum EMoveComponentFlags
{
	MOVECOMP_NoFlags = 0x0000,
	MOVECOMP_IgnoreBases = 0x0001,
	MOVECOMP_SkipPhysicsMove = 0x0002,
	MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
	MOVECOMP_DisableBlockingOverlapDispatch = 0x0008,
};

FORCEINLINE EMoveComponentFlags operator|(EMoveComponentFlags A, EMoveComponentFlags B)
{
	return static_cast<EMoveComponentFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

FORCEINLINE EMoveComponentFlags& operator|=(EMoveComponentFlags& A, EMoveComponentFlags B)
{
	return A = A | B;
}

/** The result of a trace or sweep: where it hit what. */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	/** An empty hit: time 1, everything else zero. */
	FHitResult();

	/** An empty hit with the given time. */
	explicit FHitResult(float InTime);

	/** A hit of Component of InActor at HitLoc with the normal HitNorm. */
	FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm);

	/** Makes the hit empty again; the trace ends stay when asked. */
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

	/** The actor hit, or null once it is destroyed. */
	AActor* GetActor() const;

	/** The component hit, or null once it is destroyed. */
	UPrimitiveComponent* GetComponent() const;

	/** A blocking hit that did not start in penetration. */
	bool IsValidBlockingHit() const
	{
		return bBlockingHit && !bStartPenetrating;
	}

	/** The first blocking hit of a list, or null. */
	static const FHitResult* GetFirstBlockingHit(const TArray<FHitResult>& InHits);

	/** The number of blocking hits of a list. */
	static int32 GetNumBlockingHits(const TArray<FHitResult>& InHits);

	/** The number of touching (overlapping, not blocking) hits of a list. */
	static int32 GetNumOverlapHits(const TArray<FHitResult>& InHits);

	/** Whether the hit blocks. */
	UPROPERTY()
	uint8 bBlockingHit : 1;

	/** Whether the trace or sweep started inside the object hit. */
	UPROPERTY()
	uint8 bStartPenetrating : 1;

	/** Where along the trace the hit is, from 0 (start) to 1 (end). */
	UPROPERTY()
	float Time;

	/** Distance from the trace start to Location, in cm. */
	UPROPERTY()
	float Distance;

	/** Where the traced shape was at the hit, in world space. */
	UPROPERTY()
	FVector Location;

	/** The contact point on the object hit, in world space. */
	UPROPERTY()
	FVector ImpactPoint;

	/** The normal of the hit in the traced shape's terms (equal to ImpactNormal for line traces). */
	UPROPERTY()
	FVector Normal;

	/** The normal of the surface hit. */
	UPROPERTY()
	FVector ImpactNormal;

	/** Where the trace started. */
	UPROPERTY()
	FVector TraceStart;

	/** Where the trace would have ended without a hit. */
	UPROPERTY()
	FVector TraceEnd;

	/** How deep the shape started inside the object, in cm, when it started in penetration. */
	UPROPERTY()
	float PenetrationDepth;

	/** Extra information about what was hit (a body index). */
	UPROPERTY()
	int32 Item;

	/** The triangle hit on a mesh traced complex. */
	UPROPERTY()
	int32 FaceIndex;

	/** The actor hit. */
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	/** The component hit. */
	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	/** The bone hit, on skeletal meshes. */
	UPROPERTY()
	FName BoneName;

	/** The bone of the traced component that hit, for component sweeps. */
	UPROPERTY()
	FName MyBoneName;
};

/** One component found by an overlap query. */
USTRUCT()
struct ENGINE_API FOverlapResult
{
	GENERATED_BODY()

	FOverlapResult();

	/** The overlapped actor, or null once it is destroyed. */
	AActor* GetActor() const;

	/** The overlapped component, or null once it is destroyed. */
	UPrimitiveComponent* GetComponent() const;

	/** The overlapped actor. */
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	/** The overlapped component. */
	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	/** Extra information about what overlapped (a body index). */
	UPROPERTY()
	int32 ItemIndex;

	/** Whether the component blocks the query. */
	UPROPERTY()
	uint32 bBlockingHit : 1;
};

/** Identifies one timer of a timer manager; invalid until a timer is set with it. */
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	FTimerHandle()
		: Handle(0)
	{
	}

	bool IsValid() const
	{
		return Handle != 0;
	}

	void Invalidate()
	{
		Handle = 0;
	}

	bool operator==(const FTimerHandle& Other) const
	{
		return Handle == Other.Handle;
	}

	bool operator!=(const FTimerHandle& Other) const
	{
		return Handle != Other.Handle;
	}

	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle)
	{
		return GetTypeHash(InHandle.Handle);
	}

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint32 SerialNumberBits = 40;
	static constexpr int32 MaxIndex = (int32)1 << IndexBits;
	static constexpr uint64 MaxSerialNumber = (uint64)1 << SerialNumberBits;

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber);

	int32 GetIndex() const
	{
		return static_cast<int32>(Handle & (uint64)(MaxIndex - 1));
	}

	uint64 GetSerialNumber() const
	{
		return Handle >> IndexBits;
	}

	/** The timer's slot and serial number. */
	UPROPERTY(Transient)
	uint64 Handle;
};

/** A timer callback bound by object and function name. */
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);
