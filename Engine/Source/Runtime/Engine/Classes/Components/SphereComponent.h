#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Components/ShapeComponent.h"

#include "SphereComponent.generated.h"

/** A sphere, given by its radius, for collision and overlaps. */
UCLASS(ClassGroup = "Collision", EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming),
	meta = (DisplayName = "Sphere Collision", BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Sets the radius (cm, before scale); overlaps are brought up to date when asked. */
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	/** The radius times the smallest absolute axis of the world scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetScaledSphereRadius() const;

	/** The radius before scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const;

	/** The scale a uniform shape takes from the world scale: its smallest absolute axis. */
	float GetShapeScale() const;

	/** Sets the radius without any update, for constructors. */
	void InitSphereRadius(float InSphereRadius)
	{
		SphereRadius = InSphereRadius;
	}

	/** The sphere in world scale, grown by Inflation. */
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

protected:
	void UpdateBodySetup() override;

	/** The radius of the sphere, in cm, before scale. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float SphereRadius;
};
