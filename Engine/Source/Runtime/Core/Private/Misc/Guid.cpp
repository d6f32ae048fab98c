/*
 * Creates, parses, prints, orders and hashes 128-bit identifiers held as four uint32 parts, A to
 * D. Parse reduces its accepted layouts to 32 plain hex digits and fills the parts through
 * operator[], while ToString writes the same layouts back out. NewGuid draws from one random
 * engine shared by all threads and guarded by a mutex.
 */
#include "Misc/Guid.h"

#include "Misc/AssertionMacros.h"
#include "Misc/Char.h"
#include "Misc/Crc.h"

#include <chrono>
#include <initializer_list>
#include <mutex>
#include <random>
#include <tuple>

namespace
{
	// The caller must ensure that Start + Count lies within Text. OutValue is written only on
	// success, and more than 8 digits would push the first ones out of the 32-bit value.
	bool ParseHex(const FString& Text, int32 Start, int32 Count, uint32& OutValue)
	{
		uint32 Value = 0;
		for (int32 Index = Start; Index < Start + Count; ++Index)
		{
			const TCHAR Char = Text[Index];
			if (!FChar::IsHexDigit(Char))
			{
				return false;
			}
			// Both letter cases are accepted: 'C' is lowered and gives 'c' - 'a' + 10, which is
			// 12.
			const uint32 Digit = FChar::IsDigit(Char) ? static_cast<uint32>(Char - '0') : static_cast<uint32>(FChar::ToLower(Char) - 'a' + 10);
			Value = (Value << 4) | Digit;
		}
		OutValue = Value;
		return true;
	}
}

FGuid FGuid::NewGuid()
{
	static std::mutex Mutex;
	// Seeded once, on the first call; the language makes the initialisation of a local static
	// thread-safe, but later draws change the engine and need the lock.
	static std::mt19937_64 Engine(std::random_device{}() ^ static_cast<uint64>(std::chrono::steady_clock::now().time_since_epoch().count()));
	std::lock_guard<std::mutex> Lock(Mutex);
	FGuid Result;
	// Draws again in the rare case that the random parts form a value that IsValid rejects.
	do
	{
		const uint64 High = Engine();
		const uint64 Low = Engine();
		Result = FGuid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32), static_cast<uint32>(Low));
	} while (!Result.IsValid());
	return Result;
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	FString Digits;
	const int32 Length = GuidString.Len();
	if (Length == 32)
	{
		Digits = GuidString;
	}
	else if (Length == 36 || Length == 38)
	{
		// 38 characters means one bracket on each side, which shifts every later position by one.
		const int32 Offset = Length == 38 ? 1 : 0;
		if (Offset == 1)
		{
			const TCHAR Open = GuidString[0];
			const TCHAR Close = GuidString[Length - 1];
			// The brackets must be of the same kind, so "{...)" is rejected.
			if (!((Open == '{' && Close == '}') || (Open == '(' && Close == ')')))
			{
				return false;
			}
		}
		for (const int32 HyphenIndex : { 8, 13, 18, 23 })
		{
			if (GuidString[Offset + HyphenIndex] != '-')
			{
				return false;
			}
		}
		// A hyphen outside the four expected places is removed here too, which leaves fewer than
		// 32 digits and fails the next check.
		Digits = GuidString.Mid(Offset, 36).Replace(TEXT("-"), TEXT(""));
	}
	// Also catches unsupported lengths, for which Digits is still empty.
	if (Digits.Len() != 32)
	{
		return false;
	}
	FGuid Result;
	for (int32 Part = 0; Part < 4; ++Part)
	{
		// Part 1 reads digits 8 to 15, part 2 reads 16 to 23. Parsing goes into Result so that a
		// bad digit leaves OutGuid unchanged.
		if (!ParseHex(Digits, Part * 8, 8, Result[Part]))
		{
			return false;
		}
	}
	OutGuid = Result;
	return true;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsWithHyphens:
		// B and C are each split into halves to fit the 8-4-4-4-12 grouping: a B of 0x12345678
		// prints as 1234-5678. The low half of C and all of D form the last group.
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInBraces:
		return TEXT("{") + ToString(EGuidFormats::DigitsWithHyphens) + TEXT("}");
	case EGuidFormats::DigitsWithHyphensInParentheses:
		return TEXT("(") + ToString(EGuidFormats::DigitsWithHyphens) + TEXT(")");
	case EGuidFormats::Digits:
		break;
	}
	return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
}

uint32& FGuid::operator[](int32 Index)
{
	checkf(Index >= 0 && Index < 4, TEXT("GUID component index out of bounds: %d"), Index);
	return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D;
}

const uint32& FGuid::operator[](int32 Index) const
{
	checkf(Index >= 0 && Index < 4, TEXT("GUID component index out of bounds: %d"), Index);
	return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D;
}

bool FGuid::operator<(const FGuid& Other) const
{
	// Compares A first and moves to the next part only on a tie, as unsigned numbers.
	return std::tie(A, B, C, D) < std::tie(Other.A, Other.B, Other.C, Other.D);
}

uint32 GetTypeHash(const FGuid& Guid)
{
	// Copied into an array so that the four parts are hashed as one contiguous 16-byte block.
	const uint32 Parts[4] = { Guid.A, Guid.B, Guid.C, Guid.D };
	return FCrc::MemCrc32(Parts, sizeof(Parts));
}

FString LexToString(const FGuid& Guid)
{
	return Guid.ToString();
}
