/*
 * Checks how a plant turns, scales and settles as it is constructed, and how the game state lists
 * it during play. Tests build a plant class from a set of limits, spawn it, and read the result at
 * once, since construction has finished by then. A second generator with the same seed predicts
 * the random values: yaw, pitch, then one scale factor or three. Drawing once more from both
 * generators proves how many values a plant took, so the order of the reference draws must match
 * the plant's.
 */
#include "Actors/Paper/VegetationActor.h"
#include "CRuntimeRand.h"
#include "Components/BoxComponent.h"
#include "ContentKit/LevelBlocks.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/GameModeBase.h"
#include "PaperGameState.h"
#include "PaperTestMeshes.h"
#include "ReflectedDeclaration.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** What a level designer sets on a plant class. */
	struct FPlantSettings
	{
		// This is the one setting that differs from the class's own default, which is false;
		// without it neither the limits nor the trace for the ground would take effect.
		bool bRandomTransformation = true;
		bool bUniformScaling = false;
		ECollisionChannel Channel = ECC_WorldStatic;
		float MinimumPitch = -10.f;
		float MaximumPitch = 10.f;
		float MinimumYaw = 0.f;
		float MaximumYaw = 360.f;
		FVector MinimumScale = FVector(1.f);
		FVector MaximumScale = FVector(1.f);
	};

	/** The settings with fixed rotation and scale, for plants whose placement alone matters. */
	FPlantSettings Upright()
	{
		// Randomising stays on, because a plant that is not randomised is not lifted out of the
		// floor either. The rotation is fixed by giving each pair of limits the same value, and
		// the scale limits are already equal.
		FPlantSettings Settings;
		Settings.MinimumPitch = Settings.MaximumPitch = 0.f;
		Settings.MinimumYaw = Settings.MaximumYaw = 0.f;
		return Settings;
	}

	// Builds a script class under a name made unique by the counter, which all bases share.
	// Configure runs before the function returns, so a lambda may capture its caller's locals by
	// reference.
	UClass* MakeClass(const TCHAR* Base, UClass* Parent, TFunctionRef<void(FScriptClassBuilder&)> Configure)
	{
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("%s_%d"), Base, Made++), Parent);
		Configure(Builder);
		return Builder.Build();
	}

	/** A game mode whose game state is the paper game state. */
	UClass* PaperGameStateMode()
	{
		// Built on first use and then shared by the tests, as nothing in it varies.
		static UClass* Class = MakeClass(TEXT("BP_GardenMode"), AGameModeBase::StaticClass(),
			[](FScriptClassBuilder& Builder) { Builder.SetDefault(TEXT("GameStateClass"), APaperGameState::StaticClass()); });
		return Class;
	}

	/** The plants listed in the game state, by name. */
	TArray<FString> Listed(const APaperGameState* GameState)
	{
		TArray<FString> Names;
		for (const AVegetationActor* Plant : GameState->GetVegetation())
		{
			Names.Add(Plant->GetName());
		}
		// Sorting makes the comparison independent of the order in which the game state holds its
		// plants, so the expected names must be in sorted order too.
		Names.Sort();
		return Names;
	}

	/** Whether a rotation turns the axes as the rotator does. */
	void ExpectRotation(const FQuat& Actual, const FRotator& Expected)
	{
		// Axes are compared instead of quaternions, because q and -q are the same rotation yet
		// differ in every component. Forward and up are enough, as they determine the third axis.
		const FQuat ExpectedQuat = Expected.Quaternion();
		EXPECT_TRUE(Actual.GetForwardVector().Equals(ExpectedQuat.GetForwardVector(), 1e-4f))
			<< *Actual.GetForwardVector().ToString() << " vs " << *ExpectedQuat.GetForwardVector().ToString();
		EXPECT_TRUE(Actual.GetUpVector().Equals(ExpectedQuat.GetUpVector(), 1e-4f))
			<< *Actual.GetUpVector().ToString() << " vs " << *ExpectedQuat.GetUpVector().ToString();
	}

	/** A garden on a floor whose top is at height 0, in a game with the paper game state; plants are 20 cm boxes. */
	class FVegetationTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The mode has to be known before play begins, since the game state that lists the
			// plants is made from it.
			Level->GameModeClass = PaperGameStateMode();
			Level.BeginPlay();
			LevelBlocks::SpawnFloor(Level);
			PlantMesh = PaperTestMeshes::MakeBox(GetTransientPackage(), FVector(10.f));
		}

		/** A plant class with the settings, as a level designer makes it. */
		UClass* PlantClass(const FPlantSettings& Settings) const
		{
			return MakeClass(TEXT("BP_Plant"), AVegetationActor::StaticClass(), [this, &Settings](FScriptClassBuilder& Builder)
			{
				Builder.SetSubobjectDefault(TEXT("STATIC_MESH"), TEXT("StaticMesh"), PlantMesh);
				Builder.SetDefault(TEXT("bRandomTransformation"), Settings.bRandomTransformation);
				Builder.SetDefault(TEXT("bUniformScaling"), Settings.bUniformScaling);
				// The value is wrapped to match the property, which is stored as a TEnumAsByte and
				// not as the plain enum.
				Builder.SetDefault(TEXT("RelocationTraceChannel"), TEnumAsByte<ECollisionChannel>(Settings.Channel));
				Builder.SetDefault(TEXT("MinimumPitch"), Settings.MinimumPitch);
				Builder.SetDefault(TEXT("MaximumPitch"), Settings.MaximumPitch);
				Builder.SetDefault(TEXT("MinimumYaw"), Settings.MinimumYaw);
				Builder.SetDefault(TEXT("MaximumYaw"), Settings.MaximumYaw);
				Builder.SetDefault(TEXT("MinimumScale"), Settings.MinimumScale);
				Builder.SetDefault(TEXT("MaximumScale"), Settings.MaximumScale);
			});
		}

		AVegetationActor* Plant(UClass* Class, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator,
			const FVector& Scale = FVector(1.f))
		{
			// Spawning runs the construction, so any turning, scaling and lifting is done when
			// this returns. A test must therefore seed the generator before it calls Plant.
			AVegetationActor* Placed = Level.Spawn<AVegetationActor>(Class, FTransform(Rotation, Location, Scale));
			check(Placed != nullptr);
			return Placed;
		}

		FTestWorld Level{ false };
		UStaticMesh* PlantMesh = nullptr;
	};
}

