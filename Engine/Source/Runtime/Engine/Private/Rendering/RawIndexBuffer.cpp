/*
 * Stores a list of indices in either a 16-bit or a 32-bit array, with b32Bit telling which one is
 * in use, and copies it back out as 32-bit values.
 */
#include "RawIndexBuffer.h"

void FRawStaticIndexBuffer::SetIndices(const TArray<uint32>& InIndices, EIndexBufferStride::Type DesiredStride)
{
	uint32 MaxIndex = 0;
	for (uint32 Index : InIndices)
	{
		MaxIndex = FMath::Max(MaxIndex, Index);
	}
	const bool bFitsIn16Bit = MaxIndex <= 0xFFFFu;
	checkf(DesiredStride != EIndexBufferStride::Force16Bit || bFitsIn16Bit, TEXT("Index %u does not fit in 16 bits"), MaxIndex);

	// Unless 32 bits are forced, the largest index decides: 65535 still fits in 16 bits, while
	// 65536 moves the whole list to 32.
	b32Bit = DesiredStride == EIndexBufferStride::Force32Bit || !bFitsIn16Bit;
	Indices16.Empty();
	Indices32.Empty();
	if (b32Bit)
	{
		Indices32 = InIndices;
	}
	else
	{
		Indices16.Reserve(InIndices.Num());
		for (uint32 Index : InIndices)
		{
			Indices16.Add(static_cast<uint16>(Index));
		}
	}
}

void FRawStaticIndexBuffer::GetCopy(TArray<uint32>& OutIndices) const
{
	const FIndexArrayView View = GetArrayView();
	OutIndices.Reset();
	OutIndices.Reserve(View.Num());
	for (int32 Index = 0; Index < View.Num(); ++Index)
	{
		OutIndices.Add(View[Index]);
	}
}

void FRawStaticIndexBuffer::Discard()
{
	Indices16.Empty();
	Indices32.Empty();
}
