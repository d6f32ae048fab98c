#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

/**
 * Storage laid out as a struct whose members are ValueTypes in order (each at the next offset aligned for it),
 * for passing parameters to a reflected function.
 */
template<typename... ValueTypes>
class TDelegateParmsBuffer
{
	static constexpr SIZE_T NumValues = sizeof...(ValueTypes);
	static constexpr std::array<SIZE_T, NumValues + 1> Sizes = { sizeof(ValueTypes)..., 0 };
	static constexpr std::array<SIZE_T, NumValues + 1> Alignments = { alignof(ValueTypes)..., 1 };

	static constexpr std::array<SIZE_T, NumValues + 1> ComputeOffsets()
	{
		std::array<SIZE_T, NumValues + 1> Result{};
		SIZE_T Offset = 0;
		for (SIZE_T Index = 0; Index < NumValues; ++Index)
		{
			Offset = (Offset + Alignments[Index] - 1) / Alignments[Index] * Alignments[Index];
			Result[Index] = Offset;
			Offset += Sizes[Index];
		}
		Result[NumValues] = Offset;
		return Result;
	}

	static constexpr std::array<SIZE_T, NumValues + 1> Offsets = ComputeOffsets();
	static constexpr SIZE_T Alignment = *std::max_element(Alignments.begin(), Alignments.end());
	static constexpr SIZE_T Size = std::max<SIZE_T>((Offsets[NumValues] + Alignment - 1) / Alignment * Alignment, 1);

public:
	/** The size of the record as reflected functions count it: the struct's size, 0 without values. */
	static constexpr SIZE_T RecordSize = NumValues == 0 ? 0 : Size;

	/** Constructs the first values from Args and value-initialises the rest. */
	template<typename... ArgTypes>
	explicit TDelegateParmsBuffer(ArgTypes&&... Args)
	{
		static_assert(sizeof...(ArgTypes) <= NumValues, "Too many values for the parameter buffer");
		ConstructAll(std::forward_as_tuple(std::forward<ArgTypes>(Args)...), std::make_index_sequence<NumValues>());
	}

	TDelegateParmsBuffer(const TDelegateParmsBuffer&) = delete;
	TDelegateParmsBuffer& operator=(const TDelegateParmsBuffer&) = delete;

	~TDelegateParmsBuffer()
	{
		DestroyAll(std::make_index_sequence<NumValues>());
	}

	template<SIZE_T Index>
	auto& Get()
	{
		using ValueType = std::tuple_element_t<Index, std::tuple<ValueTypes...>>;
		return *std::launder(reinterpret_cast<ValueType*>(Storage + Offsets[Index]));
	}

	void* GetData()
	{
		return Storage;
	}

private:
	template<typename ArgsTupleType, SIZE_T... Indices>
	void ConstructAll([[maybe_unused]] ArgsTupleType&& ArgsTuple, std::index_sequence<Indices...>)
	{
		(ConstructAt<Indices>(ArgsTuple), ...);
	}

	template<SIZE_T Index, typename ArgsTupleType>
	void ConstructAt(ArgsTupleType& ArgsTuple)
	{
		using ValueType = std::tuple_element_t<Index, std::tuple<ValueTypes...>>;
		if constexpr (Index < std::tuple_size_v<ArgsTupleType>)
		{
			new (Storage + Offsets[Index]) ValueType(std::get<Index>(ArgsTuple));
		}
		else
		{
			new (Storage + Offsets[Index]) ValueType();
		}
	}

	template<SIZE_T... Indices>
	void DestroyAll(std::index_sequence<Indices...>)
	{
		(DestroyAt<Indices>(), ...);
	}

	template<SIZE_T Index>
	void DestroyAt()
	{
		using ValueType = std::tuple_element_t<Index, std::tuple<ValueTypes...>>;
		Get<Index>().~ValueType();
	}

	alignas(Alignment) uint8 Storage[Size];
};
