/*
 * Holds the name/value list of a reflected enum and answers lookups between index, name and value.
 * SetEnums fills the list; after that the queries are linear scans that go through an index, so a
 * failed scan yields INDEX_NONE and the ByIndex getters turn that into a fallback result. Names
 * may be stored with a scope, and ShortName strips it for display and for text matching.
 */
#include "UObject/Class.h"

#include "UObject/UObjectGlobals.h"

#include <limits>

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing)
{
	// Both fields are set before anything else because the prefix, the lookup and the maximum
	// below read them.
	Names = InNames;
	CppForm = InCppForm;
	if (!bAddMaxKeyIfMissing)
	{
		return;
	}
	const FString MaxShortName = GenerateEnumPrefix() + TEXT("_MAX");
	// An enum that already lists its own _MAX entry, scoped or not, keeps it, so no second one is
	// added.
	if (GetIndexByNameString(MaxShortName) != INDEX_NONE)
	{
		return;
	}
	const FString MaxName = CppForm == ECppForm::Regular ? MaxShortName : GetName() + TEXT("::") + MaxShortName;
	// One past the highest value, not the entry count: values 0 and 5 give 6. An empty list starts
	// at 0.
	const int64 MaxValue = Names.Num() > 0 ? GetMaxEnumValue() + 1 : 0;
	Names.Add(TPair<FName, int64>{FName(*MaxName), MaxValue});
}

FString UEnum::ShortName(int32 Index) const
{
	const FString Full = Names[Index].Key.ToString();
	// Searching from the end drops nested scopes too: A::B::C becomes C.
	const int32 Colons = Full.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Colons != INDEX_NONE ? Full.Mid(Colons + 2) : Full;
}

FString UEnum::GenerateEnumPrefix() const
{
	if (CppForm != ECppForm::Regular || Names.Num() == 0)
	{
		return GetName();
	}
	// The part of the first name up to its last '_' that every name shares.
	FString Prefix = Names[0].Key.ToString();
	for (const TPair<FName, int64>& Entry : Names)
	{
		const FString Name = Entry.Key.ToString();
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && (*Prefix)[Common] == (*Name)[Common])
		{
			++Common;
		}
		// The prefix can only shrink: EFoo_One and EFoo_Only share EFoo_On, which the cut at the
		// last underscore turns into EFoo.
		Prefix = Prefix.Left(Common);
	}
	const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// Position 0 is refused as well, since a leading underscore would leave an empty prefix; the
	// enum's own name is used instead.
	return Underscore > 0 ? Prefix.Left(Underscore) : GetName();
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName(NAME_None);
}

FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortName(Index) : FString();
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// A bad index gives -1, which an enumerator may also hold, so use IsValidEnumValue or
	// IsValidEnumName to tell whether an entry exists.
	return Names.IsValidIndex(Index) ? Names[Index].Value : static_cast<int64>(INDEX_NONE);
}

// When several enumerators share a value, the first one listed wins, and its name is what
// GetNameByValue returns.
int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName Name) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key == Name)
		{
			return Index;
		}
	}
	// The exact pass fails for a short name such as One when EFoo::One is stored, so the text
	// search gets a second try. None skips it.
	return Name.IsNone() ? INDEX_NONE : GetIndexByNameString(Name.ToString());
}

int32 UEnum::GetIndexByNameString(const FString& Name) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key.ToString().Equals(Name, ESearchCase::IgnoreCase) || ShortName(Index).Equals(Name, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName Name) const
{
	return GetValueByIndex(GetIndexByName(Name));
}

int64 UEnum::GetValueByNameString(const FString& Name) const
{
	return GetValueByIndex(GetIndexByNameString(Name));
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 Max = std::numeric_limits<int64>::min();
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = Entry.Value > Max ? Entry.Value : Max;
	}
	// The starting minimum must not leak out of an empty enum, so that case reports 0.
	return Names.Num() > 0 ? Max : 0;
}

bool UEnum::IsValidEnumValue(int64 Value) const
{
	return GetIndexByValue(Value) != INDEX_NONE;
}

bool UEnum::IsValidEnumName(FName Name) const
{
	return GetIndexByName(Name) != INDEX_NONE;
}

UEnum* CodeGen::FindEnumByCppTypeName(const char* TypeName, SIZE_T Length)
{
	// TypeName must be null-terminated even though Length is given: the whole string is converted
	// first, then cut.
	FString Name = FString(TypeName).Left(static_cast<int32>(Length));
	if (Name.EndsWith(TEXT("::Type"), ESearchCase::CaseSensitive))
	{
		// Removes the 6 characters of ::Type, so EFoo::Type (10 characters) is looked up as EFoo,
		// the name of the enum object.
		Name = Name.Left(Name.Len() - 6);
	}
	return static_cast<UEnum*>(StaticFindObject(UEnum::StaticClass(), ANY_PACKAGE, *Name, true));
}
