#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"

/** Collects the failed ensures of its scope instead of printing them. */
class FEnsureCatcher
{
public:
	FEnsureCatcher();
	~FEnsureCatcher();
	FEnsureCatcher(const FEnsureCatcher&) = delete;
	FEnsureCatcher& operator=(const FEnsureCatcher&) = delete;

	int32 Num() const
	{
		return Messages.Num();
	}

	/** Whether some failed ensure's message contains Text. */
	bool Contains(const TCHAR* Text) const;

	TArray<FString> Messages;

private:
	FDebug::FEnsureHandler Previous;
};
