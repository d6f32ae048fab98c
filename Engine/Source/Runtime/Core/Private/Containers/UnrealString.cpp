/*
 * Implements FString as a wrapper around a std::string held in Data. Find, StartsWith, EndsWith
 * and ReplaceInline match through MatchesAt, while Compare goes through FCString and carries
 * Equals and the ordering. Both == and <=> ignore case, and GetTypeHash lower-cases to agree with
 * them. Methods such as ToUpper, TrimStart and Replace copy the string and call their Inline
 * counterpart, so changes belong in the latter. Left, Right and Mid clamp their arguments, whereas
 * indexing, insertion and removal check theirs.
 */
#include "Containers/UnrealString.h"

#include "Misc/AssertionMacros.h"
#include "Misc/Char.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ostream>

namespace
{
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	// Tests Pattern at one position. A pattern that would run past the end doesn't match, and an
	// empty one matches at any position up to the end.
	bool MatchesAt(const std::string& Data, SIZE_T Position, const std::string& Pattern, ESearchCase::Type SearchCase)
	{
		if (Position + Pattern.size() > Data.size())
		{
			return false;
		}
		for (SIZE_T Index = 0; Index < Pattern.size(); ++Index)
		{
			if (!CharsEqual(Data[Position + Index], Pattern[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}

	// Takes int64 so that callers can pass sums and differences that wouldn't fit in int32.
	int32 ClampToLength(int64 Value, int32 Length)
	{
		return static_cast<int32>(std::clamp<int64>(Value, 0, Length));
	}
}

FString::FString(const TCHAR* String)
	: Data(String ? String : "")
{
}

// Copies exactly Count characters, so String must have that many readable; null or a count of 0 or
// less gives an empty string.
FString::FString(int32 Count, const TCHAR* String)
{
	if (String && Count > 0)
	{
		Data.assign(String, static_cast<SIZE_T>(Count));
	}
}

FString::FString(std::string InData)
	: Data(MoveTemp(InData))
{
}

FString& FString::operator=(const TCHAR* String)
{
	Data = String ? String : "";
	return *this;
}

// Asks for the old buffer to be released before reserving Slack characters, whereas Reset keeps
// its capacity for reuse.
void FString::Empty(int32 Slack)
{
	Data.clear();
	Data.shrink_to_fit();
	Data.reserve(static_cast<SIZE_T>(std::max(Slack, 0)));
}

void FString::Reset(int32 NewReservedSize)
{
	Data.clear();
	Data.reserve(static_cast<SIZE_T>(std::max(NewReservedSize, 0)));
}

void FString::Shrink()
{
	Data.shrink_to_fit();
}

TCHAR& FString::operator[](int32 Index)
{
	checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
	return Data[static_cast<SIZE_T>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
	checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
	return Data[static_cast<SIZE_T>(Index)];
}

FString& FString::Append(const FString& Text)
{
	Data += Text.Data;
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	if (Text)
	{
		Data += Text;
	}
	return *this;
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	return AppendChars(Text, Count);
}

FString& FString::AppendChar(TCHAR Char)
{
	Data += Char;
	return *this;
}

FString& FString::AppendChars(const TCHAR* Text, int32 Count)
{
	checkf(Count >= 0, TEXT("Invalid count %d"), Count);
	if (Text && Count > 0)
	{
		Data.append(Text, static_cast<SIZE_T>(Count));
	}
	return *this;
}

FString& FString::AppendInt(int32 Value)
{
	Data += std::to_string(Value);
	return *this;
}

FString& FString::operator+=(const FString& Text)
{
	return Append(Text);
}

FString& FString::operator+=(const TCHAR* Text)
{
	return Append(Text);
}

FString& FString::operator+=(TCHAR Char)
{
	return AppendChar(Char);
}

void FString::InsertAt(int32 Index, TCHAR Char)
{
	// Index == Len() is allowed and appends.
	checkf(Index >= 0 && Index <= Len(), TEXT("Invalid insert at %d in a string of length %d"), Index, Len());
	Data.insert(static_cast<SIZE_T>(Index), 1, Char);
}

void FString::InsertAt(int32 Index, const FString& Text)
{
	checkf(Index >= 0 && Index <= Len(), TEXT("Invalid insert at %d in a string of length %d"), Index, Len());
	Data.insert(static_cast<SIZE_T>(Index), Text.Data);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), TEXT("Invalid removal of %d at %d from a string of length %d"), Count,
		Index, Len());
	Data.erase(static_cast<SIZE_T>(Index), static_cast<SIZE_T>(Count));
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	// StartsWith is true for an empty prefix, so that case is refused first: a result of true
	// means that something was removed.
	if (Prefix.IsEmpty() || !StartsWith(Prefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, Prefix.Len());
	return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (Suffix.IsEmpty() || !EndsWith(Suffix, SearchCase))
	{
		return false;
	}
	RemoveAt(Len() - Suffix.Len(), Suffix.Len());
	return true;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Data.size() == Other.Data.size() && Compare(Other, SearchCase) == 0;
}

// Works on null-terminated text, so characters after an embedded '\0' take no part.
int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return MatchesAt(Data, 0, Prefix.Data, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	// The size test comes first because the unsigned subtraction would wrap for a suffix longer
	// than the string.
	return Suffix.Data.size() <= Data.size() && MatchesAt(Data, Data.size() - Suffix.Data.size(), Suffix.Data, SearchCase);
}

// Returns the index of the match's first character, or INDEX_NONE. A backward search takes
// StartPosition as an exclusive end for the whole match: in "a/b/c" the last "/" is at 3, but with
// StartPosition 3 the result is 1.
int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 Length = Len();
	const int32 SubLength = SubStr.Len();
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::clamp(StartPosition, 0, std::max(Length - 1, 0));
		for (int32 Index = First; Index + SubLength <= Length; ++Index)
		{
			if (MatchesAt(Data, static_cast<SIZE_T>(Index), SubStr.Data, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	const int32 End = (StartPosition == INDEX_NONE || StartPosition >= Length) ? Length : StartPosition;
	// An empty SubStr counts as one character here, which keeps the first index tried below End.
	for (int32 Index = End - std::max(SubLength, 1); Index >= 0; --Index)
	{
		if (MatchesAt(Data, static_cast<SIZE_T>(Index), SubStr.Data, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::Contains(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

// Case-sensitive; Index is written on failure too, as INDEX_NONE.
bool FString::FindChar(TCHAR Char, int32& Index) const
{
	const SIZE_T Position = Data.find(Char);
	Index = Position == std::string::npos ? INDEX_NONE : static_cast<int32>(Position);
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& Index) const
{
	const SIZE_T Position = Data.rfind(Char);
	Index = Position == std::string::npos ? INDEX_NONE : static_cast<int32>(Position);
	return Index != INDEX_NONE;
}

bool FString::operator==(const FString& Other) const
{
	return Equals(Other, ESearchCase::IgnoreCase);
}

bool FString::operator==(const TCHAR* Other) const
{
	return FCString::Stricmp(**this, Other ? Other : "") == 0;
}

// The ordering is weak because strings that differ only in case, such as "Ink" and "ink", are
// equivalent without being identical.
std::weak_ordering FString::operator<=>(const FString& Other) const
{
	return Compare(Other, ESearchCase::IgnoreCase) <=> 0;
}

FString FString::Left(int32 Count) const
{
	return FString(ClampToLength(Count, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// Widened before subtracting, as a large negative Count would overflow int32. "paper" with
	// Count 2 keeps 3 characters, "pap".
	return FString(ClampToLength(static_cast<int64>(Len()) - Count, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	return FString(**this + Len() - ClampToLength(Count, Len()));
}

FString FString::RightChop(int32 Count) const
{
	return FString(**this + ClampToLength(Count, Len()));
}

// Clips the range from Start to Start + Count to the string: "abcdef" with Start -1 and Count 3
// gives the range -1 to 2 and so "ab". A start past the end gives an empty string.
FString FString::Mid(int32 Start, int32 Count) const
{
	const int64 End = static_cast<int64>(Start) + std::max(Count, 0);
	const int32 ClampedStart = ClampToLength(Start, Len());
	const int32 ClampedEnd = std::max(ClampToLength(End, Len()), ClampedStart);
	return FString(ClampedEnd - ClampedStart, **this + ClampedStart);
}

// Splits at one match and leaves both outputs untouched if there is none. For "a=b=c" and "=", a
// forward search gives "a" and "b=c", a backward one "a=b" and "c". Either output may be null.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Index = Find(InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	if (LeftS)
	{
		*LeftS = Left(Index);
	}
	if (RightS)
	{
		*RightS = Mid(Index + InS.Len());
	}
	return true;
}

// Replaces OutArray's contents and returns its size. "a,,b," split at "," gives "a", "b" with
// culling and "a", "", "b", "" without. An empty string or delimiter gives no elements, even
// without culling. Delimiters match case-sensitively.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const SIZE_T DelimiterLength = Delimiter ? FCString::Strlen(Delimiter) : 0;
	if (Data.empty() || DelimiterLength == 0)
	{
		return OutArray.Num();
	}
	SIZE_T Start = 0;
	for (SIZE_T At = Data.find(Delimiter, Start); At != std::string::npos; At = Data.find(Delimiter, Start))
	{
		if (!bCullEmpty || At > Start)
		{
			OutArray.Emplace(static_cast<int32>(At - Start), Data.c_str() + Start);
		}
		Start = At + DelimiterLength;
	}
	if (!bCullEmpty || Start < Data.size())
	{
		OutArray.Emplace(Data.c_str() + Start);
	}
	return OutArray.Num();
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result = *this;
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Returns the number of replacements. The result is built in a separate string, so inserted text
// isn't searched again: "aaa" with "aa" replaced by "b" becomes "ba" and counts 1. A null To
// deletes the matches.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	if (!From || *From == '\0' || Data.empty())
	{
		return 0;
	}
	const std::string Pattern(From);
	const std::string Replacement(To ? To : "");
	std::string Result;
	int32 NumReplaced = 0;
	SIZE_T Index = 0;
	while (Index < Data.size())
	{
		if (MatchesAt(Data, Index, Pattern, SearchCase))
		{
			Result += Replacement;
			Index += Pattern.size();
			++NumReplaced;
		}
		else
		{
			Result += Data[Index];
			++Index;
		}
	}
	Data = MoveTemp(Result);
	return NumReplaced;
}

FString FString::ToUpper() const
{
	FString Result = *this;
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const
{
	FString Result = *this;
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::TrimStart() const
{
	FString Result = *this;
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimEnd() const
{
	FString Result = *this;
	Result.TrimEndInline();
	return Result;
}

FString FString::TrimStartAndEnd() const
{
	FString Result = *this;
	Result.TrimStartAndEndInline();
	return Result;
}

void FString::TrimStartInline()
{
	SIZE_T First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	Data.erase(0, First);
}

void FString::TrimEndInline()
{
	SIZE_T End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	Data.erase(End);
}

void FString::TrimStartAndEndInline()
{
	TrimEndInline();
	TrimStartInline();
}

// ChCount is the total width, not the number of spaces added: "ab" with 5 gets 3 spaces, and text
// already that long is unchanged.
FString FString::LeftPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

FString FString::Reverse() const
{
	FString Result = *this;
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	std::reverse(Data.begin(), Data.end());
}

bool FString::IsNumeric() const
{
	return FCString::IsNumeric(**this);
}

bool FString::ToBool() const
{
	return FCString::ToBool(**this);
}

// Formats in two passes: the first only measures, the second writes into a buffer of that size. An
// empty result or a formatting error gives an empty string.
FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	va_list Copy;
	// vsnprintf uses up its va_list, so the measuring pass gets a copy and Args stays good for the
	// second.
	va_copy(Copy, Args);
	const int Length = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	std::string Result;
	if (Length > 0)
	{
		// The extra character takes the terminator that vsnprintf writes; the later resize drops
		// it.
		Result.resize(static_cast<SIZE_T>(Length) + 1);
		std::vsnprintf(Result.data(), Result.size(), Format, Args);
		Result.resize(static_cast<SIZE_T>(Length));
	}
	va_end(Args);
	return FString(MoveTemp(Result));
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	if (Value == 0)
	{
		// Minus zero also equals 0, so this assignment drops its sign.
		Value = 0;
	}
	FString Result = Printf(TEXT("%f"), Value);
	if (!Result.IsNumeric())
	{
		return Result;
	}
	int32 DotIndex = INDEX_NONE;
	if (!Result.FindChar('.', DotIndex))
	{
		Result.AppendChar('.');
		DotIndex = Result.Len() - 1;
	}
	const int32 MinDigits = std::max(MinFractionalDigits, 0);
	int32 FractionalDigits = Result.Len() - DotIndex - 1;
	while (FractionalDigits > MinDigits && Result.Data.back() == '0')
	{
		Result.Data.pop_back();
		--FractionalDigits;
	}
	for (; FractionalDigits < MinDigits; ++FractionalDigits)
	{
		Result.AppendChar('0');
	}
	// No fraction is left, so the last character is the dot: "2." becomes "2".
	if (FractionalDigits == 0)
	{
		Result.Data.pop_back();
	}
	return Result;
}

FString FString::FromInt(int32 Value)
{
	return FString(std::to_string(Value));
}

FString FString::Chr(TCHAR Char)
{
	return FString(std::string(1, Char));
}

FString FString::ChrN(int32 Count, TCHAR Char)
{
	return FString(std::string(static_cast<SIZE_T>(std::max(Count, 0)), Char));
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

std::ostream& operator<<(std::ostream& Stream, const FString& String)
{
	return Stream << *String;
}

// Strings that are equal under operator== must hash alike, so letter case is removed before
// mixing.
uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the lower-cased characters.
	uint32 Hash = 2166136261u;
	for (const TCHAR* Char = *String; *Char != '\0'; ++Char)
	{
		// Going through unsigned char keeps a byte above 127 from being sign-extended into the
		// upper bits of the hash.
		Hash ^= static_cast<unsigned char>(FChar::ToLower(*Char));
		Hash *= 16777619u;
	}
	return Hash;
}
