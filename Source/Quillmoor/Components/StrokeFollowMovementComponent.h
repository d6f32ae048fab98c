#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "QuillmoorTypes.h"

#include "StrokeFollowMovementComponent.generated.h"

class APaperActor;
class AStroke;
class USceneComponent;

/**
 * Walks its owner along drawn strokes: searches for a stroke around the owner, walks it point by point at constant
 * speed standing on the stroke's normal, rides the paper object it is drawn on, and moves onto the right piece when
 * that object is cut. Scripts can override the walk with a location or a component to walk to.
 */
UCLASS(ClassGroup = "Scraps", meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UStrokeFollowMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UStrokeFollowMovementComponent();

	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** The stroke being walked, or null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Stroke Follow")
	AStroke* GetCurrentTarget() const;

	/** The walking speed in cm/s. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Stroke Follow")
	float GetSpeed() const;

	/** Whether the owner is walking. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Stroke Follow")
	bool IsMoving() const;

	/** Walks to a component (or, without one, a location) instead of strokes while bTarget is set. */
	UFUNCTION(BlueprintCallable, Category = "Stroke Follow")
	void OverrideTargetedLocation(bool bTarget, FVector TargetedLocation, USceneComponent* TargetedComponent);

	/** Index of the stroke point walked to; -1 after a search that found nothing. */
	int32 GetCurrentIndex() const;

protected:
	/** Moves the owner onto the piece on its side of the cut; bound to the ridden paper object's cut delegate. */
	UFUNCTION()
	void OnParentCut(APaperActor* PaperActor, const FCutEvent& Event);

	/** Looks around the owner for a stroke to walk; bound to the search timer. */
	UFUNCTION()
	void QueryNewStroke();

	/** Forgets the target stroke when it ends play. */
	UFUNCTION()
	void TargetStrokeEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	/** Channel of the stroke search. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	TEnumAsByte<ECollisionChannel> StrokeTraceChannel;

	/** Radius in cm of the search sphere around the owner. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	float TraceSphereRadius;

public:
	/** Walking speed in cm/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stroke Follow")
	float WalkSpeed;

protected:
	/** Turning rate: the fraction of the remaining turn per second. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	float RotationInterpolationSpeed;

	/** Period in seconds of the repeating stroke search. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	float QueryInterval;

	/** Attaches to the stroke's paper object as soon as the owner stands on it. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	uint8 bCastAttachRay : 1;

	/** Kept for assets; nothing reads it. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	int32 Samples;

	/** Gives up a stroke that moves while the owner is not riding its paper object. */
	UPROPERTY(EditAnywhere, Category = "Stroke Follow")
	uint8 bAbortOnStrokeMove : 1;

	/** Every stroke ever chosen. */
	UPROPERTY()
	TSet<AStroke*> WalkedStrokes;

	/** The stroke being walked. */
	UPROPERTY()
	AStroke* TargetStroke;

	/** The stroke given up or left last. */
	UPROPERTY()
	AStroke* LastWalkedStroke;

private:
	void FollowStroke(float DeltaTime);
	void FollowOverride(float DeltaTime);
	bool HasTarget() const;
	void StartSearch();
	void ForgetTarget();
	AStroke* FindStrokeCandidates(int32& OutIndex) const;
	FVector GetLocationOnStroke(const AStroke* Stroke, int32 Index) const;
	FVector GetWorldNormalOnStroke(const AStroke* Stroke, int32 Index) const;
	void TurnOwner(const FVector& Up, const FVector& Forward, float DeltaTime);
	void AttachOnStand();
	void AttachToPaper(APaperActor* Paper);
	void DetachFromPaper();
	FVector GetOwnerLocation() const;
	FQuat GetOwnerRotation() const;
	AActor* GetOwnerAttachParent() const;

	int32 CurrentIndex;
	uint8 bReverse : 1;
	uint8 bMoving : 1;
	FTimerHandle QueryTimer;
	FVector LastTargetLocation;
	USceneComponent* OverrideComponent;
	FVector OverrideLocation;
	bool bOverrideTarget;
};
