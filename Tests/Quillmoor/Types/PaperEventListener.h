#pragma once

#include "CoreMinimal.h"
#include "QuillmoorTypes.h"
#include "UObject/Object.h"

#include "PaperEventListener.generated.h"

class ANativeMotionController;
class APaperActor;

/** Records a paper object's grab, release and cut delegates, bound by name, as "Grab:<controller>" and so on. */
UCLASS()
class UPaperEventListener : public UObject
{
	GENERATED_BODY()

public:
	/** Binds the handlers to Object's delegates. */
	void Listen(APaperActor* Object);

	UFUNCTION()
	void OnGrab(APaperActor* GrabbedActor, ANativeMotionController* GrabbingController);

	UFUNCTION()
	void OnRelease(APaperActor* ReleasedActor, ANativeMotionController* ReleasingController);

	UFUNCTION()
	void OnCut(APaperActor* CutActor, const FCutEvent& Arguments);

	TArray<FString> Log;
	TArray<FCutEvent> Cuts;
};
