#pragma once

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "Templates/SubclassOf.h"

#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;
class UBodySetup;

/** What drives a skeletal mesh's animation. */
UENUM(BlueprintType)
namespace EAnimationMode
{
	enum Type
	{
		/** An animation instance of AnimClass. */
		AnimationBlueprint UMETA(DisplayName = "Use Animation Blueprint"),
		/** A single animation asset. */
		AnimationSingleNode UMETA(DisplayName = "Use Animation Asset"),
		/** Game code. */
		AnimationCustomMode UMETA(DisplayName = "Use Custom Mode"),
	};
}

/**
 * A skinned mesh with animation: an instance of AnimClass is made for the component (its outer), initialised
 * once, and updated with the frame time every frame the component ticks.
 */
UCLASS(Blueprintable, ClassGroup = (Rendering, Common), HideCategories = Object, config = Engine, EditInlineNew,
	meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/**
	 * The body of the whole mesh: a box of the mesh's bounds (there are no per-bone bodies), so the mesh can
	 * simulate. Null without a mesh.
	 */
	UBodySetup* GetBodySetup() override;

	/** A simulating skeletal mesh attached to a hand or a socket goes with it. */
	bool KeepsSimulatingWhenAttached() const override
	{
		return true;
	}

	/** Sets the mesh; with bReinitPose the animation instance is initialised again. */
	void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true) override;

	/**
	 * Sets the animation class and makes its instance at once (initialised); a null class removes the instance.
	 * Setting the class in use again changes nothing.
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|Animation")
	void SetAnimInstanceClass(UClass* NewClass);

	/** The animation instance, or null. */
	UFUNCTION(BlueprintCallable, Category = "Components|Animation")
	UAnimInstance* GetAnimInstance() const;

	/** Sets what drives the animation; leaving AnimationBlueprint removes the instance. */
	UFUNCTION(BlueprintCallable, Category = "Components|Animation")
	void SetAnimationMode(EAnimationMode::Type InAnimationMode);

	UFUNCTION(BlueprintCallable, Category = "Components|Animation")
	EAnimationMode::Type GetAnimationMode() const;

	/** Makes the animation instance when the class is set and there is none; with bForceReinit initialises it again. */
	void InitAnim(bool bForceReinit);

	/** Updates the animation instance by DeltaTime (scaled by GlobalAnimRateScale). */
	void TickAnimation(float DeltaTime);

	/** The class of the animation instance (AnimationBlueprint mode). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TSubclassOf<UAnimInstance> AnimClass;

	/** The animation instance, made for AnimClass. */
	UPROPERTY(Transient)
	UAnimInstance* AnimScriptInstance;

	/** What drives the animation. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TEnumAsByte<EAnimationMode::Type> AnimationMode;

	/** Scales the time animation updates receive (1 is real time). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float GlobalAnimRateScale;

protected:
	void OnRegister() override;

private:
	/** Drops the animation instance. */
	void ClearAnimScriptInstance();

	/** The body setup made from the mesh's bounds. */
	UPROPERTY(Transient)
	UBodySetup* BoundsBodySetup;
};
