#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "Geometry.generated.h"

/** Where a widget sits on the screen: its size in its own space, its position and scale in screen space. */
USTRUCT(BlueprintType)
struct SLATECORE_API FGeometry
{
	GENERATED_BODY()

	/** A zero-sized geometry at the origin, unit scale. */
	FGeometry();

	/** A geometry of InLocalSize at InAbsolutePosition on the screen, scaled by InScale. */
	FGeometry(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition, float InScale);

	/** The size in the widget's own space. */
	const FVector2D& GetLocalSize() const
	{
		return Size;
	}

	/** The size on the screen: the local size times the scale. */
	FVector2D GetAbsoluteSize() const;

	/** The top-left corner on the screen. */
	const FVector2D& GetAbsolutePosition() const
	{
		return AbsolutePosition;
	}

	bool operator==(const FGeometry& Other) const;

	/** Size in the widget's own space, in slate units. */
	UPROPERTY()
	FVector2D Size;

	/** Screen units per local unit. */
	UPROPERTY()
	float Scale;

	/** Top-left corner on the screen, in pixels. */
	UPROPERTY()
	FVector2D AbsolutePosition;
};
