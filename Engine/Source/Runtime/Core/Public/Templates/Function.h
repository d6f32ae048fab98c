#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/** A copyable, type-erased callable. */
template<typename FuncType>
class TFunction : public std::function<FuncType>
{
public:
	using std::function<FuncType>::function;

	/** True when a callable is held. */
	bool IsSet() const
	{
		return static_cast<bool>(*this);
	}

	void Reset()
	{
		std::function<FuncType>::operator=(nullptr);
	}
};

template<typename FuncType>
class TFunctionRef;

/** A non-owning reference to a callable; it must not outlive the callable it was made from. */
template<typename RetType, typename... ParamTypes>
class TFunctionRef<RetType(ParamTypes...)>
{
public:
	template<typename FunctorType>
		requires(!std::is_same_v<std::remove_cvref_t<FunctorType>, TFunctionRef>
			&& std::is_invocable_r_v<RetType, FunctorType&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Callable(const_cast<void*>(static_cast<const void*>(std::addressof(Functor))))
		, Caller(&Call<std::remove_reference_t<FunctorType>>)
	{
	}

	RetType operator()(ParamTypes... Params) const
	{
		return Caller(Callable, std::forward<ParamTypes>(Params)...);
	}

private:
	template<typename FunctorType>
	static RetType Call(void* InCallable, ParamTypes... Params)
	{
		return std::invoke(*static_cast<FunctorType*>(InCallable), std::forward<ParamTypes>(Params)...);
	}

	void* Callable;
	RetType (*Caller)(void*, ParamTypes...);
};