TEST(VegetationDeclaration, PropertiesKeepTheirOrderAndAccess)
{
	using namespace ReflectedDeclaration;
	ExpectDeclaredProperties(AVegetationActor::StaticClass(), {
		{ TEXT("bRandomTransformation"), EAccess::Edit },
		{ TEXT("bUniformScaling"), EAccess::Edit },
		{ TEXT("RelocationTraceChannel"), EAccess::Edit },
		{ TEXT("MinimumPitch"), EAccess::Edit },
		{ TEXT("MaximumPitch"), EAccess::Edit },
		{ TEXT("MinimumYaw"), EAccess::Edit },
		{ TEXT("MaximumYaw"), EAccess::Edit },
		{ TEXT("MinimumScale"), EAccess::Edit },
		{ TEXT("MaximumScale"), EAccess::Edit },
	});
	EXPECT_EQ(AVegetationActor::StaticClass()->GetSuperClass(), AStaticPaperActor::StaticClass());
}

TEST(VegetationDeclaration, DefaultsRandomiseNothingAndLimitYawPitchAndScale)
{
	using ReflectedDeclaration::Read;
	// The values are read from the class default object, so no plant is spawned and no
	// construction can change them.
	const AVegetationActor* Defaults = GetDefault<AVegetationActor>();
	EXPECT_FALSE(Read<bool>(Defaults, TEXT("bRandomTransformation")));
	EXPECT_FALSE(Read<bool>(Defaults, TEXT("bUniformScaling")));
	EXPECT_EQ(Read<TEnumAsByte<ECollisionChannel>>(Defaults, TEXT("RelocationTraceChannel")), ECC_WorldStatic);
	EXPECT_EQ(Read<float>(Defaults, TEXT("MinimumPitch")), -10.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("MaximumPitch")), 10.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("MinimumYaw")), 0.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("MaximumYaw")), 360.f);
	EXPECT_EQ(Read<FVector>(Defaults, TEXT("MinimumScale")), FVector(1.f));
	EXPECT_EQ(Read<FVector>(Defaults, TEXT("MaximumScale")), FVector(1.f));
}

