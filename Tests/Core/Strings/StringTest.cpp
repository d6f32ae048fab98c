/*
 * Pins down how the string class formats numbers, compares, searches, slices, replaces, splits,
 * joins and converts. SanitizeFloat runs as a parameterised suite over a table, while the other
 * tests build their own strings. Operators ignore case, whereas Equals and Compare respect it
 * unless told otherwise, so expected texts are mostly checked with EXPECT_STREQ on the raw
 * characters, where a wrong case would show.
 */
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
	struct FSanitizeCase
	{
		double Value;
		int32 MinFractionalDigits;
		const TCHAR* Expected;
	};

	// googletest finds this overload through the argument's namespace and uses it to describe a
	// case, where it would otherwise dump the struct's bytes.
	void PrintTo(const FSanitizeCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Value << " with " << Case.MinFractionalDigits << " digits";
	}

	class SanitizeFloatTest : public testing::TestWithParam<FSanitizeCase>
	{
	};

	// Values are rounded to six fractional digits, then trailing zeros are trimmed down to
	// MinFractionalDigits. So 0.1234567 gives 0.123457, 1e-7 rounds away to 0.0, and 2.0 with a
	// minimum of three stays 2.000. Negative zero prints without its sign.
	const FSanitizeCase SanitizeCases[] = {
		{ 1.0, 1, TEXT("1.0") },
		{ 0.5, 1, TEXT("0.5") },
		{ 2.25, 1, TEXT("2.25") },
		{ 0.0, 1, TEXT("0.0") },
		{ -0.0, 1, TEXT("0.0") },
		{ 100.0, 1, TEXT("100.0") },
		{ -3.125, 1, TEXT("-3.125") },
		{ 0.1234567, 1, TEXT("0.123457") },
		{ 1e-7, 1, TEXT("0.0") },
		{ 12345678.0, 1, TEXT("12345678.0") },
		{ 0.30000001192092896, 1, TEXT("0.3") },
		{ 2.0, 0, TEXT("2") },
		{ 1.5, 0, TEXT("1.5") },
		{ 2.0, 3, TEXT("2.000") },
		{ 2.5, 2, TEXT("2.50") },
	};
}

TEST_P(SanitizeFloatTest, PrintsFixedPointWithTrailingZerosTrimmed)
{
	const FSanitizeCase& Case = GetParam();
	EXPECT_STREQ(*FString::SanitizeFloat(Case.Value, Case.MinFractionalDigits), Case.Expected);
}

// The parameterised test runs only through this instantiation, once for each row.
INSTANTIATE_TEST_SUITE_P(Table, SanitizeFloatTest, testing::ValuesIn(SanitizeCases));

TEST(String, PrintfFormatsLikePrintf)
{
	// 1.239 rounds to 1.24, and %05.1f pads 3.1 with zeros to a width of five.
	EXPECT_STREQ(*FString::Printf(TEXT("%d-%s-%.2f-%05.1f"), 5, TEXT("x"), 1.239, 3.14159), TEXT("5-x-1.24-003.1"));
	// The output is 5000 characters plus two brackets, long enough to show that formatting does
	// not cut off long results.
	const std::string Long(5000, 'q');
	EXPECT_EQ(FString::Printf(TEXT("<%s>"), Long.c_str()).Len(), 5002);
	EXPECT_TRUE(FString::Printf(TEXT("%s"), TEXT("")).IsEmpty());
}

TEST(String, OperatorsIgnoreCaseAndEqualsDoesNotByDefault)
{
	const FString Name(TEXT("PaperActor"));
	EXPECT_TRUE(Name == TEXT("paperactor"));
	EXPECT_TRUE(TEXT("PAPERACTOR") == Name);
	EXPECT_FALSE(Name != FString(TEXT("paperACTOR")));
	EXPECT_FALSE(Name.Equals(TEXT("paperactor")));
	EXPECT_TRUE(Name.Equals(TEXT("paperactor"), ESearchCase::IgnoreCase));
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	// With case ignored neither spelling is less than the other. Compare respects case by default
	// and puts 'A' before 'a'.
	EXPECT_FALSE(FString(TEXT("Apple")) < FString(TEXT("apple")));
	EXPECT_LT(FString(TEXT("Apple")).Compare(TEXT("apple")), 0);
	EXPECT_EQ(FString(TEXT("Apple")).Compare(TEXT("apple"), ESearchCase::IgnoreCase), 0);
	// Strings that are equal under == must hash alike to work as keys, so the hash ignores case
	// too.
	EXPECT_EQ(GetTypeHash(Name), GetTypeHash(FString(TEXT("PAPERactor"))));
	EXPECT_NE(GetTypeHash(Name), GetTypeHash(FString(TEXT("PaperActors"))));
}

