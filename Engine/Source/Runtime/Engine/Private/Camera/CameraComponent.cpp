/*
 * Holds a camera's view settings and lets them be changed one at a time. Setters store values as
 * given, without clamping, so callers must pass usable ones. The default aspect ratio is 16
 * divided by 9, and it is not enforced until the constraint is switched on.
 */
#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent()
	: FieldOfView(90.f)
	, OrthoWidth(512.f)
	, AspectRatio(1.777778f)
	, bConstrainAspectRatio(false)
	, bLockToHmd(true)
	, bUsePawnControlRotation(false)
	, ProjectionMode(ECameraProjectionMode::Perspective)
{
}

void UCameraComponent::SetFieldOfView(float InFieldOfView)
{
	FieldOfView = InFieldOfView;
}

void UCameraComponent::SetAspectRatio(float InAspectRatio)
{
	AspectRatio = InAspectRatio;
}

void UCameraComponent::SetConstraintAspectRatio(bool bInConstrainAspectRatio)
{
	bConstrainAspectRatio = bInConstrainAspectRatio;
}

void UCameraComponent::SetProjectionMode(ECameraProjectionMode::Type InProjectionMode)
{
	ProjectionMode = InProjectionMode;
}

void UCameraComponent::SetOrthoWidth(float InOrthoWidth)
{
	OrthoWidth = InOrthoWidth;
}
