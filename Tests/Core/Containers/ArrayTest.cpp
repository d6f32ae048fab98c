/*
 * Exercises the array container: edits, searches, sorting, iteration, capacity and fatal misuse.
 * Simple edits are rows of a table that one parameterized test runs, comparing both the resulting
 * contents and a returned number. Behaviour that needs more than one step or another element type
 * has its own test. Element lifetimes are checked with a type that counts its live instances, and
 * fatal errors with death tests, which run the failing statement in a child process.
 */
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace
{
	/** Counts live instances so that tests can see every constructed element destroyed exactly once. */
	struct FTracked
	{
		// Shared by all instances, so a test sets it to 0 before creating any elements.
		static int32 Alive;

		int32 Value = 0;

		// The default argument also makes this the default constructor, which growing with SetNum
		// needs.
		FTracked(int32 InValue = 0)
			: Value(InValue)
		{
			++Alive;
		}

		FTracked(const FTracked& Other)
			: Value(Other.Value)
		{
			++Alive;
		}

		FTracked(FTracked&& Other) noexcept
			: Value(Other.Value)
		{
			// Marks the source as moved from. It is still alive and will be destroyed, so the
			// count goes up for the new instance without going down for the old one.
			Other.Value = -1;
			++Alive;
		}

		// Assignment neither starts nor ends a lifetime, so the defaults leave Alive untouched.
		FTracked& operator=(const FTracked&) = default;
		FTracked& operator=(FTracked&&) = default;

		~FTracked()
		{
			--Alive;
		}

		bool operator==(const FTracked& Other) const
		{
			return Value == Other.Value;
		}
	};

	int32 FTracked::Alive = 0;

	// One row of the edit table. Edit changes the array in place and returns a number; where the
	// operation itself gives none, the row returns the new Num instead.
	struct FEditCase
	{
		const char* Name;
		TArray<int32> Initial;
		std::function<int32(TArray<int32>&)> Edit;
		TArray<int32> Expected;
		int32 ExpectedResult;
	};

	// Two rows show how swap removal differs from ordered removal. RemoveAtSwap(1) on 0, 1, 2, 3,
	// 4 moves the last item into the gap and gives 0, 4, 2, 3. RemoveAtSwap(2, 2) on 0, 1, 2, 3
	// takes the tail itself, so there is nothing left to move and 0, 1 remains.
	const FEditCase EditCases[] = {
		{ "RemoveTakesEveryEqualItem", { 1, 2, 1, 3, 1 }, [](TArray<int32>& A) { return A.Remove(1); }, { 2, 3 }, 3 },
		{ "RemoveOfAbsentItemReturnsZero", { 1, 2 }, [](TArray<int32>& A) { return A.Remove(7); }, { 1, 2 }, 0 },
		{ "RemoveSingleTakesTheFirstOnly", { 4, 1, 4, 2 }, [](TArray<int32>& A) { return A.RemoveSingle(4); }, { 1, 4, 2 }, 1 },
		{ "RemoveSingleOfAbsentItemReturnsZero", { 4 }, [](TArray<int32>& A) { return A.RemoveSingle(5); }, { 4 }, 0 },
		{ "RemoveAtKeepsOrder", { 0, 1, 2, 3, 4 }, [](TArray<int32>& A) { A.RemoveAt(1); return A.Num(); }, { 0, 2, 3, 4 }, 4 },
		{ "RemoveAtWithCount", { 0, 1, 2, 3, 4 }, [](TArray<int32>& A) { A.RemoveAt(1, 3); return A.Num(); }, { 0, 4 }, 2 },
		{ "RemoveAtSwapFillsFromTheEnd", { 0, 1, 2, 3, 4 }, [](TArray<int32>& A) { A.RemoveAtSwap(1); return A.Num(); }, { 0, 4, 2, 3 }, 4 },
		{ "RemoveAtSwapNearTheEnd", { 0, 1, 2, 3 }, [](TArray<int32>& A) { A.RemoveAtSwap(2, 2); return A.Num(); }, { 0, 1 }, 2 },
		{ "RemoveAllKeepsOrder", { 5, 2, 8, 3, 6 }, [](TArray<int32>& A) { return A.RemoveAll([](int32 V) { return V % 2 == 0; }); },
			{ 5, 3 }, 3 },
		{ "AddUniqueOfPresentItemReturnsItsIndex", { 3, 4, 5 }, [](TArray<int32>& A) { return A.AddUnique(4); }, { 3, 4, 5 }, 1 },
		{ "AddUniqueOfNewItemAppends", { 3, 4 }, [](TArray<int32>& A) { return A.AddUnique(9); }, { 3, 4, 9 }, 2 },
		{ "AddReturnsTheNewIndex", { 3 }, [](TArray<int32>& A) { return A.Add(8); }, { 3, 8 }, 1 },
		{ "InsertAtFront", { 1, 2 }, [](TArray<int32>& A) { return A.Insert(0, 0); }, { 0, 1, 2 }, 0 },
		{ "InsertAtEnd", { 1, 2 }, [](TArray<int32>& A) { return A.Insert(3, 2); }, { 1, 2, 3 }, 2 },
		{ "InsertArrayInMiddle", { 1, 4 }, [](TArray<int32>& A) { return A.Insert(TArray<int32>{ 2, 3 }, 1); }, { 1, 2, 3, 4 }, 1 },
		{ "PopReturnsTheLast", { 1, 2, 3 }, [](TArray<int32>& A) { return A.Pop(); }, { 1, 2 }, 3 },
		{ "SetNumGrowsWithZeros", { 7 }, [](TArray<int32>& A) { A.SetNum(3); return A.Num(); }, { 7, 0, 0 }, 3 },
		{ "SetNumShrinks", { 7, 8, 9 }, [](TArray<int32>& A) { A.SetNum(1); return A.Num(); }, { 7 }, 1 },
		{ "AddZeroedReturnsTheFirstIndex", { 7 }, [](TArray<int32>& A) { return A.AddZeroed(2); }, { 7, 0, 0 }, 1 },
		{ "AddDefaultedReturnsTheFirstIndex", { 7 }, [](TArray<int32>& A) { return A.AddDefaulted(1); }, { 7, 0 }, 1 },
		{ "AppendKeepsOrder", { 1 }, [](TArray<int32>& A) { A.Append({ 2, 3 }); A += TArray<int32>{ 4 }; return A.Num(); }, { 1, 2, 3, 4 }, 4 },
		{ "FindReturnsTheFirstIndex", { 5, 6, 5 }, [](TArray<int32>& A) { return A.Find(5); }, { 5, 6, 5 }, 0 },
		{ "FindLastReturnsTheLastIndex", { 5, 6, 5 }, [](TArray<int32>& A) { return A.FindLast(5); }, { 5, 6, 5 }, 2 },
		{ "FindOfAbsentItemIsIndexNone", { 5 }, [](TArray<int32>& A) { return A.Find(1); }, { 5 }, INDEX_NONE },
		{ "IndexOfByPredicate", { 1, 4, 9 }, [](TArray<int32>& A) { return A.IndexOfByPredicate([](int32 V) { return V > 3; }); }, { 1, 4, 9 },
			1 },
		{ "FindLastByPredicate", { 1, 4, 9, 2 }, [](TArray<int32>& A) { return A.FindLastByPredicate([](int32 V) { return V > 3; }); },
			{ 1, 4, 9, 2 }, 2 },
	};

	// GoogleTest finds this by argument-dependent lookup and prints the case name in failure
	// messages instead of the raw bytes of the struct.
	void PrintTo(const FEditCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class ArrayEditTest : public testing::TestWithParam<FEditCase>
	{
	};
}

TEST_P(ArrayEditTest, GivesTheExpectedContentsAndResult)
{
	const FEditCase& Case = GetParam();
	// The parameter is const and shared, so the edit works on a copy.
	TArray<int32> Array = Case.Initial;
	const int32 Result = Case.Edit(Array);
	EXPECT_EQ(Array, Case.Expected);
	EXPECT_EQ(Result, Case.ExpectedResult);
}

// The row names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, ArrayEditTest, testing::ValuesIn(EditCases),
	[](const testing::TestParamInfo<FEditCase>& Info) { return std::string(Info.param.Name); });

