#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "UObject/Casts.h"
#include "UObject/Object.h"

#include "ActorComponent.generated.h"

class AActor;
class UActorComponent;
class UWorld;

/** Options of a transform update. */
enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	/** Simulated bodies are not moved. */
	SkipPhysicsUpdate = 0x1,
	/** The update comes from a parent's move. */
	PropagateFromParent = 0x2,
	/** Only components attached through a socket update. */
	OnlyUpdateIfUsingSocket = 0x4,
};
ENUM_CLASS_FLAGS(EUpdateTransformFlags)

/** A component was activated; bReset tells whether the activation reset it. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorComponentActivatedSignature, UActorComponent*, Component, bool, bReset);

/** A component was deactivated. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorComponentDeactivateSignature, UActorComponent*, Component);

/**
 * Behaviour an actor is made of. A component belongs to the actor it was created in (its outer); it takes part in
 * the world once registered, begins play with its owner (or at once when registered on an actor in play), and
 * ticks after its owner while it can tick, its tick is enabled and it is active.
 */
UCLASS(DefaultToInstanced, BlueprintType, Abstract, config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();

	UWorld* GetWorld() const override;

	/** The actor this component belongs to, or null. */
	UFUNCTION(BlueprintCallable, Category = "Components")
	AActor* GetOwner() const
	{
		return OwnerPrivate;
	}

	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(OwnerPrivate);
	}

	// Registration.

	/** Registers the component with its owner's world: it takes part in play from now on. */
	void RegisterComponent();

	/** Registers the component with a world; components without an owner are registered this way. */
	void RegisterComponentWithWorld(UWorld* InWorld);

	/** Takes the component out of the world: no more ticks (nor queries, bodies or overlaps). */
	void UnregisterComponent();

	/** Ends play, unregisters, detaches from the owner and marks the component destroyed. */
	UFUNCTION(BlueprintCallable, Category = "Components")
	virtual void DestroyComponent(bool bPromoteChildren = false);

	/** Whether the component takes part in the world. */
	bool IsRegistered() const
	{
		return bRegistered;
	}

	/** Whether OnComponentCreated ran. */
	bool HasBeenCreated() const
	{
		return bHasBeenCreated;
	}

	/** Whether DestroyComponent runs or ran. */
	bool IsBeingDestroyed() const
	{
		return bIsBeingDestroyed;
	}

	/** Called once, when the component is first registered or its owner is spawned. */
	virtual void OnComponentCreated();

	/** Called when the component is destroyed, or with its actor (bDestroyingHierarchy). */
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

	// Play.

	/** Called once the owner is initialized, for components with bWantsInitializeComponent. */
	virtual void InitializeComponent();

	/** Undoes InitializeComponent when the component or its owner ends. */
	virtual void UninitializeComponent();

	bool HasBeenInitialized() const
	{
		return bHasBeenInitialized;
	}

	/** Begins play; raises the script event ReceiveBeginPlay. Overrides call the base first. */
	virtual void BeginPlay();

	/** Ends play; raises the script event ReceiveEndPlay. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	/** Whether BeginPlay ran and EndPlay did not. */
	bool HasBegunPlay() const
	{
		return bHasBegunPlay;
	}

	/** Runs once a frame after the owner's tick; the base raises the script event ReceiveTick. */
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	/** Enables or disables the tick (only for components that can ever tick). */
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual void SetComponentTickEnabled(bool bEnabled);

	/** Whether the tick is enabled. */
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual bool IsComponentTickEnabled() const;

	/** Recomputes the world transform; scene components have one. */
	virtual void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
		ETeleportType Teleport = ETeleportType::None);

	/** Whether the frame ticks this component now. */
	FORCEINLINE bool ShouldTickThisFrame(bool bWorldPaused) const
	{
		return bIsActive && PrimaryComponentTick.ShouldTick(bWorldPaused);
	}

	// Activation.

	/** Activates the component when it should activate, or always with bReset; enables its tick. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Activate(bool bReset = false);

	/** Deactivates the component; disables its tick. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Deactivate();

	/** Activates or deactivates the component. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void SetActive(bool bNewActive, bool bReset = false);

	/** Flips the active state. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void ToggleActive();

	/** Whether the component is active. Subclasses may answer otherwise; play does not depend on it. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual bool IsActive() const;

	/** Whether the component activates by itself once its owner is initialized. */
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void SetAutoActivate(bool bNewAutoActivate);

	/** Whether Activate without reset activates: the component is not active yet. */
	virtual bool ShouldActivate() const;

	// Tags, navigation and render state.

	/** Whether ComponentTags holds Tag. */
	UFUNCTION(BlueprintCallable, Category = "Components")
	bool ComponentHasTag(FName Tag) const;

	/** Sets whether the component may change the navigation mesh. */
	void SetCanEverAffectNavigation(bool bRelevant);

	/** Whether the component may change the navigation mesh. */
	bool CanEverAffectNavigation() const
	{
		return bCanEverAffectNavigation;
	}

	/** Records that the component's look changed. */
	void MarkRenderStateDirty();

	/** Whether MarkRenderStateDirty was called since the mark was last cleared. */
	bool IsRenderStateDirty() const
	{
		return bRenderStateDirty;
	}

	/** How often MarkRenderStateDirty was called. */
	int32 GetRenderStateDirtyCount() const
	{
		return RenderStateDirtyCount;
	}

	/** Clears the render state mark (the count stays). */
	void ClearRenderStateDirty()
	{
		bRenderStateDirty = false;
	}

	// Physics state.

	/** Whether registration creates physics state (bodies) for this component. */
	virtual bool ShouldCreatePhysicsState() const;

	bool IsPhysicsStateCreated() const
	{
		return bPhysicsStateCreated;
	}

	/** Destroys and creates the physics state again, for settings that need new bodies. */
	void RecreatePhysicsState();

	/** The owner's collision switch changed. */
	virtual void OnActorEnableCollisionChanged();

