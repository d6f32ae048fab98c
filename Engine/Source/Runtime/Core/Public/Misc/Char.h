/*
 * Classifies and converts single characters without keeping state. The tests that go through
 * <cctype> follow the current C locale, while whitespace, line breaks and case conversion compare
 * the character directly.
 */
#pragma once

#include "CoreTypes.h"

#include <cctype>

/** Character classification and case conversion; ASCII rules, other bytes of UTF-8 text are left alone. */
struct FChar
{
	static bool IsDigit(TCHAR Char)
	{
		/* The cast matters where char is signed: byte 0xC3 would arrive as -61, and the <cctype>
		   functions are undefined for negative values other than EOF. */
		return std::isdigit(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsAlpha(TCHAR Char)
	{
		return std::isalpha(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsAlnum(TCHAR Char)
	{
		return std::isalnum(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsHexDigit(TCHAR Char)
	{
		return std::isxdigit(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsPunct(TCHAR Char)
	{
		return std::ispunct(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsWhitespace(TCHAR Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}

	static bool IsLinebreak(TCHAR Char)
	{
		return Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}

	static bool IsUpper(TCHAR Char)
	{
		return std::isupper(static_cast<unsigned char>(Char)) != 0;
	}

	static bool IsLower(TCHAR Char)
	{
		return std::islower(static_cast<unsigned char>(Char)) != 0;
	}

	static TCHAR ToUpper(TCHAR Char)
	{
		return (Char >= 'a' && Char <= 'z') ? static_cast<TCHAR>(Char - 'a' + 'A') : Char;
	}

	static TCHAR ToLower(TCHAR Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? static_cast<TCHAR>(Char - 'A' + 'a') : Char;
	}

	static int32 ConvertCharDigitToInt(TCHAR Char)
	{
		/* Meant for '0' to '9', as nothing is checked: '7' gives 7, but 'A' gives 17. */
		return static_cast<int32>(Char) - '0';
	}
};