// Arguments that point into the array itself must stay readable while the array reallocates or
// shifts its elements.
TEST(Array, ArgumentsReferringToOwnElementsSurviveGrowth)
{
	TArray<FString> Array = { TEXT("first"), TEXT("second") };
	// Drops spare capacity so that the next Add has to grow the storage its own argument lives in.
	Array.Shrink();
	Array.Add(Array[0]);
	// The array is first, second, first here. Inserting at 0 shifts the very element being
	// inserted, and the result must start with second.
	Array.Insert(Array[1], 0);
	Array.Append(Array.GetData(), 2);
	EXPECT_EQ(Array, (TArray<FString>{ TEXT("second"), TEXT("first"), TEXT("second"), TEXT("first"), TEXT("second"), TEXT("first") }));
	// The argument is an element that gets removed along the way. All three copies of second must
	// still be found after the first one is gone.
	EXPECT_EQ(Array.Remove(Array[0]), 3);
	EXPECT_EQ(Array, (TArray<FString>{ TEXT("first"), TEXT("first"), TEXT("first") }));
}

// Sends counted elements through growth, insertion, removal, copying and moving. A missed
// destructor leaves Alive too high and a repeated one leaves it too low.
TEST(Array, EveryElementIsDestroyedOnce)
{
	FTracked::Alive = 0;
	{
		TArray<FTracked> Array;
		for (int32 Value = 0; Value < 40; ++Value)
		{
			Array.Emplace(Value);
		}
		Array.Insert(FTracked(100), 3);
		// 41 elements go in; this leaves 36 and the swap removal below leaves 34. The predicate
		// then drops the 11 multiples of 3, and SetNum fills the remaining 23 up to 50.
		Array.RemoveAt(10, 5);
		Array.RemoveAtSwap(0, 2);
		Array.RemoveAll([](const FTracked& Element) { return Element.Value % 3 == 0; });
		Array.SetNum(50);
		TArray<FTracked> Copy = Array;
		Copy.Append(MoveTemp(Array));
		// Adding both sizes keeps the check valid whether or not the append empties its source.
		EXPECT_EQ(FTracked::Alive, Copy.Num() + Array.Num());
		Copy.SetNum(5);
		// Array is still in scope, so exactly 5 live elements also means that the moving append
		// left it empty.
		EXPECT_EQ(FTracked::Alive, 5);
	}
	EXPECT_EQ(FTracked::Alive, 0);
}

