#pragma once

#include "CoreMinimal.h"
#include "Actors/Scraps/Scrap.h"
#include "QuillmoorEnums.h"
#include "QuillmoorTypes.h"

#include "GenericScrap.generated.h"

class UGenericScrapPartAnimInstance;
class UMaterialInterface;
class USceneComponent;
class USkeletalMeshComponent;

/**
 * A scrap assembled from five random skeletal body parts (torso, head, legs and a pair of arms), each with a random
 * material and its own animation instance, with a random size and voice. It flies above the other scraps.
 */
UCLASS()
class QUILLMOOR_API AGenericScrap : public AScrap
{
	GENERATED_BODY()

public:
	AGenericScrap();

	virtual void OnConstruction(const FTransform& Transform) override;
	virtual void BeginPlay() override;

	/** Does nothing; for scripts. */
	UFUNCTION(BlueprintCallable, Category = "Scrap")
	void LookAt(USceneComponent* Component);

	/** Sets the animation state of all five parts. */
	UFUNCTION(BlueprintCallable, Category = "Scrap")
	void SetAnimationState(EGenericScrapAnimation State);

protected:
	/** Draws new parts, materials, size and voice; does nothing when a part table is empty. */
	UFUNCTION(BlueprintCallable, Category = "Scrap")
	void Shuffle();

public:
	/** Torso part. */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* Torso;

	/** Head part, at the torso's socket "Head". */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* Head;

	/** Left arm part, at the torso's socket "LeftArm". */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* LeftArm;

	/** Right arm part, at the torso's socket "RightArm". */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* RightArm;

	/** Legs part, at the torso's socket "Legs". */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = "Components")
	USkeletalMeshComponent* Legs;

protected:
	/** Animation instance of the head. */
	UPROPERTY()
	UGenericScrapPartAnimInstance* HeadController;

	/** Animation instance of the legs. */
	UPROPERTY()
	UGenericScrapPartAnimInstance* LegsController;

	/** Animation instance of the torso. */
	UPROPERTY()
	UGenericScrapPartAnimInstance* TorsoController;

	/** Animation instance of the left arm. */
	UPROPERTY()
	UGenericScrapPartAnimInstance* LeftArmController;

	/** Animation instance of the right arm. */
	UPROPERTY()
	UGenericScrapPartAnimInstance* RightArmController;

	/** Materials for scripts; no native code reads them. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	TArray<UMaterialInterface*> GlobalMaterialArray;

	/** Smallest uniform actor scale drawn by a shuffle. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	float MinScale;

	/** Largest uniform actor scale drawn by a shuffle. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	float MaxScale;

	/** Heads to choose from. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	TArray<FGenericScrapPart> HeadParts;

	/** Torsos to choose from. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	TArray<FGenericScrapPart> TorsoParts;

	/** Legs to choose from. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	TArray<FGenericScrapPart> LegParts;

	/** Pairs of arms to choose from. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	TArray<FGenericArmsSet> ArmParts;

	/** Takes entry ForceIndex of every part table instead of random ones, when all four have it. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	bool bForceSet;

	/** The entry taken from all four part tables when bForceSet is on. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	int32 ForceIndex;

	/** Animation state given to all parts at begin play. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	EGenericScrapAnimation DefaultState;

	/** Shuffles in the construction callback. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	bool bShuffleOnConstruction;

	/** Shuffles at begin play. */
	UPROPERTY(EditAnywhere, Category = "Scrap|Parts")
	bool bShuffleOnBeginPlay;

	/** Activates the movement at begin play, without activating the scrap: it wanders in place. */
	UPROPERTY(EditAnywhere, Category = "Scrap")
	bool bAutoMove;

private:
	void SetGenericPart(USkeletalMeshComponent* Component, const FGenericScrapPart* Part, UGenericScrapPartAnimInstance*& OutController);
	void UpdateControllers();
};
