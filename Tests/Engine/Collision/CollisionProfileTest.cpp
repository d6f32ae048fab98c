/*
 * Checks that a named collision profile reaches everything that depends on it. One table of
 * profiles feeds a single test body, which applies each profile to a box and reads back its object
 * type, enabled state and responses. The other tests cover responses changed by hand, traces and
 * physics after a profile change, and the reading of settings text. They find boxes by tracing or
 * dropping props on them, while the settings test fills a UCollisionProfile object of its own and
 * reads that back directly.
 */
#include "CollisionTestLevel.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"

namespace
{
	/** The engine's eight channels in order, for response strings: 'B' block, 'O' overlap, 'I' ignore. */
	const ECollisionChannel EngineChannels[] = { ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_Visibility, ECC_Camera, ECC_PhysicsBody,
		ECC_Vehicle, ECC_Destructible };

	// Writes one letter per channel, so a failed comparison shows the whole row at once. A
	// response that is neither block nor overlap reads as 'I'. A box with the Pawn profile gives
	// BBBIBBBB: it ignores Visibility, the fourth channel, and blocks the rest.
	FString DescribeResponses(const UPrimitiveComponent& Component)
	{
		FString Text;
		for (ECollisionChannel Channel : EngineChannels)
		{
			const ECollisionResponse Response = Component.GetCollisionResponseToChannel(Channel);
			Text.AppendChar(Response == ECR_Block ? 'B' : Response == ECR_Overlap ? 'O' : 'I');
		}
		return Text;
	}

	// One row of the profile table. Name is both the profile to apply and the suffix of the
	// generated test's name, so it must be unique and made of letters, digits or underscores.
	struct FProfileCase
	{
		const TCHAR* Name;
		ECollisionChannel ObjectType;
		ECollisionEnabled::Type CollisionEnabled;
		/** Responses to WorldStatic, WorldDynamic, Pawn, Visibility, Camera, PhysicsBody, Vehicle, Destructible. */
		const TCHAR* Responses;
	};

	// GoogleTest prints the parameter with this operator when a test fails. It has to stay in the
	// namespace of FProfileCase to be found by argument-dependent lookup.
	std::ostream& operator<<(std::ostream& Stream, const FProfileCase& Case)
	{
		return Stream << Case.Name;
	}

	class FCollisionProfileTest : public FCollisionTestLevel, public ::testing::WithParamInterface<FProfileCase>
	{
	};

	class FCollisionProfileSettingsTest : public FCollisionTestLevel
	{
	};
}

TEST_P(FCollisionProfileTest, SettingAProfileSetsTheObjectTypeTheEnabledStateAndEveryResponse)
{
	const FProfileCase& Case = GetParam();
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(10.f), TEXT("NoCollision"));
	// Start every channel from overlap, so that a channel the profile fails to write shows up.
	// BlockAll, for instance, would leave an 'O' in its row of eight 'B's. The NoCollision case
	// needs this too, since the box was spawned with that very profile.
	Box->SetCollisionResponseToAllChannels(ECR_Overlap);
	Box->SetCollisionProfileName(Case.Name);
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(Case.Name));
	EXPECT_EQ(Box->GetCollisionObjectType(), Case.ObjectType);
	EXPECT_EQ(Box->GetCollisionEnabled(), Case.CollisionEnabled);
	EXPECT_EQ(DescribeResponses(*Box), FString(Case.Responses));
	// This channel is not among the eight letters. It was set to overlap above, so block here
	// means the profile wrote it as well.
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_GameTraceChannel5), ECR_Block) << "channels nobody named block";
}

