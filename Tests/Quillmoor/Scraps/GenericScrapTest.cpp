/*
 * Checks how a generic scrap is put together from its part tables at spawn, and how its animation
 * and auto-move behave afterwards. The helpers build tables whose entries have distinct meshes,
 * and ScrapClass turns them into class defaults, so a table must be final before its class is
 * built. Random choices are checked by replay: a test seeds FMath, makes the draws it expects,
 * sets the same seed again and spawns. The number and order of the scrap's draws are therefore
 * part of what is tested.
 */
#include "Actors/Scraps/GenericScrap.h"
#include "Actors/Scraps/GenericScrapPartAnimInstance.h"
#include "AkAudioDevice.h"
#include "AkComponent.h"
#include "Animation/AnimInstance.h"
#include "Components/ScrapMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshSocket.h"
#include "Materials/Material.h"
#include "ScrapTestLevel.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** Part tables of distinct meshes and materials, so that a test can tell which entry a part took. */
	struct FPartTables
	{
		TArray<FGenericScrapPart> Heads;
		TArray<FGenericScrapPart> Torsos;
		TArray<FGenericScrapPart> Legs;
		TArray<FGenericArmsSet> Arms;
	};

	// The sockets refer to their bone by name, so Root is added first. Their four locations
	// differ, so a part hung at the wrong socket ends up in the wrong place.
	USkeletalMesh* MakeTorsoMesh()
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
		Mesh->RefSkeleton.AddBone(TEXT("Root"), INDEX_NONE, FTransform::Identity);
		const struct
		{
			const TCHAR* Name;
			FVector Location;
		} Sockets[] = {
			{ TEXT("Head"), FVector(0.f, 0.f, 30.f) },
			{ TEXT("LeftArm"), FVector(0.f, -10.f, 20.f) },
			{ TEXT("RightArm"), FVector(0.f, 10.f, 20.f) },
			{ TEXT("Legs"), FVector(0.f, 0.f, -5.f) },
		};
		for (const auto& Entry : Sockets)
		{
			USkeletalMeshSocket* Socket = NewObject<USkeletalMeshSocket>(Mesh);
			Socket->SocketName = Entry.Name;
			Socket->BoneName = TEXT("Root");
			Socket->RelativeLocation = Entry.Location;
			Mesh->AddSocket(Socket);
		}
		return Mesh;
	}

	// Creates fresh objects on each call, so mesh and material pointers identify a table entry. A
	// MaterialCount of 0 leaves PossibleMaterials empty, and a part that is not a torso gets a
	// mesh without sockets.
	FGenericScrapPart MakePart(bool bTorso, int32 MaterialCount, UClass* AnimClass = UGenericScrapPartAnimInstance::StaticClass())
	{
		FGenericScrapPart Part;
		Part.Mesh = bTorso ? MakeTorsoMesh() : NewObject<USkeletalMesh>(GetTransientPackage());
		Part.AnimInstanceClass = AnimClass;
		for (int32 Index = 0; Index < MaterialCount; ++Index)
		{
			Part.PossibleMaterials.Add(NewObject<UMaterial>(GetTransientPackage()));
		}
		return Part;
	}

	// The counts come in the order heads, legs, torsos, arms, which is the order of the scrap's
	// draws and not that of the fields of FPartTables. MakeTables(3, 4, 5, 2, 3) gives 3 heads, 4
	// legs, 5 torsos and 2 arm sets, with 3 materials for each part.
	FPartTables MakeTables(int32 HeadCount, int32 LegCount, int32 TorsoCount, int32 ArmCount, int32 MaterialCount = 0)
	{
		FPartTables Tables;
		for (int32 Index = 0; Index < HeadCount; ++Index)
		{
			Tables.Heads.Add(MakePart(false, MaterialCount));
		}
		for (int32 Index = 0; Index < LegCount; ++Index)
		{
			Tables.Legs.Add(MakePart(false, MaterialCount));
		}
		for (int32 Index = 0; Index < TorsoCount; ++Index)
		{
			Tables.Torsos.Add(MakePart(true, MaterialCount));
		}
		for (int32 Index = 0; Index < ArmCount; ++Index)
		{
			Tables.Arms.Add(FGenericArmsSet{ MakePart(false, MaterialCount), MakePart(false, MaterialCount) });
		}
		return Tables;
	}

	// Gives INDEX_NONE when the component has no mesh or one from outside the table, so a
	// comparison with a real index then fails.
	int32 IndexOfMesh(const TArray<FGenericScrapPart>& Table, const USkeletalMeshComponent* Component)
	{
		return Table.IndexOfByPredicate([Component](const FGenericScrapPart& Part) { return Part.Mesh == Component->SkeletalMesh; });
	}

	class FGenericScrapTest : public FScrapTestLevel
	{
	protected:
		/** A generic scrap class with the tables and the given defaults. */
		UClass* ScrapClass(const FPartTables& Tables, TFunctionRef<void(FScriptClassBuilder&)> Configure = [](FScriptClassBuilder&) {})
		{
			// The counter is shared by all tests of the fixture, which keeps class names distinct
			// even when one test builds several classes.
			FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_GenericScrap_%d"), ++ClassCount), AGenericScrap::StaticClass());
			EXPECT_TRUE(Builder.SetDefault(TEXT("HeadParts"), Tables.Heads));
			EXPECT_TRUE(Builder.SetDefault(TEXT("TorsoParts"), Tables.Torsos));
			EXPECT_TRUE(Builder.SetDefault(TEXT("LegParts"), Tables.Legs));
			EXPECT_TRUE(Builder.SetDefault(TEXT("ArmParts"), Tables.Arms));
			// Runs after the tables are set and before Build, so a test can add defaults or
			// replace a table.
			Configure(Builder);
			return Builder.Build();
		}

		AGenericScrap* SpawnScrap(UClass* Class, const FVector& Location = FVector(500.f, 0.f, 0.f))
		{
			return Level.Spawn<AGenericScrap>(Class, FTransform(Location));
		}

		static UGenericScrapPartAnimInstance* Controller(const USkeletalMeshComponent* Part)
		{
			return Cast<UGenericScrapPartAnimInstance>(Part->GetAnimInstance());
		}

		inline static int32 ClassCount = 0;
	};
}

