#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include <concepts>
#include <cstring>
#include <new>
#include <type_traits>

/** Element operations of a container type, for properties that look inside arrays, sets and maps. */
struct FContainerOps
{
	using FVisitor = void (*)(void* Context, const void* Key, const void* Value);

	int32 (*Num)(const void* Container);
	/** Arrays: the address of an element. */
	void* (*GetElement)(void* Container, int32 Index);
	/** Arrays: grows with value-initialised elements or shrinks. */
	void (*Resize)(void* Container, int32 NewNum);
	/** Every element in order; sets pass a null value. */
	void (*ForEach)(const void* Container, void* Context, FVisitor Visitor);
	/** Sets and maps: adds a copy of an element. */
	void (*Add)(void* Container, const void* Key, const void* Value);
	void (*Empty)(void* Container);
};

/**
 * The value operations of one C++ type, built from the type itself: construction, destruction and copies go
 * through its own constructors and assignment, so members the reflection does not know survive every copy.
 */
struct FCppTypeOps
{
	int32 Size;
	int32 Alignment;
	bool bIsPlainOldData;
	bool bZeroConstructor;
	bool bNoDestructor;
	/** Zeroes the memory, then constructs a value in it. */
	void (*Construct)(void* Dest);
	void (*Destruct)(void* Dest);
	void (*Copy)(void* Dest, const void* Src);
	/** Null when the type has no operator==. */
	bool (*Identical)(const void* A, const void* B);
	/** Null when the type has no GetTypeHash. */
	uint32 (*Hash)(const void* Value);
	/** Null when the type has no ToString(). */
	void (*ToString)(FString& Out, const void* Value);
	/** Null for types that are not containers. */
	const FContainerOps* Container;
};

namespace CodeGen
{
	template<class T>
	struct THasIdentical
	{
		static constexpr bool Value = requires(const T& A, const T& B) { { A == B } -> std::convertible_to<bool>; };
	};

	template<class T>
	struct THasIdentical<TArray<T>>
	{
		static constexpr bool Value = THasIdentical<T>::Value;
	};

	template<class T, class KeyFuncs>
	struct THasIdentical<TSet<T, KeyFuncs>>
	{
		static constexpr bool Value = false;
	};

	template<class K, class V>
	struct THasIdentical<TMap<K, V>>
	{
		static constexpr bool Value = false;
	};

	template<class T>
	struct THasHash
	{
		static constexpr bool Value = requires(const T& A) { { GetTypeHash(A) } -> std::convertible_to<uint32>; };
	};

	template<class T>
	struct TContainerOpsOf
	{
		static constexpr const FContainerOps* Get()
		{
			return nullptr;
		}
	};

	template<class T>
	struct TContainerOpsOf<TArray<T>>
	{
		using FArray = TArray<T>;
		static constexpr FContainerOps Value = {
			+[](const void* C) { return static_cast<const FArray*>(C)->Num(); },
			+[](void* C, int32 Index) -> void* { return &(*static_cast<FArray*>(C))[Index]; },
			+[](void* C, int32 NewNum) { static_cast<FArray*>(C)->SetNum(NewNum); },
			+[](const void* C, void* Context, FContainerOps::FVisitor Visit)
			{
				for (const T& Element : *static_cast<const FArray*>(C))
				{
					Visit(Context, &Element, nullptr);
				}
			},
			+[](void* C, const void* Key, const void*) { static_cast<FArray*>(C)->Add(*static_cast<const T*>(Key)); },
			+[](void* C) { static_cast<FArray*>(C)->Empty(); },
		};

		static constexpr const FContainerOps* Get()
		{
			return &Value;
		}
	};

	template<class T, class KeyFuncs>
	struct TContainerOpsOf<TSet<T, KeyFuncs>>
	{
		using FSet = TSet<T, KeyFuncs>;
		static constexpr FContainerOps Value = {
			+[](const void* C) { return static_cast<const FSet*>(C)->Num(); },
			nullptr,
			nullptr,
			+[](const void* C, void* Context, FContainerOps::FVisitor Visit)
			{
				for (const T& Element : *static_cast<const FSet*>(C))
				{
					Visit(Context, &Element, nullptr);
				}
			},
			+[](void* C, const void* Key, const void*) { static_cast<FSet*>(C)->Add(*static_cast<const T*>(Key)); },
			+[](void* C) { static_cast<FSet*>(C)->Empty(); },
		};

		static constexpr const FContainerOps* Get()
		{
			return &Value;
		}
	};

	template<class K, class V>
	struct TContainerOpsOf<TMap<K, V>>
	{
		using FMap = TMap<K, V>;
		static constexpr FContainerOps Value = {
			+[](const void* C) { return static_cast<const FMap*>(C)->Num(); },
			nullptr,
			nullptr,
			+[](const void* C, void* Context, FContainerOps::FVisitor Visit)
			{
				for (const auto& Pair : *static_cast<const FMap*>(C))
				{
					Visit(Context, &Pair.Key, &Pair.Value);
				}
			},
			+[](void* C, const void* Key, const void* Value)
			{
				static_cast<FMap*>(C)->Add(*static_cast<const K*>(Key), *static_cast<const V*>(Value));
			},
			+[](void* C) { static_cast<FMap*>(C)->Empty(); },
		};

		static constexpr const FContainerOps* Get()
		{
			return &Value;
		}
	};

	template<class T>
	constexpr FCppTypeOps MakeCppTypeOps()
	{
		FCppTypeOps Ops = {};
		Ops.Size = static_cast<int32>(sizeof(T));
		Ops.Alignment = static_cast<int32>(alignof(T));
		Ops.bIsPlainOldData = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
		Ops.bZeroConstructor = std::is_trivially_default_constructible_v<T>;
		Ops.bNoDestructor = std::is_trivially_destructible_v<T>;
		Ops.Construct = +[](void* Dest)
		{
			std::memset(Dest, 0, sizeof(T));
			new (Dest) T();
		};
		Ops.Destruct = +[](void* Dest) { static_cast<T*>(Dest)->~T(); };
		Ops.Copy = +[](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); };
		if constexpr (THasIdentical<T>::Value)
		{
			Ops.Identical = +[](const void* A, const void* B) -> bool { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
		}
		if constexpr (THasHash<T>::Value)
		{
			Ops.Hash = +[](const void* Value) -> uint32 { return GetTypeHash(*static_cast<const T*>(Value)); };
		}
		if constexpr (requires(const T& Value) { { Value.ToString() } -> std::convertible_to<FString>; })
		{
			Ops.ToString = +[](FString& Out, const void* Value) { Out += static_cast<const T*>(Value)->ToString(); };
		}
		Ops.Container = TContainerOpsOf<T>::Get();
		return Ops;
	}
}

/** The value operations of T, one table per type. */
template<class T>
struct TCppTypeOps
{
	static constexpr FCppTypeOps Value = CodeGen::MakeCppTypeOps<T>();
};
