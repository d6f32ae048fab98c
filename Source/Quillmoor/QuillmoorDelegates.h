#pragma once

#include "CoreMinimal.h"
#include "QuillmoorTypes.h"

#include "QuillmoorDelegates.generated.h"

class ANativeMotionController;
class APaperActor;
class ARoomActor;
class AStroke;
class ATeleportationPortalActor;

/** Callback without parameters; a teleport calls it at the peak of its fade. */
DECLARE_DYNAMIC_DELEGATE(FAction);

/** A motion controller grabbed or released an actor. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FGrabSignature, const ANativeMotionController*, Controller, const APaperActor*, Actor);

/** A paper object was cut. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnCut, APaperActor*, CutActor, const FCutEvent&, Arguments);

/** A stroke on a paper object ended. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDrawingEnded, APaperActor*, DrawnActor, AStroke*, Stroke);

/** A motion controller picked a paper object up. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnGrab, APaperActor*, GrabbedActor, ANativeMotionController*, GrabbingController);

/** A paper object's holding controller dropped it. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnRelease, APaperActor*, ReleasedActor, ANativeMotionController*, ReleasingController);

/** The game state's current room changed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRoomChangedSignature, ARoomActor*, Room);

/** A stroke detector's done state changed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDetectionStateChangedSignature, bool, bIsDone);

/** The player entered or left a room. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FRoomSignature, ARoomActor*, Room);

/** The VR pawn teleported from the old pose to the new one. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTeleportSignature, const FTeleportArguments&, Old, const FTeleportArguments&, New);

/** A teleport portal was used; the pawn ends up at the final location. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTeleportalSignature, ATeleportationPortalActor*, Portal, const FVector&, FinalActorLocation);