TEST_F(FVegetationTest, APlantThatIsNotRandomisedStaysAsPlacedAndDrawsNothing)
{
	FPlantSettings Settings;
	Settings.bRandomTransformation = false;
	UClass* Class = PlantClass(Settings);
	// Both generators start from the same seed. If construction drew even one number, the engine's
	// generator would be a step ahead and the comparison at the end would fail.
	FMath::RandInit(31);
	FCRuntimeRand Reference(31);

	// Sunk 20 cm into the floor, turned and scaled: construction leaves all of it.
	AVegetationActor* Placed = Plant(Class, FVector(100.f, 0.f, -20.f), FRotator(0.f, 45.f, 0.f), FVector(2.f));

	EXPECT_EQ(Placed->GetActorLocation(), FVector(100.f, 0.f, -20.f));
	ExpectRotation(Placed->GetActorQuat(), FRotator(0.f, 45.f, 0.f));
	EXPECT_TRUE(Placed->GetActorScale3D().Equals(FVector(2.f), 1e-5f));
	EXPECT_EQ(FMath::Rand(), Reference.Next());
}

TEST_F(FVegetationTest, DefaultLimitsTurnWithinAFullYawAndTenDegreesOfPitchAndNeverScale)
{
	UClass* Class = PlantClass(FPlantSettings());
	for (const int32 Seed : { 1, 77, 4242 })
	{
		SCOPED_TRACE(Seed);
		FMath::RandInit(Seed);
		FCRuntimeRand Reference(Seed);
		// Yaw is drawn before pitch; swapping these two lines would predict each from the other's
		// random number.
		const float Yaw = Reference.NextInRange(0.f, 360.f);
		const float Pitch = Reference.NextInRange(-10.f, 10.f);
		ASSERT_GE(Yaw, 0.f);
		ASSERT_LE(Yaw, 360.f);
		ASSERT_GE(Pitch, -10.f);
		ASSERT_LE(Pitch, 10.f);

		// At 200 cm the floor is out of the trace's reach, so only the turn and the scale are at
		// work.
		AVegetationActor* Placed = Plant(Class, FVector(0.f, 0.f, 200.f));

		ExpectRotation(Placed->GetActorQuat(), FRotator(Pitch, Yaw, 0.f));
		EXPECT_EQ(Placed->GetActorScale3D(), FVector(1.f));
		// Three draws for the scale, each of them times a range of zero.
		for (int32 Draw = 0; Draw < 3; ++Draw)
		{
			Reference.Next();
		}
		// Yaw, pitch and three scale draws make five, so both generators now have to give the
		// sixth number. The scale is drawn even though its limits are equal.
		EXPECT_EQ(FMath::Rand(), Reference.Next());
	}
}

