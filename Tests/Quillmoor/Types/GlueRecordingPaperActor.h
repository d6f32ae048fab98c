#pragma once

#include "Actors/Paper/StaticPaperActor.h"
#include "CoreMinimal.h"
#include "QuillmoorTypes.h"

#include "GlueRecordingPaperActor.generated.h"

/** A static paper object that keeps every glue and torn event it hears, then runs the native default. */
UCLASS()
class AGlueRecordingPaperActor : public AStaticPaperActor
{
	GENERATED_BODY()

public:
	virtual void OnGlued_Implementation(FGlueEvent& Event) override;
	virtual void OnTornApart_Implementation(FTornEvent& Event) override;

	TArray<FGlueEvent> Glued;
	TArray<FTornEvent> Torn;

	/** When set, each event is also logged there as "Glued:<receiver>" or "Torn:<receiver>", in the order heard. */
	TArray<FString>* SharedLog = nullptr;
};
