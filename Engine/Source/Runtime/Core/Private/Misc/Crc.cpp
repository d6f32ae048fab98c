/*
 * Computes a table-driven 32-bit CRC over raw memory or over a string. Both public functions feed
 * bytes through Step, which looks them up in a table built at compile time.
 */
#include "Misc/Crc.h"

#include <array>

namespace
{
	constexpr std::array<uint32, 256> MakeTable()
	{
		std::array<uint32, 256> Table{};
		for (uint32 Index = 0; Index < 256; ++Index)
		{
			uint32 Value = Index;
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				// One round per bit, lowest bit first. Index 128 shifts down to 1 in seven rounds
				// and the eighth yields the constant itself.
				Value = (Value & 1u) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
			}
			Table[Index] = Value;
		}
		return Table;
	}

	constexpr std::array<uint32, 256> CrcTable = MakeTable();

	uint32 Step(uint32 CRC, uint8 Byte)
	{
		return (CRC >> 8) ^ CrcTable[(CRC ^ Byte) & 0xFFu];
	}
}

uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 CRC)
{
	const uint8* Bytes = static_cast<const uint8*>(Data);
	// Inverted here and again on return, so the result for one block can be passed as CRC for the
	// next, giving the same value as one call over both.
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = Step(CRC, Bytes[Index]);
	}
	return ~CRC;
}

uint32 FCrc::StrCrc32(const TCHAR* Data, uint32 CRC)
{
	CRC = ~CRC;
	for (; *Data != '\0'; ++Data)
	{
		// Each character is hashed as four bytes, low byte first: 'A' goes in as 41 00 00 00. The
		// result therefore differs from MemCrc32 over the same char text.
		CRC = Step(CRC, static_cast<uint8>(*Data));
		CRC = Step(CRC, 0);
		CRC = Step(CRC, 0);
		CRC = Step(CRC, 0);
	}
	return ~CRC;
}
