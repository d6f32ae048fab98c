#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateParmsBuffer.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Bindings to objects of the object system. They hold the object weakly and are skipped once it is destroyed.
// The object system is only needed where these templates are instantiated, so Core declares what they use.

class UObject;
class UFunction;

template<class T>
struct TWeakObjectPtr;

/** UObject, named through a template parameter so that its use waits for instantiation. */
template<typename Dependent>
struct TDelegateUObjectType
{
	using Type = UObject;
};

/** A method of UserClass (non-const; MethodPtrType may be a const method). */
template<typename FuncType, typename UserClass, typename MethodPtrType, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename UserClass, typename MethodPtrType, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance<RetValType(ParamTypes...), UserClass, MethodPtrType, VarTypes...>
	: public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;

public:
	TBaseUObjectMethodDelegateInstance(UserClass* InObject, MethodPtrType InMethod, VarTypes... Vars)
		: Object(InObject)
		, Method(InMethod)
		, Payload(MoveTemp(Vars)...)
	{
		checkf(InObject != nullptr && Method != nullptr, TEXT("Cannot bind a null object or method"));
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseUObjectMethodDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		UserClass* Target = Object.Get();
		checkf(Target != nullptr, TEXT("Executing a delegate whose object is gone"));
		return std::apply([&](auto&... Vars) -> RetValType { return std::invoke(Method, Target, Forward<ParamTypes>(Params)..., Vars...); },
			Payload);
	}

	bool IsSafeToExecute() const override
	{
		return Object.Get() != nullptr;
	}

	bool HasSameObject(const void* UserObject) const override
	{
		return static_cast<const void*>(Object.Get()) == UserObject;
	}

	UObject* GetUObject() const override
	{
		return Object.Get();
	}

private:
	TBaseUObjectMethodDelegateInstance(const TBaseUObjectMethodDelegateInstance&) = default;

	TWeakObjectPtr<UserClass> Object;
	MethodPtrType Method;
	mutable std::tuple<VarTypes...> Payload;
};

/** Appends the return value's type to a parameter buffer's value types, unless it is void. */
template<typename RetValType, typename... ValueTypes>
struct TUFunctionParmsBuffer
{
	using Type = TDelegateParmsBuffer<ValueTypes..., std::decay_t<RetValType>>;
};

template<typename... ValueTypes>
struct TUFunctionParmsBuffer<void, ValueTypes...>
{
	using Type = TDelegateParmsBuffer<ValueTypes...>;
};

/**
 * A reflected function found by name on the object at each call and run through ProcessEvent. The parameter
 * block holds the decayed parameters, then the payload, then the return value; non-const reference parameters
 * are copied back after the call.
 */
template<typename FuncType, typename UserClass, typename... VarTypes>
class TBaseUFunctionDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename UserClass, typename... VarTypes>
class TBaseUFunctionDelegateInstance<RetValType(ParamTypes...), UserClass, VarTypes...> : public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;
	using FObjectType = typename TDelegateUObjectType<UserClass>::Type;
	using FParmsBuffer = typename TUFunctionParmsBuffer<RetValType, std::decay_t<ParamTypes>..., std::decay_t<VarTypes>...>::Type;

public:
	TBaseUFunctionDelegateInstance(UserClass* InObject, const FName& InFunctionName, VarTypes... Vars)
		: Object(InObject)
		, FunctionName(InFunctionName)
		, Payload(MoveTemp(Vars)...)
	{
		checkf(InObject != nullptr, TEXT("Cannot bind function %s of a null object"), *InFunctionName.ToString());
		FObjectType* Target = InObject;
		if (const auto* Function = Target->FindFunction(FunctionName))
		{
			CheckRecord(Function);
		}
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseUFunctionDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		FObjectType* Target = Object.Get();
		checkf(Target != nullptr, TEXT("Executing delegate function %s whose object is gone"), *FunctionName.ToString());
		UFunction* Function = Target->FindFunction(FunctionName);
		checkf(Function != nullptr, TEXT("Delegate function %s not found on its object"), *FunctionName.ToString());
		CheckRecord(Function);

		FParmsBuffer Parms = std::apply([&](auto&... Vars) { return MakeParms(Params..., Vars...); }, Payload);
		Target->ProcessEvent(Function, Parms.GetData());
		CopyBack(Parms, std::index_sequence_for<ParamTypes...>(), Params...);
		if constexpr (!std::is_void_v<RetValType>)
		{
			return MoveTemp(Parms.template Get<sizeof...(ParamTypes) + sizeof...(VarTypes)>());
		}
	}

	bool IsSafeToExecute() const override
	{
		return Object.Get() != nullptr;
	}

	bool HasSameObject(const void* UserObject) const override
	{
		return static_cast<const void*>(Object.Get()) == UserObject;
	}

	FName GetFunctionName() const override
	{
		return FunctionName;
	}

	UObject* GetUObject() const override
	{
		return Object.Get();
	}

private:
	TBaseUFunctionDelegateInstance(const TBaseUFunctionDelegateInstance&) = default;

	/** The function must take the record the delegate builds: its parameters, then the payload, then the result. */
	template<typename FunctionType>
	void CheckRecord(const FunctionType* Function) const
	{
		checkf(static_cast<SIZE_T>(Function->ParmsSize) == FParmsBuffer::RecordSize,
			TEXT("Delegate function %s takes a parameter record of %d bytes, the delegate passes %d: the function's parameters "
				 "must be the delegate's, then its payload, then its return value"),
			*FunctionName.ToString(), static_cast<int32>(Function->ParmsSize), static_cast<int32>(FParmsBuffer::RecordSize));
	}

	template<typename... ArgTypes>
	static FParmsBuffer MakeParms(ArgTypes&... Args)
	{
		return FParmsBuffer(Args...);
	}

	template<SIZE_T... Indices>
	static void CopyBack([[maybe_unused]] FParmsBuffer& Parms, std::index_sequence<Indices...>, ParamTypes&... Params)
	{
		(CopyBackOne<ParamTypes>(Params, Parms.template Get<Indices>()), ...);
	}

	template<typename ParamType, typename TargetType, typename SourceType>
	static void CopyBackOne(TargetType& Target, SourceType& Source)
	{
		if constexpr (std::is_lvalue_reference_v<ParamType> && !std::is_const_v<std::remove_reference_t<ParamType>>)
		{
			Target = Source;
		}
	}

	TWeakObjectPtr<FObjectType> Object;
	FName FunctionName;
	mutable std::tuple<VarTypes...> Payload;
};
