/*
 * Stores the settings of height fog and has the render state rebuilt when one of them changes. The
 * setters hand their member and the new value to SetFogSetting, which does the comparing, writing
 * and marking. Values are stored as given, without clamping.
 */
#include "Components/ExponentialHeightFogComponent.h"

UExponentialHeightFogComponent::UExponentialHeightFogComponent()
	: FogDensity(0.02f)
	, FogHeightFalloff(0.2f)
	, FogInscatteringColor(0.447f, 0.638f, 1.f)
	, FogMaxOpacity(1.f)
	, StartDistance(0.f)
	, FogCutoffDistance(0.f)
	, DirectionalInscatteringExponent(4.f)
	, DirectionalInscatteringColor(0.25f, 0.25f, 0.125f)
{
}

// Setting must refer to a member of this component, since the dirty mark goes to this component.
template<class T>
void UExponentialHeightFogComponent::SetFogSetting(T& Setting, const T& Value)
{
	// Needs just operator== of T. Setting 0.02 over 0.02 leaves the render state alone.
	if (!(Setting == Value))
	{
		Setting = Value;
		MarkRenderStateDirty();
	}
}

void UExponentialHeightFogComponent::SetFogDensity(float Value)
{
	SetFogSetting(FogDensity, Value);
}

void UExponentialHeightFogComponent::SetFogInscatteringColor(FLinearColor Value)
{
	SetFogSetting(FogInscatteringColor, Value);
}

void UExponentialHeightFogComponent::SetFogHeightFalloff(float Value)
{
	SetFogSetting(FogHeightFalloff, Value);
}

void UExponentialHeightFogComponent::SetFogMaxOpacity(float Value)
{
	SetFogSetting(FogMaxOpacity, Value);
}

void UExponentialHeightFogComponent::SetStartDistance(float Value)
{
	SetFogSetting(StartDistance, Value);
}

void UExponentialHeightFogComponent::SetFogCutoffDistance(float Value)
{
	SetFogSetting(FogCutoffDistance, Value);
}

void UExponentialHeightFogComponent::SetDirectionalInscatteringExponent(float Value)
{
	SetFogSetting(DirectionalInscatteringExponent, Value);
}

void UExponentialHeightFogComponent::SetDirectionalInscatteringColor(FLinearColor Value)
{
	SetFogSetting(DirectionalInscatteringColor, Value);
}
