/*
 * Loads collision channels and profiles from configuration text and answers lookups by name or
 * index. Loading goes through the entries three times, for channels, profiles and then edits,
 * since each pass needs what the one before it set up. ChannelNames links the names used in the
 * settings to channel numbers, and DefaultResponseContainer is what each profile starts from.
 * Lookups read only the loaded state, which lives in the class default object that Get returns.
 */
#include "Engine/CollisionProfile.h"

#include "Collision/CollisionProfileConfig.h"
#include "Config/ConfigFiles.h"
#include "UObject/Class.h"

const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Vehicle_ProfileName(TEXT("Vehicle"));

namespace
{
	const TCHAR* const CollisionProfileSection = TEXT("/Script/Engine.CollisionProfile");

	// A name's position in the table below is its channel's value, so the order must follow
	// ECollisionChannel.
	constexpr int32 NumEngineChannels = 8;

	/** The names of the engine's channels, as the settings name them. */
	const TCHAR* const EngineChannelNames[NumEngineChannels] = {
		TEXT("WorldStatic"),
		TEXT("WorldDynamic"),
		TEXT("Pawn"),
		TEXT("Visibility"),
		TEXT("Camera"),
		TEXT("PhysicsBody"),
		TEXT("Vehicle"),
		TEXT("Destructible"),
	};

	/** A channel written as its enumerator ("ECC_GameTraceChannel3"); false for anything else. */
	bool ParseChannelEnumerator(const FString& Text, ECollisionChannel& OutChannel)
	{
		for (int32 Index = 0; Index < NumEngineChannels; ++Index)
		{
			if (Text.Equals(FString(TEXT("ECC_")) + EngineChannelNames[Index], ESearchCase::IgnoreCase))
			{
				OutChannel = static_cast<ECollisionChannel>(Index);
				return true;
			}
		}
		struct FNumberedChannels
		{
			const TCHAR* Prefix;
			ECollisionChannel First;
			int32 Count;
		};
		const FNumberedChannels Numbered[] = {
			{ TEXT("ECC_EngineTraceChannel"), ECC_EngineTraceChannel1, 6 },
			{ TEXT("ECC_GameTraceChannel"), ECC_GameTraceChannel1, 18 },
		};
		for (const FNumberedChannels& Channels : Numbered)
		{
			FString Number = Text;
			// Whatever follows the prefix must be a number from 1 to Count.
			// "ECC_GameTraceChannel3" leaves 3 and gives First + 2, while 0 or 19 is turned down.
			if (Number.RemoveFromStart(Channels.Prefix) && Number.IsNumeric())
			{
				int32 Value = 0;
				LexFromString(Value, *Number);
				if (Value >= 1 && Value <= Channels.Count)
				{
					OutChannel = static_cast<ECollisionChannel>(Channels.First + Value - 1);
					return true;
				}
			}
		}
		return false;
	}

	ECollisionResponse ParseResponse(const FString& Text, ECollisionResponse Default)
	{
		if (Text.Equals(TEXT("ECR_Ignore"), ESearchCase::IgnoreCase))
		{
			return ECR_Ignore;
		}
		if (Text.Equals(TEXT("ECR_Overlap"), ESearchCase::IgnoreCase))
		{
			return ECR_Overlap;
		}
		if (Text.Equals(TEXT("ECR_Block"), ESearchCase::IgnoreCase))
		{
			return ECR_Block;
		}
		return Default;
	}

	// Missing or unknown text means QueryAndPhysics, so a profile has collision unless the
	// settings say otherwise.
	ECollisionEnabled::Type ParseCollisionEnabled(const FString& Text)
	{
		if (Text.Equals(TEXT("NoCollision"), ESearchCase::IgnoreCase))
		{
			return ECollisionEnabled::NoCollision;
		}
		if (Text.Equals(TEXT("QueryOnly"), ESearchCase::IgnoreCase))
		{
			return ECollisionEnabled::QueryOnly;
		}
		if (Text.Equals(TEXT("PhysicsOnly"), ESearchCase::IgnoreCase))
		{
			return ECollisionEnabled::PhysicsOnly;
		}
		return ECollisionEnabled::QueryAndPhysics;
	}
}

