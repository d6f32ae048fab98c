/*
 * Writes player broadcasts into one ordered Log, while teleport arguments and use locations go to
 * arrays beside it. ListenToHand binds a hand's two delegates; the teleport and use handlers are
 * not bound here, so whoever needs them must bind them.
 */
#include "PlayerEventLog.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Actors/Player/TeleportationPortalActor.h"

namespace
{
	FString NameOf(const UObject* Object)
	{
		// Null gives "None" with a capital, which expected entries must match exactly.
		return Object != nullptr ? Object->GetName() : FString(TEXT("None"));
	}
}

void UPlayerEventLog::ListenToHand(ANativeMotionController* Hand)
{
	Hand->OnActorGrabbed.AddDynamic(this, &UPlayerEventLog::OnActorGrabbed);
	Hand->OnActorReleased.AddDynamic(this, &UPlayerEventLog::OnActorReleased);
}

void UPlayerEventLog::OnActorGrabbed(const ANativeMotionController* Controller, const APaperActor* Actor)
{
	Log.Add(FString(TEXT("Grabbed:")) + NameOf(Controller) + TEXT(":") + NameOf(Actor));
}

void UPlayerEventLog::OnActorReleased(const ANativeMotionController* Controller, const APaperActor* Actor)
{
	Log.Add(FString(TEXT("Released:")) + NameOf(Controller) + TEXT(":") + NameOf(Actor));
}

void UPlayerEventLog::OnTeleport(const FTeleportArguments& Old, const FTeleportArguments& New)
{
	Log.Add(TEXT("OnTeleport"));
	// Both arrays grow together, so TeleportsOld[n] and TeleportsNew[n] describe the same
	// teleport.
	TeleportsOld.Add(Old);
	TeleportsNew.Add(New);
}

void UPlayerEventLog::OnUse(ATeleportationPortalActor* Portal, const FVector& FinalActorLocation)
{
	Log.Add(FString(TEXT("OnUse:")) + NameOf(Portal));
	UseLocations.Add(FinalActorLocation);
}
