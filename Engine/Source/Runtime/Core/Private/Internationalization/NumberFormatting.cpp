/*
 * Formats numbers as text according to digit limits, sign and grouping options. FormatDouble
 * scales the value so that the wanted fraction becomes part of an integer, rounds it with
 * RoundScaled and splits the digits again; Assemble then applies the options, for integers as
 * well. Separators are fixed: ',' between groups and '.' before the fraction.
 */
#include "Internationalization/NumberFormatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
	double RoundScaled(double Scaled, ERoundingMode Mode)
	{
		switch (Mode)
		{
		case HalfToEven:
			return std::nearbyint(Scaled);
		case HalfFromZero:
			return std::round(Scaled);
		case HalfToZero:
			// Lowering the magnitude by 0.5 before ceil sends ties towards zero: 2.5 gives 2 while
			// 2.6 gives 3. copysign restores the sign.
			return std::copysign(std::ceil(std::fabs(Scaled) - 0.5), Scaled);
		case FromZero:
			return std::copysign(std::ceil(std::fabs(Scaled)), Scaled);
		case ToZero:
			return std::trunc(Scaled);
		case ToNegativeInfinity:
			return std::floor(Scaled);
		case ToPositiveInfinity:
			return std::ceil(Scaled);
		}
		return std::nearbyint(Scaled);
	}

	/** Assembles sign, grouped integral digits and fractional digits. */
	FString Assemble(bool bNegative, std::string Integral, std::string Fractional, const FNumberFormattingOptions& Options)
	{
		const SIZE_T MaxIntegral = static_cast<SIZE_T>(std::max(Options.MaximumIntegralDigits, 1));
		if (Integral.size() > MaxIntegral)
		{
			// Drops the leading digits, not the trailing ones: 12345 with a maximum of 3 becomes
			// 345.
			Integral.erase(0, Integral.size() - MaxIntegral);
		}
		const SIZE_T MinIntegral = static_cast<SIZE_T>(std::max(Options.MinimumIntegralDigits, 0));
		if (Integral.size() < MinIntegral)
		{
			Integral.insert(0, MinIntegral - Integral.size(), '0');
		}
		const SIZE_T MinFractional = static_cast<SIZE_T>(std::max(Options.MinimumFractionalDigits, 0));
		while (Fractional.size() > MinFractional && Fractional.back() == '0')
		{
			Fractional.pop_back();
		}
		if (Fractional.size() < MinFractional)
		{
			Fractional.append(MinFractional - Fractional.size(), '0');
		}

		// Tested on the digits that will be shown, so -0.001 at two decimals loses its minus sign.
		const bool bIsZero = Integral.find_first_not_of('0') == std::string::npos && Fractional.find_first_not_of('0') == std::string::npos;
		std::string Result;
		if (bNegative && !bIsZero)
		{
			Result += '-';
		}
		else if (Options.AlwaysSign)
		{
			Result += '+';
		}
		for (SIZE_T Index = 0; Index < Integral.size(); ++Index)
		{
			const SIZE_T Remaining = Integral.size() - Index;
			// A comma goes before a digit when a multiple of three digits remains: 1234567 gets
			// one with 6 and one with 3 left.
			if (Options.UseGrouping && Index > 0 && Remaining % 3 == 0)
			{
				Result += ',';
			}
			Result += Integral[Index];
		}
		if (!Fractional.empty())
		{
			Result += '.';
			Result += Fractional;
		}
		return FString(MoveTemp(Result));
	}
}

FString NumberFormatting::FormatInteger(bool bNegative, uint64 Magnitude, const FNumberFormattingOptions& Options)
{
	return Assemble(bNegative, std::to_string(Magnitude), std::string(), Options);
}

FString NumberFormatting::FormatDouble(double Value, const FNumberFormattingOptions& Options)
{
	if (std::isnan(Value))
	{
		return FString(TEXT("NaN"));
	}
	if (std::isinf(Value))
	{
		return FString(Value < 0 ? TEXT("-Infinity") : TEXT("Infinity"));
	}
	// A minimum above the maximum wins; a minimum beyond 15 is met by the zero padding in
	// Assemble.
	const int32 FractionalDigits = std::clamp(std::max(Options.MaximumFractionalDigits, Options.MinimumFractionalDigits), 0, 15);
	const double Rounded = RoundScaled(Value * std::pow(10.0, FractionalDigits), Options.RoundingMode);

	// The rounded value is an integer: print it exactly and place the decimal point.
	char Buffer[400];
	std::snprintf(Buffer, sizeof(Buffer), "%.0f", std::fabs(Rounded));
	std::string Digits(Buffer);
	if (Digits.size() <= static_cast<SIZE_T>(FractionalDigits))
	{
		// Zeros make room for one integral digit: 0.05 at two decimals rounds to "5", becomes
		// "005" and splits into "0" and "05".
		Digits.insert(0, static_cast<SIZE_T>(FractionalDigits) + 1 - Digits.size(), '0');
	}
	const SIZE_T Split = Digits.size() - static_cast<SIZE_T>(FractionalDigits);
	return Assemble(std::signbit(Value), Digits.substr(0, Split), Digits.substr(Split), Options);
}
