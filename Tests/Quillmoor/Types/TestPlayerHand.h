#pragma once

#include "Actors/Player/NativeMotionController.h"
#include "CoreMinimal.h"

#include "TestPlayerHand.generated.h"

class APaperActor;
class ATeleportationPortalActor;
class USplineMeshComponent;

/** A motion controller whose inner state tests can read and set, with capsules of a given size. */
UCLASS()
class ATestPlayerHand : public ANativeMotionController
{
	GENERATED_BODY()

public:
	ATestPlayerHand();

	APaperActor* GetHeld() const
	{
		return HeldActor;
	}

	APaperActor* GetStashed() const
	{
		return TheoreticallyGrabbedActor;
	}

	const TArray<USplineMeshComponent*>& GetSegments() const
	{
		return SplineMeshes;
	}

	ATeleportationPortalActor* GetTargetedPortal() const
	{
		return TargetedPortal;
	}

	void SetGrabRemoteEnabled(bool bEnabled)
	{
		bGrabRemoteEnabled = bEnabled;
	}

	/** Binds the cut handler to the cut delegate of an object the hand may not hold. */
	void BindCutOf(APaperActor* Object);

	/** The number of arc segments shown now. */
	int32 CountVisibleSegments() const;
};
