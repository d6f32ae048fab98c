#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/ObjectSystemInternals.h"
#include "UObject/UObjectGlobals.h"

namespace
{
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

void CollectGarbage(EObjectFlags KeepFlags, bool)
{
	TArray<UObject*> Doomed;
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object != nullptr)
		{
			UObject* Object = reinterpret_cast<UObject*>(Item->Object);
			if (IsDoomed(Object, KeepFlags))
			{
				Doomed.Add(Object);
			}
		}
	}
	for (UObject* Object : Doomed)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		Object->ConditionalFinishDestroy();
	}
	TArray<int32> Alignments;
	for (UObject* Object : Doomed)
	{
		Alignments.Add(FObjectSystemInternals::AllocationAlignment(Object));
	}
	for (int32 Index = 0; Index < Doomed.Num(); ++Index)
	{
		FObjectSystemInternals::FreeObject(Doomed[Index], Alignments[Index]);
	}
}
