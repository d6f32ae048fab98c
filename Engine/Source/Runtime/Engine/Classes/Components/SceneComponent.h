#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"

#include "SceneComponent.generated.h"

class USceneComponent;

/** The world transform of a component changed: the component, how it was updated, and the teleport type. */
DECLARE_MULTICAST_DELEGATE_ThreeParams(FTransformUpdated, USceneComponent*, EUpdateTransformFlags, ETeleportType);

/**
 * A component with a transform and attachment: its world transform is its relative transform applied to its
 * parent's (or the parent socket's) world transform, kept up to date down the attachment chain.
 */
UCLASS(ClassGroup = (Utility, Common), BlueprintType, meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();

	void DestroyComponent(bool bPromoteChildren = false) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	// Attachment.

	/**
	 * Sets the parent this component attaches to when it is registered (constructors). A null parent leaves
	 * the component unattached.
	 */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);

	/**
	 * Attaches to a parent (at a socket), treating the transform by the rules; welds simulated bodies when the
	 * rules ask. Refused (false) for a null parent, this component, a cycle, or the owner's root attaching
	 * inside its own actor.
	 */
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName = NAME_None);

	/** Detaches from the parent, treating the transform by the rules. */
	virtual void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

	/** The parent, or null. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	USceneComponent* GetAttachParent() const
	{
		return AttachParent;
	}

	/** The socket of the parent this component is attached to. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FName GetAttachSocketName() const
	{
		return AttachSocketName;
	}

	/** The components attached to this one, in attachment order. */
	const TArray<USceneComponent*>& GetAttachChildren() const
	{
		return AttachChildren;
	}

	/** The number of components attached to this one. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	int32 GetNumChildrenComponents() const;

	/** One of the components attached to this one, or null. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	USceneComponent* GetChildComponent(int32 ChildIndex) const;

	/** The attached components, and theirs when asked. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;

	/** The parent, its parent, and so on. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	void GetParentComponents(TArray<USceneComponent*>& Parents) const;

	/** Whether TestComp is a parent, or a parent of a parent, of this component. */
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	/** The top of this component's attachment chain. */
	USceneComponent* GetAttachmentRoot() const;

	/** The owner of the top of this component's attachment chain. */
	AActor* GetAttachmentRootActor() const;

	/** Called when the parent changed. */
	virtual void OnAttachmentChanged();

	// Sockets.

	/** The transform of a socket; an unknown socket (and every socket of a component without any) gives the component's own. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;

	/** The world location of a socket. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual FVector GetSocketLocation(FName InSocketName) const;

	/** The world rotation of a socket. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual FRotator GetSocketRotation(FName InSocketName) const;

	/** The world rotation of a socket. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual FQuat GetSocketQuaternion(FName InSocketName) const;

	/** Whether the component has a socket of that name. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual bool DoesSocketExist(FName InSocketName) const;

	/** Whether the component has sockets. */
	virtual bool HasAnySockets() const;

	// World transform.

	/** The world location. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FVector GetComponentLocation() const;

	/** The world rotation. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FRotator GetComponentRotation() const;

	/** The world rotation. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FQuat GetComponentQuat() const;

	/** The world scale. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FVector GetComponentScale() const;

	/** The world transform. */
	const FTransform& GetComponentTransform() const
	{
		return ComponentToWorld;
	}

	/** The world transform. */
	const FTransform& GetComponentToWorld() const
	{
		return ComponentToWorld;
	}

	/** The world X axis. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FVector GetForwardVector() const;

	/** The world Y axis. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FVector GetRightVector() const;

	/** The world Z axis. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	FVector GetUpVector() const;

	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	/** Sets the world scale; negative axes mirror. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	void SetWorldScale3D(FVector NewScale);

	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddWorldTransform(const FTransform& DeltaTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// Relative transform.

	FVector GetRelativeLocation() const
	{
		return RelativeLocation;
	}

	FRotator GetRelativeRotation() const
	{
		return RelativeRotation;
	}

	FVector GetRelativeScale3D() const
	{
		return RelativeScale3D;
	}

	/** The transform relative to the parent. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	FTransform GetRelativeTransform() const;

	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	/** Sets the scale relative to the parent. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation")
	void SetRelativeScale3D(FVector NewScale3D);

	/** Sets the relative transform to the identity. */
	void ResetRelativeTransform();

	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddLocalTransform(const FTransform& DeltaTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// Moving.

	/**
	 * Moves the component by Delta and turns it to NewRotation (world space). The base teleports and updates
	 * overlaps; primitive components sweep when asked. Returns whether the component moved without being refused.
	 */
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

	/** Recomputes the world transform from the relative one and the parent, then the children's. */
	void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
		ETeleportType Teleport = ETeleportType::None) override;

	/** Computes the world transform unless it was computed since the component was created. */
	void ConditionalUpdateComponentToWorld();

	/** The world transform a relative transform gives under a parent (this component's parent by default). */
	FTransform CalcNewComponentToWorld(const FTransform& NewRelativeTransform, const USceneComponent* Parent = nullptr,
		FName SocketName = NAME_None) const;

	// Bounds and overlaps.

	/** The bounds of the component under a transform; the base is a point at the transform's location. */
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;

	/** Recomputes Bounds from the world transform. */
	virtual void UpdateBounds();

	/** Brings the overlap state of this component and its children up to date; returns whether it is. */
	bool UpdateOverlaps(bool bDoNotifies = true);

	// Visibility.

	/** Shows or hides the component (and its descendants when asked). */
	UFUNCTION(BlueprintCallable, Category = "Components|Rendering")
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);

	/** Flips the visibility (and the descendants' when asked). */
	UFUNCTION(BlueprintCallable, Category = "Components|Rendering")
	void ToggleVisibility(bool bPropagateToChildren = false);

	/** Visible and, in a game world, not hidden in game. */
	UFUNCTION(BlueprintCallable, Category = "Components|Rendering")
	virtual bool IsVisible() const;

	/** Hides the component in game (and its descendants when asked). */
	UFUNCTION(BlueprintCallable, Category = "Components|Rendering")
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);

	// Mobility.

	/** Sets whether the component may move. Stored. */
	UFUNCTION(BlueprintCallable, Category = "Components|SceneComponent")
	virtual void SetMobility(EComponentMobility::Type NewMobility);

	/** Whether the component is movable. */
	bool IsMoveable() const
	{
		return Mobility == EComponentMobility::Movable;
	}

