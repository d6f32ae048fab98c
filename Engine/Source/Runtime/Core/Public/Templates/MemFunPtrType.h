#pragma once

/** The type of a pointer to a (const) method of Class with the signature FuncType. */
template<bool bConst, typename Class, typename FuncType>
struct TMemFunPtrType;

template<typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...);
};

template<typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...) const;
};
