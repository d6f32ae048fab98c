#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "UObject/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "Actor.generated.h"

class AActor;
class APawn;
class FTimerManager;
class UActorComponent;
class UGameInstance;
class UInputComponent;
class ULevel;
class UPrimitiveComponent;
class UWorld;

/** An actor ended play, and why. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason::Type, EndPlayReason);

/** An actor was destroyed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);

/**
 * An object placed or spawned in a world. Its transform is its root component's; its behaviour comes from its
 * components and its own events. Spawning runs construction, component registration, OnConstruction and (in a
 * world in play) BeginPlay before the spawn returns; Destroy ends play at once.
 */
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();

	UWorld* GetWorld() const override;

	/** The level the actor is in. */
	ULevel* GetLevel() const;

	// Lifetime.

	/** Destroys the actor at once: ends play, detaches, unregisters its components. Returns whether it is destroyed. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);

	/** Called while the actor is destroyed: ends play (EEndPlayReason::Destroyed), then raises ReceiveDestroyed and OnDestroyed. */
	virtual void Destroyed();

	/** Whether Destroy runs or ran. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	bool IsActorBeingDestroyed() const
	{
		return bActorIsBeingDestroyed;
	}

	/** Being destroyed or destroyed. */
	bool IsPendingKillPending() const
	{
		return bActorIsBeingDestroyed || IsPendingKill();
	}

	// Spawning and play.

	/** Called after the construction script with the spawn transform; placed and spawned actors run it. */
	virtual void OnConstruction(const FTransform& Transform);

	/** Called before the components are initialized. */
	virtual void PreInitializeComponents();

	/** Called once the components are registered and initialized, before BeginPlay. */
	virtual void PostInitializeComponents();

	/** Whether PostInitializeComponents ran. */
	bool IsActorInitialized() const
	{
		return bActorInitialized;
	}

	/** Begins play unless the actor already did. */
	void DispatchBeginPlay();

	/** Whether BeginPlay finished (and EndPlay did not run). */
	bool HasActorBegunPlay() const
	{
		return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay;
	}

	/** Whether BeginPlay is running. */
	bool IsActorBeginningPlay() const
	{
		return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay;
	}

	/** Ends play: raises ReceiveEndPlay and OnEndPlay, ends the components' play and clears the actor's timers. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	/** Ends play (when play began) and uninitializes the components. */
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

	/** Runs once a frame when the actor can tick; the base raises ReceiveTick. Overrides call the base first. */
	virtual void Tick(float DeltaSeconds);

	/** The frame's entry to the actor's tick: calls Tick unless the actor is being destroyed. */
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);

	/** Enables or disables the actor's tick (for actors that can ever tick). */
	UFUNCTION(BlueprintCallable, Category = "Utilities")
	void SetActorTickEnabled(bool bEnabled);

	/** Whether the actor's tick is enabled. */
	UFUNCTION(BlueprintCallable, Category = "Utilities")
	bool IsActorTickEnabled() const;

	/** Called for a blocking hit of one of the actor's components; the base raises ReceiveHit. */
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
		FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	/** Brings the overlap state of the actor's components up to date. */
	virtual void UpdateOverlaps(bool bDoNotifies = true);

	/** Game seconds since the actor was spawned. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Time")
	float GetGameTimeSinceCreation() const;

	// Components.

	/** Registers every component that registers by itself (the root first, parents before children). */
	void RegisterAllComponents();

	/** Unregisters every component. */
	void UnregisterAllComponents(bool bForReregister = false);

	/** Called after RegisterAllComponents. */
	virtual void PostRegisterAllComponents();

	/** Called after UnregisterAllComponents. */
	virtual void PostUnregisterAllComponents();

	/** Adds a component to the actor's components (components do it themselves when created). */
	void AddOwnedComponent(UActorComponent* Component);

	/** Removes a component from the actor's components. */
	void RemoveOwnedComponent(UActorComponent* Component);

	/** The actor's components in creation order. */
	const TArray<UActorComponent*>& GetComponents() const
	{
		return OwnedComponents;
	}

	/** The actor's components in creation order. */
	void GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors = false) const;

	/** The actor's components of class T, in creation order. */
	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}

	/** The first component of a class (or a subclass), in creation order, or null. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	/** The components of a class (or a subclass), in creation order. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	/** The components of a class carrying a tag, in creation order. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	TArray<UActorComponent*> GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;

	/** The first component of a class (or a subclass), or null. */
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;

	template<class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}

	/** The component that gives the actor its transform, or null. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	USceneComponent* GetRootComponent() const
	{
		return RootComponent;
	}

	/** Makes a component (of this actor, or null) the root. Returns whether it did. */
	bool SetRootComponent(USceneComponent* NewRootComponent);

	/** The component others attach to when attaching to this actor: the root. */
	virtual USceneComponent* GetDefaultAttachComponent() const;

	/** Records a change of look on every component. */
	void MarkComponentsRenderStateDirty();

	// Owner and instigator.

	/** Sets the actor that owns this one (refused when it would make a cycle). */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	virtual void SetOwner(AActor* NewOwner);

	/** The actor that owns this one, or null. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	AActor* GetOwner() const
	{
		return Owner;
	}

	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}

	/** The pawn responsible for what this actor does, or null. */
	APawn* GetInstigator() const
	{
		return Instigator;
	}

	void SetInstigator(APawn* InInstigator)
	{
		Instigator = InInstigator;
	}

	/** The actors this one owns. */
	const TArray<AActor*>& GetChildren() const
	{
		return Children;
	}

	// Transform.

	/** The root's world location; zero without a root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorLocation() const;

	/** The root's world rotation; zero without a root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FRotator GetActorRotation() const;

	/** The root's world rotation; the identity without a root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FQuat GetActorQuat() const;

	/** The root's world scale; one without a root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorScale3D() const;

	/** The root's world transform; the identity without a root. */
	const FTransform& GetActorTransform() const;

	/** The world X axis of the root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorForwardVector() const;

	/** The world Y axis of the root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorRightVector() const;

	/** The world Z axis of the root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorUpVector() const;

	/** Bounding box of the registered components (colliding ones only when asked). */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent) const;

	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	/** Sets the root's world scale. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	void SetActorScale3D(FVector NewScale3D);

	void SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(const FQuat& NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	/** Sets the root's scale relative to its parent. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	void SetActorRelativeScale3D(FVector NewRelativeScale);

	/** The root's scale relative to its parent; one without a root. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FVector GetActorRelativeScale3D() const;

	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldTransform(const FTransform& DeltaTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	/**
	 * Moves the actor to a location and rotation without sweeping; attached actors follow. The world may adjust
	 * the spot to get out of collision unless bNoCheck; bIsATest only checks. Returns whether the actor can be
	 * (or was) moved there.
	 */
	virtual bool TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest = false, bool bNoCheck = false);

	/** Teleports the actor; returns whether it moved. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation", meta = (DisplayName = "Teleport"))
	bool K2_TeleportTo(FVector DestLocation, FRotator DestRotation);

	// Attachment.

	/** Attaches the root to another actor's root (at a socket). Returns whether it attached. */
	bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);

	/** Attaches the root to a component (at a socket). Returns whether it attached. */
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);

	/** Detaches the root from its parent. */
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);

	/** The actor the root is attached to, or null. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	AActor* GetAttachParentActor() const;

	/** The socket the root is attached at. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FName GetAttachParentSocketName() const;

	/** The actors attached to this actor's components, each once. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	void GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray = true) const;

	/** Whether this actor is attached to Other, directly or through others. */
	bool IsAttachedTo(const AActor* Other) const;

	// Visibility and collision.

	/** Hides or shows the actor in game. */
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	virtual void SetActorHiddenInGame(bool bNewHidden);

	/** Whether the actor is hidden in game. */
	bool IsHidden() const
	{
		return bHidden;
	}

	/** Takes every component of the actor out of collision, or puts them back. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetActorEnableCollision(bool bNewActorEnableCollision);

	/** Whether the actor's collision is on. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	bool GetActorEnableCollision() const;

	/** The actors overlapping any of this actor's components, each once, in the order found; only ClassFilter's when set. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;

	/** The components of other actors (and this one's) overlapping this actor's components, each once. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;

	/** Whether a component of Other overlaps one of this actor's components. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	bool IsOverlappingActor(const AActor* Other) const;

	/**
	 * Traces the segment against each registered component of this actor with collision on and a block response
	 * to TraceChannel; the nearest hit wins. Returns whether there is a hit.
	 */
	bool ActorLineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params) const;

	// Distances.

	/** The distance between the actors' locations, in cm; 0 for no actor. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	float GetDistanceTo(const AActor* OtherActor) const;

	/** The squared distance between the actors' locations; 0 for no actor. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	float GetSquaredDistanceTo(const AActor* OtherActor) const;

	/** The distance in the XY plane between the actors' locations; 0 for no actor. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	float GetHorizontalDistanceTo(const AActor* OtherActor) const;

	/** The distance along Z between the actors' locations; 0 for no actor. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	float GetVerticalDistanceTo(const AActor* OtherActor) const;

	// World.

	/** The game instance of the actor's world, or null. */
	UGameInstance* GetGameInstance() const;

	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}

	/** The timers of the actor's world. */
	FTimerManager& GetWorldTimerManager() const;

	/** Whether Tags holds Tag. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	bool ActorHasTag(FName Tag) const;

protected:
	/** Begins play: the components' BeginPlay in creation order, then the script event ReceiveBeginPlay. */
	virtual void BeginPlay();

	/** Script event raised when the actor begins play. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	/** Script event raised every tick. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	/** Script event raised when the actor ends play. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	/** Script event raised for a blocking hit. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Hit"))
	void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
		FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	/** Script event raised when the actor is destroyed. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	/** The construction script of content, run before OnConstruction. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Construction Script"))
	void UserConstructionScript();

public:
	/** The actor's tick; set bCanEverTick in the constructor for actors that tick. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	FActorTickFunction PrimaryActorTick;

	/** Broadcast when the actor ends play. */
	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorEndPlaySignature OnEndPlay;

	/** Broadcast when the actor is destroyed. */
	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorDestroyedSignature OnDestroyed;

	/** Tags for finding the actor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	TArray<FName> Tags;

	/** What a spawn does where the actor would collide, unless the spawn says. Stored. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod;

	/** Whether the actor is hidden in game. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bHidden : 1;

	/** Game seconds of the world when the actor was spawned. */
	float CreationTime;

	/** The component that receives the player's input once the actor is possessed or enabled for input. */
	UPROPERTY()
	UInputComponent* InputComponent;

protected:
	/** The component that gives the actor its transform. */
	UPROPERTY(BlueprintReadOnly, Category = "Utilities|Transformation")
	USceneComponent* RootComponent;

	/** The actor that owns this one. */
	UPROPERTY()
	AActor* Owner;

	/** The pawn responsible for what this actor does. */
	APawn* Instigator;

	/** The actors this one owns. */
	UPROPERTY(Transient)
	TArray<AActor*> Children;

private:
	friend class UWorld;
	friend class ULevel;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator);
	void FinishSpawning(const FTransform& SpawnTransform);
	void ExecuteConstruction(const FTransform& Transform);
	void PostActorConstruction();
	void InitializeComponents();
	void UninitializeComponents();
	void RegisterActorTickFunctions(bool bRegister);
	void DetachAttachedActors();

	/** The actor's slot in its level's actor list. */
	int32 LevelIndex;

	/** Whether the actor's collision is on. */
	UPROPERTY()
	uint8 bActorEnableCollision : 1;

	uint8 bActorIsBeingDestroyed : 1;
	uint8 bActorInitialized : 1;
	uint8 bTicksFirst : 1;
	EActorBeginPlayState ActorHasBegunPlay;

	TArray<UActorComponent*> OwnedComponents;
};