FCollisionResponseTemplate::FCollisionResponseTemplate()
	: CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, ObjectType(ECC_WorldStatic)
	, bCanModify(true)
{
}

FCustomChannelSetup::FCustomChannelSetup()
	: Channel(ECC_GameTraceChannel1)
	, DefaultResponse(ECR_Block)
	, bTraceType(false)
	, bStaticObject(false)
{
}

UCollisionProfile::UCollisionProfile()
{
	LoadProfileConfig(EngineConfigFiles::GetDefaultEngineIni());
}

UCollisionProfile* UCollisionProfile::Get()
{
	// Everyone shares this one object, so loading another configuration into it changes what all
	// callers see.
	return GetMutableDefault<UCollisionProfile>();
}

void UCollisionProfile::LoadProfileConfig(const FString& ConfigText)
{
	// Everything is put back to its starting state first, so loading again does not mix with an
	// earlier load.
	Profiles.Reset();
	DefaultChannelResponses.Reset();
	DefaultResponseContainer = FCollisionResponseContainer(ECR_Block);
	for (int32 Index = 0; Index < 32; ++Index)
	{
		// Channels past the engine's own have no name until the settings give them one.
		ChannelNames[Index] = Index < NumEngineChannels ? FName(EngineChannelNames[Index]) : FName();
	}

	TArray<FCollisionConfigEntry> Entries;
	// The base settings go in before the given text, so later entries can replace profiles of the
	// same name.
	ParseConfigSection(EngineConfigFiles::GetBaseEngineIni(), CollisionProfileSection, Entries);
	ParseConfigSection(ConfigText, CollisionProfileSection, Entries);

	// Channels first: every profile starts from their default responses.
	for (const FCollisionConfigEntry& Entry : Entries)
	{
		ECollisionChannel Channel = ECC_WorldStatic;
		// Entries that name no known channel, or one below ECC_GameTraceChannel1, are skipped, so
		// the engine's first channels keep their names.
		if (!Entry.Key.Equals(TEXT("DefaultChannelResponses"), ESearchCase::IgnoreCase)
			|| !ParseChannelEnumerator(Entry.Value.GetText(TEXT("Channel")), Channel) || Channel < ECC_GameTraceChannel1)
		{
			continue;
		}
		FCustomChannelSetup& Setup = DefaultChannelResponses[DefaultChannelResponses.AddDefaulted()];
		Setup.Channel = Channel;
		Setup.DefaultResponse = ParseResponse(Entry.Value.GetText(TEXT("DefaultResponse")), ECR_Block);
		Setup.bTraceType = Entry.Value.GetBool(TEXT("bTraceType"), false);
		Setup.bStaticObject = Entry.Value.GetBool(TEXT("bStaticObject"), false);
		Setup.Name = FName(*Entry.Value.GetText(TEXT("Name")));
		// The name must be in place before profiles are read, because they refer to channels by
		// name.
		ChannelNames[Channel] = Setup.Name;
		DefaultResponseContainer.SetResponse(Channel, Setup.DefaultResponse);
	}

	auto ApplyCustomResponses = [this](const FCollisionConfigValue& Value, FCollisionResponseTemplate& Profile)
	{
		const FCollisionConfigValue* Responses = Value.Find(TEXT("CustomResponses"));
		if (Responses == nullptr)
		{
			return;
		}
		for (const FCollisionConfigValue& Response : Responses->Items)
		{
			ECollisionChannel Channel = ECC_WorldStatic;
			// A response to an unknown channel is skipped and the others still apply. A known
			// channel with an unreadable response is set to block.
			if (FindChannelByName(FName(*Response.GetText(TEXT("Channel"))), Channel))
			{
				Profile.ResponseToChannels.SetResponse(Channel, ParseResponse(Response.GetText(TEXT("Response")), ECR_Block));
			}
		}
	};

	for (const FCollisionConfigEntry& Entry : Entries)
	{
		if (!Entry.Key.Equals(TEXT("Profiles"), ESearchCase::IgnoreCase))
		{
			continue;
		}
		FCollisionResponseTemplate Profile;
		Profile.Name = FName(*Entry.Value.GetText(TEXT("Name")));
		Profile.CollisionEnabled = ParseCollisionEnabled(Entry.Value.GetText(TEXT("CollisionEnabled")));
		Profile.ObjectTypeName = FName(*Entry.Value.GetText(TEXT("ObjectTypeName"), TEXT("WorldStatic")));
		ECollisionChannel ObjectType = ECC_WorldStatic;
		// The result can be ignored: a failed lookup leaves ObjectType untouched, at
		// ECC_WorldStatic.
		FindChannelByName(Profile.ObjectTypeName, ObjectType);
		Profile.ObjectType = ObjectType;
		// Must come before the custom responses, which change only the channels they list and
		// leave the rest at these defaults.
		Profile.ResponseToChannels = DefaultResponseContainer;
		Profile.HelpMessage = Entry.Value.GetText(TEXT("HelpMessage"));
		Profile.bCanModify = Entry.Value.GetBool(TEXT("bCanModify"), true);
		ApplyCustomResponses(Entry.Value, Profile);

		const int32 Existing = Profiles.IndexOfByPredicate([&Profile](const FCollisionResponseTemplate& Other) { return Other.Name == Profile.Name; });
		if (Existing != INDEX_NONE)
		{
			// The later profile replaces the earlier one whole, at the same index; custom
			// responses of the earlier one are not carried over.
			Profiles[Existing] = Profile;
		}
		else if (!Profile.Name.IsNone())
		{
			Profiles.Add(Profile);
		}
	}

	// A project's edits of profiles (its own responses to its channels) come last.
	for (const FCollisionConfigEntry& Entry : Entries)
	{
		if (!Entry.Key.Equals(TEXT("EditProfiles"), ESearchCase::IgnoreCase))
		{
			continue;
		}
		const FName ProfileName(*Entry.Value.GetText(TEXT("Name")));
		for (FCollisionResponseTemplate& Profile : Profiles)
		{
			if (Profile.Name == ProfileName)
			{
				// Unlike a repeated profile, an edit changes only the responses it lists and keeps
				// the rest. An edit of an unknown name does nothing.
				ApplyCustomResponses(Entry.Value, Profile);
			}
		}
	}
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const
{
	const FCollisionResponseTemplate* Profile = GetProfileByName(ProfileName);
	if (Profile == nullptr)
	{
		return false;
	}
	// The caller gets a copy, which later loads do not affect; when no profile is found,
	// ProfileData is left as it was.
	ProfileData = *Profile;
	return true;
}

// The result points into Profiles, so it must not be kept across another LoadProfileConfig.
const FCollisionResponseTemplate* UCollisionProfile::GetProfileByName(FName ProfileName) const
{
	if (ProfileName.IsNone())
	{
		return nullptr;
	}
	return Profiles.FindByPredicate([ProfileName](const FCollisionResponseTemplate& Profile) { return Profile.Name == ProfileName; });
}

const FCollisionResponseTemplate* UCollisionProfile::GetProfileByIndex(int32 Index) const
{
	return Profiles.IsValidIndex(Index) ? &Profiles[Index] : nullptr;
}

FName UCollisionProfile::ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const
{
	return ContainerIndex >= 0 && ContainerIndex < 32 ? ChannelNames[ContainerIndex] : FName();
}

bool UCollisionProfile::FindChannelByName(FName ChannelName, ECollisionChannel& OutChannel) const
{
	// Unused channels are stored with no name, so without this check an empty name would match the
	// first of them.
	if (ChannelName.IsNone())
	{
		return false;
	}
	// The lowest channel wins if two share a name.
	for (int32 Index = 0; Index < 32; ++Index)
	{
		if (ChannelNames[Index] == ChannelName)
		{
			OutChannel = static_cast<ECollisionChannel>(Index);
			return true;
		}
	}
	return false;
}
