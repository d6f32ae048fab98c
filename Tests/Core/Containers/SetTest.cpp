/*
 * Checks the set container, above all that it keeps insertion order while elements come and go.
 * Most tests turn the set into an array and compare the whole sequence. One test runs thousands of
 * random steps against a plain vector that serves as the model of correct behaviour.
 */
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(Set, IterationFollowsInsertionOrderThroughRemovals)
{
	TSet<int32> Set = { 1, 2, 3, 4, 5, 6 };
	EXPECT_EQ(Set.Remove(2), 1);
	EXPECT_EQ(Set.Remove(4), 1);
	EXPECT_EQ(Set.Remove(4), 0);
	Set.Add(7);
	Set.Add(2);
	// 5 is still present, so it keeps its place, while 2 was removed earlier and now comes last.
	Set.Add(5);
	EXPECT_EQ(Set.Array(), (TArray<int32>{ 1, 3, 5, 6, 7, 2 }));
	EXPECT_EQ(Set.Num(), 6);
}

TEST(Set, AddingAnEqualElementReplacesItInPlace)
{
	TSet<FString> Set = { TEXT("Pencil"), TEXT("Glue"), TEXT("Eraser") };
	bool bAlreadyInSet = false;
	Set.Add(TEXT("GLUE"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	ASSERT_EQ(Set.Num(), 3);
	const TArray<FString> Elements = Set.Array();
	// Ordinary FString equality ignores case and could not tell the new spelling from the old one,
	// so the comparison is case-sensitive.
	EXPECT_TRUE(Elements[1].Equals(TEXT("GLUE"), ESearchCase::CaseSensitive));
	Set.Add(TEXT("Scissors"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
}

// Strings that are equal apart from case must also hash alike, or a lookup would miss the stored
// element.
TEST(Set, FindAndContainsUseTheElementsHashAndEquality)
{
	TSet<FString> Set = { TEXT("Pencil"), TEXT("Glue") };
	EXPECT_TRUE(Set.Contains(TEXT("pencil")));
	EXPECT_FALSE(Set.Contains(TEXT("pen")));
	FString* Found = Set.Find(TEXT("GLUE"));
	ASSERT_NE(Found, nullptr);
	EXPECT_TRUE(Found->Equals(TEXT("Glue")));
	EXPECT_EQ(Set.Find(TEXT("Eraser")), nullptr);
}

TEST(Set, IteratorRemoveCurrentKeepsTheOrderOfTheRest)
{
	TSet<int32> Set;
	for (int32 Value = 1; Value <= 10; ++Value)
	{
		Set.Add(Value * 11);
	}
	for (TSet<int32>::TIterator It = Set.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Set.Array(), (TArray<int32>{ 11, 33, 55, 77, 99 }));
	for (int32 Value = 1; Value <= 10; ++Value)
	{
		// Looks up removed and remaining values alike, since removal must not break the path to
		// elements that stay. Odd multiples of 11 survive.
		EXPECT_EQ(Set.Contains(Value * 11), Value % 2 == 1) << Value;
	}
}

TEST(Set, MatchesAModelThroughManyAddsAndRemovals)
{
	// The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
	std::mt19937 Random(1234);
	std::uniform_int_distribution<int32> Values(0, 200);
	std::vector<int32> Model;
	TSet<int32> Set;
	for (int32 Step = 0; Step < 5000; ++Step)
	{
		const int32 Value = Values(Random);
		const auto Position = std::find(Model.begin(), Model.end(), Value);
		// One step in three removes and the others add, with values from 0 to 200, so both present
		// and absent values are hit often.
		if (Step % 3 == 0)
		{
			EXPECT_EQ(Set.Remove(Value), Position != Model.end() ? 1 : 0);
			if (Position != Model.end())
			{
				Model.erase(Position);
			}
		}
		else
		{
			Set.Add(Value);
			if (Position == Model.end())
			{
				Model.push_back(Value);
			}
		}
	}
	// Must stop the test on a mismatch, because the comparison below reads as many elements from
	// the array as the model holds.
	ASSERT_EQ(Set.Num(), static_cast<int32>(Model.size()));
	const TArray<int32> Elements = Set.Array();
	EXPECT_TRUE(std::equal(Model.begin(), Model.end(), Elements.GetData()));
	for (int32 Value = 0; Value <= 200; ++Value)
	{
		EXPECT_EQ(Set.Contains(Value), std::find(Model.begin(), Model.end(), Value) != Model.end()) << Value;
	}
}

TEST(Set, UnionIntersectAndDifferenceKeepOrder)
{
	const TSet<int32> A = { 5, 1, 4, 2 };
	const TSet<int32> B = { 4, 9, 5, 7 };
	// Elements of the left set come first in their own order, followed by the new ones from the
	// right set in theirs.
	EXPECT_EQ(A.Union(B).Array(), (TArray<int32>{ 5, 1, 4, 2, 9, 7 }));
	// The order is that of the left set, so the result is 5, 4 although B lists 4 first.
	EXPECT_EQ(A.Intersect(B).Array(), (TArray<int32>{ 5, 4 }));
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{ 1, 2 }));
	EXPECT_TRUE(A.Includes(TSet<int32>{ 4, 1 }));
	EXPECT_FALSE(A.Includes(B));
}

TEST(Set, AppendAddsOnlyNewElements)
{
	TSet<int32> Set = { 3, 1 };
	Set.Append(TArray<int32>{ 1, 2, 3, 4 });
	EXPECT_EQ(Set.Array(), (TArray<int32>{ 3, 1, 2, 4 }));
	Set.Empty();
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(3));
	// The set must remain usable after Empty, with no trace of the earlier elements.
	Set.Add(8);
	EXPECT_EQ(Set.Array(), (TArray<int32>{ 8 }));
}
