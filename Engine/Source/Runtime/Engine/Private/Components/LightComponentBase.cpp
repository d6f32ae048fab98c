/*
 * Holds the basic settings shared by lights and marks the render state dirty when shadow casting
 * changes.
 */
#include "Components/LightComponentBase.h"

ULightComponentBase::ULightComponentBase()
	: Intensity(1.f)
	, LightColor(FColor::White)
	, bAffectsWorld(true)
	, CastShadows(true)
{
}

void ULightComponentBase::SetCastShadows(bool bNewValue)
{
	if (static_cast<bool>(CastShadows) != bNewValue)
	{
		CastShadows = bNewValue;
		MarkRenderStateDirty();
	}
}

FLinearColor ULightComponentBase::GetLightColor() const
{
	// Intensity is not multiplied in.
	return FLinearColor(LightColor);
}