TEST_F(FVegetationTest, UniformScalingTakesOneFactorFromTheXLimits)
{
	FPlantSettings Settings;
	Settings.bUniformScaling = true;
	// The Y and Z limits lie well away from those of X, so a factor taken from them would be at
	// least 5 and fail the checks below.
	Settings.MinimumScale = FVector(1.f, 5.f, 5.f);
	Settings.MaximumScale = FVector(2.f, 9.f, 9.f);
	UClass* Class = PlantClass(Settings);
	for (const int32 Seed : { 3, 500, 29000 })
	{
		SCOPED_TRACE(Seed);
		FMath::RandInit(Seed);
		FCRuntimeRand Reference(Seed);
		// Skips the numbers used for yaw and pitch, so that the third one gives the factor.
		Reference.Next();
		Reference.Next();
		const float Factor = Reference.NextInRange(1.f, 2.f);

		const FVector Scale = Plant(Class, FVector(0.f, 0.f, 200.f))->GetActorScale3D();

		EXPECT_NEAR(Scale.X, Factor, 1e-5f);
		EXPECT_EQ(Scale.Y, Scale.X);
		EXPECT_EQ(Scale.Z, Scale.X);
		EXPECT_GE(Scale.X, 1.f - 1e-5f);
		EXPECT_LE(Scale.X, 2.f + 1e-5f);
		// Uniform scaling takes one draw instead of three, so the next number is the fourth.
		EXPECT_EQ(FMath::Rand(), Reference.Next());
	}
}

TEST_F(FVegetationTest, EqualLimitsGiveTheLimitAndInvertedLimitsStayBetweenThem)
{
	struct FLimitRow
	{
		const TCHAR* Name;
		float MinimumYaw;
		float MaximumYaw;
		float MinimumPitch;
		float MaximumPitch;
		FVector MinimumScale;
		FVector MaximumScale;
	};
	// With equal limits the random part is multiplied by zero. Inverted limits are neither swapped
	// nor rejected: a yaw from 90 to 10 has a range of -80, so it starts at 90 and runs down
	// toward 10.
	const FLimitRow Rows[] = {
		{ TEXT("equal"), 30.f, 30.f, 5.f, 5.f, FVector(2.f, 3.f, 4.f), FVector(2.f, 3.f, 4.f) },
		{ TEXT("inverted"), 90.f, 10.f, 10.f, -10.f, FVector(3.f, 2.f, 4.f), FVector(1.f, 0.5f, 2.f) },
	};
	for (const FLimitRow& Row : Rows)
	{
		FPlantSettings Settings;
		Settings.MinimumYaw = Row.MinimumYaw;
		Settings.MaximumYaw = Row.MaximumYaw;
		Settings.MinimumPitch = Row.MinimumPitch;
		Settings.MaximumPitch = Row.MaximumPitch;
		Settings.MinimumScale = Row.MinimumScale;
		Settings.MaximumScale = Row.MaximumScale;
		UClass* Class = PlantClass(Settings);
		for (const int32 Seed : { 5, 1234, 32000 })
		{
			SCOPED_TRACE(FString::Printf(TEXT("%s, seed %d"), Row.Name, Seed));
			FMath::RandInit(Seed);
			AVegetationActor* Placed = Plant(Class, FVector(0.f, 0.f, 200.f));

			const FRotator Rotation = Placed->GetActorRotation();
			const FVector Scale = Placed->GetActorScale3D();
			// Min and Max put inverted limits in order, so one check serves both rows. The yaw
			// limits stay below 180 degrees, where the rotation read back would wrap to negative
			// values.
			EXPECT_GE(Rotation.Yaw, FMath::Min(Row.MinimumYaw, Row.MaximumYaw) - 1e-3f);
			EXPECT_LE(Rotation.Yaw, FMath::Max(Row.MinimumYaw, Row.MaximumYaw) + 1e-3f);
			EXPECT_GE(Rotation.Pitch, FMath::Min(Row.MinimumPitch, Row.MaximumPitch) - 1e-3f);
			EXPECT_LE(Rotation.Pitch, FMath::Max(Row.MinimumPitch, Row.MaximumPitch) + 1e-3f);
			EXPECT_NEAR(Rotation.Roll, 0.f, 1e-3f);
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				EXPECT_GE(Scale[Axis], FMath::Min(Row.MinimumScale[Axis], Row.MaximumScale[Axis]) - 1e-5f) << Axis;
				EXPECT_LE(Scale[Axis], FMath::Max(Row.MinimumScale[Axis], Row.MaximumScale[Axis]) + 1e-5f) << Axis;
			}
			// Staying between the limits allows the tolerance on either side; equal limits also
			// have to give exactly that scale.
			if (Row.MinimumScale == Row.MaximumScale)
			{
				EXPECT_EQ(Scale, Row.MinimumScale);
				EXPECT_NEAR(Rotation.Yaw, Row.MinimumYaw, 1e-3f);
				EXPECT_NEAR(Rotation.Pitch, Row.MinimumPitch, 1e-3f);
			}
		}
	}
}

