#pragma once

#include "CoreTypes.h"

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/** C string helpers. Comparisons ignoring case fold ASCII letters only. */
struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);

	/** First occurrence of Find in String, or null. */
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strchr(const TCHAR* String, TCHAR Char);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR Char);

	/** Copies at most MaxLen - 1 characters and always terminates Dest. */
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen);

	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);

	/** Optional sign, then digits with at most one decimal point. An empty string is not numeric. */
	static bool IsNumeric(const TCHAR* String);

	/** "True", "Yes" and "On" are true, "False", "No" and "Off" false (any case); otherwise a non-zero integer is true. */
	static bool ToBool(const TCHAR* String);
};
