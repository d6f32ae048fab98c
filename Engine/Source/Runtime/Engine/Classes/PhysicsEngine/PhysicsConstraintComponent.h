#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PhysicsEngine/ConstraintInstance.h"

#include "PhysicsConstraintComponent.generated.h"

class UPrimitiveComponent;

/**
 * Joins two components' bodies, or one body and the world, where they are when SetConstrainedComponents is
 * called. The joint holds their relative position and rotation (see FConstraintInstance) and keeps the pair from
 * colliding. It ends with BreakConstraint, when a joined body is destroyed, and when this component is
 * unregistered or destroyed (with its owner too).
 */
UCLASS(ClassGroup = Physics, meta = (BlueprintSpawnableComponent), HideCategories = (Activation, "Components|Activation", Physics, Mobility))
class ENGINE_API UPhysicsConstraintComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPhysicsConstraintComponent();

	/**
	 * Joins the bodies of Component1 (bone BoneName1) and Component2 (bone BoneName2) in their current pose,
	 * ending the joint made before. A null component, or one without a body, is the world; a side may be a body
	 * that does not simulate. Nothing is joined when neither side has a body.
	 */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsConstraint")
	void SetConstrainedComponents(UPrimitiveComponent* Component1, FName BoneName1, UPrimitiveComponent* Component2, FName BoneName2);

	/** Ends the joint; the components stay recorded. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsConstraint")
	void BreakConstraint();

	/** Whether the joint is ended (or was never made). */
	UFUNCTION(BlueprintPure, Category = "Physics|Components|PhysicsConstraint")
	bool IsBroken() const;

	/** The components and bones last given to SetConstrainedComponents. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsConstraint")
	void GetConstrainedComponents(UPrimitiveComponent*& OutComponent1, FName& OutBoneName1, UPrimitiveComponent*& OutComponent2,
		FName& OutBoneName2) const;

	/** The joint's settings and its place in the physics scene. */
	UPROPERTY(EditAnywhere, Category = "Constraint")
	FConstraintInstance ConstraintInstance;

protected:
	void OnUnregister() override;

private:
	/** Makes the joint between the recorded components' bodies. */
	void InitComponentConstraint();

	/** The first component joined, or null for the world. */
	UPROPERTY(Transient)
	UPrimitiveComponent* OverrideComponent1;

	/** The second component joined, or null for the world. */
	UPROPERTY(Transient)
	UPrimitiveComponent* OverrideComponent2;
};
