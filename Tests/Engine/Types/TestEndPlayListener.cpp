/*
 * Logs and records end-play notices, and can destroy one further actor from inside the handler.
 */
#include "TestEndPlayListener.h"

#include "GameFramework/Actor.h"
#include "TestEventLog.h"

void UTestEndPlayListener::HandleEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason)
{
	Reasons.Add(EndPlayReason);
	FTestEventLog::Add(FString::Printf(TEXT("%s.Heard.%s"), *GetName(), Actor != nullptr ? *Actor->GetName() : TEXT("None")));
	if (AActor* Target = ActorToDestroy)
	{
		// Cleared before Destroy, because ending the target's play may call this handler again.
		ActorToDestroy = nullptr;
		Target->Destroy();
	}
}

void UTestEndPlayListener::Ping()
{
	FTestEventLog::Add(GetName() + TEXT(".Ping"));
}
