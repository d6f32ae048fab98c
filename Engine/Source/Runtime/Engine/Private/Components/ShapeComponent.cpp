#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent()
	: ShapeColor(223, 149, 157, 255)
	, bDrawOnlyIfSelected(false)
{
	SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	bHiddenInGame = true;
}

void UShapeComponent::OnShapeSizeChanged(bool bUpdateOverlaps)
{
	UpdateBounds();
	MarkRenderStateDirty();
	if (IsPhysicsStateCreated())
	{
		RecreatePhysicsState();
		if (bUpdateOverlaps && IsCollisionEnabled() && GetOwner() != nullptr)
		{
			UpdateOverlaps();
		}
	}
}
