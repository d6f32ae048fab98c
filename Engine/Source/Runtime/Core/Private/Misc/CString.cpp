/*
 * Thin layer over the C string functions for null-terminated char text, with hand-written loops
 * where the C library has no portable counterpart. The case-insensitive functions all end in
 * Strnicmp: Stricmp passes it the largest count, Stristr tries it at successive positions, and
 * ToBool reaches it through Stricmp. Nothing here allocates or keeps state, and callers must pass
 * valid terminated strings.
 */
#include "Misc/CString.h"

#include "Misc/Char.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>

int32 FCString::Strlen(const TCHAR* String)
{
	return static_cast<int32>(std::strlen(String));
}

int32 FCString::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return std::strcmp(String1, String2);
}

int32 FCString::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	// The count converts to the largest SIZE_T, so the terminator ends the comparison.
	return Strnicmp(String1, String2, static_cast<SIZE_T>(-1));
}

int32 FCString::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return std::strncmp(String1, String2, Count);
}

int32 FCString::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		// The cast to unsigned char keeps bytes above 127 positive, so they order after ASCII as
		// they do in strcmp.
		const int32 Char1 = static_cast<unsigned char>(FChar::ToLower(String1[Index]));
		const int32 Char2 = static_cast<unsigned char>(FChar::ToLower(String2[Index]));
		// Testing Char1 alone for the terminator is enough, because a differing Char2 has already
		// ended the loop. "abc" against "ABD" returns 'c' - 'd', which is -1.
		if (Char1 != Char2 || Char1 == 0)
		{
			return Char1 - Char2;
		}
	}
	return 0;
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	return std::strstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	const SIZE_T FindLength = std::strlen(Find);
	for (const TCHAR* Candidate = String;; ++Candidate)
	{
		// Tested before the terminator check so that an empty Find, with length 0, matches at once
		// and returns String itself, even when String is empty.
		if (Strnicmp(Candidate, Find, FindLength) == 0)
		{
			return Candidate;
		}
		if (*Candidate == '\0')
		{
			return nullptr;
		}
	}
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR Char)
{
	return std::strchr(String, Char);
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR Char)
{
	return std::strrchr(String, Char);
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen)
{
	// With no room even for a terminator, Dest is left untouched.
	if (MaxLen <= 0)
	{
		return Dest;
	}
	int32 Index = 0;
	// MaxLen counts the terminator: copying "abcdef" with MaxLen 4 writes "abc" and a null. Unlike
	// std::strncpy, the result is terminated and the rest of Dest is not padded.
	for (; Index < MaxLen - 1 && Src[Index] != '\0'; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	Dest[Index] = '\0';
	return Dest;
}

int32 FCString::Atoi(const TCHAR* String)
{
	// Leading white space is skipped and parsing stops at the first non-digit, so "12px" gives 12
	// and "px" gives 0.
	return static_cast<int32>(std::strtol(String, nullptr, 10));
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return std::strtoll(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	return static_cast<float>(std::atof(String));
}

double FCString::Atod(const TCHAR* String)
{
	return std::atof(String);
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	// End, when not null, receives the first character that was not parsed; it equals Start when
	// no number was found.
	return static_cast<int32>(std::strtol(Start, End, Base));
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoll(Start, End, Base);
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoull(Start, End, Base);
}

bool FCString::IsNumeric(const TCHAR* String)
{
	if (*String == '\0')
	{
		return false;
	}
	if (*String == '-' || *String == '+')
	{
		++String;
	}
	bool bHasDot = false;
	for (; *String != '\0'; ++String)
	{
		// One dot is allowed at any position and exponents are not, so "-1.5" and ".5" pass while
		// "1.2.3" and "1e5" fail.
		if (*String == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (!FChar::IsDigit(*String))
		{
			return false;
		}
	}
	return true;
}

bool FCString::ToBool(const TCHAR* String)
{
	for (const TCHAR* Word : { "True", "Yes", "On" })
	{
		if (Stricmp(String, Word) == 0)
		{
			return true;
		}
	}
	for (const TCHAR* Word : { "False", "No", "Off" })
	{
		if (Stricmp(String, Word) == 0)
		{
			return false;
		}
	}
	// Other text counts as a number: "2" and "-1" are true, "0" and "maybe" are false.
	return Atoi(String) != 0;
}
