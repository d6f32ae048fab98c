/*
 * Keeps the hooks of each frame step and runs them in the order they were added. Remove only flags
 * an entry while a Run is in progress; the outermost Run then deletes what was flagged, which
 * RunDepth tells apart when a hook starts another Run.
 */
#include "WorldFrameHooks.h"

FWorldFrameHookList& FWorldFrameHookList::GetGlobal()
{
	static FWorldFrameHookList Hooks;
	return Hooks;
}

FDelegateHandle FWorldFrameHookList::Add(EWorldFrameStep Step, FWorldFrameHook Hook)
{
	check(Hook);
	TUniquePtr<FEntry> Entry = MakeUnique<FEntry>();
	Entry->Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
	Entry->Hook = MoveTemp(Hook);
	const FDelegateHandle Handle = Entry->Handle;
	Steps[static_cast<int32>(Step)].Add(MoveTemp(Entry));
	return Handle;
}

bool FWorldFrameHookList::Remove(FDelegateHandle Handle)
{
	for (TArray<TUniquePtr<FEntry>>& Entries : Steps)
	{
		for (TUniquePtr<FEntry>& Entry : Entries)
		{
			if (Entry->Handle == Handle && !Entry->bRemoved)
			{
				Entry->bRemoved = true;
				bHasRemoved = true;
				if (RunDepth == 0)
				{
					DropRemoved();
				}
				return true;
			}
		}
	}
	return false;
}

void FWorldFrameHookList::Run(EWorldFrameStep Step, UWorld& World, float DeltaSeconds)
{
	TArray<TUniquePtr<FEntry>>& Entries = Steps[static_cast<int32>(Step)];
	// The count is taken first, so a hook added to this step by a running hook waits for the next
	// Run. Such an Add may reallocate the array, which is why each pass indexes it anew.
	const int32 NumEntries = Entries.Num();
	if (NumEntries == 0)
	{
		return;
	}
	++RunDepth;
	for (int32 Index = 0; Index < NumEntries; ++Index)
	{
		FEntry* Entry = Entries[Index].Get();
		if (!Entry->bRemoved)
		{
			Entry->Hook(World, DeltaSeconds);
		}
	}
	--RunDepth;
	if (RunDepth == 0 && bHasRemoved)
	{
		DropRemoved();
	}
}

void FWorldFrameHookList::DropRemoved()
{
	for (TArray<TUniquePtr<FEntry>>& Entries : Steps)
	{
		Entries.RemoveAll([](const TUniquePtr<FEntry>& Entry) { return Entry->bRemoved; });
	}
	bHasRemoved = false;
}