TEST_F(FVegetationTest, TwoPlantsTakeYawPitchAndTheirScaleDrawsInTurn)
{
	FPlantSettings UniformSettings;
	UniformSettings.bUniformScaling = true;
	UniformSettings.MinimumScale = FVector(0.5f);
	UniformSettings.MaximumScale = FVector(1.5f);
	FPlantSettings PerAxisSettings;
	PerAxisSettings.MinimumYaw = -90.f;
	PerAxisSettings.MaximumYaw = 90.f;
	PerAxisSettings.MinimumScale = FVector(1.f, 2.f, 3.f);
	PerAxisSettings.MaximumScale = FVector(2.f, 4.f, 6.f);
	UClass* UniformClass = PlantClass(UniformSettings);
	UClass* PerAxisClass = PlantClass(PerAxisSettings);

	FMath::RandInit(2024);
	FCRuntimeRand Reference(2024);
	// The reference runs through both plants in the order in which they are planted below: three
	// draws for the uniform one, then five for the other.
	const float FirstYaw = Reference.NextInRange(0.f, 360.f);
	const float FirstPitch = Reference.NextInRange(-10.f, 10.f);
	const float FirstScale = Reference.NextInRange(0.5f, 1.5f);
	const float SecondYaw = Reference.NextInRange(-90.f, 90.f);
	const float SecondPitch = Reference.NextInRange(-10.f, 10.f);
	FVector SecondScale;
	// Each axis is drawn in a statement of its own, because C++ does not fix the order in which
	// constructor arguments are evaluated.
	SecondScale.X = Reference.NextInRange(1.f, 2.f);
	SecondScale.Y = Reference.NextInRange(2.f, 4.f);
	SecondScale.Z = Reference.NextInRange(3.f, 6.f);

	AVegetationActor* First = Plant(UniformClass, FVector(0.f, 0.f, 200.f));
	// The plants reach at most about 26 cm and 75 cm from their pivots, so at 300 cm apart neither
	// gets in the other's way.
	AVegetationActor* Second = Plant(PerAxisClass, FVector(300.f, 0.f, 200.f));

	ExpectRotation(First->GetActorQuat(), FRotator(FirstPitch, FirstYaw, 0.f));
	EXPECT_TRUE(First->GetActorScale3D().Equals(FVector(FirstScale), 1e-5f));
	ExpectRotation(Second->GetActorQuat(), FRotator(SecondPitch, SecondYaw, 0.f));
	EXPECT_TRUE(Second->GetActorScale3D().Equals(SecondScale, 1e-5f)) << *Second->GetActorScale3D().ToString();
	// Eight draws in all: the next one is the ninth.
	EXPECT_EQ(FMath::Rand(), Reference.Next());
}

