#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"

#include <type_traits>

namespace CodeGen
{
	template<class T>
	concept NativeInterface = !std::is_base_of_v<UObject, std::remove_cv_t<T>> && requires { typename T::UClassType; };

	/** The object behind an object or a native interface pointer. */
	template<class From>
	UObject* ObjectOf(From* Src)
	{
		if constexpr (std::is_base_of_v<UObject, std::remove_cv_t<From>>)
		{
			return const_cast<UObject*>(static_cast<const UObject*>(Src));
		}
		else
		{
			static_assert(NativeInterface<std::remove_cv_t<From>>, "Cast takes objects and native interfaces");
			return Src != nullptr ? Src->_getUObject() : nullptr;
		}
	}

	template<class To, class From>
	using TCastResult = std::conditional_t<std::is_const_v<From>, const To*, To*>;
}

/** Src as a To (a class or a native interface), or null when it is not one. */
template<class To, class From>
CodeGen::TCastResult<To, From> Cast(From* Src)
{
	UObject* Object = CodeGen::ObjectOf(Src);
	if (Object == nullptr)
	{
		return nullptr;
	}
	if constexpr (std::is_base_of_v<UObject, std::remove_cv_t<To>>)
	{
		return Object->IsA(std::remove_cv_t<To>::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
	else
	{
		static_assert(CodeGen::NativeInterface<std::remove_cv_t<To>>, "Cast targets objects and native interfaces");
		return static_cast<To*>(Object->GetNativeInterfaceAddress(std::remove_cv_t<To>::UClassType::StaticClass()));
	}
}

/** As Cast, fatal when Src is null or not a To. */
template<class To, class From>
CodeGen::TCastResult<To, From> CastChecked(From* Src)
{
	auto Result = Cast<To>(Src);
	checkf(Result != nullptr, TEXT("Cast of %s failed"), Src != nullptr ? *CodeGen::ObjectOf(Src)->GetFullName() : TEXT("nullptr"));
	return Result;
}

/** Src when its class is exactly To, otherwise null. */
template<class To, class From>
CodeGen::TCastResult<To, From> ExactCast(From* Src)
{
	UObject* Object = CodeGen::ObjectOf(Src);
	return Object != nullptr && Object->GetClass() == std::remove_cv_t<To>::StaticClass() ? static_cast<To*>(Object) : nullptr;
}
