/*
 * Implements script delegates, which hold an object and a function name and look the function up
 * anew at each call. The single delegate insists on a live target, while the multicast one keeps a
 * list of bindings, skips dead ones during a broadcast and drops them when it compacts. The object
 * is held through a handle that can lose its target, so each use resolves it again and must expect
 * null. MakeDynamicBinding checks the function and its parameter size before it fills in a
 * delegate.
 */
#include "UObject/ScriptDelegates.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/DynamicDelegates.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	// Nothing is verified here; a wrong function name shows up when the delegate is called.
	Object = InObject;
	FunctionName = InFunctionName;
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.Get() != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	// Without the null test, a null argument would match every binding whose object is gone, as
	// both sides would be null.
	return InUserObject != nullptr && Object.Get() == InUserObject;
}

bool FScriptDelegate::IsCompactable() const
{
	// The exact opposite of IsBound, so compaction never drops a binding that still counts as
	// bound.
	return FunctionName.IsNone() || Object.Get() == nullptr;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	UObject* Target = Object.Get();
	checkf(Target != nullptr, TEXT("ProcessDelegate() called with no object bound to delegate (%s)"), *FunctionName.ToString());
	// The checked lookup treats a missing function as an error, whereas the multicast broadcast
	// skips it.
	Target->ProcessEvent(Target->FindFunctionChecked(FunctionName), Parameters);
}

FString FScriptDelegate::ToString() const
{
	const UObject* Target = Object.Get();
	if (Target == nullptr)
	{
		return TEXT("None");
	}
	return Target->GetPathName() + TEXT(".") + FunctionName.ToString();
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// One live binding is enough; a list holding nothing but stale bindings counts as unbound.
		if (Delegate.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& Delegate) const
{
	return InvocationList.Contains(Delegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObject(InObject))
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& Delegate)
{
	// Clears stale bindings before the duplicate test, so they neither pile up nor take part in
	// it.
	CompactInvocationList();
	// A duplicate is reported and the list stays as it was. AddUnique ignores a duplicate without
	// a report.
	if (!ensureMsgf(!InvocationList.Contains(Delegate), TEXT("Attempting to add the same delegate twice (%s)"), *Delegate.ToString()))
	{
		return;
	}
	InvocationList.Add(Delegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
	CompactInvocationList();
	InvocationList.AddUnique(Delegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& Delegate)
{
	InvocationList.Remove(Delegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& Delegate)
	{
		// Uses the lookup that still returns unreachable objects, so a binding can be removed
		// while its object is being torn down.
		return Delegate.GetFunctionName() == InFunctionName && Delegate.GetUObjectEvenIfUnreachable() == InObject;
	});
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& Delegate)
	{
		return Delegate.GetUObjectEvenIfUnreachable() == InObject;
	});
}

void FMulticastScriptDelegate::Clear()
{
	InvocationList.Empty();
}

void FMulticastScriptDelegate::CompactInvocationList() const
{
	// Runs in a const method, which requires InvocationList to be mutable. That lets a const
	// broadcast tidy the list.
	InvocationList.RemoveAll([](const FScriptDelegate& Delegate)
	{
		return Delegate.IsCompactable();
	});
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	// The count is fixed before any handler runs: bindings added during the broadcast wait for the
	// next one, and bindings removed during it are still called in this one.
	const int32 Num = InvocationList.Num();
	if (Num == 0)
	{
		return;
	}
	// A copy: handlers may change the list. Small lists stay on the stack.
	constexpr int32 InlineCapacity = 16;
	FScriptDelegate Inline[InlineCapacity];
	TArray<FScriptDelegate> Heap;
	const FScriptDelegate* Bindings = Inline;
	// 16 bindings still fit the inline array; 17 take the heap copy.
	if (Num <= InlineCapacity)
	{
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Inline[Index] = InvocationList[Index];
		}
	}
	else
	{
		Heap = InvocationList;
		Bindings = Heap.GetData();
	}
	bool bFoundStale = false;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		// Resolved immediately before the call, so a target destroyed by an earlier handler is
		// skipped.
		UObject* Target = Bindings[Index].GetUObject();
		if (Target == nullptr)
		{
			bFoundStale = true;
			continue;
		}
		if (UFunction* Function = Target->FindFunction(Bindings[Index].GetFunctionName()))
		{
			Target->ProcessEvent(Function, Parameters);
		}
	}
	// Left until after the loop, so the list is compacted once, however many stale bindings were
	// met.
	if (bFoundStale)
	{
		CompactInvocationList();
	}
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Objects;
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// Stale bindings are left out, but an object bound through two functions appears twice.
		if (UObject* Object = Delegate.GetUObject())
		{
			Objects.Add(Object);
		}
	}
	return Objects;
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result = TEXT("(");
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(",");
		}
		// Two bindings read as "(PathA.F,PathB.G)", an empty list as "()", and a stale binding as
		// "None".
		Result += InvocationList[Index].ToString();
	}
	return Result + TEXT(")");
}

bool CodeGen::MakeDynamicBinding(FScriptDelegate& Out, UObject* Object, FName FunctionName, int32 ParmsSize)
{
	// An invalid object gives a null Function, so both failures share the report below.
	UFunction* Function = IsValid(Object) ? Object->FindFunction(FunctionName) : nullptr;
	if (!ensureMsgf(Function != nullptr,
			TEXT("Unable to bind delegate to '%s' (function might not be marked as a UFUNCTION or object may be pending kill)"),
			*FunctionName.ToString()))
	{
		return false;
	}
	// Compares total parameter bytes: a 16-byte function against an 8-byte delegate is refused.
	if (!ensureMsgf(Function->ParmsSize == ParmsSize,
			TEXT("Unable to bind delegate to '%s': its parameters (%d bytes) do not match the delegate's (%d bytes)"),
			*FunctionName.ToString(), static_cast<int32>(Function->ParmsSize), ParmsSize))
	{
		return false;
	}
	// Out is written only after both checks pass, so a failed call leaves it unchanged.
	Out.BindUFunction(Object, FunctionName);
	return true;
}
