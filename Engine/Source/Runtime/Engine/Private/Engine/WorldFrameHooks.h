#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"

/**
 * The hooks of the frame steps, in the order they were added. Entries never move while a hook runs; a hook
 * removed while the list runs is skipped and dropped afterwards, one added runs from the next frame.
 */
struct FWorldFrameHookList
{
	struct FEntry
	{
		FDelegateHandle Handle;
		FWorldFrameHook Hook;
		bool bRemoved = false;
	};

	static constexpr int32 NumSteps = 3;

	/** The hooks every world runs. */
	static FWorldFrameHookList& GetGlobal();

	FDelegateHandle Add(EWorldFrameStep Step, FWorldFrameHook Hook);
	bool Remove(FDelegateHandle Handle);
	void Run(EWorldFrameStep Step, UWorld& World, float DeltaSeconds);

private:
	void DropRemoved();

	TArray<TUniquePtr<FEntry>> Steps[NumSteps];
	int32 RunDepth = 0;
	bool bHasRemoved = false;
};
