/*
 * Keeps one shared list of event strings, which Add, Reset and Filter all reach through Get.
 */
#include "TestEventLog.h"

void FTestEventLog::Add(const FString& Event)
{
	Get().Add(Event);
}

TArray<FString>& FTestEventLog::Get()
{
	// Built on the first call, so it exists whoever logs first.
	static TArray<FString> Events;
	return Events;
}

void FTestEventLog::Reset()
{
	Get().Reset();
}

TArray<FString> FTestEventLog::Filter(const TCHAR* Prefix)
{
	TArray<FString> Result;
	for (const FString& Event : Get())
	{
		if (Event.StartsWith(Prefix))
		{
			Result.Add(Event);
		}
	}
	return Result;
}
