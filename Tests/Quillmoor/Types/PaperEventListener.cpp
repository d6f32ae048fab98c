/*
 * Turns a paper actor's grab, release and cut broadcasts into entries of one Log, which keeps
 * their order relative to each other. A cut also keeps its full arguments in Cuts.
 */
#include "PaperEventListener.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Player/NativeMotionController.h"

namespace
{
	FString NameOf(const UObject* Object)
	{
		// A null object still gives a complete entry, such as "Grab:Sheet:none" for a grab without
		// a controller.
		return Object != nullptr ? Object->GetName() : FString(TEXT("none"));
	}
}

void UPaperEventListener::Listen(APaperActor* Object)
{
	Object->OnGrab.AddDynamic(this, &UPaperEventListener::OnGrab);
	Object->OnRelease.AddDynamic(this, &UPaperEventListener::OnRelease);
	Object->OnCutEvent.AddDynamic(this, &UPaperEventListener::OnCut);
}

void UPaperEventListener::OnGrab(APaperActor* GrabbedActor, ANativeMotionController* GrabbingController)
{
	Log.Add(FString::Printf(TEXT("Grab:%s:%s"), *NameOf(GrabbedActor), *NameOf(GrabbingController)));
}

void UPaperEventListener::OnRelease(APaperActor* ReleasedActor, ANativeMotionController* ReleasingController)
{
	Log.Add(FString::Printf(TEXT("Release:%s:%s"), *NameOf(ReleasedActor), *NameOf(ReleasingController)));
}

void UPaperEventListener::OnCut(APaperActor* CutActor, const FCutEvent& Arguments)
{
	// One text entry and one Cuts element per broadcast, so the nth "Cut:" entry matches Cuts[n],
	// counted from zero.
	Log.Add(FString::Printf(TEXT("Cut:%s"), *NameOf(CutActor)));
	Cuts.Add(Arguments);
}
