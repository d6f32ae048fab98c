/*
 * Wraps a function, functor or method, together with its payload, behind one call signature. The
 * Create functions allocate an IBaseDelegateInstance that holds the callable, and the Bind
 * functions build such a delegate and move it over the current one. The only state is the owning
 * pointer to that instance; queries and calls test it first and then ask the instance, which knows
 * whether its object still lives. Copies clone the instance. Callers check IsBound before Execute,
 * which asserts otherwise, or use ExecuteIfBound for void signatures.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/UObjectDelegateInstances.h"
#include "Misc/AssertionMacros.h"
#include "Templates/MemFunPtrType.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <cstddef>
#include <type_traits>

// Declared here so that TDelegate can befriend it: the header that defines it includes this one
// and cannot be included back.
template<typename DelegateSignature>
class TMulticastDelegate;

// Has no general definition, so an argument that is not a function signature fails to compile. The
// specialisation below splits void(int32), for example, into the return type void and the single
// parameter int32.
template<typename DelegateSignature>
class TDelegate;

/**
 * A single-cast native delegate: at most one bound callable. Extra arguments given when binding (the payload)
 * are passed after the delegate's own parameters.
 */
template<typename InRetValType, typename... ParamTypes>
class TDelegate<InRetValType(ParamTypes...)>
{
	using FuncType = InRetValType(ParamTypes...);
	using FDelegateInstance = IBaseDelegateInstance<FuncType>;

	// TMulticastDelegate clones or takes Instance directly when a delegate is added to it.
	template<typename>
	friend class TMulticastDelegate;

public:
	using RetValType = InRetValType;

	TDelegate() = default;

	// Not explicit, so nullptr can be passed or returned where a delegate is expected and gives an
	// unbound one.
	TDelegate(std::nullptr_t)
	{
	}

	// The clone keeps the handle of the original, so GetHandle compares equal on both although
	// neither shares its instance with the other.
	TDelegate(const TDelegate& Other)
		: Instance(Other.Instance ? Other.Instance->Clone() : nullptr)
	{
	}

