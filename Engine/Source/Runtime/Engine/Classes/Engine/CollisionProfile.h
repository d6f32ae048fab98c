#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

#include "CollisionProfile.generated.h"

/** A collision profile: the collision-enabled state, object type and responses a component takes with it. */
USTRUCT()
struct ENGINE_API FCollisionResponseTemplate
{
	GENERATED_BODY()

	FCollisionResponseTemplate();

	/** The profile's name, as components name it. */
	UPROPERTY()
	FName Name;

	/** Whether components with the profile take part in queries, simulation, both or neither. */
	UPROPERTY()
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled;

	/** The object type of components with the profile. */
	UPROPERTY()
	TEnumAsByte<ECollisionChannel> ObjectType;

	/** The name of the object type's channel. */
	UPROPERTY()
	FName ObjectTypeName;

	/** The response to each channel: every channel's default response, then the profile's own. */
	UPROPERTY()
	FCollisionResponseContainer ResponseToChannels;

	/** What the profile is for. */
	UPROPERTY()
	FString HelpMessage;

	/** Whether a project may edit the profile (engine profiles are fixed). */
	UPROPERTY()
	bool bCanModify;
};

/** A channel a project defines: its name, the response every profile has to it unless it says, and its kind. */
USTRUCT()
struct ENGINE_API FCustomChannelSetup
{
	GENERATED_BODY()

	FCustomChannelSetup();

	/** The channel (ECC_GameTraceChannel1 ... 18). */
	UPROPERTY()
	TEnumAsByte<ECollisionChannel> Channel;

	/** The response of every profile that does not name the channel. */
	UPROPERTY()
	TEnumAsByte<ECollisionResponse> DefaultResponse;

	/** A trace channel (queries run on it) rather than an object type. */
	UPROPERTY()
	bool bTraceType;

	/** An object type of static objects. */
	UPROPERTY()
	bool bStaticObject;

	/** The channel's name in profiles and settings. */
	UPROPERTY()
	FName Name;
};

/**
 * The collision profiles and channels of the engine and the project. They are data: the engine's settings and
 * the project's own (Config/DefaultEngine.ini, section [/Script/Engine.CollisionProfile]: +DefaultChannelResponses,
 * +Profiles and +EditProfiles entries) are read when the profiles are first used.
 */
UCLASS(config = Engine)
class ENGINE_API UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	UCollisionProfile();

	/** The profiles of the engine and the project. */
	static UCollisionProfile* Get();

	/**
	 * Rebuilds the channels and profiles from the engine's settings followed by ConfigText, settings text in the
	 * form of the project's file (the project's own settings when Get() is built).
	 */
	void LoadProfileConfig(const FString& ConfigText);

	/** Copies the profile of that name; false (and nothing copied) for an unknown name. */
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const;

	/** The profile of that name, or null. */
	const FCollisionResponseTemplate* GetProfileByName(FName ProfileName) const;

	/** The number of profiles. */
	int32 GetNumOfProfiles() const
	{
		return Profiles.Num();
	}

	/** A profile by index (engine profiles first, in the settings' order), or null. */
	const FCollisionResponseTemplate* GetProfileByIndex(int32 Index) const;

	/** The name of a channel (engine names, or the project's); None for a channel nobody named. */
	FName ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const;

	/** The channel of that name; false for an unknown name. */
	bool FindChannelByName(FName ChannelName, ECollisionChannel& OutChannel) const;

	/** The response of every profile to each channel before the profile's own responses. */
	const FCollisionResponseContainer& GetDefaultResponseContainer() const
	{
		return DefaultResponseContainer;
	}

	/** The channels the project defines. */
	const TArray<FCustomChannelSetup>& GetCustomChannels() const
	{
		return DefaultChannelResponses;
	}

	/** The name settings made by hand carry. */
	static const FName CustomCollisionProfileName;

	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Vehicle_ProfileName;

private:
	/** Every profile: the engine's, then the project's. */
	TArray<FCollisionResponseTemplate> Profiles;

	/** The channels the project defines. */
	TArray<FCustomChannelSetup> DefaultChannelResponses;

	/** The name of each channel; None where nobody named it. */
	FName ChannelNames[32];

	/** The response of every profile to each channel before the profile's own. */
	FCollisionResponseContainer DefaultResponseContainer;
};
