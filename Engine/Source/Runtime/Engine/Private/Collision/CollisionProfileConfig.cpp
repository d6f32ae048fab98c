/*
 * Turns one section of ini-style text into key and value trees. ParseConfigSection picks out the
 * "+Key=Value" lines of the wanted section and gives the text after the first '=' to a reader. The
 * reader descends recursively into parentheses while a single position moves forward through the
 * line. A list keeps its names and items in parallel arrays, which the lookups walk by index.
 * Malformed text raises no error: what was read up to that point is kept.
 */
#include "Collision/CollisionProfileConfig.h"

#include "Misc/Char.h"

namespace
{
	/** Reads values of settings text from one line, from Position on. */
	class FConfigValueReader
	{
	public:
		explicit FConfigValueReader(const FString& InLine)
			: Line(InLine)
		{
		}

		FCollisionConfigValue ReadValue()
		{
			FCollisionConfigValue Value;
			SkipSpaces();
			if (Peek() == '(')
			{
				++Position;
				ReadListItems(Value);
			}
			else if (Peek() == '"')
			{
				++Position;
				Value.Text = ReadQuoted();
			}
			else
			{
				Value.Text = ReadWord();
			}
			return Value;
		}

	private:
		TCHAR Peek() const
		{
			return Position < Line.Len() ? Line[Position] : '\0';
		}

		void SkipSpaces()
		{
			while (Peek() == ' ' || Peek() == '\t')
			{
				++Position;
			}
		}

		/** The items up to the closing parenthesis, which is consumed. */
		void ReadListItems(FCollisionConfigValue& List)
		{
			List.bIsList = true;
			SkipSpaces();
			if (Peek() == ')')
			{
				++Position;
				return;
			}
			while (Position < Line.Len())
			{
				// The name must be read first, because ReadItemKey moves Position past the '=' to
				// where the value starts. Adding to both arrays in each pass keeps them the same
				// length, which Find relies on.
				List.Keys.Add(ReadItemKey());
				List.Items.Add(ReadValue());
				SkipSpaces();
				const TCHAR Separator = Peek();
				if (Separator != '\0')
				{
					++Position;
				}
				// Only a comma continues the list. "(1,)" gives two items, the second empty,
				// because the loop runs once more at the ')'; "(1," ends after one item, because
				// no text is left.
				if (Separator != ',')
				{
					return;
				}
			}
		}

		/** The name of a "Key=" item, consumed with its '='; empty (nothing consumed) for an unnamed item. */
		FString ReadItemKey()
		{
			SkipSpaces();
			int32 End = Position;
			while (End < Line.Len() && (FChar::IsAlnum(Line[End]) || Line[End] == '_'))
			{
				++End;
			}
			int32 Equals = End;
			while (Equals < Line.Len() && (Line[Equals] == ' ' || Line[Equals] == '\t'))
			{
				++Equals;
			}
			if (End == Position || Equals >= Line.Len() || Line[Equals] != '=')
			{
				return FString();
			}
			const FString Key = Line.Mid(Position, End - Position);
			Position = Equals + 1;
			return Key;
		}

		FString ReadQuoted()
		{
			FString Text;
			while (Position < Line.Len() && Line[Position] != '"')
			{
				Text.AppendChar(Line[Position++]);
			}
			if (Position < Line.Len())
			{
				++Position;
			}
			return Text;
		}

		FString ReadWord()
		{
			FString Text;
			// A word ends at ',' or ')' even outside a list, so "+Key=a, b" yields "a" and the
			// rest is ignored.
			while (Position < Line.Len() && Line[Position] != ',' && Line[Position] != ')')
			{
				Text.AppendChar(Line[Position++]);
			}
			return Text.TrimStartAndEnd();
		}

		// Held by reference, so the text must outlive the reader; ParseConfigSection keeps it in
		// the local ValueText.
		const FString& Line;
		int32 Position = 0;
	};
}

const FCollisionConfigValue* FCollisionConfigValue::Find(const TCHAR* Key) const
{
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (Keys[Index].Equals(Key, ESearchCase::IgnoreCase))
		{
			return &Items[Index];
		}
	}
	return nullptr;
}

FString FCollisionConfigValue::GetText(const TCHAR* Key, const FString& Default) const
{
	const FCollisionConfigValue* Item = Find(Key);
	// An item that is itself a list has no text of its own and gives Default, as a missing item
	// does.
	return Item != nullptr && !Item->bIsList ? Item->Text : Default;
}

bool FCollisionConfigValue::GetBool(const TCHAR* Key, bool bDefault) const
{
	const FCollisionConfigValue* Item = Find(Key);
	return Item != nullptr && !Item->bIsList ? Item->Text.ToBool() : bDefault;
}

void ParseConfigSection(const FString& ConfigText, const TCHAR* SectionName, TArray<FCollisionConfigEntry>& OutEntries)
{
	TArray<FString> Lines;
	ConfigText.ParseIntoArray(Lines, TEXT("\n"), true);
	const FString SectionHeader = FString(TEXT("[")) + SectionName + TEXT("]");
	bool bInSection = false;
	for (const FString& RawLine : Lines)
	{
		const FString Line = RawLine.TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';')
		{
			continue;
		}
		if (Line[0] == '[')
		{
			bInSection = Line.Equals(SectionHeader, ESearchCase::IgnoreCase);
			continue;
		}
		int32 Equals = INDEX_NONE;
		if (!bInSection || Line[0] != '+' || !Line.FindChar('=', Equals))
		{
			continue;
		}
		// Entries are appended, so whatever the caller's array already holds stays in front of
		// them.
		FCollisionConfigEntry& Entry = OutEntries[OutEntries.AddDefaulted()];
		// For "+Profiles=(...)" the '=' is at index 9, so Mid(1, 8) takes "Profiles" without the
		// plus sign.
		Entry.Key = Line.Mid(1, Equals - 1).TrimStartAndEnd();
		const FString ValueText = Line.Mid(Equals + 1);
		FConfigValueReader Reader(ValueText);
		Entry.Value = Reader.ReadValue();
	}
}
