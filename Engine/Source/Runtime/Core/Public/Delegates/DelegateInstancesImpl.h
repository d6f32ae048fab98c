#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <tuple>

// Bindings of native delegates to lambdas, raw methods, static functions and shared-pointer methods.
// Each calls its target with the delegate's parameters followed by the payload values given at bind time.

template<typename FuncType, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType, VarTypes...> : public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;

public:
	template<typename InFunctorType>
	explicit TBaseFunctorDelegateInstance(InFunctorType&& InFunctor, VarTypes... Vars)
		: Functor(Forward<InFunctorType>(InFunctor))
		, Payload(MoveTemp(Vars)...)
	{
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseFunctorDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		return std::apply([&](auto&... Vars) -> RetValType { return std::invoke(Functor, Forward<ParamTypes>(Params)..., Vars...); }, Payload);
	}

	bool IsSafeToExecute() const override
	{
		return true;
	}

	bool HasSameObject(const void*) const override
	{
		return false;
	}

private:
	TBaseFunctorDelegateInstance(const TBaseFunctorDelegateInstance&) = default;

	mutable FunctorType Functor;
	mutable std::tuple<VarTypes...> Payload;
};

template<typename FuncType, typename... VarTypes>
class TBaseStaticDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename... VarTypes>
class TBaseStaticDelegateInstance<RetValType(ParamTypes...), VarTypes...> : public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;

public:
	using FFuncPtr = RetValType (*)(ParamTypes..., VarTypes...);

	explicit TBaseStaticDelegateInstance(FFuncPtr InFunction, VarTypes... Vars)
		: Function(InFunction)
		, Payload(MoveTemp(Vars)...)
	{
		checkf(Function != nullptr, TEXT("Cannot bind a null function"));
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseStaticDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		return std::apply([&](auto&... Vars) -> RetValType { return Function(Forward<ParamTypes>(Params)..., Vars...); }, Payload);
	}

	bool IsSafeToExecute() const override
	{
		return true;
	}

	bool HasSameObject(const void*) const override
	{
		return false;
	}

private:
	TBaseStaticDelegateInstance(const TBaseStaticDelegateInstance&) = default;

	FFuncPtr Function;
	mutable std::tuple<VarTypes...> Payload;
};

/** ObjectType may be const for const methods; the object must outlive the binding. */
template<typename FuncType, typename ObjectType, typename MethodPtrType, typename... VarTypes>
class TBaseRawMethodDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename ObjectType, typename MethodPtrType, typename... VarTypes>
class TBaseRawMethodDelegateInstance<RetValType(ParamTypes...), ObjectType, MethodPtrType, VarTypes...>
	: public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;

public:
	TBaseRawMethodDelegateInstance(ObjectType* InObject, MethodPtrType InMethod, VarTypes... Vars)
		: Object(InObject)
		, Method(InMethod)
		, Payload(MoveTemp(Vars)...)
	{
		checkf(Object != nullptr && Method != nullptr, TEXT("Cannot bind a null object or method"));
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseRawMethodDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		return std::apply([&](auto&... Vars) -> RetValType { return std::invoke(Method, Object, Forward<ParamTypes>(Params)..., Vars...); },
			Payload);
	}

	bool IsSafeToExecute() const override
	{
		return true;
	}

	bool HasSameObject(const void* UserObject) const override
	{
		return static_cast<const void*>(Object) == UserObject;
	}

private:
	TBaseRawMethodDelegateInstance(const TBaseRawMethodDelegateInstance&) = default;

	ObjectType* Object;
	MethodPtrType Method;
	mutable std::tuple<VarTypes...> Payload;
};

/** Holds the object weakly: the binding is skipped once the last shared reference is gone. */
template<typename FuncType, typename ObjectType, typename MethodPtrType, typename... VarTypes>
class TBaseSPMethodDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename ObjectType, typename MethodPtrType, typename... VarTypes>
class TBaseSPMethodDelegateInstance<RetValType(ParamTypes...), ObjectType, MethodPtrType, VarTypes...>
	: public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
	using Super = IBaseDelegateInstance<RetValType(ParamTypes...)>;

public:
	TBaseSPMethodDelegateInstance(const std::shared_ptr<ObjectType>& InObject, MethodPtrType InMethod, VarTypes... Vars)
		: Object(InObject)
		, Method(InMethod)
		, Payload(MoveTemp(Vars)...)
	{
		checkf(InObject != nullptr && Method != nullptr, TEXT("Cannot bind a null object or method"));
	}

	TUniquePtr<Super> Clone() const override
	{
		return TUniquePtr<Super>(new TBaseSPMethodDelegateInstance(*this));
	}

	RetValType Execute(ParamTypes... Params) const override
	{
		const std::shared_ptr<ObjectType> Pinned = Object.lock();
		checkf(Pinned != nullptr, TEXT("Executing a delegate whose shared object is gone"));
		return std::apply(
			[&](auto&... Vars) -> RetValType { return std::invoke(Method, Pinned.get(), Forward<ParamTypes>(Params)..., Vars...); }, Payload);
	}

	bool IsSafeToExecute() const override
	{
		return !Object.expired();
	}

	bool HasSameObject(const void* UserObject) const override
	{
		return static_cast<const void*>(Object.lock().get()) == UserObject;
	}

private:
	TBaseSPMethodDelegateInstance(const TBaseSPMethodDelegateInstance&) = default;

	std::weak_ptr<ObjectType> Object;
	MethodPtrType Method;
	mutable std::tuple<VarTypes...> Payload;
};
