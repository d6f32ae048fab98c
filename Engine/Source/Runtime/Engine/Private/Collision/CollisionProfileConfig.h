#pragma once

#include "CoreMinimal.h"

/**
 * A value of settings text: a word or quoted text, or a parenthesised list whose items may be named
 * ("(Name="X",Channels=((Channel="Pawn",Response=ECR_Ignore)))").
 */
struct FCollisionConfigValue
{
	/** The word or the text between the quotes; empty for a list. */
	FString Text;

	/** Whether the value is a parenthesised list. */
	bool bIsList = false;

	/** The item names of a list, one per item (empty for unnamed items). */
	TArray<FString> Keys;

	/** The items of a list. */
	TArray<FCollisionConfigValue> Items;

	/** The item named Key (case-insensitive), or null. */
	const FCollisionConfigValue* Find(const TCHAR* Key) const;

	/** The text of the item named Key, or Default. */
	FString GetText(const TCHAR* Key, const FString& Default = FString()) const;

	/** The item named Key read as True or False, or Default. */
	bool GetBool(const TCHAR* Key, bool bDefault) const;
};

/** One "+Key=Value" line of a section. */
struct FCollisionConfigEntry
{
	FString Key;
	FCollisionConfigValue Value;
};

/** The "+Key=Value" lines of one section of settings text, in order; lines starting with ';' are comments. */
void ParseConfigSection(const FString& ConfigText, const TCHAR* SectionName, TArray<FCollisionConfigEntry>& OutEntries);
