#pragma once

#include "CoreMinimal.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Engine/EngineTypes.h"

#include "VegetationActor.generated.h"

/**
 * A static paper object for plants and similar decoration: construction may turn and scale it at random and settle
 * it onto the surface below its pivot; while in play it is listed in the game state's vegetation set.
 */
UCLASS()
class QUILLMOOR_API AVegetationActor : public AStaticPaperActor
{
	GENERATED_BODY()

public:
	AVegetationActor();

	virtual void OnConstruction(const FTransform& Transform) override;
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	/**
	 * Turns the construction pose by Angle degrees about Axis, given in world space: the axis is taken into the
	 * actor's current frame, and the result is that turn applied after the construction rotation.
	 */
	void RotateAboutAxis(const FVector& Axis, float Angle);

protected:
	/** Construction turns, scales and settles the plant at random; off, it stays as placed. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	uint8 bRandomTransformation : 1;

	/** One random factor, drawn from the X limits, scales all three axes. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	uint8 bUniformScaling : 1;

	/** Channel of the downward trace that settles the plant onto the surface below it. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	TEnumAsByte<ECollisionChannel> RelocationTraceChannel;

	/** Lowest random pitch, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	float MinimumPitch;

	/** Highest random pitch, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	float MaximumPitch;

	/** Lowest random yaw, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	float MinimumYaw;

	/** Highest random yaw, in degrees. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	float MaximumYaw;

	/** Lowest random scale per axis. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	FVector MinimumScale;

	/** Highest random scale per axis. */
	UPROPERTY(EditAnywhere, Category = "Vegetation")
	FVector MaximumScale;

	/** The rotation the last construction chose. */
	FQuat ConstructionRotation;

private:
	/** Picks yaw, then pitch, and turns the actor; keeps the rotation as the construction rotation. */
	void RandomizeRotation();

	/** Picks one uniform factor or three per-axis factors and scales the actor. */
	void RandomizeScale();

	/** Moves the actor onto a blocking surface within 50 cm above its pivot; stays put without one. */
	void SettleOntoSurface();
};
