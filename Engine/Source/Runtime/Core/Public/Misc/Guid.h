#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** Text forms of a GUID. */
enum class EGuidFormats
{
	/** 32 hexadecimal digits: "00000000000000000000000000000000". */
	Digits,
	/** "00000000-0000-0000-0000-000000000000". */
	DigitsWithHyphens,
	/** "{00000000-0000-0000-0000-000000000000}". */
	DigitsWithHyphensInBraces,
	/** "(00000000-0000-0000-0000-000000000000)". */
	DigitsWithHyphensInParentheses,
};

/** A 128-bit identifier; all zero is invalid. */
struct CORE_API FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;

	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD)
		: A(InA)
		, B(InB)
		, C(InC)
		, D(InD)
	{
	}

	/** A new random identifier. */
	static FGuid NewGuid();

	/** Reads any of the EGuidFormats; false (and OutGuid untouched) when the text is not a GUID. */
	static bool Parse(const FString& GuidString, FGuid& OutGuid);

	bool IsValid() const
	{
		return (A | B | C | D) != 0;
	}

	void Invalidate()
	{
		A = B = C = D = 0;
	}

	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	uint32& operator[](int32 Index);
	const uint32& operator[](int32 Index) const;

	bool operator==(const FGuid& Other) const
	{
		return A == Other.A && B == Other.B && C == Other.C && D == Other.D;
	}

	bool operator<(const FGuid& Other) const;
};

CORE_API uint32 GetTypeHash(const FGuid& Guid);
CORE_API FString LexToString(const FGuid& Guid);