// Each flag is a real bool with its own address, unlike in std::vector<bool>, so references and
// pointers into the storage work.
TEST(Array, BoolElementsAreAddressable)
{
	TArray<bool> Flags;
	Flags.Init(false, 3);
	bool& Middle = Flags[1];
	Middle = true;
	EXPECT_EQ(Flags, (TArray<bool>{ false, true, false }));
	EXPECT_EQ(Flags.GetData() + 1, &Middle);
}

// Sorting an array of pointers compares the values pointed at, not the addresses. A predicate
// likewise receives the dereferenced values, which is why it takes int32. The ascending order 10,
// 20, 30 gives Values[1], Values[2], Values[0].
TEST(Array, SortDereferencesPointers)
{
	int32 Values[] = { 30, 10, 20 };
	TArray<int32*> Pointers = { &Values[0], &Values[1], &Values[2] };
	Pointers.Sort();
	EXPECT_EQ(Pointers, (TArray<int32*>{ &Values[1], &Values[2], &Values[0] }));
	Pointers.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Pointers, (TArray<int32*>{ &Values[0], &Values[2], &Values[1] }));
}

TEST(Array, StableSortKeepsTheOrderOfEqualKeys)
{
	struct FEntry
	{
		int32 Key;
		int32 Order;

		bool operator==(const FEntry& Other) const = default;
	};
	TArray<FEntry> Entries;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		// The keys cycle through 0, 1, 2 because 7 leaves remainder 1 when divided by 3; index 4
		// gives 28 % 3 = 1. Order remembers the original position within each group of equal keys.
		Entries.Add({ (Index * 7) % 3, Index });
	}
	Entries.StableSort([](const FEntry& A, const FEntry& B) { return A.Key < B.Key; });
	for (int32 Index = 1; Index < Entries.Num(); ++Index)
	{
		const FEntry& Previous = Entries[Index - 1];
		const FEntry& Current = Entries[Index];
		EXPECT_TRUE(Previous.Key < Current.Key || (Previous.Key == Current.Key && Previous.Order < Current.Order));
	}
}

