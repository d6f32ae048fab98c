#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "EngineBaseTypes.generated.h"

class AActor;
class UActorComponent;

/** What a world tick updates. */
enum ELevelTick
{
	/** Only time advances. */
	LEVELTICK_TimeOnly = 0,
	/** Only viewports update. */
	LEVELTICK_ViewportsOnly = 1,
	/** Everything updates. */
	LEVELTICK_All = 2,
	/** The world is paused: only what ticks while paused runs. */
	LEVELTICK_PauseTick = 3,
};

/** The part of the frame a tick function asks to run in. Stored; the frame runs all ticks before physics. */
UENUM(BlueprintType)
enum ETickingGroup
{
	/** Before physics steps. */
	TG_PrePhysics UMETA(DisplayName = "Pre Physics"),
	/** Starts physics. */
	TG_StartPhysics UMETA(Hidden, DisplayName = "Start Physics"),
	/** While physics runs. */
	TG_DuringPhysics UMETA(DisplayName = "During Physics"),
	/** Ends physics. */
	TG_EndPhysics UMETA(Hidden, DisplayName = "End Physics"),
	/** After physics and its events. */
	TG_PostPhysics UMETA(DisplayName = "Post Physics"),
	/** After everything else that updates. */
	TG_PostUpdateWork UMETA(DisplayName = "Post Update Work"),
	/** The last group tick functions can be moved to. */
	TG_LastDemotable UMETA(Hidden, DisplayName = "Last Demotable"),
	/** Ticks of objects spawned during the frame. */
	TG_NewlySpawned UMETA(Hidden, DisplayName = "Newly Spawned"),
	TG_MAX,
};

/** Whether something ticks: whether it ever can, whether it starts enabled, whether it ticks while paused. */
USTRUCT()
struct ENGINE_API FTickFunction
{
	GENERATED_BODY()

	FTickFunction();
	virtual ~FTickFunction() = default;

	/** Enables or disables the tick; before registration the choice overrides bStartWithTickEnabled. */
	void SetTickFunctionEnable(bool bInEnabled);

	/** Whether the tick runs once registered. */
	bool IsTickFunctionEnabled() const;

	/** Whether the owner is in play and this tick takes part in frames. */
	bool IsTickFunctionRegistered() const
	{
		return bRegistered;
	}

	/** Takes part in frames (with the enabled state bStartWithTickEnabled gave, unless set since), or stops. */
	void RegisterTickFunction(bool bRegister);

	/** Whether the frame runs this tick now: registered, able to tick, enabled, and not held by a pause. */
	FORCEINLINE bool ShouldTick(bool bWorldPaused) const
	{
		return bRegistered && bCanEverTick && TickState == ETickState::Enabled && (!bWorldPaused || bTickEvenWhenPaused);
	}

	/** The part of the frame this tick asks to run in. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick", AdvancedDisplay)
	TEnumAsByte<ETickingGroup> TickGroup;

	/** Ticks while the world is paused. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick", AdvancedDisplay)
	uint8 bTickEvenWhenPaused : 1;

	/** Can tick at all; when false the tick never runs, whatever else is set. */
	UPROPERTY()
	uint8 bCanEverTick : 1;

	/** Starts enabled when the owner begins play. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	uint8 bStartWithTickEnabled : 1;

	/** Seconds between ticks; 0 ticks every frame. Stored; ticks run every frame. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick", AdvancedDisplay)
	float TickInterval;

private:
	enum class ETickState : uint8
	{
		/** Not chosen yet: registration takes bStartWithTickEnabled. */
		Unset,
		Disabled,
		Enabled,
	};

	ETickState TickState;
	bool bRegistered;
};

/** The tick of an actor. */
USTRUCT()
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	GENERATED_BODY()

	FActorTickFunction()
		: Target(nullptr)
	{
	}

	/** The actor this tick runs. */
	AActor* Target;
};

/** The tick of an actor component. */
USTRUCT()
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	GENERATED_BODY()

	FActorComponentTickFunction()
		: Target(nullptr)
	{
	}

	/** The component this tick runs. */
	UActorComponent* Target;
};
