#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
	/** Objects marked pending kill since the last collection, and those it spared. */
	TArray<UObject*>& PendingKill()
	{
		static TArray<UObject*>* Objects = new TArray<UObject*>();
		return *Objects;
	}

	bool IsDoomed(const UObject* Object, EObjectFlags KeepFlags)
	{
		if (Object->IsRooted() || Object->HasAnyFlags(KeepFlags))
		{
			return false;
		}
		for (const UObject* Current = Object; Current != nullptr; Current = Current->GetOuter())
		{
			if (Current->IsPendingKill())
			{
				return true;
			}
		}
		return false;
	}
}

void FObjectSystemInternals::AddPendingKill(UObject* Object)
{
	PendingKill().Add(Object);
}

void CollectGarbage(EObjectFlags KeepFlags, bool)
{
	// Only objects pending kill and the objects inside them can be doomed: the rest of the object array is not looked at.
	TArray<UObject*> Pending = MoveTemp(PendingKill());
	PendingKill().Reset();
	TArray<UObject*> Visited;
	TArray<UObject*> Doomed;
	TArray<UObject*> Stack;
	for (UObject* Root : Pending)
	{
		if (Root->HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
		{
			continue;
		}
		Stack.Add(Root);
		while (Stack.Num() > 0)
		{
			UObject* Object = Stack.Pop(false);
			if (Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
			{
				continue;
			}
			Object->SetInternalFlags(EInternalObjectFlags::Unreachable);
			Visited.Add(Object);
			// Inside a root pending kill: doomed unless kept for itself.
			if (!Object->IsRooted() && !Object->HasAnyFlags(KeepFlags))
			{
				Doomed.Add(Object);
			}
			UObjectHash::ForEachInner(Object, [&Stack](UObject* Inner) { Stack.Add(Inner); });
		}
	}
	for (UObject* Object : Visited)
	{
		Object->ClearInternalFlags(EInternalObjectFlags::Unreachable);
	}
	for (UObject* Root : Pending)
	{
		if (!IsDoomed(Root, KeepFlags))
		{
			// Spared (rooted or kept by the flags): looked at again by the next collection.
			PendingKill().Add(Root);
		}
	}

	for (UObject* Object : Doomed)
	{
		Object->SetInternalFlags(EInternalObjectFlags::Unreachable);
	}
	for (UObject* Object : Doomed)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		Object->ConditionalFinishDestroy();
	}
	// Destruction may mark more objects pending kill; those about to be freed leave the list.
	PendingKill().RemoveAll([](const UObject* Object) { return Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable); });
	TArray<int32> Alignments;
	Alignments.Reserve(Doomed.Num());
	for (UObject* Object : Doomed)
	{
		Alignments.Add(FObjectSystemInternals::AllocationAlignment(Object));
	}
	for (int32 Index = 0; Index < Doomed.Num(); ++Index)
	{
		FObjectSystemInternals::FreeObject(Doomed[Index], Alignments[Index]);
	}
}
