/*
 * Sets up an arrow that is hidden in game and has no collision, and supplies its bounds and
 * colour.
 */
#include "Components/ArrowComponent.h"

namespace
{
	/** Half the thickness of the drawn arrow, in cm. */
	constexpr float ArrowHalfThickness = 16.f;
}

UArrowComponent::UArrowComponent()
	: ArrowColor(255, 0, 0, 255)
	, ArrowSize(1.f)
	, ArrowLength(80.f)
	, bIsScreenSizeScaled(false)
{
	SetCollisionProfileName(TEXT("NoCollision"));
	bGenerateOverlapEvents = false;
	bHiddenInGame = true;
}

FBoxSphereBounds UArrowComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// The arrow starts at the origin and points along X: size 1 and length 80 give X from 0 to 80.
	// ArrowSize does not widen it.
	const FBox Box(FVector(0.f, -ArrowHalfThickness, -ArrowHalfThickness),
		FVector(ArrowSize * ArrowLength, ArrowHalfThickness, ArrowHalfThickness));
	return FBoxSphereBounds(Box).TransformBy(LocalToWorld);
}

void UArrowComponent::SetArrowColor(FLinearColor NewColor)
{
	ArrowColor = NewColor.ToFColor(true);
	MarkRenderStateDirty();
}
