/*
 * Bundles the settings for turning a number into display text. Each setter stores its argument as
 * given, without comparing minimum and maximum, and returns the same object so that calls can be
 * chained.
 */
#pragma once

#include "CoreTypes.h"

/** How a formatted number is rounded to its maximum fractional digits. */
enum ERoundingMode
{
	/* Ties go to the even neighbour: without fractional digits, 2.5 becomes 2 and 3.5 becomes 4. */
	HalfToEven,
	/* Ties go away from zero: 2.5 becomes 3 and -2.5 becomes -3. */
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

/** Options of FText::AsNumber; the defaults group thousands and keep at most three fractional digits. */
struct FNumberFormattingOptions
{
	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool bInValue)
	{
		AlwaysSign = bInValue;
		return *this;
	}

	FNumberFormattingOptions& SetUseGrouping(bool bInValue)
	{
		UseGrouping = bInValue;
		return *this;
	}

	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue)
	{
		RoundingMode = InValue;
		return *this;
	}

	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue)
	{
		MinimumIntegralDigits = InValue;
		return *this;
	}

	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue)
	{
		MaximumIntegralDigits = InValue;
		return *this;
	}

	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue)
	{
		MinimumFractionalDigits = InValue;
		return *this;
	}

	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue)
	{
		MaximumFractionalDigits = InValue;
		return *this;
	}

	static FNumberFormattingOptions DefaultWithGrouping()
	{
		return FNumberFormattingOptions();
	}

	static FNumberFormattingOptions DefaultNoGrouping()
	{
		/* The setter returns a reference to a temporary, so the result must be returned by value,
		   as here. */
		return FNumberFormattingOptions().SetUseGrouping(false);
	}
};
