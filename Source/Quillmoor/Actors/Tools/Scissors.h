#pragma once

#include "CoreMinimal.h"
#include "Actors/Tools/Tool.h"
#include "Engine/EngineTypes.h"

#include "Scissors.generated.h"

class ANativeMotionController;
class APaperActor;
class AProceduralPaperActor;
class AStaticPaperActor;
class UArrowComponent;
class UCapsuleComponent;
class UDecalComponent;
class UMeshComponent;
class UPrimitiveComponent;
class USceneComponent;
class UStaticMeshComponent;

/**
 * Tool that cuts paper objects along its blade plane. While pressed it sweeps in front of its blades for a target,
 * lets the cut decal show on that target alone and can mark its anchor points; on release it cuts the target along
 * the plane through its tip arrow, whose right axis is the plane's normal.
 */
UCLASS()
class QUILLMOOR_API AScissors : public ATool
{
	GENERATED_BODY()

public:
	AScissors();

	/** A grabbed pair of scissors keeps its own mass. */
	virtual bool ShouldOverrideGrabMass() const override;

	/** The main blade. */
	virtual UPrimitiveComponent* GetMainMesh() const override;

	/** Held by the main blade's socket "Handle". */
	virtual void GetHandleTransform(USceneComponent*& OutComponent, FName& OutSocketName) const override;

	/** Applies the profile to the paper object's mesh and both blades. */
	virtual void SetMeshCollisionPreset(const FName& ProfileName) override;

	/** Native default of Cut: cuts a static or procedural paper object along the blade plane and reports the cut to it. */
	virtual void Cut_Implementation(APaperActor* Actor);

	// Carry interface.

	virtual void PressedTick_Implementation(float DeltaSeconds) override;
	virtual void Release_Implementation(ANativeMotionController* Controller) override;
	virtual void Press_Implementation(ANativeMotionController* Controller) override;

	/** While set, the scissors look for no target and cut nothing; a delayed cut sets it until it completes. */
	void SetCutBlocked(bool bBlocked);

	/** Whether the scissors are blocked from cutting. */
	bool IsCutBlocked() const;

	/** The static paper object the last pressed tick found, or null. */
	AStaticPaperActor* GetTargetedStaticActor() const;

	/** The procedural paper object the last pressed tick found, or null. */
	AProceduralPaperActor* GetTargetedProceduralActor() const;

protected:
	/** Cuts Actor; raised on release with the target. A script implementation replaces the whole cut. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Scissors")
	void Cut(APaperActor* Actor);

	/** Tip arrow: its location is the cut origin and the start of the target sweep, forward the sweep, right the cut normal. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Scissors")
	UArrowComponent* TraceDirectionArrow;

	/** Decal shown while a target is found. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Scissors")
	UDecalComponent* CutDecal;

	/** Shape and rotation of the target sweep. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Scissors")
	UCapsuleComponent* SweepCapsule;

	/** Main blade; the tool's main mesh and handle. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Scissors")
	UStaticMeshComponent* MainArm;

	/** Second blade. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Scissors")
	UStaticMeshComponent* SideArm;

	/** Static paper object found by the last pressed tick. */
	UPROPERTY()
	AStaticPaperActor* TargetedStaticActor;

	/** Procedural paper object found by the last pressed tick. */
	UPROPERTY()
	AProceduralPaperActor* TargetedProceduralActor;

	/** Collision channel of the target sweep. */
	UPROPERTY(EditAnywhere, Category = "Scissors")
	TEnumAsByte<ECollisionChannel> TraceChannel;

	/** Length of the target sweep from the tip arrow, in cm. */
	UPROPERTY(EditAnywhere, Category = "Scissors")
	float TraceLength;

	/** Asks the slicer for cap faces on the cut. */
	UPROPERTY(EditAnywhere, Category = "Scissors")
	uint8 bCreateCap : 1;

	/** Draws the target's anchor points while pressed. */
	UPROPERTY(EditAnywhere, Category = "Scissors")
	uint8 bShowAnchors : 1;

	/** Cuts static paper objects over the next frames instead of at once. */
	UPROPERTY(EditAnywhere, Category = "Scissors")
	uint8 bDelayedCut : 1;

private:
	/** Takes decal reception from the targets and forgets them. */
	void ResetHighlight();

	/** Marks the target's anchor points with debug spheres, when asked to. */
	void ShowAnchors(APaperActor* Target) const;

	/** Remembers a paper object hit by the sweep as target: it receives the cut decal now. */
	void Highlight(UMeshComponent* TargetMesh);

	/** The target sweep found a target; both targets are kept in one place, since only one can be set. */
	bool HasTarget() const;

	/** Nothing is cut while set. */
	bool bCutBlocked;
};