// FString comparison ignores case here, so er finds Eraser and glue finds Glue. Searches that
// return a pointer give the address of the stored element, or null when nothing matches.
TEST(Array, SearchesByPredicateAndKey)
{
	TArray<FString> Names = { TEXT("Pencil"), TEXT("Eraser"), TEXT("Glue") };
	FString* Found = Names.FindByPredicate([](const FString& Name) { return Name.StartsWith(TEXT("er")); });
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found, &Names[1]);
	EXPECT_EQ(Names.FindByPredicate([](const FString& Name) { return Name.IsEmpty(); }), nullptr);
	EXPECT_EQ(Names.IndexOfByKey(TEXT("glue")), 2);
	EXPECT_TRUE(Names.Contains(TEXT("PENCIL")));
	EXPECT_TRUE(Names.ContainsByPredicate([](const FString& Name) { return Name.Len() == 4; }));
	EXPECT_EQ(Names.FilterByPredicate([](const FString& Name) { return Name.Len() == 6; }), (TArray<FString>{ TEXT("Pencil"), TEXT("Eraser") }));
	int32 Index = INDEX_NONE;
	EXPECT_TRUE(Names.Find(TEXT("Eraser"), Index));
	EXPECT_EQ(Index, 1);
	// A failed search also overwrites the output index, so the 1 from the search before does not
	// linger.
	EXPECT_FALSE(Names.Find(TEXT("Scissors"), Index));
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(Array, IteratorRemoveCurrentKeepsOrder)
{
	TArray<int32> Array = { 1, 2, 3, 4, 5, 6 };
	for (TArray<int32>::TIterator It = Array.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			// Removes through the iterator, which remains usable, so the loop can go on with its
			// normal increment.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Array, (TArray<int32>{ 1, 3, 5 }));
	int32 Sum = 0;
	for (TArray<int32>::TConstIterator It = Array.CreateConstIterator(); It; ++It)
	{
		Sum += *It * (It.GetIndex() + 1);
	}
	// Weights each value by its position plus one to check GetIndex as well as the values: 1 + 6 +
	// 15 = 22.
	EXPECT_EQ(Sum, 1 + 3 * 2 + 5 * 3);
}

// Reset drops the elements but keeps the storage. Empty sets the capacity to exactly what is asked
// for, and with no argument it frees the storage, leaving a null data pointer.
TEST(Array, EmptyAndResetDestroyElementsAndSetCapacity)
{
	TArray<FString> Array = { TEXT("a"), TEXT("b"), TEXT("c") };
	Array.Reset();
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_GE(Array.Max(), 3);
	Array.Add(TEXT("d"));
	Array.Empty(10);
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_EQ(Array.Max(), 10);
	Array.Empty();
	EXPECT_EQ(Array.Max(), 0);
	EXPECT_EQ(Array.GetData(), nullptr);
}

TEST(ArrayDeathTest, OutOfBoundsAccessNamesIndexAndSize)
{
	TArray<int32> Array = { 1, 2, 3 };
	// The statement runs in the child process, so Array in this process still has three elements
	// for the next check.
	EXPECT_DEATH(Array[5] = 0, "Array index out of bounds: 5 from an array of size 3");
	EXPECT_DEATH(Array[-1] = 0, "Array index out of bounds: -1 from an array of size 3");
	TArray<int32> Empty;
	// Pop on an empty array reports index 0, while Last reports -1, the result of Num() - 1.
	EXPECT_DEATH(Empty.Pop(), "Array index out of bounds: 0 from an array of size 0");
	EXPECT_DEATH(Empty.Last() = 1, "Array index out of bounds: -1 from an array of size 0");
}

TEST(ArrayDeathTest, GrowingPastTheLargestSizeIsFatalNotAnOverflow)
{
	TArray<uint8> Array{1, 2, 3};
	const int32 Largest = std::numeric_limits<int32>::max();
	// 3 + 2147483645 is 2147483648, one more than an int32 can hold, so this is the smallest
	// growth that must be refused. The message gives the requested count rather than the
	// overflowed sum.
	EXPECT_DEATH(Array.AddUninitialized(Largest - 2), "Array of size 3 cannot grow by 2147483645");
	EXPECT_DEATH(Array.AddZeroed(Largest), "Array of size 3 cannot grow by 2147483647");
	EXPECT_DEATH(Array.InsertUninitialized(1, Largest), "Array of size 3 cannot grow by 2147483647");
}

TEST(Array, ChangingTheSizeDuringRangedForEndsTheLoopWithAnEnsure)
{
	int32 Reports = 0;
	// The handler captures the local counter by reference, so the previous handler has to be put
	// back before this test returns.
	FDebug::FEnsureHandler Previous = FDebug::SetEnsureHandler([&Reports](const TCHAR*, const TCHAR* Message, const TCHAR*, int32)
		{
			EXPECT_STREQ(Message, "Array has changed during ranged-for iteration!");
			++Reports;
		});
	TArray<int32> Array = { 1, 2, 3 };
	int32 Visited = 0;
	for (int32 Value : Array)
	{
		++Visited;
		if (Value == 1)
		{
			// Visiting 1 grows the array. The loop notices the change before its next step,
			// reports it once and ends, so 2, 3 and 4 are not visited.
			Array.Add(4);
		}
	}
	FDebug::SetEnsureHandler(Previous);
	EXPECT_EQ(Visited, 1);
	EXPECT_EQ(Reports, 1);
}

// The returned references must point at the element in its final storage. Appending the
// exclamation mark through one therefore shows up in the array as first!.
TEST(Array, GetRefAddsReturnTheNewElementAfterGrowing)
{
	TArray<FString> Strings;
	Strings.Add_GetRef(TEXT("first")) += TEXT("!");
	Strings.Emplace_GetRef(TEXT("second"));
	Strings.AddDefaulted_GetRef() = TEXT("third");
	Strings.Insert_GetRef(TEXT("zeroth"), 0);
	const TArray<FString> Expected = { TEXT("zeroth"), TEXT("first!"), TEXT("second"), TEXT("third") };
	EXPECT_EQ(Strings, Expected);
}