// Each string is read in the order of EngineChannels. GrabbedTool's BBIBIOBB ignores Pawn and
// Camera, overlaps PhysicsBody and blocks the other five. The lambda names each test after its
// profile.
INSTANTIATE_TEST_SUITE_P(CollisionProfiles, FCollisionProfileTest,
	::testing::Values(FProfileCase{ TEXT("NoCollision"), ECC_WorldStatic, ECollisionEnabled::NoCollision, TEXT("BBBIIBBB") },
		FProfileCase{ TEXT("BlockAll"), ECC_WorldStatic, ECollisionEnabled::QueryAndPhysics, TEXT("BBBBBBBB") },
		FProfileCase{ TEXT("OverlapAll"), ECC_WorldStatic, ECollisionEnabled::QueryOnly, TEXT("OOOOOOOO") },
		FProfileCase{ TEXT("BlockAllDynamic"), ECC_WorldDynamic, ECollisionEnabled::QueryAndPhysics, TEXT("BBBBBBBB") },
		FProfileCase{ TEXT("OverlapAllDynamic"), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, TEXT("OOOOOOOO") },
		FProfileCase{ TEXT("IgnoreOnlyPawn"), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, TEXT("BBIBBBIB") },
		FProfileCase{ TEXT("OverlapOnlyPawn"), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, TEXT("BBOBIBOB") },
		FProfileCase{ TEXT("Pawn"), ECC_Pawn, ECollisionEnabled::QueryAndPhysics, TEXT("BBBIBBBB") },
		FProfileCase{ TEXT("Spectator"), ECC_Pawn, ECollisionEnabled::QueryOnly, TEXT("BIIIIIII") },
		FProfileCase{ TEXT("CharacterMesh"), ECC_Pawn, ECollisionEnabled::QueryOnly, TEXT("BBIIBBIB") },
		FProfileCase{ TEXT("PhysicsActor"), ECC_PhysicsBody, ECollisionEnabled::QueryAndPhysics, TEXT("BBBBBBBB") },
		FProfileCase{ TEXT("Destructible"), ECC_Destructible, ECollisionEnabled::QueryAndPhysics, TEXT("BBBBBBBB") },
		FProfileCase{ TEXT("InvisibleWall"), ECC_WorldStatic, ECollisionEnabled::QueryAndPhysics, TEXT("BBBIBBBB") },
		FProfileCase{ TEXT("InvisibleWallDynamic"), ECC_WorldDynamic, ECollisionEnabled::QueryAndPhysics, TEXT("BBBIBBBB") },
		FProfileCase{ TEXT("Trigger"), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, TEXT("OOOIOOOO") },
		FProfileCase{ TEXT("Ragdoll"), ECC_PhysicsBody, ECollisionEnabled::QueryAndPhysics, TEXT("BBIIBBBB") },
		FProfileCase{ TEXT("Vehicle"), ECC_Vehicle, ECollisionEnabled::QueryAndPhysics, TEXT("BBBBBBBB") },
		FProfileCase{ TEXT("UI"), ECC_WorldDynamic, ECollisionEnabled::QueryOnly, TEXT("OOOBOOOO") },
		FProfileCase{ TEXT("GrabbedTool"), ECC_PhysicsBody, ECollisionEnabled::QueryAndPhysics, TEXT("BBIBIOBB") }),
	[](const ::testing::TestParamInfo<FProfileCase>& Info) { return std::string(*FString(Info.param.Name)); });

TEST_F(FCollisionProfileSettingsTest, SettingsMadeByHandLeaveTheProfileAndUnknownProfilesChangeNothing)
{
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(10.f), TEXT("BlockAllDynamic"));
	Box->SetCollisionProfileName(TEXT("NoSuchProfile"));
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldDynamic);

	// One channel changed by hand is enough to replace the profile's name with the custom one.
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
	EXPECT_EQ(Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);

	const FCollisionResponseContainer Copied = Box->GetCollisionResponseToChannels();
	UBoxComponent* Other = SpawnBox(FVector(100.f, 0.f, 0.f), FVector(10.f), TEXT("OverlapAll"));
	// Other starts with overlap everywhere and Copied mostly blocks, so comparing the whole
	// containers shows that the copy took effect.
	Other->SetCollisionResponseToChannels(Copied);
	EXPECT_EQ(Other->GetCollisionResponseToChannels(), Copied);
	EXPECT_EQ(Other->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
}

// The line runs through the middle of the box, which never moves, so only the profile and the
// trace channel decide each result. No time passes between a change and the next trace.
TEST_F(FCollisionProfileSettingsTest, ProfilesTakeEffectInQueriesAtOnce)
{
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(50.f), TEXT("Pawn"));
	const FVector Start(-200.f, 0.f, 0.f);
	const FVector End(200.f, 0.f, 0.f);
	EXPECT_FALSE(Level->LineTraceTestByChannel(Start, End, ECC_Visibility)) << "pawns ignore visibility";
	Box->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	EXPECT_TRUE(Level->LineTraceTestByChannel(Start, End, ECC_Visibility));
	Box->SetCollisionProfileName(TEXT("GrabbedTool"));
	EXPECT_FALSE(Level->LineTraceTestByChannel(Start, End, ECC_Pawn)) << "a held tool lets pawns through";
	EXPECT_TRUE(Level->LineTraceTestByChannel(Start, End, ECC_WorldDynamic));
}

