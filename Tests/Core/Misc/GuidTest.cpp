/*
 * Checks that identifiers survive a round trip through their four text forms, that malformed text
 * is refused, and that generated identifiers are valid and distinct.
 */
#include "Containers/Set.h"
#include "Misc/Guid.h"

#include <gtest/gtest.h>

TEST(Guid, FormatsAndParsesEveryTextForm)
{
	const FGuid Guid(0x01234567u, 0x89ABCDEFu, 0x0F1E2D3Cu, 0x4B5A6978u);
	const struct
	{
		EGuidFormats Format;
		const TCHAR* Expected;
	} Cases[] = {
		{ EGuidFormats::Digits, TEXT("0123456789ABCDEF0F1E2D3C4B5A6978") },
		{ EGuidFormats::DigitsWithHyphens, TEXT("01234567-89AB-CDEF-0F1E-2D3C4B5A6978") },
		{ EGuidFormats::DigitsWithHyphensInBraces, TEXT("{01234567-89AB-CDEF-0F1E-2D3C4B5A6978}") },
		{ EGuidFormats::DigitsWithHyphensInParentheses, TEXT("(01234567-89AB-CDEF-0F1E-2D3C4B5A6978)") },
	};
	for (const auto& Case : Cases)
	{
		const FString Text = Guid.ToString(Case.Format);
		EXPECT_STREQ(*Text, Case.Expected);
		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Text, Parsed)) << *Text;
		EXPECT_EQ(Parsed, Guid) << *Text;
		EXPECT_TRUE(FGuid::Parse(Text.ToLower(), Parsed)) << *Text;
		EXPECT_EQ(Parsed, Guid) << *Text;
	}
	// With no argument the format is plain digits, the first table row.
	EXPECT_STREQ(*Guid.ToString(), Cases[0].Expected);
}

TEST(Guid, RejectsMalformedText)
{
	// Parsed starts with known parts so that the last check can show a failed parse leaves it
	// untouched.
	FGuid Parsed(1, 2, 3, 4);
	// In order: empty, one digit short at 31, a non-hex G, a plus in place of the last hyphen, and
	// a brace closed by a parenthesis.
	for (const TCHAR* Text : { TEXT(""), TEXT("0123456789ABCDEF0F1E2D3C4B5A697"), TEXT("0123456789ABCDEF0F1E2D3C4B5A697G"),
			 TEXT("01234567-89AB-CDEF-0F1E+2D3C4B5A6978"), TEXT("{01234567-89AB-CDEF-0F1E-2D3C4B5A6978)") })
	{
		EXPECT_FALSE(FGuid::Parse(Text, Parsed)) << Text;
	}
	EXPECT_EQ(Parsed, FGuid(1, 2, 3, 4));
}

TEST(Guid, NewGuidsAreValidAndDistinct)
{
	EXPECT_FALSE(FGuid().IsValid());
	TSet<FGuid> Seen;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		const FGuid Guid = FGuid::NewGuid();
		EXPECT_TRUE(Guid.IsValid());
		Seen.Add(Guid);
	}
	EXPECT_EQ(Seen.Num(), 100);
	FGuid Copy = *Seen.begin();
	EXPECT_TRUE(Seen.Contains(Copy));
	Copy.Invalidate();
	EXPECT_FALSE(Copy.IsValid());
}
