/*
 * Checks lookup, insertion, removal, sorting and iteration of the map container. Iteration follows
 * insertion order unless a sort changes it, and many tests read that order back as an array of
 * keys. Lookups come in forms that return a pointer, a default value or a fatal error when the key
 * is absent.
 */
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FString> KeysOf(const TMap<FString, int32>& Map)
	{
		TArray<FString> Keys;
		Map.GenerateKeyArray(Keys);
		return Keys;
	}
}

// FString keys match regardless of case, so adding pencil replaces the Pencil entry. The entry
// keeps its first place, and the returned reference writes straight to the stored value.
TEST(Map, AddReplacesTheValueInPlaceAndReturnsIt)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Pencil"), 1);
	Map.Add(TEXT("Glue"), 2);
	int32& Stored = Map.Add(TEXT("pencil"), 10);
	EXPECT_EQ(Stored, 10);
	Stored = 11;
	EXPECT_EQ(Map.Num(), 2);
	EXPECT_EQ(Map.FindRef(TEXT("PENCIL")), 11);
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{ TEXT("pencil"), TEXT("Glue") }));
}

TEST(Map, FindOrAddAddsADefaultOnlyWhenAbsent)
{
	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("Existing")), 5);
	EXPECT_EQ(Map.FindOrAdd(FName(TEXT("Existing"))), 5);
	int32& Added = Map.FindOrAdd(FName(TEXT("Added")));
	EXPECT_EQ(Added, 0);
	Added = 3;
	EXPECT_EQ(Map.FindChecked(FName(TEXT("Added"))), 3);
	EXPECT_EQ(Map.FindOrAdd(FName(TEXT("Other")), 9), 9);
	// The second argument is used only when the key is new, so the stored 9 wins over 1.
	EXPECT_EQ(Map.FindOrAdd(FName(TEXT("Other")), 1), 9);
	EXPECT_EQ(Map.Num(), 3);
}

TEST(Map, FindVariantsReportAbsence)
{
	TMap<int32, FString> Map = { { 1, TEXT("one") }, { 2, TEXT("two") } };
	ASSERT_NE(Map.Find(2), nullptr);
	EXPECT_EQ(*Map.Find(2), TEXT("two"));
	EXPECT_EQ(Map.Find(3), nullptr);
	EXPECT_TRUE(Map.FindRef(3).IsEmpty());
	EXPECT_TRUE(Map.Contains(1));
	EXPECT_FALSE(Map.Contains(3));
	// FindKey searches by value and returns the key. FString equality ignores case, so TWO finds
	// key 2.
	const int32* Key = Map.FindKey(TEXT("TWO"));
	ASSERT_NE(Key, nullptr);
	EXPECT_EQ(*Key, 2);
	EXPECT_EQ(Map.FindKey(TEXT("three")), nullptr);
}

TEST(Map, RemovalKeepsTheOrderOfTheRest)
{
	TMap<FString, int32> Map;
	for (const TCHAR* Key : { TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d") })
	{
		// Num is read before the pair is added, so a, b, c and d get the values 0 to 3.
		Map.Add(Key, Map.Num());
	}
	EXPECT_EQ(Map.Remove(TEXT("b")), 1);
	EXPECT_EQ(Map.Remove(TEXT("b")), 0);
	Map.Add(TEXT("e"), 4);
	// A key that was removed and added again goes to the end and does not return to its old place.
	Map.Add(TEXT("b"), 5);
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{ TEXT("a"), TEXT("c"), TEXT("d"), TEXT("e"), TEXT("b") }));
	TArray<int32> Values;
	EXPECT_EQ(Map.GenerateValueArray(Values), 5);
	EXPECT_EQ(Values, (TArray<int32>{ 0, 2, 3, 4, 5 }));
	int32 Removed = -1;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT("d"), Removed));
	EXPECT_EQ(Removed, 3);
	EXPECT_FALSE(Map.RemoveAndCopyValue(TEXT("d"), Removed));
}

TEST(Map, IteratorGivesPairsAndRemovesCurrent)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 8; ++Key)
	{
		Map.Add(Key, Key * Key);
	}
	for (TMap<int32, int32>::TIterator It = Map.CreateIterator(); It; ++It)
	{
		// A square is odd exactly when its key is odd, so keys 1, 3, 5 and 7 go.
		if (It.Value() % 2 == 1)
		{
			It.RemoveCurrent();
		}
	}
	TArray<int32> Keys;
	for (const TPair<int32, int32>& Pair : Map)
	{
		EXPECT_EQ(Pair.Value, Pair.Key * Pair.Key);
		Keys.Add(Pair.Key);
	}
	EXPECT_EQ(Keys, (TArray<int32>{ 0, 2, 4, 6 }));
	for (auto& [Key, Value] : Map)
	{
		// The structured binding refers to the stored pair, so this changes the map: for key 6, 36
		// + 6 = 42.
		Value += Key;
	}
	EXPECT_EQ(Map.FindChecked(6), 42);
}

TEST(Map, KeySortAndValueSortReorderIteration)
{
	TMap<FString, int32> Map = { { TEXT("c"), 1 }, { TEXT("a"), 3 }, { TEXT("b"), 2 } };
	Map.KeySort([](const FString& A, const FString& B) { return A < B; });
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c") }));
	Map.ValueSort([](int32 A, int32 B) { return A < B; });
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{ TEXT("c"), TEXT("b"), TEXT("a") }));
	// Sorting moves the entries, so this makes sure that lookup by key still finds the right one.
	EXPECT_EQ(Map[TEXT("b")], 2);
}

// Indexing with an absent key is fatal and does not insert a default as std::map does.
TEST(MapDeathTest, CheckedLookupsOfAbsentKeysAreFatal)
{
	TMap<int32, int32> Map = { { 1, 1 } };
	EXPECT_DEATH(Map.FindChecked(2), "Key not found in map");
	EXPECT_DEATH(Map[3] = 0, "Key not found in map");
	EXPECT_DEATH(Map.FindAndRemoveChecked(4), "Key not found in map");
}