TEST_F(FVegetationTest, APlantSunkIntoTheFloorIsLiftedOntoItAndAFloatingOneStays)
{
	UClass* Class = PlantClass(Upright());
	struct FPlacementRow
	{
		const TCHAR* Name;
		float PlacedHeight;
		float SettledHeight;
	};
	// A plant is lifted when the floor lies within 50 cm above its pivot. At -49 the trace starts
	// at 1 cm, just above the floor, and still finds it. A plant at 10 has the floor below it and
	// is not pulled down.
	const FPlacementRow Rows[] = {
		{ TEXT("sunk 20 cm"), -20.f, 0.f },
		{ TEXT("sunk 49 cm"), -49.f, 0.f },
		{ TEXT("on the floor"), 0.f, 0.f },
		{ TEXT("floating 10 cm above"), 10.f, 10.f },
	};
	float X = 0.f;
	for (const FPlacementRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Each plant gets its own spot, so that none is caught by the top of an earlier one.
		X += 100.f;
		const FVector Settled = Plant(Class, FVector(X, 50.f, Row.PlacedHeight))->GetActorLocation();
		EXPECT_NEAR(Settled.X, X, 1e-3f);
		EXPECT_NEAR(Settled.Y, 50.f, 1e-3f);
		EXPECT_NEAR(Settled.Z, Row.SettledHeight, 1e-2f);
	}
}

TEST_F(FVegetationTest, TheTraceReachesFiftyCentimetresAboveThePivot)
{
	// A thin shelf whose top is at 100 cm, high above the floor.
	LevelBlocks::SpawnBlock(Level, FVector(-500.f, 0.f, 99.f), FVector(100.f, 100.f, 1.f));
	UClass* Class = PlantClass(Upright());
	// From 51 the trace starts at 101 and comes down on the shelf's top at 100. From 40 it starts
	// at 90, below the shelf's underside at 98, and the plant stays.
	EXPECT_NEAR(Plant(Class, FVector(-500.f, 0.f, 51.f))->GetActorLocation().Z, 100.f, 1e-2f);
	EXPECT_NEAR(Plant(Class, FVector(-520.f, 0.f, 40.f))->GetActorLocation().Z, 40.f, 1e-3f);
}

TEST_F(FVegetationTest, ThePlantsOwnMeshDoesNotStopTheTrace)
{
	// The plant's box reaches 10 cm above its pivot, inside the trace; the floor is 30 cm below.
	AVegetationActor* Placed = Plant(PlantClass(Upright()), FVector(0.f, 0.f, 30.f));
	// If the trace stopped at the plant's own box, whose top is at 40, the plant would climb 10 cm
	// onto itself.
	EXPECT_NEAR(Placed->GetActorLocation().Z, 30.f, 1e-3f);
}

TEST_F(FVegetationTest, OnlyASurfaceBlockingTheRelocationChannelCatchesThePlant)
{
	// A platform whose top is at 100 cm that blocks traces on the visibility channel only.
	AActor* Platform = LevelBlocks::SpawnBlock(Level, FVector(1000.f, 0.f, 90.f), FVector(100.f, 100.f, 10.f));
	UBoxComponent* Box = LevelBlocks::GetBox(Platform);
	// The order matters: ignoring all channels afterwards would wipe out the one response that is
	// meant to block.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);

	struct FChannelRow
	{
		ECollisionChannel Channel;
		float SettledHeight;
	};
	// Both plants start at 80, level with the platform's underside. The first ignores the platform
	// and stays there with its box reaching 90, so the second plant's trace, coming down from 130,
	// meets the platform's top at 100 before it.
	for (const FChannelRow& Row : { FChannelRow{ ECC_WorldStatic, 80.f }, FChannelRow{ ECC_Visibility, 100.f } })
	{
		SCOPED_TRACE(static_cast<int32>(Row.Channel));
		FPlantSettings Settings = Upright();
		Settings.Channel = Row.Channel;
		AVegetationActor* Placed = Plant(PlantClass(Settings), FVector(1000.f, 0.f, 80.f));
		EXPECT_NEAR(Placed->GetActorLocation().Z, Row.SettledHeight, 1e-2f);
	}
}

