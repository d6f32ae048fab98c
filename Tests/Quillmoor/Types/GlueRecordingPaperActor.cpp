/*
 * Stores a copy of each glue or torn event and logs it before the parent handles it, so entries in
 * a log shared by several actors follow the order of hearing.
 */
#include "GlueRecordingPaperActor.h"

void AGlueRecordingPaperActor::OnGlued_Implementation(FGlueEvent& Event)
{
	Glued.Add(Event);
	if (SharedLog != nullptr)
	{
		SharedLog->Add(FString::Printf(TEXT("Glued:%s"), *GetName()));
	}
	Super::OnGlued_Implementation(Event);
}

void AGlueRecordingPaperActor::OnTornApart_Implementation(FTornEvent& Event)
{
	Torn.Add(Event);
	if (SharedLog != nullptr)
	{
		SharedLog->Add(FString::Printf(TEXT("Torn:%s"), *GetName()));
	}
	Super::OnTornApart_Implementation(Event);
}