	TDelegate(TDelegate&& Other) = default;

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			// The clone is complete before the old instance is released.
			Instance = Other.Instance ? Other.Instance->Clone() : nullptr;
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other) = default;

	// Factories.

	template<typename... VarTypes>
	static TDelegate CreateStatic(std::type_identity_t<RetValType (*)(ParamTypes..., VarTypes...)> InFunction, VarTypes... Vars)
	{
		// type_identity_t keeps InFunction out of type deduction, so VarTypes come from Vars
		// unless spelled out, and the function type must then match. For a void(float) delegate, a
		// payload of 5 deduces int and needs a void(*)(float, int).
		return TDelegate(new TBaseStaticDelegateInstance<FuncType, VarTypes...>(InFunction, MoveTemp(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		// decay_t gives the instance a functor of its own, copied from an lvalue or moved from an
		// rvalue. Variables captured by reference still belong to the caller and must outlive the
		// binding.
		return TDelegate(new TBaseFunctorDelegateInstance<FuncType, std::decay_t<FunctorType>, VarTypes...>(
			Forward<FunctorType>(InFunctor), MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* InUserObject,
		typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		using FMethodPtr = typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
		// Only a bare pointer is handed over, so nothing here keeps the object alive; its owner
		// must unbind before destroying it.
		return TDelegate(new TBaseRawMethodDelegateInstance<FuncType, UserClass, FMethodPtr, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	// Also chosen for a non-const object with a const method, because a const method pointer does
	// not convert to the non-const type the overload above expects.
	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		using FMethodPtr = typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
		return TDelegate(
			new TBaseRawMethodDelegateInstance<FuncType, const UserClass, FMethodPtr, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	// The constness of UserClass selects the method type: a reference to a const class takes a
	// const method, any other a non-const one.
	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		using FMethodPtr =
			typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type;
		return TDelegate(new TBaseSPMethodDelegateInstance<FuncType, UserClass, FMethodPtr, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		using FMethodPtr =
			typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type;
		return TDelegate(new TBaseSPMethodDelegateInstance<FuncType, UserClass, FMethodPtr, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	/** Binds a method of an object-system object, held weakly. */
	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateUObject(UserClass* InUserObject,
		typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		using FMethodPtr = typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
		return TDelegate(
			new TBaseUObjectMethodDelegateInstance<FuncType, UserClass, FMethodPtr, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateUObject(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		using FMethodPtr = typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
		// The instance template expects a non-const class, so const is cast away here. FMethodPtr
		// remains a const method pointer, so the method still sees a const object.
		return TDelegate(new TBaseUObjectMethodDelegateInstance<FuncType, UserClass, FMethodPtr, VarTypes...>(
			const_cast<UserClass*>(InUserObject), InMethod, MoveTemp(Vars)...));
	}

	/** Binds a reflected function of an object-system object by name, called through ProcessEvent. */
	template<typename UObjectTemplate, typename... VarTypes>
	static TDelegate CreateUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		// The function need not exist yet. If it is found now, the constructor checks the size of
		// its parameter record; Execute looks it up again at each call and asserts when it is
		// missing or its size differs.
		return TDelegate(new TBaseUFunctionDelegateInstance<FuncType, std::remove_const_t<UObjectTemplate>, VarTypes...>(
			const_cast<std::remove_const_t<UObjectTemplate>*>(InUserObject), InFunctionName, MoveTemp(Vars)...));
	}

	// Binding; each replaces the current binding.

	template<typename... VarTypes>
	void BindStatic(std::type_identity_t<RetValType (*)(ParamTypes..., VarTypes...)> InFunction, VarTypes... Vars)
	{
		*this = CreateStatic<VarTypes...>(InFunction, MoveTemp(Vars)...);
	}

	// The new delegate is built first and then moved in, so the old binding lives until its
	// replacement is complete. The replacement has a new handle, so one read earlier from
	// GetHandle no longer matches.
	template<typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		*this = CreateLambda(Forward<FunctorType>(InFunctor), MoveTemp(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindRaw(const UserClass* InUserObject, typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		*this = CreateSP<UserClass, Mode, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedPtr<UserClass, Mode>& InUserObject,
		typename TMemFunPtrType<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		*this = CreateSP<UserClass, Mode, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod,
		VarTypes... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type InMethod, VarTypes... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InMethod, MoveTemp(Vars)...);
	}

	template<typename UObjectTemplate, typename... VarTypes>
	void BindUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		*this = CreateUFunction(InUserObject, InFunctionName, MoveTemp(Vars)...);
	}

	void Unbind()
	{
		// Destroys the instance with its payload; on an unbound delegate this does nothing.
		Instance.Reset();
	}

	// Queries and calls.

	/** True when bound to a callable whose object (if any) still exists. */
	bool IsBound() const
	{
		// False does not imply an empty delegate: a binding whose object has died keeps its
		// instance until it is unbound or replaced.
		return Instance && Instance->IsSafeToExecute();
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		return Instance && Instance->HasSameObject(InUserObject);
	}

	/** Calls the bound callable; it is an error to call an unbound delegate. */
	RetValType Execute(ParamTypes... Params) const
	{
		// Fails both for an empty delegate and for a bound object that has died.
		checkf(IsBound(), TEXT("Execute called on an unbound delegate"));
		// One callable receives the arguments, so by-value parameters can be moved on instead of
		// copied again.
		return Instance->Execute(Forward<ParamTypes>(Params)...);
	}

	/** Calls the bound callable if there is one; returns whether it did. */
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			// A non-void signature would have no value to return here, hence the requirement of a
			// void one.
			return false;
		}
		Instance->Execute(Forward<ParamTypes>(Params)...);
		return true;
	}

	// Identifies the binding, not the delegate: copies report the same handle, and an unbound
	// delegate gives a default, invalid one.
	FDelegateHandle GetHandle() const
	{
		return Instance ? Instance->GetHandle() : FDelegateHandle();
	}

	/** The bound object of object-system bindings while it lives, else null. */
	UObject* GetUObject() const
	{
		return Instance ? Instance->GetUObject() : nullptr;
	}

	/** The function name of a binding by name, else NAME_None. */
	FName TryGetBoundFunctionName() const
	{
		return Instance ? Instance->GetFunctionName() : FName();
	}

private:
	// Takes ownership, so the factories pass a newly allocated instance that nothing else holds.
	explicit TDelegate(FDelegateInstance* InInstance)
		: Instance(InInstance)
	{
	}

	// Null while unbound. Ownership is exclusive, which is why copying goes through Clone.
	TUniquePtr<FDelegateInstance> Instance;
};
