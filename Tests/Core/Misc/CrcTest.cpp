/*
 * Checks the CRC-32 helpers against the standard check value and ties the string version to the
 * raw-memory one.
 */
#include "Misc/Crc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(Crc, MemCrc32IsTheZlibChecksum)
{
	EXPECT_EQ(FCrc::MemCrc32("123456789", 9), 0xCBF43926u);
	EXPECT_EQ(FCrc::MemCrc32("", 0), 0u);
	// Passing the CRC of "12345" as the seed carries it on, so two pieces hash like all nine
	// digits at once.
	EXPECT_EQ(FCrc::MemCrc32("6789", 4, FCrc::MemCrc32("12345", 5)), 0xCBF43926u);
}

TEST(Crc, StrCrc32FeedsEachCharacterAsFourBytes)
{
	for (const TCHAR* Text : { TEXT("/Script/Quillmoor"), TEXT("a"), TEXT(""), TEXT("\xC3\xA9t\xC3\xA9") })
	{
		std::vector<uint8> Widened;
		for (const TCHAR* Char = Text; *Char != '\0'; ++Char)
		{
			Widened.insert(Widened.end(), { static_cast<uint8>(*Char), 0, 0, 0 });
		}
		EXPECT_EQ(FCrc::StrCrc32(Text), FCrc::MemCrc32(Widened.data(), static_cast<int32>(Widened.size()))) << Text;
	}
	EXPECT_NE(FCrc::StrCrc32(TEXT("ab")), FCrc::StrCrc32(TEXT("ba")));
}
