#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Internationalization/NumberFormattingOptions.h"
#include "UObject/NameTypes.h"

#include <iosfwd>

/** Display text. Only one culture exists: numbers use ',' for grouping and '.' before fractions. */
class CORE_API FText
{
public:
	FText() = default;

	static const FText& GetEmpty();

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);

	/** Text that is the same in every culture. */
	static FText AsCultureInvariant(const FString& String);

	/** The number as display text; by default "1,234.568" for 1234.5678. */
	static FText AsNumber(double Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(float Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(int32 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(uint32 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(int64 Value, const FNumberFormattingOptions* Options = nullptr);
	static FText AsNumber(uint64 Value, const FNumberFormattingOptions* Options = nullptr);

	const FString& ToString() const
	{
		return Text;
	}

	bool IsEmpty() const
	{
		return Text.IsEmpty();
	}

	bool IsEmptyOrWhitespace() const;

	/** Case-sensitive equality of the displayed strings. */
	bool EqualTo(const FText& Other) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	int32 CompareTo(const FText& Other) const;
	int32 CompareToCaseIgnored(const FText& Other) const;

private:
	explicit FText(FString&& InText);

	FString Text;
};

CORE_API std::ostream& operator<<(std::ostream& Stream, const FText& Text);

// Localised literals; there is a single culture, so the text is used as given.
#define NSLOCTEXT(Namespace, Key, Text) FText::FromString(TEXT(Text))
#define LOCTEXT(Key, Text) FText::FromString(TEXT(Text))
#define INVTEXT(Text) FText::AsCultureInvariant(TEXT(Text))
