#include "Components/SkyLightComponent.h"

USkyLightComponent::USkyLightComponent()
	: bLowerHemisphereIsBlack(true)
	, LowerHemisphereColor(0.f, 0.f, 0.f)
	, SkyDistanceThreshold(150000.f)
{
	Mobility = EComponentMobility::Stationary;
}

void USkyLightComponent::SetIntensity(float NewIntensity)
{
	if (Intensity != NewIntensity)
	{
		Intensity = NewIntensity;
		MarkRenderStateDirty();
	}
}

void USkyLightComponent::SetLightColor(FLinearColor NewLightColor)
{
	const FColor NewColor = NewLightColor.ToFColor(true);
	if (LightColor != NewColor)
	{
		LightColor = NewColor;
		MarkRenderStateDirty();
	}
}

void USkyLightComponent::SetLowerHemisphereColor(const FLinearColor& InLowerHemisphereColor)
{
	if (!(LowerHemisphereColor == InLowerHemisphereColor))
	{
		LowerHemisphereColor = InLowerHemisphereColor;
		MarkRenderStateDirty();
	}
}
