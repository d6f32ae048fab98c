#pragma once

#include "CoreMinimal.h"

/** What the test types did, in order ("A.Tick", "A.Mover.Tick", ...); tests reset it and read it. */
struct ENGINETESTTYPES_API FTestEventLog
{
	static void Add(const FString& Event);
	static TArray<FString>& Get();
	static void Reset();

	/** The events that start with Prefix, in order. */
	static TArray<FString> Filter(const TCHAR* Prefix);
};
