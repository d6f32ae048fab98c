/*
 * Checks how display text formats numbers, wraps strings and names, and compares. Formatting
 * options are covered by a table of value, options and expected text that feeds a parameterised
 * suite. Integers have a separate test because they must keep all their digits. EqualTo respects
 * case, and EqualToCaseIgnored is the variant that does not.
 */
#include "Internationalization/Text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	struct FNumberCase
	{
		double Value;
		FNumberFormattingOptions Options;
		const TCHAR* Expected;
	};

	void PrintTo(const FNumberCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Value << " as " << Case.Expected;
	}

	class TextAsNumberTest : public testing::TestWithParam<FNumberCase>
	{
	};

	// By default thousands are grouped, at most three fractional digits are kept, and ties go to
	// the even neighbour: without fractional digits 2.5 gives 2 and 3.5 gives 4, while
	// HalfFromZero turns 2.5 into 3. Rounding can carry, so 999.9996 becomes 1,000, and -0.0001
	// rounds to a zero without a sign.
	const FNumberCase NumberCases[] = {
		{ 1234.5678, FNumberFormattingOptions(), TEXT("1,234.568") },
		{ 0.5, FNumberFormattingOptions(), TEXT("0.5") },
		{ 2.0, FNumberFormattingOptions(), TEXT("2") },
		{ -1234567.0, FNumberFormattingOptions(), TEXT("-1,234,567") },
		{ 999.9996, FNumberFormattingOptions(), TEXT("1,000") },
		{ -0.0001, FNumberFormattingOptions(), TEXT("0") },
		{ 1234.5, FNumberFormattingOptions::DefaultNoGrouping(), TEXT("1234.5") },
		{ 1.5, FNumberFormattingOptions().SetMinimumFractionalDigits(2), TEXT("1.50") },
		{ 7.0, FNumberFormattingOptions().SetMinimumIntegralDigits(3), TEXT("007") },
		{ 2.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0), TEXT("2") },
		{ 3.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0), TEXT("4") },
		{ 2.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(HalfFromZero), TEXT("3") },
		{ -2.7, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(ToZero), TEXT("-2") },
		{ -2.2, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(ToNegativeInfinity), TEXT("-3") },
		{ 4.0, FNumberFormattingOptions().SetAlwaysSign(true), TEXT("+4") },
	};
}

TEST_P(TextAsNumberTest, FormatsWithTheOptions)
{
	const FNumberCase& Case = GetParam();
	EXPECT_STREQ(*FText::AsNumber(Case.Value, &Case.Options).ToString(), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TextAsNumberTest, testing::ValuesIn(NumberCases));

TEST(Text, IntegersAreGroupedAndExact)
{
	EXPECT_STREQ(*FText::AsNumber(5).ToString(), TEXT("5"));
	EXPECT_STREQ(*FText::AsNumber(1000).ToString(), TEXT("1,000"));
	// The lowest int32 is written as a subtraction because 2147483648 does not fit an int. Its
	// magnitude does not fit either, so negating it in 32 bits would overflow.
	EXPECT_STREQ(*FText::AsNumber(-2147483647 - 1).ToString(), TEXT("-2,147,483,648"));
	// A double cannot hold this value exactly, so the digits are right only if it is formatted as
	// an integer.
	EXPECT_STREQ(*FText::AsNumber(static_cast<uint64>(18446744073709551615ull)).ToString(), TEXT("18,446,744,073,709,551,615"));
	EXPECT_STREQ(*FText::AsNumber(12.5f).ToString(), TEXT("12.5"));
}

TEST(Text, StringsNamesAndComparison)
{
	const FText Text = FText::FromString(TEXT("Paper"));
	EXPECT_STREQ(*Text.ToString(), TEXT("Paper"));
	EXPECT_FALSE(Text.IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
	EXPECT_TRUE(Text.EqualTo(FText::FromString(TEXT("Paper"))));
	EXPECT_FALSE(Text.EqualTo(FText::FromString(TEXT("paper"))));
	EXPECT_TRUE(Text.EqualToCaseIgnored(FText::FromString(TEXT("paper"))));
	EXPECT_STREQ(*FText::FromName(FName(TEXT("Scrap_4"))).ToString(), TEXT("Scrap_4"));
	EXPECT_STREQ(*NSLOCTEXT("Game", "Key", "Hello").ToString(), TEXT("Hello"));
}
