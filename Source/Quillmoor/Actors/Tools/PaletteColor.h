#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"

#include "PaletteColor.generated.h"

class UBoxComponent;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;
class USceneComponent;
class UStaticMeshComponent;

/** A colour patch: shows its colour and hands it to any pencil that touches its bounds. */
UCLASS()
class QUILLMOOR_API APaletteColor : public AActor
{
	GENERATED_BODY()

public:
	APaletteColor();

	virtual void OnConstruction(const FTransform& Transform) override;
	virtual void BeginPlay() override;

	/** The patch's colour. */
	const FLinearColor& GetPatchColor() const;

	/** The dynamic material that shows the colour, or null when the mesh has no material. */
	UMaterialInstanceDynamic* GetDynamicMaterial() const;

protected:
	/** Gives the patch's colour to a pencil that touches the bounds. */
	UFUNCTION()
	void OnComponentOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** Root of the patch. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Palette")
	USceneComponent* Root;

	/** Volume that pencils touch to take the colour. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Palette")
	UBoxComponent* ColorBoundingBox;

	/** The visible patch. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Palette")
	UStaticMeshComponent* ColorMesh;

	/** Colour of the patch, handed to pencils. */
	UPROPERTY(EditAnywhere, Category = "Palette")
	FLinearColor Color;

	/** Vector parameter of the patch material that shows the colour. */
	UPROPERTY()
	FName MaterialColorParameter;

	/** Dynamic instance on the mesh's material slot 0, made once per patch. */
	UPROPERTY()
	UMaterialInstanceDynamic* DynamicMaterial;
};