protected:
	void OnRegister() override;

	/** The world transform changed: bodies, overlaps and children's dependents follow here. */
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);

	/** The move itself; primitive components sweep here. */
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
		EMoveComponentFlags MoveFlags, ETeleportType Teleport);

	/** The overlap update itself; the base visits the children. */
	virtual bool UpdateOverlapsImpl(bool bDoNotifies);

	/** Sets the world location and rotation without sweeping; returns whether they changed. */
	bool InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool bNoPhysics = false,
		ETeleportType Teleport = ETeleportType::None);

	/** Called when Child was attached to this component. */
	virtual void OnChildAttached(USceneComponent* Child);

	/** Called when Child was detached from this component. */
	virtual void OnChildDetached(USceneComponent* Child);

	/** The visibility flag changed. */
	virtual void OnVisibilityChanged();

	/** The hidden-in-game flag changed. */
	virtual void OnHiddenInGameChanged();

public:
	/** Location relative to the parent, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
	FVector RelativeLocation;

	/** Rotation relative to the parent, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
	FRotator RelativeRotation;

	/** Scale relative to the parent; negative axes mirror. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform")
	FVector RelativeScale3D;

	/** Whether the component may move during play. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mobility")
	TEnumAsByte<EComponentMobility::Type> Mobility;

	/** Whether the component is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bVisible : 1;

	/** Whether the component is hidden in game (it stays visible in the editor). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bHiddenInGame : 1;

	/** World-space bounds, kept up to date with the transform. */
	FBoxSphereBounds Bounds;

	/** Broadcast after the world transform changed. */
	FTransformUpdated TransformUpdated;

private:
	bool AttachToComponentChecks(USceneComponent* InParent, FName InSocketName) const;
	void ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules);
	void PropagateTransformUpdate(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	void UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	FQuat GetRelativeRotationQuat() const;
	void SetRelativeRotationExact(const FQuat& NewRotation);
	FQuat GetRelativeRotationFromWorld(const FQuat& WorldRotation) const;
	FTransform GetParentSocketTransform() const;

	/** The component this one is attached to. */
	UPROPERTY()
	USceneComponent* AttachParent;

	/** The socket of the parent this component is attached to. */
	UPROPERTY()
	FName AttachSocketName;

	/** The components attached to this one. */
	UPROPERTY(Transient)
	TArray<USceneComponent*> AttachChildren;

	FTransform ComponentToWorld;
	bool bComponentToWorldUpdated;

	/** RelativeRotation as a quaternion, exact when the rotation was set from one. */
	mutable FRotator CachedRelativeRotator;
	mutable FQuat CachedRelativeQuat;
};
