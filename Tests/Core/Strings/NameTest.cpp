/*
 * Checks that names compare and hash without regard to case, split off a trailing number, and
 * order by text and then by number. A name holds its text and an internal number, where 0 means
 * none and other values are one more than the number printed: Door_2 holds 3. Names persist for
 * the whole process, so the lookup test uses spellings that no other test here adds.
 */
#include "Containers/Set.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Name, EqualityIgnoresCaseAndDisplayKeepsEachSpelling)
{
	const FName First(TEXT("GlueBlopNameTest"));
	const FName Second(TEXT("glueblopnametest"));
	const FName Third(FString(TEXT("GLUEBLOPNAMETEST")));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(Second, Third);
	EXPECT_EQ(First.GetComparisonIndex(), Third.GetComparisonIndex());
	EXPECT_STREQ(*First.ToString(), TEXT("GlueBlopNameTest"));
	EXPECT_STREQ(*Second.ToString(), TEXT("glueblopnametest"));
	EXPECT_STREQ(*Third.GetPlainNameString(), TEXT("GLUEBLOPNAMETEST"));
	// The macro turns 3 into the internal number 4, which prints as _3. The text keeps the
	// spelling of Second, not that of First.
	EXPECT_STREQ(*FName(Second, NAME_EXTERNAL_TO_INTERNAL(3)).ToString(), TEXT("glueblopnametest_3"));
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Third));
	EXPECT_NE(First, FName(TEXT("GlueBlopNameTests")));
	EXPECT_TRUE(First == TEXT("GLUEblopNAMEtest"));
}

TEST(Name, NoneIsTheDefaultAndTheEmptyName)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_EQ(FName(), NAME_None);
	EXPECT_EQ(FName(TEXT("")), NAME_None);
	EXPECT_EQ(FName(static_cast<const TCHAR*>(nullptr)), NAME_None);
	EXPECT_EQ(FName(TEXT("none")), NAME_None);
	EXPECT_STREQ(*FName(NAME_None).ToString(), TEXT("None"));
	EXPECT_FALSE(FName(TEXT("NotNone")).IsNone());
	EXPECT_TRUE(FName(TEXT("NotNone")).IsValid());
}

TEST(Name, TrailingNumbersAreSplitOff)
{
	// A number is split off only if it would print back unchanged, so a leading zero, missing
	// digits or an empty stem keeps the text whole. Door_2147483647 also stays whole, because its
	// internal number would be 2147483648, one past the int32 range.
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Plain;
		int32 InternalNumber;
	} Cases[] = {
		{ TEXT("Door_2"), TEXT("Door"), 3 },
		{ TEXT("Door_0"), TEXT("Door"), 1 },
		{ TEXT("Door_10"), TEXT("Door"), 11 },
		{ TEXT("Door_02"), TEXT("Door_02"), 0 },
		{ TEXT("Door_"), TEXT("Door_"), 0 },
		{ TEXT("Door2"), TEXT("Door2"), 0 },
		{ TEXT("_5"), TEXT("_5"), 0 },
		{ TEXT("Door_2147483647"), TEXT("Door_2147483647"), 0 },
		{ TEXT("Door_99999999999"), TEXT("Door_99999999999"), 0 },
	};
	for (const auto& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain) << Case.Text;
		EXPECT_EQ(Name.GetNumber(), Case.InternalNumber) << Case.Text;
		EXPECT_STREQ(*Name.ToString(), Case.Text);
	}
	EXPECT_EQ(FName(TEXT("Door_2")), FName(FName(TEXT("Door")), NAME_EXTERNAL_TO_INTERNAL(2)));
	EXPECT_NE(FName(TEXT("Door_2")), FName(TEXT("Door_3")));
	EXPECT_NE(FName(TEXT("Door_2")), FName(TEXT("Door")));
}

TEST(Name, FindDoesNotAddNames)
{
	EXPECT_TRUE(FName(TEXT("NameThatIsOnlyLookedUp"), FNAME_Find).IsNone());
	// The second lookup would succeed if the first had added the name.
	EXPECT_TRUE(FName(TEXT("NameThatIsOnlyLookedUp"), FNAME_Find).IsNone());
	const FName Added(TEXT("NameThatIsAddedFirst"));
	EXPECT_EQ(FName(TEXT("namethatisaddedfirst"), FNAME_Find), Added);
}

TEST(Name, OrderIsAlphabeticalIgnoringCaseThenByNumber)
{
	EXPECT_TRUE(FName(TEXT("zebraOrder")) > FName(TEXT("AppleOrder")));
	// By character code 'B' (66) precedes 'a' (97), so this holds only when case is ignored.
	EXPECT_TRUE(FName(TEXT("appleOrder")) < FName(TEXT("BananaOrder")));
	EXPECT_TRUE(FName(TEXT("Order_1")) < FName(TEXT("Order_2")));
	EXPECT_EQ(FName(TEXT("CaseOrder")).Compare(FName(TEXT("CASEORDER"))), 0);
}

TEST(Name, WorksAsASetKey)
{
	TSet<FName> Names = { FName(TEXT("Pencil")), FName(TEXT("Glue")) };
	EXPECT_TRUE(Names.Contains(FName(TEXT("PENCIL"))));
	Names.Add(FName(TEXT("glue")));
	EXPECT_EQ(Names.Num(), 2);
}

TEST(Name, ExtremeInternalNumbersPrintAndCompareWithoutOverflow)
{
	struct FCase
	{
		int32 InternalNumber;
		const TCHAR* Printed;
	};
	// The printed number is the internal one minus one. For the lowest int32 that is -2147483649,
	// which needs a wider type.
	const FCase Cases[] = {
		{ std::numeric_limits<int32>::min(), TEXT("Door_-2147483649") },
		{ -1, TEXT("Door_-2") },
		{ std::numeric_limits<int32>::max(), TEXT("Door_2147483646") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Printed);
		EXPECT_EQ(FName(TEXT("Door"), Case.InternalNumber).ToString(), FString(Case.Printed));
	}
	const FName Lowest(TEXT("Door"), std::numeric_limits<int32>::min());
	const FName Highest(TEXT("Door"), std::numeric_limits<int32>::max());
	// Ordering these two by subtracting their numbers would overflow int32 and could reverse the
	// result.
	EXPECT_TRUE(Lowest < Highest);
	EXPECT_TRUE(Highest > Lowest);
	EXPECT_FALSE(Highest < Lowest);
}
