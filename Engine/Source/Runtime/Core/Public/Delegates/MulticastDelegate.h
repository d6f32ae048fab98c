/*
 * Keeps a list of bindings in the order they were added and calls them from last to first. The Add
 * functions build a TDelegate, take its instance and store it in a shared FBinding; the handle of
 * that instance later identifies it for Remove. Broadcast walks a copy of the list that shares the
 * same FBinding objects, so callbacks may add or remove bindings while it runs. This works because
 * each removing function sets bRemoved before it drops the entry from the list.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

/**
 * A native delegate with any number of bindings, all called by Broadcast. Broadcast calls the bindings present
 * when it starts, the most recently added first; a binding removed during the broadcast is not called after its
 * removal, and one added during it waits for the next broadcast. Bindings whose object is gone are skipped and
 * dropped.
 */
template<typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
	using FDelegateInstance = IBaseDelegateInstance<void(ParamTypes...)>;

	// Held through shared references so that a binding removed by its own callback stays alive
	// until the running broadcast lets go of it.
	struct FBinding
	{
		// Not null for a binding in the list, since AddInstance rejects null; the other methods
		// dereference it without a test.
		TUniquePtr<FDelegateInstance> Instance;
		// Tells a broadcast already under way that the binding has left the list.
		bool bRemoved = false;
	};

	using FBindingRef = TSharedRef<FBinding>;

public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	TMulticastDelegate() = default;

	// The copy has its own instances but the same handles, so a handle obtained from Other also
	// removes the matching binding here.
	TMulticastDelegate(const TMulticastDelegate& Other)
	{
		CopyBindings(Other);
	}

	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			// CopyBindings appends, so the old bindings must go first. Clear also stops a running
			// broadcast from calling them.
			Clear();
			CopyBindings(Other);
		}
		return *this;
	}

	TMulticastDelegate(TMulticastDelegate&&) = default;
	TMulticastDelegate& operator=(TMulticastDelegate&&) = default;

	// Adding; each returns the handle that removes the binding. An unbound delegate is not added.

	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		// The clone keeps its handle, so adding the same delegate twice gives two bindings with
		// one handle, both called by Broadcast.
		return AddInstance(InNewDelegate.Instance ? InNewDelegate.Instance->Clone() : nullptr);
	}

	FDelegateHandle Add(FDelegate&& InNewDelegate)
	{
		// Takes the instance without cloning it and leaves InNewDelegate unbound.
		return AddInstance(MoveTemp(InNewDelegate.Instance));
	}

	template<typename... VarTypes>
	FDelegateHandle AddStatic(std::type_identity_t<void (*)(ParamTypes..., VarTypes...)> InFunction, VarTypes... Vars)
	{
		// FDelegate depends on ParamTypes, so the template keyword is needed for the explicit
		// argument list to parse.
		return Add(FDelegate::template CreateStatic<VarTypes...>(InFunction, MoveTemp(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		// A lambda has no object to name in RemoveAll, so keep the returned handle if this binding
		// must be removed on its own.
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(InFunctor), MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename TMemFunPtrType<false, UserClass, void(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		return Add(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, void(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, void(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, Mode, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedPtr<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, void(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, Mode, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject,
		typename TMemFunPtrType<false, UserClass, void(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, void(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UObjectTemplate, typename... VarTypes>
	FDelegateHandle AddUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		return Add(FDelegate::CreateUFunction(InUserObject, InFunctionName, MoveTemp(Vars)...));
	}

	// Removing.

	/** Removes the binding with this handle; returns whether there was one. */
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		// Finds the first match; bindings that share a handle need one call each.
		const int32 Index = InvocationList.IndexOfByPredicate(
			[Handle](const FBindingRef& Binding) { return Binding->Instance->GetHandle() == Handle; });
		if (Index == INDEX_NONE)
		{
			return false;
		}
		// Must come before RemoveAt, after which Index no longer refers to this binding.
		InvocationList[Index]->bRemoved = true;
		InvocationList.RemoveAt(Index);
		return true;
	}

	/** Removes every binding that calls a method of InUserObject; returns how many. */
	int32 RemoveAll(const void* InUserObject)
	{
		return InvocationList.RemoveAll(
			[InUserObject](const FBindingRef& Binding)
			{
				if (!Binding->Instance->HasSameObject(InUserObject))
				{
					return false;
				}
				// The predicate marks the binding as well as selecting it, so a broadcast in
				// progress skips it too.
				Binding->bRemoved = true;
				return true;
			});
	}

	void Clear()
	{
		for (const FBindingRef& Binding : InvocationList)
		{
			Binding->bRemoved = true;
		}
		InvocationList.Empty();
	}

	// Queries and calls.

	/** True when some binding can be called. */
	bool IsBound() const
	{
		// False when the list holds nothing but bindings whose objects are gone.
		return InvocationList.ContainsByPredicate([](const FBindingRef& Binding) { return Binding->Instance->IsSafeToExecute(); });
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		return InvocationList.ContainsByPredicate([InUserObject](const FBindingRef& Binding) { return Binding->Instance->HasSameObject(InUserObject); });
	}

	void Broadcast(ParamTypes... Params) const
	{
		// Copies the references, not the bindings. With A, B and C in the list, C is called first;
		// if C removes A and adds D, the snapshot still holds A, now marked and skipped, and does
		// not contain D.
		const TArray<FBindingRef> Snapshot = InvocationList;
		bool bFoundExpired = false;
		for (int32 Index = Snapshot.Num() - 1; Index >= 0; --Index)
		{
			const FBinding& Binding = Snapshot[Index].Get();
			if (Binding.bRemoved)
			{
				continue;
			}
			// Tested just before each call, because an earlier callback may have destroyed the
			// object.
			if (!Binding.Instance->IsSafeToExecute())
			{
				bFoundExpired = true;
				continue;
			}
			// The arguments are passed as lvalues, not forwarded: a moved-from value would reach
			// the second binding.
			Binding.Instance->Execute(Params...);
		}
		if (bFoundExpired)
		{
			// Works on the current list, which callbacks may have changed, and so tests each
			// binding again.
			InvocationList.RemoveAll([](const FBindingRef& Binding) { return !Binding->Instance->IsSafeToExecute(); });
		}
	}

private:
	FDelegateHandle AddInstance(TUniquePtr<FDelegateInstance>&& Instance)
	{
		if (!Instance)
		{
			return FDelegateHandle();
		}
		// Read before the move below, which leaves Instance null.
		const FDelegateHandle Handle = Instance->GetHandle();
		FBindingRef Binding = MakeShared<FBinding>();
		Binding->Instance = MoveTemp(Instance);
		InvocationList.Add(MoveTemp(Binding));
		return Handle;
	}

	void CopyBindings(const TMulticastDelegate& Other)
	{
		// Keeps the order of Other, and with it the order of calls.
		for (const FBindingRef& Binding : Other.InvocationList)
		{
			AddInstance(Binding->Instance->Clone());
		}
	}

	// Mutable because Broadcast is const but drops expired bindings.
	mutable TArray<FBindingRef> InvocationList;
};