// The floor's top is at z = 0 and the tool's at 50 + 5 = 55. The prop's half height is 10, so its
// centre comes to rest at 10 on the floor or at 65 on the tool.
TEST_F(FCollisionProfileSettingsTest, AGrabbedToolNeitherPushesNorCarriesOtherPhysicsBodies)
{
	// A prop dropped on a held tool falls through it; dropped on the same tool put down, it lands on it.
	SpawnBox(FVector(0.f, 0.f, -20.f), FVector(500.f, 500.f, 20.f), TEXT("BlockAll"));
	UBoxComponent* Tool = SpawnBox(FVector(0.f, 0.f, 50.f), FVector(40.f, 40.f, 5.f), TEXT("GrabbedTool"));
	UBoxComponent* Prop = SpawnBox(FVector(0.f, 0.f, 100.f), FVector(10.f), TEXT("PhysicsActor"));
	Prop->SetSimulatePhysics(true);
	Level.RunFor(2.f);
	EXPECT_NEAR(Prop->GetComponentLocation().Z, 10.f, 1.f) << "on the floor";

	// GrabbedTool only overlaps PhysicsBody, the prop's object type, whereas BlockAllDynamic
	// blocks it. The tool does not simulate, so it stays at its height in both drops.
	Tool->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	// ResetPhysics drops the velocity left from the first fall, so the second drop starts from
	// rest.
	Prop->SetWorldLocation(FVector(0.f, 0.f, 100.f), false, nullptr, ETeleportType::ResetPhysics);
	Level.RunFor(2.f);
	EXPECT_NEAR(Prop->GetComponentLocation().Z, 65.f, 1.f) << "on the tool";
}

TEST_F(FCollisionProfileSettingsTest, ProjectChannelsAndProfilesAreReadFromTheSettings)
{
	// A separate object takes the test's settings, which keeps them out of the instance that
	// UCollisionProfile::Get() returns.
	UCollisionProfile* Profiles = NewObject<UCollisionProfile>(Level.GetWorld());
	// The text holds what the reader must cope with: a comment line, a channel referred to by its
	// project name, parentheses and commas inside a quoted string, an edit to a built-in profile,
	// and a second section whose profile must not be taken.
	Profiles->LoadProfileConfig(TEXT("[/Script/Engine.CollisionProfile]\n"
									 "+DefaultChannelResponses=(Channel=ECC_GameTraceChannel2,DefaultResponse=ECR_Ignore,bTraceType=True,Name=\"Stroke\")\n"
									 "; a comment\n"
									 "+Profiles=(Name=\"Brush\",CollisionEnabled=QueryOnly,ObjectTypeName=\"Stroke\",CustomResponses=((Channel=\"Stroke\",Response=ECR_Overlap),(Channel=\"Pawn\",Response=ECR_Ignore)),HelpMessage=\"A (test) brush, with commas\")\n"
									 "+EditProfiles=(Name=\"BlockAll\",CustomResponses=((Channel=\"Stroke\",Response=ECR_Block)))\n"
									 "[/Script/Engine.Other]\n"
									 "+Profiles=(Name=\"Elsewhere\")\n"));

	// Starts as a different channel from the expected one, so the check below shows that the
	// lookup wrote it.
	ECollisionChannel Stroke = ECC_WorldStatic;
	ASSERT_TRUE(Profiles->FindChannelByName(TEXT("Stroke"), Stroke));
	EXPECT_EQ(Stroke, ECC_GameTraceChannel2);
	EXPECT_EQ(Profiles->ReturnChannelNameFromContainerIndex(ECC_GameTraceChannel2), FName(TEXT("Stroke")));
	EXPECT_EQ(Profiles->ReturnChannelNameFromContainerIndex(ECC_Camera), FName(TEXT("Camera")));

	FCollisionResponseTemplate Brush;
	ASSERT_TRUE(Profiles->GetProfileTemplate(TEXT("Brush"), Brush));
	// The object type was given as "Stroke", so it has to resolve to the channel declared under
	// that name.
	EXPECT_EQ(Brush.ObjectType, ECC_GameTraceChannel2);
	EXPECT_EQ(Brush.CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Brush.ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Overlap);
	EXPECT_EQ(Brush.ResponseToChannels.GetResponse(ECC_Pawn), ECR_Ignore);
	EXPECT_EQ(Brush.HelpMessage, FString(TEXT("A (test) brush, with commas")));

	const FCollisionResponseTemplate* Dynamic = Profiles->GetProfileByName(TEXT("BlockAllDynamic"));
	const FCollisionResponseTemplate* All = Profiles->GetProfileByName(TEXT("BlockAll"));
	ASSERT_NE(Dynamic, nullptr);
	ASSERT_NE(All, nullptr);
	// BlockAllDynamic says nothing about the new channel and takes its default, ignore. BlockAll
	// has an entry under EditProfiles, which wins over that default.
	EXPECT_EQ(Dynamic->ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Ignore) << "the channel's default";
	EXPECT_EQ(All->ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Block) << "edited by the project";
	EXPECT_EQ(Profiles->GetProfileByName(TEXT("Elsewhere")), nullptr);
	EXPECT_EQ(Profiles->GetProfileByName(TEXT("GrabbedTool")), nullptr) << "the project's own profiles came from the project file";
	EXPECT_NE(UCollisionProfile::Get()->GetProfileByName(TEXT("GrabbedTool")), nullptr);
}
