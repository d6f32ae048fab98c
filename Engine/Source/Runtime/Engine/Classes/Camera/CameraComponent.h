#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "CameraComponent.generated.h"

/** How a camera projects. */
UENUM(BlueprintType)
namespace ECameraProjectionMode
{
	enum Type
	{
		Perspective,
		Orthographic,
	};
}

/**
 * A point of view: its transform and lens. While bLockToHmd is set, the headset's tracked pose places it
 * relative to its parent every frame.
 */
UCLASS(HideCategories = (Mobility, Rendering, LOD), ClassGroup = Camera, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent();

	/** Sets the horizontal field of view, in degrees. */
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetFieldOfView(float InFieldOfView);

	/** Sets the width / height ratio used when the aspect ratio is constrained. */
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetAspectRatio(float InAspectRatio);

	/** Sets whether the view is letterboxed to AspectRatio. */
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetConstraintAspectRatio(bool bInConstrainAspectRatio);

	/** Sets the projection. */
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode);

	/** Sets the view width of an orthographic projection, in cm. */
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetOrthoWidth(float InOrthoWidth);

	/** Horizontal field of view of a perspective projection, in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings", meta = (UIMin = "5.0", UIMax = "170", ClampMin = "0.001", ClampMax = "360.0"))
	float FieldOfView;

	/** View width of an orthographic projection, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float OrthoWidth;

	/** Width / height of the view when the aspect ratio is constrained. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float AspectRatio;

	/** Letterboxes the view to AspectRatio. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bConstrainAspectRatio : 1;

	/** The headset's tracked pose moves the camera relative to its parent each frame. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bLockToHmd : 1;

	/** The camera takes its rotation from the owning pawn's control rotation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bUsePawnControlRotation : 1;

	/** Perspective or orthographic. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode;
};
