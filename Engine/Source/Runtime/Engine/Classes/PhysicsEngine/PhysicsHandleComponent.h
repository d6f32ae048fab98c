#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Physics/PhysicsHandles.h"

#include "PhysicsHandleComponent.generated.h"

class FPhysScene;
class UPrimitiveComponent;
struct FBodyInstance;
struct FPhysicsHandleSettings;

/**
 * Pulls a grabbed simulated body towards a target with a spring and damper that act as accelerations, so a body
 * follows the same way whatever its mass. Each tick moves the handle's current transform towards the target (at
 * InterpolationSpeed, unless bInterpolateTarget is off) and drives the body there in the same frame's physics
 * step. A grabbed component that does not simulate is recorded and not moved; once it simulates, the handle
 * takes hold of it at the grabbed point. A handle that is not registered, or is destroyed, grabs nothing. The grab ends with ReleaseComponent, a new grab, the grabbed component's
 * destruction, or this component's unregistration.
 */
UCLASS(ClassGroup = Physics, meta = (BlueprintSpawnableComponent), HideCategories = Object)
class ENGINE_API UPhysicsHandleComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPhysicsHandleComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Grabs a component's body at a world location, leaving its rotation free. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation);

	/** Grabs a component's body at a world location and rotation; the handle then drives its rotation too. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation);

	/** Lets go of the grabbed component and wakes it; nothing when nothing is grabbed. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void ReleaseComponent();

	/** Whether the handle can take hold of something: it is registered and neither destroyed nor being destroyed. */
	bool CanGrab() const;

	/** Lets every handle that holds Component go of it, except Except. */
	static void ReleaseComponentFromAllHandles(const UPrimitiveComponent* Component, const UPhysicsHandleComponent* Except = nullptr);

	/** The grabbed component, or null (also once it is destroyed). */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	UPrimitiveComponent* GetGrabbedComponent() const;

	/** Sets where the grabbed point should go, in world space. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetTargetLocation(FVector NewLocation);

	/** Sets the rotation the grab should take, in world space (used by grabs with rotation). */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetTargetRotation(FRotator NewRotation);

	/** Sets the target location and rotation. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation);

	/** The target location and rotation, in world space. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void GetTargetLocationAndRotation(FVector& TargetLocation, FRotator& TargetRotation) const;

	/** Sets the linear damping, in 1/s. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetLinearDamping(float NewLinearDamping);

	/** Sets the linear stiffness, in 1/s^2. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetLinearStiffness(float NewLinearStiffness);

	/** Sets the angular damping, in 1/s. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetAngularDamping(float NewAngularDamping);

	/** Sets the angular stiffness, in 1/s^2. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetAngularStiffness(float NewAngularStiffness);

	/** Sets how fast the current transform follows the target, in 1/s. */
	UFUNCTION(BlueprintCallable, Category = "Physics|Components|PhysicsHandle")
	void SetInterpolationSpeed(float NewInterpolationSpeed);

	/** The component being held, or null. */
	UPROPERTY()
	UPrimitiveComponent* GrabbedComponent;

	/** The bone of the held body, on skeletal meshes. */
	FName GrabbedBoneName;

	/** The rotation is pulled by a spring (AngularStiffness, AngularDamping); off holds it rigidly. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	uint8 bSoftAngularConstraint : 1;

	/** The position is pulled by a spring (LinearStiffness, LinearDamping); off holds it rigidly. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	uint8 bSoftLinearConstraint : 1;

	/** The current transform moves towards the target at InterpolationSpeed instead of jumping to it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	uint8 bInterpolateTarget : 1;

	/** Damping of the position spring, in 1/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float LinearDamping;

	/** Stiffness of the position spring, in 1/s^2 (cm/s^2 of pull per cm from the target). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float LinearStiffness;

	/** Damping of the rotation spring, in 1/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float AngularDamping;

	/** Stiffness of the rotation spring, in 1/s^2. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float AngularStiffness;

	/** How fast the current transform follows the target, in 1/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float InterpolationSpeed;

protected:
	void OnUnregister() override;

	/** Whether the grab holds the rotation. */
	bool bRotationConstrained;

	/** Where the grab should go. */
	FTransform TargetTransform;

	/** Where the grab is driven now, on its way to TargetTransform. */
	FTransform CurrentTransform;

private:
	void GrabComponentImp(UPrimitiveComponent* Component, FName InBoneName, const FVector& Location, const FRotator& Rotation, bool bInConstrainRotation);

	/** Moves the current transform towards the target over DeltaTime. */
	void InterpolateCurrentTransform(float DeltaTime);

	/** Drives the held body to the current transform. */
	void UpdateHandleTransform();

	/** The body the handle holds, making (or remaking, after the body changed) the scene's grab of it; null when none. */
	FBodyInstance* UpdateSceneGrab();

	/** Ends the scene's grab, if any. */
	void ReleaseSceneGrab();

	/** The drive of the scene's grab from the properties. */
	FPhysicsHandleSettings MakeSettings() const;

	/** The grabbed frame relative to the grabbed component, to take hold again where it was grabbed. */
	FTransform GrabInComponent;

	/** The scene holding the grab, or null. */
	FPhysScene* GrabScene;

	/** The scene's grab. */
	FPhysicsGrabHandle SceneGrab;
};
