/*
 * Checks that values saved by the memory writer come back from the memory reader, and that damaged
 * input raises the error flag and yields zeroed or empty results. Both archives work on a byte
 * array held by the test. One operator<< serves saving and loading, so the order of fields inside
 * it is also the layout of the bytes.
 */
#include "CoreMinimal.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

#include <gtest/gtest.h>

namespace
{
	/** A record that serialises itself both ways with one function, as engine types do. */
	struct FRecord
	{
		int32 Count = 0;
		float Scale = 0.f;
		bool bFlag = false;
		FVector Where = FVector::ZeroVector;
		TArray<FVector> Points;
		TArray<int32> Indices;

		friend FArchive& operator<<(FArchive& Ar, FRecord& Record)
		{
			return Ar << Record.Count << Record.Scale << Record.bFlag << Record.Where << Record.Points << Record.Indices;
		}
	};
}

TEST(MemoryArchive, WhatIsWrittenReadsBackInOrder)
{
	FRecord Original;
	Original.Count = -7;
	Original.Scale = 0.125f;
	Original.bFlag = true;
	Original.Where = FVector(1.f, -2.f, 3.5f);
	Original.Points = { FVector(1.f, 2.f, 3.f), FVector(-4.f, 5.f, -6.f) };
	Original.Indices = { 3, 2, 1 };

	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	EXPECT_TRUE(Writer.IsSaving());
	EXPECT_FALSE(Writer.IsLoading());
	Writer << Original;
	EXPECT_FALSE(Writer.IsError());
	// The first four fields take 4 + 4 + 4 + 12 = 24 bytes. Each array puts a 4-byte count before
	// its elements, giving 28 and 16, so the total is 68.
	EXPECT_EQ(Bytes.Num(), 4 + 4 + 4 + 12 + (4 + 2 * 12) + (4 + 3 * 4));
	EXPECT_EQ(Writer.Tell(), Bytes.Num());

	FRecord Copy;
	FMemoryReader Reader(Bytes);
	EXPECT_TRUE(Reader.IsLoading());
	Reader << Copy;
	EXPECT_FALSE(Reader.IsError());
	EXPECT_TRUE(Reader.AtEnd());
	EXPECT_EQ(Copy.Count, -7);
	EXPECT_EQ(Copy.Scale, 0.125f);
	EXPECT_TRUE(Copy.bFlag);
	EXPECT_EQ(Copy.Where, Original.Where);
	EXPECT_EQ(Copy.Points, Original.Points);
	EXPECT_EQ(Copy.Indices, Original.Indices);
}

TEST(MemoryArchive, AWriterOverwritesAtItsPositionOrAppends)
{
	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes);
		int32 First = 1;
		int32 Second = 2;
		Writer << First << Second;
	}
	{
		// A new writer starts at position 0 even on a filled array, so 9 replaces the bytes of 1
		// and the length stays 8.
		FMemoryWriter Writer(Bytes);
		int32 Replaced = 9;
		Writer << Replaced;
		EXPECT_EQ(Bytes.Num(), 8);
	}
	{
		// Passing true starts the writer at the end, so 3 lands after the existing eight bytes.
		FMemoryWriter Writer(Bytes, true);
		int32 Third = 3;
		Writer << Third;
	}
	FMemoryReader Reader(Bytes);
	int32 Values[3] = {};
	Reader << Values[0] << Values[1] << Values[2];
	EXPECT_FALSE(Reader.IsError());
	EXPECT_EQ(Values[0], 9);
	EXPECT_EQ(Values[1], 2);
	EXPECT_EQ(Values[2], 3);
}

TEST(MemoryArchive, ReadingPastTheEndIsAnErrorAndReadsZero)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int16 Short = 5;
	Writer << Short;

	FMemoryReader Reader(Bytes);
	int32 Value = 77;
	Reader << Value;
	EXPECT_TRUE(Reader.IsError());
	// Two bytes cannot fill an int32. The value is zeroed instead of half read, and the position
	// does not move.
	EXPECT_EQ(Value, 0);
	EXPECT_EQ(Reader.Tell(), 0);
	// Once in error, nothing more is read.
	int16 Next = 3;
	Reader << Next;
	EXPECT_EQ(Next, 0);
}

TEST(MemoryArchive, MalformedCountsLoadEmptyArrays)
{
	// Count is what the array header claims and Elements is how many vectors really follow: { 3, 2
	// } claims 36 bytes but only 24 are there.
	struct FCountCase
	{
		int32 Count;
		int32 Elements;
	};
	// A negative count, a count larger than the bytes left, and a count one short of its elements' bytes.
	const FCountCase Cases[] = { { -1, 0 }, { 1000000, 1 }, { 3, 2 } };
	for (const FCountCase& Case : Cases)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		int32 Count = Case.Count;
		Writer << Count;
		for (int32 Index = 0; Index < Case.Elements; ++Index)
		{
			FVector Element(1.f, 2.f, 3.f);
			Writer << Element;
		}
		// Starting with an element shows that a bad count also clears the old contents.
		TArray<FVector> Loaded = { FVector(9.f, 9.f, 9.f) };
		FMemoryReader Reader(Bytes);
		Reader << Loaded;
		EXPECT_TRUE(Reader.IsError()) << Case.Count;
		EXPECT_TRUE(Loaded.IsEmpty()) << Case.Count;
	}
}

TEST(MemoryArchive, ABoolIsFourBytesOfZeroOrOne)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	bool bTrue = true;
	Writer << bTrue;
	ASSERT_EQ(Bytes.Num(), 4);
	EXPECT_EQ(Bytes, TArray<uint8>({ 1, 0, 0, 0 }));

	// Loading accepts only 0 or 1, so a 2 is an error and reads as false. bRead starts true to
	// make that visible.
	Bytes[0] = 2;
	FMemoryReader Reader(Bytes);
	bool bRead = true;
	Reader << bRead;
	EXPECT_TRUE(Reader.IsError());
	EXPECT_FALSE(bRead);
}
