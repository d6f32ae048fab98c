#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

#include <iosfwd>

/** Names with fixed indexes. */
enum EName
{
	NAME_None = 0,
};

/** Whether constructing a name from text adds it to the name table or only looks it up. */
enum EFindName
{
	FNAME_Find,
	FNAME_Add,
};

// A name's number is stored one higher than it is written: "Actor_0" has internal number 1, "Actor" has 0.
#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(Number) ((Number) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(Number) ((Number) + 1)

/**
 * An interned, case-insensitive name: a table index plus an optional number ("Door_2" is "Door" with number 2).
 * Equality compares the comparison index (one per spelling ignoring case) and the number; each name keeps the
 * spelling it was made with for display.
 */
class CORE_API FName
{
public:
	constexpr FName()
		: Index(0)
		, DisplayIndex(0)
		, Number(NAME_NO_NUMBER_INTERNAL)
	{
	}

	constexpr FName(EName Name)
		: Index(static_cast<int32>(Name))
		, DisplayIndex(static_cast<int32>(Name))
		, Number(NAME_NO_NUMBER_INTERNAL)
	{
	}

	/** Text ending in "_<digits>" is split into a plain name and a number. Null or empty text gives NAME_None. */
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add);

	/** The plain name Name with an internal number (NAME_EXTERNAL_TO_INTERNAL of the written one). */
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	FName(FName Other, int32 InNumber);

	/** The name as written, number included. */
	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;

	/** The name without its number. */
	FString GetPlainNameString() const;

	int32 GetNumber() const
	{
		return Number;
	}

	void SetNumber(int32 InNumber)
	{
		Number = InNumber;
	}

	int32 GetComparisonIndex() const
	{
		return Index;
	}

	int32 GetDisplayIndex() const
	{
		return DisplayIndex;
	}

	bool IsNone() const
	{
		return Index == 0 && Number == NAME_NO_NUMBER_INTERNAL;
	}

	bool IsValid() const;

	bool operator==(FName Other) const
	{
		return Index == Other.Index && Number == Other.Number;
	}

	/** Compares the written name ignoring case. */
	bool operator==(const TCHAR* Other) const;

	/** Alphabetical order ignoring case, then by number. */
	int32 Compare(const FName& Other) const;

	bool operator<(const FName& Other) const
	{
		return Compare(Other) < 0;
	}

	bool operator>(const FName& Other) const
	{
		return Compare(Other) > 0;
	}

	/** Order by table index: fast, stable within a run, not alphabetical. */
	bool FastLess(const FName& Other) const
	{
		return Index < Other.Index || (Index == Other.Index && Number < Other.Number);
	}

private:
	void Init(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitName);

	int32 Index;
	int32 DisplayIndex;
	int32 Number;
};

inline uint32 GetTypeHash(FName Name)
{
	return HashCombine(static_cast<uint32>(Name.GetComparisonIndex()), static_cast<uint32>(Name.GetNumber()));
}

CORE_API FString LexToString(const FName& Name);

CORE_API std::ostream& operator<<(std::ostream& Stream, const FName& Name);
