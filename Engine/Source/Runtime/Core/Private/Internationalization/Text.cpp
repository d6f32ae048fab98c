/*
 * Implements FText as a wrapper around one FString, with no culture lookup: the factories turn
 * strings, names and numbers into that text. The AsNumber overloads widen narrower arguments and
 * end in NumberFormatting, with default-constructed options in place of null. Unlike FString's ==,
 * EqualTo is case-sensitive.
 */
#include "Internationalization/Text.h"

#include "Internationalization/NumberFormatting.h"
#include "Misc/Char.h"

#include <ostream>

FText::FText(FString&& InText)
	: Text(MoveTemp(InText))
{
}

// The static is built on the first call and shared afterwards, so the returned reference stays
// valid after the call.
const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::FromString(const FString& String)
{
	// The constructor takes an rvalue, so a copy is made for it and the caller's string keeps its
	// text.
	return FText(FString(String));
}

FText FText::FromString(FString&& String)
{
	return FText(MoveTemp(String));
}

FText FText::FromName(const FName& Name)
{
	return FText(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(FString(String));
}

FText FText::AsNumber(double Value, const FNumberFormattingOptions* Options)
{
	return FText(NumberFormatting::FormatDouble(Value, Options ? *Options : FNumberFormattingOptions()));
}

FText FText::AsNumber(float Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<double>(Value), Options);
}

FText FText::AsNumber(int32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<int64>(Value), Options);
}

FText FText::AsNumber(uint32 Value, const FNumberFormattingOptions* Options)
{
	return AsNumber(static_cast<uint64>(Value), Options);
}

FText FText::AsNumber(int64 Value, const FNumberFormattingOptions* Options)
{
	// Negated as unsigned because the lowest int64 has no positive counterpart: -2^63 gives the
	// magnitude 2^63 without overflow.
	const uint64 Magnitude = Value < 0 ? 0 - static_cast<uint64>(Value) : static_cast<uint64>(Value);
	return FText(NumberFormatting::FormatInteger(Value < 0, Magnitude, Options ? *Options : FNumberFormattingOptions()));
}

FText FText::AsNumber(uint64 Value, const FNumberFormattingOptions* Options)
{
	return FText(NumberFormatting::FormatInteger(false, Value, Options ? *Options : FNumberFormattingOptions()));
}

// An empty text never enters the loop and so counts as true.
bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR* Char = *Text; *Char != '\0'; ++Char)
	{
		if (!FChar::IsWhitespace(*Char))
		{
			return false;
		}
	}
	return true;
}

bool FText::EqualTo(const FText& Other) const
{
	return Text.Equals(Other.Text, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Text.Equals(Other.Text, ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other) const
{
	return Text.Compare(Other.Text, ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return Text.Compare(Other.Text, ESearchCase::IgnoreCase);
}

std::ostream& operator<<(std::ostream& Stream, const FText& Text)
{
	return Stream << *Text.ToString();
}
