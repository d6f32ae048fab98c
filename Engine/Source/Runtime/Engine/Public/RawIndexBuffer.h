#pragma once

#include "CoreMinimal.h"
#include "RenderResource.h"

/** The index size a buffer is built with. */
namespace EIndexBufferStride
{
	enum Type
	{
		/** 16-bit indices; every index must fit. */
		Force16Bit = 1,
		/** 32-bit indices. */
		Force32Bit = 2,
		/** 16-bit indices when every index fits, else 32-bit. */
		AutoDetect = 3,
	};
}

/** A read-only view of 16- or 32-bit indices. */
class FIndexArrayView
{
public:
	FIndexArrayView() = default;

	FIndexArrayView(const void* InData, int32 InNumIndices, bool bInIs32Bit)
		: Data(InData)
		, NumIndices(InNumIndices)
		, b32Bit(bInIs32Bit)
	{
	}

	uint32 operator[](int32 Index) const
	{
		check(Index >= 0 && Index < NumIndices);
		return b32Bit ? static_cast<const uint32*>(Data)[Index] : static_cast<const uint16*>(Data)[Index];
	}

	int32 Num() const
	{
		return NumIndices;
	}

	bool Is32Bit() const
	{
		return b32Bit;
	}

private:
	const void* Data = nullptr;
	int32 NumIndices = 0;
	bool b32Bit = false;
};

/** The triangle indices of a static mesh LOD, stored with 16 or 32 bits per index. */
class ENGINE_API FRawStaticIndexBuffer : public FRenderResource
{
public:
	/** Stores the indices with the stride asked for (a 16-bit stride requires every index below 65536). */
	void SetIndices(const TArray<uint32>& InIndices, EIndexBufferStride::Type DesiredStride);

	/** Copies the indices out as 32-bit values. */
	void GetCopy(TArray<uint32>& OutIndices) const;

	/** The index at a position. */
	uint32 GetIndex(uint32 At) const
	{
		return GetArrayView()[static_cast<int32>(At)];
	}

	/** A view of the stored indices. */
	FIndexArrayView GetArrayView() const
	{
		return FIndexArrayView(b32Bit ? static_cast<const void*>(Indices32.GetData()) : static_cast<const void*>(Indices16.GetData()),
			GetNumIndices(), b32Bit);
	}

	int32 GetNumIndices() const
	{
		return b32Bit ? Indices32.Num() : Indices16.Num();
	}

	/** Bytes the indices take. */
	uint32 GetAllocatedSize() const
	{
		return static_cast<uint32>(GetNumIndices()) * (b32Bit ? sizeof(uint32) : sizeof(uint16));
	}

	bool Is32Bit() const
	{
		return b32Bit;
	}

	/** Frees the data. */
	void Discard();

	FString GetFriendlyName() const override
	{
		return TEXT("FRawStaticIndexBuffer");
	}

private:
	TArray<uint16> Indices16;
	TArray<uint32> Indices32;
	bool b32Bit = false;
};
