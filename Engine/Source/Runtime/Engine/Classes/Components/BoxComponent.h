#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Components/ShapeComponent.h"

#include "BoxComponent.generated.h"

/** A box, given by its half extent, for collision and overlaps. */
UCLASS(ClassGroup = "Collision", EditInlineNew, HideCategories = (Object, LOD, Lighting, TextureStreaming),
	meta = (DisplayName = "Box Collision", BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent();

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Sets the half extent (cm, before scale); overlaps are brought up to date when asked. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	/** The half extent times the world scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetScaledBoxExtent() const;

	/** The half extent before scale, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const;

	/** Sets the half extent without any update, for constructors. */
	void InitBoxExtent(const FVector& InBoxExtent)
	{
		BoxExtent = InBoxExtent;
	}

	/** The box in world scale, grown by Inflation on every side. */
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

protected:
	void UpdateBodySetup() override;

	/** Half the size of the box on each axis, in cm, before scale. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	FVector BoxExtent;

public:
	/** Thickness of the drawn outline, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	float LineThickness;
};
