#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Components/ShapeComponent.h"

#include "CapsuleComponent.generated.h"

/** An upright capsule (along its Z axis), given by its radius and half height, for collision and overlaps. */
UCLASS(ClassGroup = "Collision", EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming),
	meta = (DisplayName = "Capsule Collision", BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/**
	 * Sets the radius and half height (cm, before scale). The radius is at least 0 and the half height at least
	 * the radius. Overlaps are brought up to date when asked.
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);

	/** Sets the radius, keeping the half height. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);

	/** Sets the half height, keeping the radius. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);

	/** The radius times the smallest absolute axis of the world scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleRadius() const;

	/** The half height (hemispheres included) times the smallest absolute axis of the world scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleHalfHeight() const;

	/** The scaled half height without the hemisphere, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleHalfHeight_WithoutHemisphere() const;

	/** The scaled radius and half height, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;

	/** The radius before scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const;

	/** The half height (hemispheres included) before scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const;

	/** The unscaled radius and half height, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;

	/** The scale the capsule takes from the world scale: its smallest absolute axis. */
	float GetShapeScale() const;

	/** Sets the size without any update, for constructors. */
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	/** The capsule in world scale, grown by Inflation. */
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

protected:
	void UpdateBodySetup() override;

	/** Half the height of the capsule from its centre to the tip of a hemisphere, in cm, before scale. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleHalfHeight;

	/** The radius of the capsule, in cm, before scale. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleRadius;
};
