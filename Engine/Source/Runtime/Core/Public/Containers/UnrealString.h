#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <compare>
#include <iosfwd>
#include <limits>
#include <string>

/**
 * UTF-8 text. Equality and ordering through the operators ignore case, as do the search functions by default;
 * Equals and Compare are case-sensitive unless told otherwise.
 */
class CORE_API FString
{
public:
	FString() = default;

	/** A copy of the C string; null gives an empty string. */
	FString(const TCHAR* String);

	/** The first Count characters of String. */
	FString(int32 Count, const TCHAR* String);

	explicit FString(std::string InData);

	FString& operator=(const TCHAR* String);

	/** The characters; never null. */
	const TCHAR* operator*() const
	{
		return Data.c_str();
	}

	int32 Len() const
	{
		return static_cast<int32>(Data.size());
	}

	bool IsEmpty() const
	{
		return Data.empty();
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Len();
	}

	void Empty(int32 Slack = 0);
	void Reset(int32 NewReservedSize = 0);
	void Shrink();

	TCHAR& operator[](int32 Index);
	const TCHAR& operator[](int32 Index) const;

	// Appending.

	FString& Append(const FString& Text);
	FString& Append(const TCHAR* Text);
	FString& Append(const TCHAR* Text, int32 Count);
	FString& AppendChar(TCHAR Char);
	FString& AppendChars(const TCHAR* Text, int32 Count);
	FString& AppendInt(int32 Value);

	FString& operator+=(const FString& Text);
	FString& operator+=(const TCHAR* Text);
	FString& operator+=(TCHAR Char);

	void InsertAt(int32 Index, TCHAR Char);
	void InsertAt(int32 Index, const FString& Text);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);

	/** Removes Prefix when the string starts with it; returns whether it did. */
	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Comparing and searching.

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** Negative, zero or positive as this string orders before, with or after Other. */
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Index of the first (or last) occurrence of SubStr at or after (before) StartPosition, or INDEX_NONE. */
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	bool FindChar(TCHAR Char, int32& Index) const;
	bool FindLastChar(TCHAR Char, int32& Index) const;

	bool operator==(const FString& Other) const;
	bool operator==(const TCHAR* Other) const;
	std::weak_ordering operator<=>(const FString& Other) const;

	// Substrings.

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = std::numeric_limits<int32>::max()) const;

	/** Splits at the first (or last) occurrence of InS; the outputs are left alone when it is not found. */
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Fills OutArray with the substrings between delimiters; returns how many. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

	// Transformations.

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Replaces in place; returns how many occurrences were replaced. */
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline();
	void ToLowerInline();

	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	void TrimStartInline();
	void TrimEndInline();
	void TrimStartAndEndInline();

	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	FString Reverse() const;
	void ReverseString();

	// Conversions.

	bool IsNumeric() const;
	bool ToBool() const;

	const std::string& ToStdString() const
	{
		return Data;
	}

	static FString Printf(const TCHAR* Format, ...) PRINTF_FORMAT_CHECK(1, 2);

	/** "%f" with the trailing zeros trimmed, keeping at least MinFractionalDigits of them: 1 -> "1.0", 2.25 -> "2.25". */
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);

	static FString FromInt(int32 Value);
	static FString Chr(TCHAR Char);
	static FString ChrN(int32 Count, TCHAR Char);

	/** The elements, each converted to FString, with Separator between them. */
	template<typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

private:
	std::string Data;
};

CORE_API FString operator+(const FString& Lhs, const FString& Rhs);
CORE_API FString operator+(FString&& Lhs, const FString& Rhs);
CORE_API FString operator+(const FString& Lhs, const TCHAR* Rhs);
CORE_API FString operator+(FString&& Lhs, const TCHAR* Rhs);
CORE_API FString operator+(const TCHAR* Lhs, const FString& Rhs);

CORE_API std::ostream& operator<<(std::ostream& Stream, const FString& String);

/** Hash that ignores case, as FString equality does. */
CORE_API uint32 GetTypeHash(const FString& String);

CORE_API FString LexToString(bool Value);
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);
CORE_API FString LexToString(const TCHAR* Value);
CORE_API FString LexToString(const FString& Value);

CORE_API void LexFromString(bool& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int32& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int64& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(float& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(double& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(FString& OutValue, const TCHAR* Buffer);
