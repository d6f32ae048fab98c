#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"

#include "GlueBlop.generated.h"

class AGlue;
class APaperActor;
class UBoxComponent;
class UPhysicsConstraintComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;

/**
 * Glue blob: sticks to the paper object it was placed on and, the first time a second gluable paper object touches
 * its box, joins the two with its physics constraint and tells both that they are glued. When it ends, it tells
 * both that they are torn apart.
 */
UCLASS()
class QUILLMOOR_API AGlueBlop : public AActor
{
	GENERATED_BODY()

public:
	AGlueBlop();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/** Native default of ShouldConstrain: true unless One is already glued to Two. */
	virtual bool ShouldConstrain_Implementation(APaperActor* One, APaperActor* Two);

	/** Sticks the blob to PaperActor: records Component as the one it holds there and attaches, keeping its world transform. */
	void SetGluedTo(APaperActor* PaperActor, UPrimitiveComponent* Component);

	/** The glued paper object across from A: ActorTwo for ActorOne, ActorOne for ActorTwo, else null. */
	APaperActor* GetOtherActor(const APaperActor* A) const;

	/** How far the glued objects moved apart since gluing: their distance minus the blob's distances to both then, in cm. */
	float GetGlueStretch() const;

	/** Whether the blob still waits for a second paper object: it glues once. */
	bool IsArmed() const;

	/** Whether this blob joined its two objects with its physics constraint. */
	bool IsConstrained() const;

	/** The visible blob; the root component. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Glue")
	UStaticMeshComponent* Plane;

	/** Box whose begin-overlap with a second paper object glues. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Glue")
	UBoxComponent* Collision;

	/** Joint between the two glued objects. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Glue")
	UPhysicsConstraintComponent* Constraint;

	/** The one channel the box blocks after gluing, so that the eraser finds the blob. */
	UPROPERTY(EditDefaultsOnly, Category = "Glue")
	TEnumAsByte<ECollisionChannel> EraseChannel;

	/** The paper object that touched the blob. */
	UPROPERTY()
	APaperActor* ActorOne;

	/** The paper object the blob sticks to, its owner. */
	UPROPERTY()
	APaperActor* ActorTwo;

	/** The glue tool that placed the blob. */
	UPROPERTY()
	AGlue* OriginGlue;

	/** The component of the owner that the placing trace hit. */
	UPROPERTY()
	UPrimitiveComponent* StuckOnComponent;

	/** Per glued paper object, its component that the blob holds. */
	UPROPERTY()
	TMap<APaperActor*, UPrimitiveComponent*> GluedComponents;

protected:
	/** Handler of the box's begin-overlap: glues the owner to the touching paper object on the first that qualifies. */
	UFUNCTION()
	void OnBoxOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Whether gluing One to Two makes a physics constraint; a blob that declines still counts as a connection. */
	UFUNCTION(BlueprintNativeEvent, Category = "Glue")
	bool ShouldConstrain(APaperActor* One, APaperActor* Two);

private:
	/** Whether the blob may glue Touching to Owner now. */
	bool CanGlue(const APaperActor* Touching, const APaperActor* Owner) const;

	/** Joins the stuck-on component and OtherComp when ShouldConstrain agrees; returns whether it did. */
	bool ConstrainGluedComponents(UPrimitiveComponent* OtherComp);

	/** Lets the box block the erase channel alone. */
	void BlockEraseChannelOnly();

	/** Raises OnGlued on ActorOne, then on ActorTwo, each seeing the other. */
	void NotifyGlued(UPrimitiveComponent* OverlappedComponent, UPrimitiveComponent* OtherComp, bool bMadeConstraint);

	/** Raises OnTornApart on Receiver, which must have a recorded component, with Other across. */
	void NotifyTornApart(APaperActor* Receiver, APaperActor* Other);

	/** Waits for a second paper object; cleared by the first glue. */
	bool bArmed;

	/** This blob made the physics constraint. */
	bool bConstrained;

	/** Distance from the blob to ActorOne when it glued, in cm. */
	float ActorOneDistance;

	/** Distance from the blob to ActorTwo when it glued, in cm. */
	float ActorTwoDistance;
};