TEST(String, SearchesHonourCaseAndDirection)
{
	const FString Text(TEXT("Glue and glue"));
	EXPECT_EQ(Text.Find(TEXT("GLUE")), 0);
	EXPECT_EQ(Text.Find(TEXT("glue"), ESearchCase::CaseSensitive), 9);
	EXPECT_EQ(Text.Find(TEXT("glue"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 9);
	EXPECT_EQ(Text.Find(TEXT("Glue"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 0);
	// Starting at index 1 passes over the match at 0 and finds the one at 9.
	EXPECT_EQ(Text.Find(TEXT("glue"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 9);
	EXPECT_EQ(Text.Find(TEXT("tape")), INDEX_NONE);
	EXPECT_TRUE(Text.Contains(TEXT("AND")));
	EXPECT_FALSE(Text.Contains(TEXT("AND"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.StartsWith(TEXT("glue")));
	EXPECT_FALSE(Text.StartsWith(TEXT("glue"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(TEXT("GLUE")));
	EXPECT_FALSE(Text.EndsWith(TEXT("a longer suffix than the text")));
	int32 Index = INDEX_NONE;
	EXPECT_TRUE(Text.FindChar('u', Index));
	EXPECT_EQ(Index, 2);
	EXPECT_TRUE(Text.FindLastChar('u', Index));
	EXPECT_EQ(Index, 11);
	// A failed search also writes to Index, replacing the 11 left by the search before.
	EXPECT_FALSE(Text.FindChar('z', Index));
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(String, SubstringsClampTheirRanges)
{
	const FString Text(TEXT("Scissors"));
	EXPECT_STREQ(*Text.Left(3), TEXT("Sci"));
	EXPECT_STREQ(*Text.Left(20), TEXT("Scissors"));
	// A negative count is taken as zero, and counts beyond the length stop at the end of the text.
	EXPECT_STREQ(*Text.Left(-2), TEXT(""));
	EXPECT_STREQ(*Text.LeftChop(3), TEXT("Sciss"));
	EXPECT_STREQ(*Text.LeftChop(30), TEXT(""));
	EXPECT_STREQ(*Text.Right(4), TEXT("sors"));
	EXPECT_STREQ(*Text.Right(40), TEXT("Scissors"));
	EXPECT_STREQ(*Text.RightChop(5), TEXT("ors"));
	EXPECT_STREQ(*Text.Mid(2, 3), TEXT("iss"));
	EXPECT_STREQ(*Text.Mid(5), TEXT("ors"));
	// The range covers indexes -2 to 1 and is then clipped to the text, which leaves "Sc". The
	// start is not moved to 0 with the count kept at 4.
	EXPECT_STREQ(*Text.Mid(-2, 4), TEXT("Sc"));
	EXPECT_STREQ(*Text.Mid(7, 10), TEXT("s"));
	EXPECT_STREQ(*Text.Mid(12, 1), TEXT(""));
}

TEST(String, ReplaceCountsNonOverlappingMatches)
{
	FString Text(TEXT("aaa-AAA"));
	// Matching ignores case and resumes after each match, so "aaa" holds one "aa" and a spare "a",
	// giving "ba". Replace returns a new string, so Text is unchanged for the checks below;
	// ReplaceInline edits it.
	EXPECT_STREQ(*Text.Replace(TEXT("aa"), TEXT("b")), TEXT("ba-bA"));
	EXPECT_STREQ(*Text.Replace(TEXT("a"), TEXT("x"), ESearchCase::CaseSensitive), TEXT("xxx-AAA"));
	EXPECT_EQ(Text.ReplaceInline(TEXT("A"), TEXT("")), 6);
	EXPECT_STREQ(*Text, TEXT("-"));
	// An empty search text matches nothing, so the count is 0.
	EXPECT_EQ(Text.ReplaceInline(TEXT(""), TEXT("x")), 0);
}

TEST(String, ParseIntoArraySplitsOnTheDelimiter)
{
	TArray<FString> Parts;
	// Empty pieces are dropped by default: the five pieces a, "", b, c and "" leave three.
	EXPECT_EQ(FString(TEXT("a,,b,c,")).ParseIntoArray(Parts, TEXT(",")), 3);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c") }));
	// With culling off, the empty piece after the last comma counts as well.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("a"), TEXT(""), TEXT("b"), TEXT("") }));
	EXPECT_EQ(FString(TEXT("one::two")).ParseIntoArray(Parts, TEXT("::")), 2);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("one"), TEXT("two") }));
	// An empty string gives no pieces at all, even with culling off.
	EXPECT_EQ(FString().ParseIntoArray(Parts, TEXT(","), false), 0);
}

TEST(String, SplitAtFirstOrLastOccurrence)
{
	const FString Path(TEXT("/Script/Quillmoor.PaperActor.Default"));
	FString Left;
	FString Right;
	ASSERT_TRUE(Path.Split(TEXT("."), &Left, &Right));
	EXPECT_STREQ(*Left, TEXT("/Script/Quillmoor"));
	EXPECT_STREQ(*Right, TEXT("PaperActor.Default"));
	ASSERT_TRUE(Path.Split(TEXT("."), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Left, TEXT("/Script/Quillmoor.PaperActor"));
	EXPECT_STREQ(*Right, TEXT("Default"));
	EXPECT_FALSE(Path.Split(TEXT("#"), &Left, &Right));
	// A failed split leaves the outputs as the last successful one set them.
	EXPECT_STREQ(*Right, TEXT("Default"));
}

TEST(String, TransformationsAndJoin)
{
	EXPECT_STREQ(*FString(TEXT(" \t Glue blob\n ")).TrimStartAndEnd(), TEXT("Glue blob"));
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimStart(), TEXT("x "));
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimEnd(), TEXT("  x"));
	EXPECT_STREQ(*FString(TEXT("Mixed Case 1")).ToUpper(), TEXT("MIXED CASE 1"));
	EXPECT_STREQ(*FString(TEXT("Mixed Case 1")).ToLower(), TEXT("mixed case 1"));
	EXPECT_STREQ(*FString::Join(TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c") }, TEXT(", ")), TEXT("a, b, c"));
	EXPECT_STREQ(*FString::Join(TArray<FString>(), TEXT(", ")), TEXT(""));
	EXPECT_STREQ(*(FString(TEXT("Room")) + TEXT("_") + FString::FromInt(-3)), TEXT("Room_-3"));
	FString Built;
	Built += TEXT("ab");
	Built += 'c';
	Built.AppendInt(12);
	Built.InsertAt(0, '>');
	EXPECT_STREQ(*Built, TEXT(">abc12"));
	// The prefix is matched without regard to case, so ">A" removes ">a" and leaves "bc12".
	EXPECT_TRUE(Built.RemoveFromStart(TEXT(">A")));
	EXPECT_FALSE(Built.RemoveFromEnd(TEXT("13")));
	EXPECT_STREQ(*Built, TEXT("bc12"));
}

TEST(String, NumericChecksAndConversions)
{
	// Numeric text is an optional sign and digits with at most one point, which may come first or
	// last. Exponents, letters, spaces and empty text are refused.
	const struct
	{
		const TCHAR* Text;
		bool bNumeric;
	} Cases[] = {
		{ TEXT("12"), true },
		{ TEXT("-1.5"), true },
		{ TEXT("+3."), true },
		{ TEXT(".5"), true },
		{ TEXT("1.2.3"), false },
		{ TEXT("1e5"), false },
		{ TEXT("12a"), false },
		{ TEXT(""), false },
		{ TEXT(" 1"), false },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << Case.Text;
	}
	// Parsing stops at the first character that is not a digit and keeps the 42.
	EXPECT_EQ(FCString::Atoi(TEXT("42abc")), 42);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5")), 2.5f);
	EXPECT_TRUE(FString(TEXT("yes")).ToBool());
	// Numeric text other than zero counts as true, beside words such as "yes".
	EXPECT_TRUE(FString(TEXT("7")).ToBool());
	EXPECT_FALSE(FString(TEXT("Off")).ToBool());
	EXPECT_STREQ(*LexToString(true), TEXT("true"));
	EXPECT_STREQ(*LexToString(-12), TEXT("-12"));
	EXPECT_STREQ(*LexToString(0.5f), TEXT("0.500000"));
}

TEST(StringDeathTest, OutOfBoundsCharacterAccessIsFatal)
{
	const FString Text(TEXT("abc"));
	// The index equals the length, so it is the first one out of range; 0 to 2 are valid.
	EXPECT_DEATH(static_cast<void>(Text[3]), "String index out of bounds: 3 from a string of length 3");
}
