#pragma once

#include "CoreTypes.h"

/**
 * CRC-32 with the reflected polynomial 0xEDB88320, pre- and post-inverted (the zlib checksum).
 * StrCrc32 feeds every character as four little-endian bytes (the byte, then three zeros), so that
 * zlib.crc32 over those bytes gives the same value.
 */
struct CORE_API FCrc
{
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);
	static uint32 StrCrc32(const TCHAR* Data, uint32 CRC = 0);
};
