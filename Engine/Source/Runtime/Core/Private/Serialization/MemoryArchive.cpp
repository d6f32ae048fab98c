/*
 * Archives that write to and read from a byte array, each moving Offset forward by the bytes
 * transferred.
 */
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

#include "Misc/AssertionMacros.h"

#include <cstring>

FMemoryWriter::FMemoryWriter(TArray<uint8>& InBytes, bool bAppend)
	: Bytes(InBytes)
{
	bIsSaving = true;
	// Without bAppend writing starts at 0 over existing bytes, and the array is not cleared.
	Offset = bAppend ? Bytes.Num() : 0;
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
	if (Num <= 0)
	{
		return;
	}
	checkf(Offset >= 0 && Offset + Num <= 0x7fffffff, TEXT("FMemoryWriter: write of %lld bytes at %lld overflows the array"),
		static_cast<long long>(Num), static_cast<long long>(Offset));
	const int64 End = Offset + Num;
	// Only the part past the end is added: 4 bytes at offset 8 of a 10-byte array overwrite two
	// and add two.
	if (End > Bytes.Num())
	{
		Bytes.AddUninitialized(static_cast<int32>(End - Bytes.Num()));
	}
	std::memcpy(Bytes.GetData() + Offset, Data, static_cast<size_t>(Num));
	Offset = End;
}

int64 FMemoryWriter::TotalSize()
{
	return Bytes.Num();
}

FMemoryReader::FMemoryReader(const TArray<uint8>& InBytes)
	: Bytes(InBytes)
{
	bIsLoading = true;
}

void FMemoryReader::Serialize(void* Data, int64 Num)
{
	if (Num <= 0)
	{
		return;
	}
	if (IsError() || Offset < 0 || Offset + Num > Bytes.Num())
	{
		// A read that does not fit copies nothing, zeroes Data and leaves Offset alone. The error
		// makes later reads fail too.
		SetError();
		std::memset(Data, 0, static_cast<size_t>(Num));
		return;
	}
	std::memcpy(Data, Bytes.GetData() + Offset, static_cast<size_t>(Num));
	Offset += Num;
}

int64 FMemoryReader::TotalSize()
{
	return Bytes.Num();
}
