/*
 * Converts basic types to text and back by overload: numbers are formatted through FString::Printf
 * and parsed by FCString. LexFromString returns nothing, so a caller can't learn from it whether
 * the text was valid.
 */
#include "Containers/UnrealString.h"

#include "Misc/CString.h"

#include <cinttypes>

FString LexToString(bool Value)
{
	return Value ? FString(TEXT("true")) : FString(TEXT("false"));
}

FString LexToString(int32 Value)
{
	return FString::Printf(TEXT("%d"), Value);
}

FString LexToString(uint32 Value)
{
	return FString::Printf(TEXT("%u"), Value);
}

FString LexToString(int64 Value)
{
	// PRId64 supplies the length modifier that fits a 64-bit integer on the platform, where it may
	// be long or long long.
	return FString::Printf(TEXT("%" PRId64), Value);
}

FString LexToString(uint64 Value)
{
	return FString::Printf(TEXT("%" PRIu64), Value);
}

FString LexToString(float Value)
{
	// %f keeps six decimals, so 0.0000001 comes out as "0.000000".
	return FString::Printf(TEXT("%f"), static_cast<double>(Value));
}

FString LexToString(double Value)
{
	return FString::Printf(TEXT("%f"), Value);
}

FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}

FString LexToString(const FString& Value)
{
	return Value;
}

void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::ToBool(Buffer);
}

void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}

void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}

void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}

void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}

void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}
