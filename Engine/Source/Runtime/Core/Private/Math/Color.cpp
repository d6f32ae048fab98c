/*
 * Defines the named 8-bit colours and converts FColor to and from text. ToHex writes the channels
 * in RGBA order and FromHex reads eight digits in that same order, so the two must change
 * together.
 */
#include "Math/Color.h"

#include "Containers/UnrealString.h"

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

namespace
{
	// Value of a hexadecimal digit; 0 for any other character.
	int32 HexDigit(TCHAR Char)
	{
		if (Char >= '0' && Char <= '9')
		{
			return Char - '0';
		}
		if (Char >= 'a' && Char <= 'f')
		{
			return 10 + Char - 'a';
		}
		if (Char >= 'A' && Char <= 'F')
		{
			return 10 + Char - 'A';
		}
		return 0;
	}

	// Reads two characters unchecked, so the caller must have verified the length. "F0" gives (15
	// << 4) + 0 = 240.
	uint8 HexByte(const TCHAR* Digits)
	{
		return (uint8)((HexDigit(Digits[0]) << 4) + HexDigit(Digits[1]));
	}
}

FString FColor::ToHex() const
{
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

// Accepts 3, 6 or 8 digits after an optional '#'. Any other length, an empty string included,
// gives the ForceInit colour, while a non-hex character just counts as 0.
FColor FColor::FromHex(const FString& HexString)
{
	const TCHAR* Digits = *HexString;
	int32 Length = HexString.Len();
	if (Length > 0 && Digits[0] == TEXT('#'))
	{
		++Digits;
		--Length;
	}

	if (Length == 3)
	{
		const int32 DigitR = HexDigit(Digits[0]);
		const int32 DigitG = HexDigit(Digits[1]);
		const int32 DigitB = HexDigit(Digits[2]);
		// Doubling a digit spreads 0-15 over the full 0-255: "F80" becomes 255, (8 << 4) + 8 =
		// 136, and 0.
		return FColor((uint8)((DigitR << 4) + DigitR), (uint8)((DigitG << 4) + DigitG), (uint8)((DigitB << 4) + DigitB), 255);
	}
	if (Length == 6)
	{
		return FColor(HexByte(Digits), HexByte(Digits + 2), HexByte(Digits + 4), 255);
	}
	if (Length == 8)
	{
		return FColor(HexByte(Digits), HexByte(Digits + 2), HexByte(Digits + 4), HexByte(Digits + 6));
	}
	return FColor(ForceInit);
}
