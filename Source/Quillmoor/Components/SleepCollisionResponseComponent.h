#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "QuillmoorTypes.h"

#include "SleepCollisionResponseComponent.generated.h"

class APaperActor;
class UPrimitiveComponent;

/**
 * Switches how the pieces of a cut paper object collide on one channel while their body sleeps or is awake. Placed
 * on a paper object it only waits for a cut; the cut gives every piece one copy of it, and the copies follow their
 * piece's sleep and wake.
 */
UCLASS(ClassGroup = (Paper), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API USleepCollisionResponseComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USleepCollisionResponseComponent();

	virtual void BeginPlay() override;

	/** A copy made by a cut is active; a component placed in a level is not. */
	virtual bool IsActive() const override;

	/** Whether a cut made this component. */
	bool IsCutCopy() const
	{
		return bIsCutCopy;
	}

protected:
	/** Gives each half of the cut its copy; the half that is this component's own object keeps this component. */
	UFUNCTION()
	void OnCut(APaperActor* CutActor, const FCutEvent& Arguments);

	/** The piece came to rest: it takes the sleep response. */
	UFUNCTION()
	void Sleep(UPrimitiveComponent* SleepingComponent, FName BoneName);

	/** The piece moves again: it takes the wake response. */
	UFUNCTION()
	void Wake(UPrimitiveComponent* WakingComponent, FName BoneName);

	/** The channel whose response is switched. */
	UPROPERTY(EditAnywhere, Category = "Collision")
	TEnumAsByte<ECollisionChannel> Channel;

	/** The response on Channel while the piece's body sleeps. */
	UPROPERTY(EditAnywhere, Category = "Collision")
	TEnumAsByte<ECollisionResponse> SleepResponse;

	/** The response on Channel while the piece's body is awake. */
	UPROPERTY(EditAnywhere, Category = "Collision")
	TEnumAsByte<ECollisionResponse> WakeResponse;

	/** The owner, when it is a paper object. */
	UPROPERTY()
	APaperActor* PaperOwner;

private:
	/** Puts a copy of this component, with its settings, on a piece of a cut. */
	void CopyOnto(APaperActor* Piece) const;

	/** Starts following the owner's sleep and wake: binds both, takes the wake response, turns the events on. */
	void FollowSleepAndWake();

	/** Whether a cut made this component. */
	bool bIsCutCopy;

	/** Whether this component follows its owner's sleep and wake already. */
	bool bFollowsSleepAndWake;
};