protected:
	/** Called when the component is registered; scene components resolve their attachment here. */
	virtual void OnRegister();

	/** Called when the component is unregistered. */
	virtual void OnUnregister();

	/** Creates bodies and queries state; the base only records it. */
	virtual void OnCreatePhysicsState();

	/** Destroys what OnCreatePhysicsState made. */
	virtual void OnDestroyPhysicsState();

	/** Starts or stops the component's tick taking part in frames. */
	virtual void RegisterComponentTickFunctions(bool bRegister);

	/** Script event raised when the component begins play. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();

	/** Script event raised when the component ends play. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	/** Script event raised every tick. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

public:
	/** The component's tick; set bCanEverTick in the constructor for components that tick. */
	UPROPERTY(EditDefaultsOnly, Category = "ComponentTick")
	FActorComponentTickFunction PrimaryComponentTick;

	/** Tags for finding the component. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tags")
	TArray<FName> ComponentTags;

	/** Broadcast when the component is activated. */
	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentActivatedSignature OnComponentActivated;

	/** Broadcast when the component is deactivated. */
	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentDeactivateSignature OnComponentDeactivated;

	/** Activates the component once its owner is initialized (on by default). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Activation")
	uint8 bAutoActivate : 1;

	/** Registers the component with its owner's other components when the owner is spawned. */
	UPROPERTY()
	uint8 bAutoRegister : 1;

	/** Calls InitializeComponent once the owner is initialized. */
	uint8 bWantsInitializeComponent : 1;

protected:
	/** Whether the component may change the navigation mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bCanEverAffectNavigation : 1;

private:
	friend class AActor;

	/** Whether the component is active. */
	UPROPERTY(Transient)
	uint8 bIsActive : 1;

	uint8 bRegistered : 1;
	uint8 bHasBegunPlay : 1;
	uint8 bHasBeenCreated : 1;
	uint8 bHasBeenInitialized : 1;
	uint8 bIsBeingDestroyed : 1;
	uint8 bPhysicsStateCreated : 1;
	uint8 bRenderStateDirty : 1;

	int32 RenderStateDirtyCount;
	AActor* OwnerPrivate;
	UWorld* WorldPrivate;
};
