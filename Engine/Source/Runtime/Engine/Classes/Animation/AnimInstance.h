#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "AnimInstance.generated.h"

class AActor;
class APawn;
class USkeletalMeshComponent;

/**
 * The animation logic of a skeletal mesh component, created by the component (its outer) for its animation class.
 * The component initializes it once it is made and updates it every frame it ticks; native subclasses override
 * NativeInitializeAnimation and NativeUpdateAnimation (calling the base first), content implements the script
 * events.
 */
UCLASS(Transient, Blueprintable, BlueprintType)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UWorld* GetWorld() const override;

	/** Runs the initialization: NativeInitializeAnimation, then the script event BlueprintInitializeAnimation. */
	void InitializeAnimation();

	/** Runs a frame's update: NativeUpdateAnimation, then the script event BlueprintUpdateAnimation. */
	void UpdateAnimation(float DeltaSeconds);

	/** Called when the instance is initialized. */
	virtual void NativeInitializeAnimation();

	/** Called every frame the owning component ticks, with the frame time in seconds. */
	virtual void NativeUpdateAnimation(float DeltaSeconds);

	/** The actor of the owning component, or null. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	AActor* GetOwningActor() const;

	/** The skeletal mesh component this instance animates. */
	USkeletalMeshComponent* GetOwningComponent() const;

	/** The owning actor when it is a pawn, or null. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	APawn* TryGetPawnOwner() const;

	/** Script event raised when the instance is initialized. */
	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintInitializeAnimation();

	/** Script event raised every update, with the frame time in seconds. */
	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintUpdateAnimation(float DeltaTimeX);
};
