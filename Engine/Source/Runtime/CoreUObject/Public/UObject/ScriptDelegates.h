#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

/** A dynamic delegate binding: an object, held weakly, and the name of one of its reflected functions. */
class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	/** Binds to a reflected function by name. */
	void BindUFunction(UObject* InObject, const FName& InFunctionName);

	/** Whether the object is alive and a function is named. */
	bool IsBound() const;
	bool IsBoundToObject(const void* InUserObject) const;
	/** Bound once, to an object that is gone now. */
	bool IsCompactable() const;
	void Unbind();
	void Clear()
	{
		Unbind();
	}

	UObject* GetUObject() const
	{
		return Object.Get();
	}

	/** The object, also while it is pending kill. */
	UObject* GetUObjectEvenIfUnreachable() const
	{
		return Object.Get(true);
	}

	FName GetFunctionName() const
	{
		return FunctionName;
	}

	/** Calls the bound function with a parameter record laid out as its parameters; fatal when unbound. */
	void ProcessDelegate(void* Parameters) const;

	template<class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegate(Parameters);
	}

	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const
	{
		return Object == Other.Object && FunctionName == Other.FunctionName;
	}

	bool operator!=(const FScriptDelegate& Other) const
	{
		return !(*this == Other);
	}

	friend uint32 GetTypeHash(const FScriptDelegate& Delegate)
	{
		return GetTypeHash(Delegate.Object) ^ GetTypeHash(Delegate.FunctionName);
	}

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

template<class TWeakPtr = FWeakObjectPtr>
using TScriptDelegate = FScriptDelegate;

/** A list of dynamic delegate bindings, called in the order they were added. */
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;

	/** Whether any binding's object is alive. */
	bool IsBound() const;
	bool Contains(const FScriptDelegate& Delegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;

	/** Adds a binding; a binding already in the list is reported and not added twice. */
	void Add(const FScriptDelegate& Delegate);
	/** Adds a binding unless it is in the list already. */
	void AddUnique(const FScriptDelegate& Delegate);
	void Remove(const FScriptDelegate& Delegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	/** Removes every binding to InObject. */
	void RemoveAll(const UObject* InObject);
	void Clear();

	/**
	 * Calls every binding with the parameter record. Iterates a copy of the list taken first, so handlers may
	 * add and remove bindings (their own included); bindings whose objects are gone are skipped and then
	 * dropped from the list.
	 */
	void ProcessMulticastDelegate(void* Parameters) const;

	template<class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegate(Parameters);
	}

	/** The live objects of the bindings. */
	TArray<UObject*> GetAllObjects() const;

	int32 NumBindings() const
	{
		return InvocationList.Num();
	}

	FString ToString() const;

	bool operator==(const FMulticastScriptDelegate& Other) const
	{
		return InvocationList == Other.InvocationList;
	}

protected:
	/** Drops bindings whose objects are gone. */
	void CompactInvocationList() const;

	mutable TArray<FScriptDelegate> InvocationList;
};

template<class TWeakPtr = FWeakObjectPtr>
using TMulticastScriptDelegate = FMulticastScriptDelegate;