TEST_F(FGenericScrapTest, PartsHangAtTheSocketsOfTheTorso)
{
	const FPartTables Tables = MakeTables(1, 1, 1, 1);
	AGenericScrap* Scrap = SpawnScrap(ScrapClass(Tables));
	const struct
	{
		const USkeletalMeshComponent* Part;
		const TCHAR* Name;
		const TCHAR* Socket;
	} Rows[] = {
		{ Scrap->Torso, TEXT("TORSO"), nullptr },
		{ Scrap->Head, TEXT("HEAD"), TEXT("Head") },
		{ Scrap->LeftArm, TEXT("LEFT_ARM"), TEXT("LeftArm") },
		{ Scrap->RightArm, TEXT("RIGHT_ARM"), TEXT("RightArm") },
		{ Scrap->Legs, TEXT("LEGS"), TEXT("Legs") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_EQ(Row.Part->GetName(), Row.Name);
		if (Row.Socket)
		{
			EXPECT_EQ(Row.Part->GetAttachParent(), Scrap->Torso);
			EXPECT_EQ(Row.Part->GetAttachSocketName(), FName(Row.Socket));
			// Compares world positions, which also shows that the part has no offset of its own
			// from the socket.
			EXPECT_TRUE(Row.Part->GetComponentLocation().Equals(Scrap->Torso->GetSocketLocation(Row.Socket), 1e-3f));
		}
		else
		{
			EXPECT_EQ(Row.Part->GetAttachParent(), Scrap->Root);
		}
	}
}

// Replays the shuffle by hand for five seeds: head, legs, torso and arms entry, then a material
// for each part, then scale, then voice. A draw added or moved in the scrap gives the later steps
// other numbers.
TEST_F(FGenericScrapTest, AShuffleDrawsPartsMaterialsScaleAndVoiceInOrder)
{
	const FPartTables Tables = MakeTables(3, 4, 5, 2, 3);
	UClass* Class = ScrapClass(Tables, [](FScriptClassBuilder& Builder)
	{
		Builder.SetDefault(TEXT("VoiceSwitchNames"), TArray<FString>({ TEXT("Voice") }));
		Builder.SetDefault(TEXT("VoiceNames"), TArray<FString>({ TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D") }));
	});
	for (int32 Seed : { 1, 2, 3, 1234, 98765 })
	{
		SCOPED_TRACE(testing::Message() << "seed " << Seed);
		FMath::RandInit(Seed);
		const int32 HeadIndex = FMath::RandHelper(3);
		const int32 LegsIndex = FMath::RandHelper(4);
		const int32 TorsoIndex = FMath::RandHelper(5);
		const int32 ArmsIndex = FMath::RandHelper(2);
		// Both arms share one table draw but take a material each, hence five material draws after
		// four table draws.
		int32 Materials[5];
		for (int32& Material : Materials)
		{
			Material = FMath::RandHelper(3);
		}
		// One draw serves all three axes: a fraction of 0.5 gives 1.125. The result is compared
		// for equality below, so the scrap has to reach the same rounded float.
		const float Scale = 1.f + FMath::FRand() * 0.25f;
		const int32 Voice = FMath::RandHelper(4);

		FMath::RandInit(Seed);
		// Drops the calls recorded for earlier seeds.
		FAkAudioDevice::Get()->ClearRecordedCalls();
		AGenericScrap* Scrap = SpawnScrap(Class);
		EXPECT_EQ(IndexOfMesh(Tables.Heads, Scrap->Head), HeadIndex);
		EXPECT_EQ(IndexOfMesh(Tables.Legs, Scrap->Legs), LegsIndex);
		EXPECT_EQ(IndexOfMesh(Tables.Torsos, Scrap->Torso), TorsoIndex);
		EXPECT_EQ(Scrap->LeftArm->SkeletalMesh, Tables.Arms[ArmsIndex].LeftArm.Mesh);
		EXPECT_EQ(Scrap->RightArm->SkeletalMesh, Tables.Arms[ArmsIndex].RightArm.Mesh);
		// Parts, Components and Materials all follow the order of the material draws, so one index
		// serves all three: index 1 is the legs in each.
		const FGenericScrapPart* Parts[] = { &Tables.Heads[HeadIndex], &Tables.Legs[LegsIndex], &Tables.Torsos[TorsoIndex],
			&Tables.Arms[ArmsIndex].LeftArm, &Tables.Arms[ArmsIndex].RightArm };
		const USkeletalMeshComponent* Components[] = { Scrap->Head, Scrap->Legs, Scrap->Torso, Scrap->LeftArm, Scrap->RightArm };
		for (int32 Index = 0; Index < 5; ++Index)
		{
			EXPECT_EQ(Components[Index]->GetMaterial(0), Parts[Index]->PossibleMaterials[Materials[Index]]);
		}
		EXPECT_EQ(Scrap->GetActorScale3D(), FVector(Scale));
		const TArray<FAkRecordedCall> Calls = FAkAudioDevice::Get()->GetRecordedCalls(Scrap->ScrappyVoice);
		ASSERT_EQ(Calls.Num(), 1);
		// The voice names are consecutive letters, so a drawn index of 2 must give the state C.
		EXPECT_EQ(Calls[0].State, FString::Chr(TEXT('A') + Voice));
		Scrap->Destroy();
	}
}

// A forced index counts when it is valid in all four tables; otherwise the scrap makes its normal
// random draws. In the first case index 2 fits the tables of 3 but not the 2 arm sets, so the
// parts are random. In the third case index 1 fits even the smallest table, the 2 torsos.
TEST_F(FGenericScrapTest, AForcedSetNeedsItsEntryInEveryTable)
{
	struct FCase
	{
		int32 Heads, Legs, Torsos, Arms;
		int32 ForceIndex;
		bool bForced;
	};
	const FCase Cases[] = {
		{ 3, 3, 3, 2, 2, false },
		{ 2, 2, 2, 2, 1, true },
		{ 4, 3, 2, 5, 1, true },
		{ 2, 2, 2, 2, -1, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "tables " << Case.Heads << "/" << Case.Legs << "/" << Case.Torsos << "/"
										<< Case.Arms << ", forced index " << Case.ForceIndex);
		const FPartTables Tables = MakeTables(Case.Heads, Case.Legs, Case.Torsos, Case.Arms);
		UClass* Class = ScrapClass(Tables, [&Case](FScriptClassBuilder& Builder)
		{
			Builder.SetDefault(TEXT("bForceSet"), true);
			Builder.SetDefault(TEXT("ForceIndex"), Case.ForceIndex);
		});
		// A random draw can happen to equal the forced index, so several seeds are tried.
		for (int32 Seed : { 3, 17, 4242 })
		{
			FMath::RandInit(Seed);
			// Braces evaluate their elements from left to right, so the draws happen in the order
			// heads, legs, torsos, arms. Function arguments would give no such guarantee.
			const int32 Random[] = { FMath::RandHelper(Case.Heads), FMath::RandHelper(Case.Legs), FMath::RandHelper(Case.Torsos),
				FMath::RandHelper(Case.Arms) };
			FMath::RandInit(Seed);
			AGenericScrap* Scrap = SpawnScrap(Class);
			auto Expected = [&](int32 Slot) { return Case.bForced ? Case.ForceIndex : Random[Slot]; };
			EXPECT_EQ(IndexOfMesh(Tables.Heads, Scrap->Head), Expected(0));
			EXPECT_EQ(IndexOfMesh(Tables.Legs, Scrap->Legs), Expected(1));
			EXPECT_EQ(IndexOfMesh(Tables.Torsos, Scrap->Torso), Expected(2));
			EXPECT_EQ(Scrap->LeftArm->SkeletalMesh, Tables.Arms[Expected(3)].LeftArm.Mesh);
			Scrap->Destroy();
		}
	}
}

// With no arm sets to choose from, the head must stay without a mesh although its table has
// entries, and the scale must stay at 1.
TEST_F(FGenericScrapTest, AnEmptyTableLeavesEverythingAndDrawsNothing)
{
	FPartTables Tables = MakeTables(2, 2, 2, 0);
	FMath::RandInit(11);
	const int32 FirstDraw = FMath::Rand();
	FMath::RandInit(11);
	AGenericScrap* Scrap = SpawnScrap(ScrapClass(Tables));
	EXPECT_EQ(Scrap->Head->SkeletalMesh, nullptr);
	EXPECT_EQ(Scrap->GetActorScale3D(), FVector(1.f));
	// The draws of the filled tables are made; nothing after them.
	FMath::RandInit(11);
	FMath::Rand();
	FMath::Rand();
	FMath::Rand();
	const int32 AfterTableDraws = FMath::Rand();
	FMath::RandInit(11);
	SpawnScrap(ScrapClass(Tables));
	// Had the spawn made no draw, this would be FirstDraw; after three draws it is the fourth
	// number of the sequence. The inequality below shows that the two can be told apart.
	EXPECT_EQ(FMath::Rand(), AfterTableDraws);
	EXPECT_NE(FirstDraw, AfterTableDraws);
}

TEST_F(FGenericScrapTest, ScalesAreUniformAndBetweenTheLimitsEitherWayRound)
{
	const FPartTables Tables = MakeTables(1, 1, 1, 1);
	for (const FVector2D Limits : { FVector2D(1.f, 1.25f), FVector2D(1.25f, 1.f), FVector2D(0.5f, 0.5f) })
	{
		SCOPED_TRACE(testing::Message() << "min " << Limits.X << ", max " << Limits.Y);
		UClass* Class = ScrapClass(Tables, [Limits](FScriptClassBuilder& Builder)
		{
			Builder.SetDefault(TEXT("MinScale"), Limits.X);
			Builder.SetDefault(TEXT("MaxScale"), Limits.Y);
		});
		for (int32 Seed = 1; Seed <= 20; ++Seed)
		{
			FMath::RandInit(Seed);
			AGenericScrap* Scrap = SpawnScrap(Class);
			const FVector Scale = Scrap->GetActorScale3D();
			EXPECT_EQ(Scale.X, Scale.Y);
			EXPECT_EQ(Scale.Y, Scale.Z);
			// Min and Max put reversed limits in order: the pair 1.25 and 1 still bounds the scale
			// by 1 from below and by 1.25 from above.
			EXPECT_GE(Scale.X, FMath::Min(Limits.X, Limits.Y));
			EXPECT_LE(Scale.X, FMath::Max(Limits.X, Limits.Y));
			Scrap->Destroy();
		}
	}
}

TEST_F(FGenericScrapTest, AnimationStatesReachEveryPartWithAPartInstance)
{
	FPartTables Tables = MakeTables(1, 1, 1, 1);
	// Has to come before ScrapClass, which puts the tables into the class defaults. The legs then
	// spawn without an anim instance.
	Tables.Legs[0].AnimInstanceClass = nullptr;
	AGenericScrap* Scrap = SpawnScrap(ScrapClass(Tables));
	const USkeletalMeshComponent* Animated[] = { Scrap->Head, Scrap->Torso, Scrap->LeftArm, Scrap->RightArm };
	for (const USkeletalMeshComponent* Part : Animated)
	{
		ASSERT_NE(Controller(Part), nullptr) << Part->GetName();
		EXPECT_EQ(Controller(Part)->GetAnimationState(), EGenericScrapAnimation::IDLE) << Part->GetName();
	}
	EXPECT_EQ(Controller(Scrap->Legs), nullptr);

	// The legs have no instance here, so the call must also cope with a part that lacks one.
	Scrap->SetAnimationState(EGenericScrapAnimation::JOY);
	for (const USkeletalMeshComponent* Part : Animated)
	{
		EXPECT_EQ(Controller(Part)->GetAnimationState(), EGenericScrapAnimation::JOY) << Part->GetName();
	}
}

TEST_F(FGenericScrapTest, AnAutoMovingScrapWandersInItsBoxWithoutFollowing)
{
	const FPartTables Tables = MakeTables(1, 1, 1, 1);
	UClass* Class = ScrapClass(Tables, [](FScriptClassBuilder& Builder) { Builder.SetDefault(TEXT("bAutoMove"), true); });
	const FVector Start(800.f, 300.f, 50.f);
	AGenericScrap* Scrap = SpawnScrap(Class, Start);
	// Auto-move runs the movement component without making the scrap active, so it wanders but
	// does not follow the player.
	EXPECT_FALSE(Scrap->IsActive());
	EXPECT_TRUE(Scrap->Movement->IsActive());
	EXPECT_EQ(Scrap->Movement->HeightOffset, 20.f);
	for (int32 Frame = 0; Frame < 100; ++Frame)
	{
		Level.Tick();
		// Start is the low corner of the box, not its centre: each axis may run from 0 to 25 above
		// it, which for X means 800 to 825.
		const FVector Offset = Scrap->GetActorLocation() - Start;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			ASSERT_GE(Offset[Axis], -1e-3f);
			ASSERT_LE(Offset[Axis], 25.f + 1e-3f);
		}
	}
}
