#include "UObject/NameTypes.h"

#include "Misc/AssertionMacros.h"
#include "Misc/Char.h"

#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>

namespace
{
	/** The global name table: every spelling by index, a comparison index by lower-cased text, a display index by spelling. */
	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		/** The comparison and display indexes of a spelling; false when it is not found (FNAME_Find). */
		bool FindOrAdd(const std::string& Name, EFindName FindType, int32& OutComparison, int32& OutDisplay)
		{
			const std::string Key = MakeKey(Name);
			std::lock_guard<std::mutex> Lock(Mutex);
			const auto Found = Indexes.find(Key);
			if (Found == Indexes.end())
			{
				if (FindType == FNAME_Find)
				{
					return false;
				}
				OutComparison = OutDisplay = Add(Name);
				Indexes.emplace(Key, OutComparison);
				return true;
			}
			OutComparison = Found->second;
			const auto Spelling = DisplayIndexes.find(Name);
			OutDisplay = Spelling != DisplayIndexes.end() ? Spelling->second : Add(Name);
			return true;
		}

		FString GetEntry(int32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			checkf(Index >= 0 && Index < static_cast<int32>(Entries.size()), TEXT("Invalid name index %d"), Index);
			return FString(Entries[static_cast<SIZE_T>(Index)]);
		}

		bool IsValidIndex(int32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Index >= 0 && Index < static_cast<int32>(Entries.size());
		}

	private:
		FNameTable()
		{
			Indexes.emplace("none", Add("None"));
		}

		int32 Add(const std::string& Name)
		{
			const int32 NewIndex = static_cast<int32>(Entries.size());
			Entries.push_back(Name);
			DisplayIndexes.emplace(Name, NewIndex);
			return NewIndex;
		}

		static std::string MakeKey(const std::string& Name)
		{
			std::string Key = Name;
			for (TCHAR& Char : Key)
			{
				Char = FChar::ToLower(Char);
			}
			return Key;
		}

		std::mutex Mutex;
		std::deque<std::string> Entries;
		std::unordered_map<std::string, int32> Indexes;
		std::unordered_map<std::string, int32> DisplayIndexes;
	};

	/** Splits "Name_123" into "Name" and internal number 124; leading zeros and overflowing numbers stay in the name. */
	int32 SplitNumber(std::string& Name)
	{
		const SIZE_T Length = Name.size();
		SIZE_T Digits = 0;
		while (Digits < Length && FChar::IsDigit(Name[Length - 1 - Digits]))
		{
			++Digits;
		}
		const bool bHasSeparator = Digits > 0 && Digits + 1 < Length && Name[Length - 1 - Digits] == '_';
		const bool bCanonical = Digits == 1 || (Digits > 1 && Name[Length - Digits] != '0');
		if (!bHasSeparator || !bCanonical || Digits > 10)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		const int64 Value = std::stoll(Name.substr(Length - Digits));
		if (Value >= std::numeric_limits<int32>::max())
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		Name.resize(Length - Digits - 1);
		return NAME_EXTERNAL_TO_INTERNAL(static_cast<int32>(Value));
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const FString& Name, EFindName FindType)
{
	Init(*Name, NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Init(Name, InNumber, FindType, false);
}

FName::FName(FName Other, int32 InNumber)
	: Index(Other.Index)
	, DisplayIndex(Other.DisplayIndex)
	, Number(InNumber)
{
}

namespace
{
	/**
	 * Names made recently on this thread, by the address of their text: names from literals are made again and
	 * again (subobject names in constructors), and a hit skips the table and its lock. The text is compared too.
	 * Trivially destructible, so that names made while the program ends are safe.
	 */
	struct FRecentName
	{
		static constexpr SIZE_T MaxLength = 47;

		const TCHAR* Source = nullptr;
		TCHAR Text[MaxLength + 1] = {};
		bool bSplitName = false;
		int32 Index = NAME_None;
		int32 DisplayIndex = NAME_None;
		int32 SplitNumber = NAME_NO_NUMBER_INTERNAL;
	};

	constexpr SIZE_T NumRecentNames = 64; // the index below takes the top 6 bits of a 64-bit product

	FRecentName& RecentName(const TCHAR* Source, bool bSplitName)
	{
		thread_local FRecentName Recent[NumRecentNames];
		// Literals sit a few bytes apart: every bit of the address picks the entry.
		const uint64 Address = static_cast<uint64>(reinterpret_cast<UPTRINT>(Source)) * 2 + (bSplitName ? 1 : 0);
		return Recent[(Address * 0x9E3779B97F4A7C15ull) >> 58];
	}
}

void FName::Init(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitName)
{
	Index = NAME_None;
	DisplayIndex = NAME_None;
	Number = NAME_NO_NUMBER_INTERNAL;
	if (!Name || *Name == '\0')
	{
		return;
	}
	FRecentName& Recent = RecentName(Name, bSplitName);
	if (Recent.Source == Name && Recent.bSplitName == bSplitName && std::strcmp(Recent.Text, Name) == 0)
	{
		Index = Recent.Index;
		DisplayIndex = Recent.DisplayIndex;
		Number = bSplitName ? Recent.SplitNumber : InNumber;
		return;
	}
	std::string Plain(Name);
	const int32 SplitNumberValue = bSplitName ? SplitNumber(Plain) : InNumber;
	if (FNameTable::Get().FindOrAdd(Plain, FindType, Index, DisplayIndex))
	{
		Number = SplitNumberValue;
		const SIZE_T Length = std::strlen(Name);
		if (Length > FRecentName::MaxLength)
		{
			return;
		}
		std::memcpy(Recent.Text, Name, Length + 1);
		Recent.Source = Name;
		Recent.bSplitName = bSplitName;
		Recent.Index = Index;
		Recent.DisplayIndex = DisplayIndex;
		Recent.SplitNumber = SplitNumberValue;
	}
}

FString FName::ToString() const
{
	FString Result;
	AppendString(Result);
	return Result;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
	Out += GetPlainNameString();
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		// Widened: the internal number may be any int32, and INT_MIN written is one below the int32 range.
		Out.AppendChar('_');
		Out += FString::Printf(TEXT("%lld"), NAME_INTERNAL_TO_EXTERNAL(static_cast<long long>(Number)));
	}
}

FString FName::GetPlainNameString() const
{
	return FNameTable::Get().GetEntry(DisplayIndex);
}

bool FName::IsValid() const
{
	return FNameTable::Get().IsValidIndex(Index) && FNameTable::Get().IsValidIndex(DisplayIndex);
}

bool FName::operator==(const TCHAR* Other) const
{
	return ToString() == Other;
}

int32 FName::Compare(const FName& Other) const
{
	if (Index != Other.Index)
	{
		const int32 Result = GetPlainNameString().Compare(Other.GetPlainNameString(), ESearchCase::IgnoreCase);
		if (Result != 0)
		{
			return Result;
		}
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

FString LexToString(const FName& Name)
{
	return Name.ToString();
}

std::ostream& operator<<(std::ostream& Stream, const FName& Name)
{
	return Stream << *Name.ToString();
}