TEST_F(FVegetationTest, ATurnAboutAWorldAxisFollowsTheConstructionRotation)
{
	FPlantSettings Settings = Upright();
	Settings.MinimumYaw = Settings.MaximumYaw = 90.f;
	AVegetationActor* Placed = Plant(PlantClass(Settings), FVector(0.f, 0.f, 200.f));

	// About the vertical: the yaw grows from the construction's 90 degrees, whatever the actor shows now.
	Placed->SetActorRotation(FRotator(0.f, 10.f, 0.f));
	// The result is 90 + 30 = 120; a turn built on the rotation shown at the moment would give 10
	// + 30 = 40.
	Placed->RotateAboutAxis(FVector(0.f, 0.f, 1.f), 30.f);
	ExpectRotation(Placed->GetActorQuat(), FRotator(0.f, 120.f, 0.f));

	// About world X, a quarter turn: taken into the actor's frame the axis is -Y, so the plant's forward (+Y in
	// the world after its construction) stays and its up turns over to -X.
	Placed->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// The axis has a length of 2, yet the turn is still 90 degrees, so only its direction counts.
	// The earlier 30 degrees are not carried over either.
	Placed->RotateAboutAxis(FVector(2.f, 0.f, 0.f), 90.f);
	EXPECT_TRUE(Placed->GetActorForwardVector().Equals(FVector(0.f, 1.f, 0.f), 1e-4f)) << *Placed->GetActorForwardVector().ToString();
	EXPECT_TRUE(Placed->GetActorUpVector().Equals(FVector(-1.f, 0.f, 0.f), 1e-4f)) << *Placed->GetActorUpVector().ToString();
}

TEST_F(FVegetationTest, PlantsInPlayAreListedInTheGameStateUntilTheyEndPlay)
{
	APaperGameState* GameState = Level->GetGameState<APaperGameState>();
	ASSERT_NE(GameState, nullptr);
	UClass* Class = PlantClass(Upright());
	AVegetationActor* Fern = Plant(Class, FVector(0.f, 0.f, 0.f));
	AVegetationActor* Moss = Plant(Class, FVector(200.f, 0.f, 0.f));
	EXPECT_EQ(Listed(GameState), TArray<FString>({ Fern->GetName(), Moss->GetName() }));

	// Destroying a plant ends its play at once, so it has left the list without a tick in between.
	Fern->Destroy();
	EXPECT_EQ(Listed(GameState), TArray<FString>({ Moss->GetName() }));
}

TEST(VegetationSet, APlantPlacedBeforePlayIsListedWhenPlayBegins)
{
	FTestWorld Level(false);
	Level->GameModeClass = PaperGameStateMode();
	// The native class is spawned directly, so it has no mesh and is not randomised; the listing
	// needs neither.
	AVegetationActor* Placed = Level.Spawn<AVegetationActor>(FVector(0.f, 0.f, 100.f));
	ASSERT_NE(Placed, nullptr);

	// This one call both creates the game state and starts the plant's play, so the game state
	// must be there by the time the plant enters itself.
	Level.BeginPlay();

	APaperGameState* GameState = Level->GetGameState<APaperGameState>();
	ASSERT_NE(GameState, nullptr);
	EXPECT_EQ(Listed(GameState), TArray<FString>({ Placed->GetName() }));
}

TEST(VegetationSet, WithoutThePaperGameStatePlantsPlayAndEndPlayAlone)
{
	FTestWorld Level;
	// Makes sure of the case under test: there is a world in play, but no list for the plant to
	// join or to leave.
	ASSERT_EQ(Cast<APaperGameState>(Level->GetGameState()), nullptr);
	AVegetationActor* Placed = Level.Spawn<AVegetationActor>(FVector(0.f, 0.f, 100.f));
	ASSERT_NE(Placed, nullptr);
	EXPECT_TRUE(Placed->HasActorBegunPlay());
	Placed->Destroy();
	EXPECT_FALSE(IsValid(Placed));
}
