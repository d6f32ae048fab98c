/*
 * Checks the gaze-teleport pawn: its reflected declaration, its tracking origin, where its pin
 * lands, how a facing is chosen and how a release fades and moves the player. The behaviour tests
 * share one fixture. Play begins the level with a scripted pawn class and looks 45 degrees down,
 * Look poses the simulated headset, and Press and Release send the teleport action; the last three
 * run a frame each, because the assertions read what the pawn did in that frame. The headset
 * outlives a single test, so it is reset around those that pose or rename it. The gamepad fixture
 * adds stick axes bound on the spawned pawn.
 */
#include "Actors/Player/HMDLocomotionPawn.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ArrowComponent.h"
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/LevelBlocks.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "ReflectedDeclaration.h"
#include "SimulatedHMD.h"
#include "StaticMeshBuilder.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Eye height of the player in the tracked space, in cm. */
	constexpr float EyeHeight = 170.f;

	/** Looking 45 degrees down from eye height, the 60 cm gaze sphere meets the floor 110 cm ahead. */
	constexpr float GazeReach = EyeHeight - 60.f;

	// Configure runs before Build, so its defaults are part of the class before an object of it
	// exists. TFunctionRef does not own its callable, so it must not be kept beyond this call.
	UClass* MakeClass(const TCHAR* Base, UClass* Parent, TFunctionRef<void(FScriptClassBuilder&)> Configure)
	{
		// One counter serves all base names. The first call takes 0 and the next 1, whatever their
		// Base, so two classes never share a name within a run. A call nested in Configure gets
		// the later number, as the outer name is already taken.
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("%s_%d"), Base, Made++), Parent);
		Configure(Builder);
		return Builder.Build();
	}

	/** The facing a yaw gives, checked by direction so that 180 and -180 agree. */
	void ExpectFacing(const FRotator& Actual, float Yaw)
	{
		const FVector Expected = FRotator(0.f, Yaw, 0.f).Vector();
		EXPECT_TRUE(Actual.Vector().Equals(Expected, 1e-3f)) << *Actual.ToString() << " for a yaw of " << Yaw;
		// A direction vector carries no roll, so a rolled pawn would pass the check above; pitch
		// and roll are tested on their own.
		EXPECT_NEAR(Actual.Pitch, 0.f, 1e-3f);
		EXPECT_NEAR(Actual.Roll, 0.f, 1e-3f);
	}

	// The tolerance applies to each axis on its own, not to the distance between the two points.
	void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 0.05f)
	{
		EXPECT_TRUE(Actual.Equals(Expected, Tolerance)) << *Actual.ToString() << " vs " << *Expected.ToString();
	}

	/**
	 * A room with a floor at height 0, played with a gaze-teleport pawn of a scripted class whose pin has a glowing
	 * material, and a headset the player looks around with.
	 */
	class FGazePawnTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FSimulatedHMD::Get().Reset();
			LevelBlocks::SpawnFloor(Level);
			// The material goes into the mesh's one slot, so the pin component shows it as
			// material 0 and the pawn has something to make its dynamic instance from.
			GlowMaterial = NewObject<UMaterial>(GetTransientPackage());
			FStaticMeshBuilder Builder;
			Builder.AddMaterialSlot(GlowMaterial, TEXT("Glow"));
			Builder.AddBox(FVector::ZeroVector, FVector(5.f, 5.f, 1.f));
			PinMesh = Builder.Build(GetTransientPackage());
		}

		void TearDown() override
		{
			FSimulatedHMD::Get().Reset();
		}

		/** Begins play with the player possessing a pawn of a scripted class; Configure sets its defaults. */
		void Play(TFunctionRef<void(FScriptClassBuilder&)> Configure = [](FScriptClassBuilder&) {}, bool bPinMaterial = true)
		{
			// The pin's mesh is a class default of the TELEPORT_PIN subobject, not a change to the
			// spawned pawn, so it is already there when the pawn begins play.
			UClass* PawnClass = MakeClass(TEXT("BP_GazePawn"), AHMDLocomotionPawn::StaticClass(), [&](FScriptClassBuilder& Builder)
			{
				if (bPinMaterial)
				{
					Builder.SetSubobjectDefault(TEXT("TELEPORT_PIN"), TEXT("StaticMesh"), PinMesh);
				}
				// Runs after the pin default, so a test's own settings are applied last.
				Configure(Builder);
			});
			// The pawn reaches the player through the game mode's default pawn class, which has to
			// be set before BeginPlay, as that is where the player's pawn is spawned.
			Level->GameModeClass = MakeClass(TEXT("BP_GazeMode"), AGameModeBase::StaticClass(),
				[PawnClass](FScriptClassBuilder& Builder) { Builder.SetDefault(TEXT("DefaultPawnClass"), PawnClass); });
			Level.BeginPlay();
			Controller = Level->GetFirstPlayerController();
			ASSERT_NE(Controller, nullptr);
			Pawn = Cast<AHMDLocomotionPawn>(Controller->GetPawn());
			ASSERT_NE(Pawn, nullptr);
			// The tests expect plain world coordinates, which hold only if the pawn starts at the
			// world origin without rotation.
			ASSERT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);
			ASSERT_EQ(Pawn->GetActorRotation(), FRotator::ZeroRotator);
			// Puts the gaze on the floor at (110, 0, 0), so that a test can press straight after
			// Play.
			Look(FRotator(-45.f, 0.f, 0.f));
		}

		/** Turns the head and runs a frame. */
		void Look(const FRotator& Orientation, const FVector& HeadPosition = FVector(0.f, 0.f, EyeHeight))
		{
			// The pose comes before the tick, so the frame already traces along the new gaze.
			FSimulatedHMD::Get().SetHeadPose(Orientation, HeadPosition);
			Level.Tick();
		}

		// The press is handled within the one frame run here: over a valid target the pin is fixed
		// when this returns.
		void Press()
		{
			Controller->InputAction(TEXT("HMDTeleport"), IE_Pressed);
			Level.Tick();
		}

		// One frame starts the fade-out but does not move the pawn; tests that need the move use
		// ReleaseAndTeleport.
		void Release()
		{
			Controller->InputAction(TEXT("HMDTeleport"), IE_Released);
			Level.Tick();
		}

		/** Releases and waits for the fades to end. */
		void ReleaseAndTeleport()
		{
			Release();
			// Covers the default 0.1 s fade-out and 0.2 s fade-in with time to spare.
			Level.RunFor(0.5f);
		}

		// Reads by name through the script context, as a Blueprint would. The result is null if
		// the read fails or the component is not a T.
		template<class T>
		T* Component(const TCHAR* Name) const
		{
			return Cast<T>(FScriptContext(TEXT("Test")).GetProperty<UObject*>(Pawn, Name).Get(nullptr));
		}

		UStaticMeshComponent* Pin() const
		{
			return Component<UStaticMeshComponent>(TEXT("TeleportPin"));
		}

		bool IsArrowShown() const
		{
			return !Component<UStaticMeshComponent>(TEXT("Arrow"))->bHiddenInGame;
		}

		// The world rotation, so it includes the turns of the pin and of the pawn above the arrow.
		FRotator ArrowRotation() const
		{
			return Component<UStaticMeshComponent>(TEXT("Arrow"))->GetComponentRotation();
		}

		// The instance is open to neither editor nor scripts, so it is read by reflection and not
		// through Component. It is null when the pin has no material.
		UMaterialInstanceDynamic* Glow() const
		{
			return ReflectedDeclaration::Read<UMaterialInstanceDynamic*>(Pawn, TEXT("RingGlowMaterialInstance"));
		}

		const TArray<FCameraFadeRecord>& Fades() const
		{
			return Controller->PlayerCameraManager->GetCameraFadeHistory();
		}

		// Created without beginning play, because the floor and the game mode class have to be in
		// place first.
		FTestWorld Level{ false };
		UMaterial* GlowMaterial = nullptr;
		UStaticMesh* PinMesh = nullptr;
		// Controller and Pawn are null until Play has run.
		APlayerController* Controller = nullptr;
		AHMDLocomotionPawn* Pawn = nullptr;
	};

	/** The same pawn choosing its facing with a stick that a scripted subclass binds. */
	class FGamepadPawnTest : public FGazePawnTest
	{
	protected:
		void PlayWithStick()
		{
			Play([](FScriptClassBuilder& Builder) { Builder.SetDefault(TEXT("bUseGamepad"), true); });
			// The axes are bound after Play because the input component belongs to the pawn
			// spawned there. Without them the stick has no effect, even with bUseGamepad set.
			Pawn->InputComponent->BindAxis(TEXT("TeleportDirectionUp"));
			Pawn->InputComponent->BindAxis(TEXT("TeleportDirectionRight"));
		}

		void Stick(float Up, float Right)
		{
			// Both axes are fed before the one tick, so the pawn sees them as a single stick
			// position.
			Controller->InputAxis(TEXT("TeleportDirectionUp"), Up);
			Controller->InputAxis(TEXT("TeleportDirectionRight"), Right);
			Level.Tick();
		}
	};
}

// Scripted classes address components by subobject name, as Play does with TELEPORT_PIN, so a
// renamed component would lose such defaults.
TEST(HMDLocomotionPawnDeclaration, ComponentsHaveTheirNamesClassesAndParents)
{
	FTestWorld Level;
	AHMDLocomotionPawn* Pawn = Level.Spawn<AHMDLocomotionPawn>();
	ASSERT_NE(Pawn, nullptr);
	USceneComponent* Root = Pawn->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetFName(), FName(TEXT("ROOT")));
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());

	struct FComponentRow
	{
		const TCHAR* Property;
		const TCHAR* Name;
		UClass* Class;
		const TCHAR* Parent;
	};
	// The parents carry behaviour: TRACE_DIRECTION hangs under the camera and turns with the head,
	// while the pin hangs under ROOT and does not follow the head by itself.
	const FComponentRow Rows[] = {
		{ TEXT("VROrigin"), TEXT("VR_ORIGIN"), USceneComponent::StaticClass(), TEXT("ROOT") },
		{ TEXT("Camera"), TEXT("CAMERA"), UCameraComponent::StaticClass(), TEXT("VR_ORIGIN") },
		{ TEXT("TraceDirection"), TEXT("TRACE_DIRECTION"), UArrowComponent::StaticClass(), TEXT("CAMERA") },
		{ TEXT("TeleportPin"), TEXT("TELEPORT_PIN"), UStaticMeshComponent::StaticClass(), TEXT("ROOT") },
		{ TEXT("Ring"), TEXT("RING"), UStaticMeshComponent::StaticClass(), TEXT("TELEPORT_PIN") },
		{ TEXT("Arrow"), TEXT("ARROW"), UStaticMeshComponent::StaticClass(), TEXT("TELEPORT_PIN") },
	};
	for (const FComponentRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Property);
		USceneComponent* Component = ReflectedDeclaration::Read<USceneComponent*>(Pawn, Row.Property);
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetFName(), FName(Row.Name));
		// Compares the exact class, so a subclass of the expected component fails too.
		EXPECT_EQ(Component->GetClass(), Row.Class);
		ASSERT_NE(Component->GetAttachParent(), nullptr);
		EXPECT_EQ(Component->GetAttachParent()->GetFName(), FName(Row.Parent));
	}
	EXPECT_TRUE(Pawn->PrimaryActorTick.bCanEverTick);
}

TEST(HMDLocomotionPawnDeclaration, PropertiesKeepTheirOrderAccessAndDefaults)
{
	using namespace ReflectedDeclaration;
	UClass* Class = AHMDLocomotionPawn::StaticClass();
	ExpectDeclaredProperties(Class, {
		{ TEXT("VROrigin"), EAccess::VisibleReadOnly },
		{ TEXT("Camera"), EAccess::VisibleReadOnly },
		{ TEXT("TraceDirection"), EAccess::VisibleReadOnly },
		{ TEXT("TeleportPin"), EAccess::VisibleReadOnly },
		{ TEXT("Ring"), EAccess::VisibleReadOnly },
		{ TEXT("Arrow"), EAccess::VisibleReadOnly },
		{ TEXT("bUseGamepad"), EAccess::Edit },
		{ TEXT("HMDResetAction"), EAccess::Edit },
		{ TEXT("HMDTeleportAction"), EAccess::Edit },
		{ TEXT("TeleportDirectionUpAxis"), EAccess::Edit },
		{ TEXT("TeleportDirectionRightAxis"), EAccess::Edit },
		{ TEXT("TraceDistance"), EAccess::Edit },
		{ TEXT("TraceSphereRadius"), EAccess::Edit },
		{ TEXT("TeleportationMaximumSlope"), EAccess::Edit },
		{ TEXT("RotationLengthThreshold"), EAccess::EditReadWrite },
		{ TEXT("DefaultPlayerHeight"), EAccess::EditReadWrite },
		{ TEXT("TeleportFadeColor"), EAccess::Edit },
		{ TEXT("FadeOutDuration"), EAccess::Edit },
		{ TEXT("FadeInDuration"), EAccess::Edit },
		{ TEXT("RingGlowMaterialHeightScaleParameter"), EAccess::EditDefaults },
		{ TEXT("HeightScalePinned"), EAccess::EditReadWrite },
		{ TEXT("HeightScaleUnpinned"), EAccess::EditReadWrite },
		{ TEXT("RingGlowMaterialInstance"), EAccess::None },
	});
	// The iterator is true while it stands on a function. ExcludeSuper leaves out inherited ones,
	// so this holds as long as the pawn itself declares no reflected function.
	EXPECT_FALSE(TFieldIterator<UFunction>(Class, EFieldIteratorFlags::ExcludeSuper));

	// Read from the class default object, so no world or spawned pawn is needed.
	const AHMDLocomotionPawn* Defaults = GetDefault<AHMDLocomotionPawn>();
	EXPECT_FALSE(Read<bool>(Defaults, TEXT("bUseGamepad")));
	EXPECT_EQ(Read<FName>(Defaults, TEXT("HMDResetAction")), FName(TEXT("ResetHMD")));
	EXPECT_EQ(Read<FName>(Defaults, TEXT("HMDTeleportAction")), FName(TEXT("HMDTeleport")));
	EXPECT_EQ(Read<FName>(Defaults, TEXT("TeleportDirectionUpAxis")), FName(TEXT("TeleportDirectionUp")));
	EXPECT_EQ(Read<FName>(Defaults, TEXT("TeleportDirectionRightAxis")), FName(TEXT("TeleportDirectionRight")));
	EXPECT_EQ(Read<float>(Defaults, TEXT("TraceDistance")), 10000.f);
	// The gaze tests build on these defaults: the radius of 60 fixes GazeReach, the slope of 0.6
	// the ramp rows, and the threshold of 100 when the arrow shows.
	EXPECT_EQ(Read<float>(Defaults, TEXT("TraceSphereRadius")), 60.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("TeleportationMaximumSlope")), 0.6f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("RotationLengthThreshold")), 100.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("DefaultPlayerHeight")), 0.f);
	EXPECT_EQ(Read<FLinearColor>(Defaults, TEXT("TeleportFadeColor")), FLinearColor(1.f, 1.f, 1.f, 1.f));
	EXPECT_EQ(Read<float>(Defaults, TEXT("FadeOutDuration")), 0.1f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("FadeInDuration")), 0.2f);
	EXPECT_EQ(Read<FName>(Defaults, TEXT("RingGlowMaterialHeightScaleParameter")), FName(TEXT("HeightScale")));
	EXPECT_EQ(Read<float>(Defaults, TEXT("HeightScalePinned")), 1.f);
	EXPECT_EQ(Read<float>(Defaults, TEXT("HeightScaleUnpinned")), 0.35f);
}

// With an eye-level origin the poses carry no standing height, so VROrigin is raised by
// DefaultPlayerHeight. With a floor origin the poses already contain it, so the origin stays at 0
// although the height is set to 160.
TEST(HMDLocomotionPawnOrigin, TheHeadsetsNameChoosesTheTrackingOrigin)
{
	struct FHeadsetRow
	{
		const TCHAR* DeviceName;
		EHMDTrackingOrigin::Type Origin;
		float OriginHeight;
	};
	const FHeadsetRow Rows[] = {
		{ TEXT("PSVR"), EHMDTrackingOrigin::Eye, 160.f },
		{ TEXT("SteamVR"), EHMDTrackingOrigin::Floor, 0.f },
		{ TEXT("OculusHMD"), EHMDTrackingOrigin::Floor, 0.f },
	};
	for (const FHeadsetRow& Row : Rows)
	{
		SCOPED_TRACE(Row.DeviceName);
		FSimulatedHMD::Get().Reset();
		// Set before BeginPlay, because the origin is checked right after it without a further
		// tick.
		FSimulatedHMD::Get().SetDeviceName(FName(Row.DeviceName));
		FTestWorld Room(false);
		Room->GameModeClass = MakeClass(TEXT("BP_HeadsetMode"), AGameModeBase::StaticClass(), [](FScriptClassBuilder& Builder)
		{
			Builder.SetDefault(TEXT("DefaultPawnClass"), MakeClass(TEXT("BP_TallGazePawn"), AHMDLocomotionPawn::StaticClass(),
				[](FScriptClassBuilder& PawnBuilder) { PawnBuilder.SetDefault(TEXT("DefaultPlayerHeight"), 160.f); }));
		});
		Room.BeginPlay();
		const APawn* Player = Room->GetFirstPlayerController()->GetPawn();
		ASSERT_NE(Player, nullptr);

		// Last may not be read from an empty array; the last entry is the origin left in effect.
		ASSERT_FALSE(FSimulatedHMD::Get().GetTrackingOriginHistory().IsEmpty());
		EXPECT_EQ(FSimulatedHMD::Get().GetTrackingOriginHistory().Last(), Row.Origin);
		const USceneComponent* Origin = ReflectedDeclaration::Read<USceneComponent*>(Player, TEXT("VROrigin"));
		EXPECT_EQ(Origin->GetRelativeLocation(), FVector(0.f, 0.f, Row.OriginHeight));
	}
	// No fixture cleans up here, so the last row's device name is cleared by hand.
	FSimulatedHMD::Get().Reset();
}

TEST_F(FGazePawnTest, ThePinFollowsAValidGazeAndHidesOtherwise)
{
	Play();
	// The sweep stops when the sphere's centre is 60 cm above the floor. From 170 cm it has then
	// dropped 110 cm and, at 45 degrees, gone 110 cm forward. It touches the floor straight below
	// its centre, at (110, 0, 0).
	ExpectNear(Pin()->GetComponentLocation(), FVector(GazeReach, 0.f, 0.f));
	EXPECT_FALSE(Pin()->bHiddenInGame);
	EXPECT_FALSE(Component<UStaticMeshComponent>(TEXT("Ring"))->bHiddenInGame);

	Look(FRotator(-45.f, 90.f, 0.f));
	ExpectNear(Pin()->GetComponentLocation(), FVector(0.f, GazeReach, 0.f));

	// Nothing within reach up there.
	Look(FRotator(30.f, 0.f, 0.f));
	EXPECT_TRUE(Pin()->bHiddenInGame);
	// The hidden flag belongs to one component, so hiding the pin has to be carried on to its
	// children; ring and arrow are asked separately.
	EXPECT_TRUE(Component<UStaticMeshComponent>(TEXT("Ring"))->bHiddenInGame);
	EXPECT_FALSE(IsArrowShown());
}

TEST_F(FGazePawnTest, ASurfaceIsATargetFromAnUpwardNormalOfPointSixOn)
{
	Play();
	struct FSlopeRow
	{
		float NormalUp;
		bool bValid;
	};
	for (const FSlopeRow& Row : { FSlopeRow{ 0.59f, false }, FSlopeRow{ 0.6f, true }, FSlopeRow{ 0.61f, true } })
	{
		SCOPED_TRACE(Row.NormalUp);
		// A ramp facing the player across the gaze, tilted so that its top's normal points up by NormalUp.
		const float Tilt = FMath::RadiansToDegrees(FMath::Acos(Row.NormalUp));
		// For the middle row acos(0.6) is 53.13 degrees, and a block tilted by that has a top
		// normal with Z = 0.6. That row is valid, so the limit itself belongs to the allowed side.
		AActor* Ramp = LevelBlocks::SpawnBlock(Level, FVector(200.f, 0.f, 100.f), FVector(300.f, 300.f, 10.f), FRotator(Tilt, 0.f, 0.f));
		Look(FRotator(-45.f, 0.f, 0.f));
		// The pin moves to the touched surface even where it is then hidden, so its height tells
		// which surface was met. Without this check the valid rows could pass on the flat floor.
		EXPECT_GT(Pin()->GetComponentLocation().Z, 20.f) << "the gaze met the floor, not the ramp";
		EXPECT_EQ(Pin()->bHiddenInGame, !Row.bValid);

		Press();
		EXPECT_EQ(Glow()->K2_GetScalarParameterValue(TEXT("HeightScale")), Row.bValid ? 1.f : 0.35f);
		Release();
		Ramp->Destroy();
		// A valid row has just started a teleport; the wait ends its fades before the next row
		// presses again.
		Level.RunFor(0.5f);
	}
}

TEST_F(FGazePawnTest, TheHeightScaleShowsWhetherATargetIsPinned)
{
	Play();
	// Fetched once and kept, so the pawn has to go on writing to this same instance for the later
	// reads to pass.
	UMaterialInstanceDynamic* Instance = Glow();
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Pin()->GetMaterial(0), Instance);
	EXPECT_EQ(Instance->Parent, GlowMaterial);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("HeightScale")), 0.35f);

	Press();
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("HeightScale")), 1.f);
	// Three more frames show that the pin holds while the action stays down, not just in the frame
	// of the press.
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("HeightScale")), 1.f);

	Release();
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("HeightScale")), 0.35f);
}

TEST_F(FGazePawnTest, WithoutAMaterialOnThePinThePawnStillTeleports)
{
	// The false leaves the pin without a mesh and so without a material; press, release and move
	// have to work with a null instance.
	Play([](FScriptClassBuilder&) {}, false);
	EXPECT_EQ(Glow(), nullptr);
	Press();
	ReleaseAndTeleport();
	ExpectNear(Pawn->GetActorLocation(), FVector(GazeReach, 0.f, 0.f));
}

TEST_F(FGazePawnTest, LookingNearThePinKeepsTheFacingAndTheHeadLandsOnThePin)
{
	Play();
	// The head stands 30 cm forward and 10 cm left of the tracked origin.
	const FVector Head(30.f, 10.f, EyeHeight);
	Look(FRotator(-45.f, 0.f, 0.f), Head);
	// The head's offset adds to the reach: (30 + 110, 10, 0) = (140, 10, 0).
	const FVector Target = FVector(30.f + GazeReach, 10.f, 0.f);
	ExpectNear(Pin()->GetComponentLocation(), Target);
	Press();

	// Turning 20 degrees moves the gaze about 39 cm from the pin: within the 100 cm threshold.
	Look(FRotator(-45.f, 20.f, 0.f), Head);
	EXPECT_FALSE(IsArrowShown());
	ExpectNear(Pin()->GetComponentLocation(), Target);
	ReleaseAndTeleport();

	ExpectFacing(Pawn->GetActorRotation(), 0.f);
	// The pawn's root goes to the pin less the head's offset, (140, 10) - (30, 10) = (110, 0), so
	// that the head and not the root stands on the pin.
	ExpectNear(Pawn->GetActorLocation(), Target - FVector(30.f, 10.f, 0.f));
	const FVector Camera = Component<UCameraComponent>(TEXT("Camera"))->GetComponentLocation();
	ExpectNear(FVector(Camera.X, Camera.Y, 0.f), Target);
}

TEST_F(FGazePawnTest, LookingFarFromThePinShowsTheArrowAndFacesFromThePinTowardTheGaze)
{
	Play();
	Press();
	EXPECT_FALSE(IsArrowShown());

	// A quarter turn: the gaze lands 110 cm to the left, about 156 cm from the pin.
	Look(FRotator(-45.f, 90.f, 0.f));
	EXPECT_TRUE(IsArrowShown());
	// From the pin at (110, 0) to the gaze point at (0, 110) the direction is (-110, 110), a yaw
	// of 135.
	ExpectFacing(ArrowRotation(), 135.f);
	ReleaseAndTeleport();

	ExpectFacing(Pawn->GetActorRotation(), 135.f);
	ExpectNear(Pawn->GetActorLocation(), FVector(GazeReach, 0.f, 0.f));
	EXPECT_FALSE(IsArrowShown());
}

TEST_F(FGazePawnTest, AGazeThatMeetsNothingLeavesTheChosenFacing)
{
	Play();
	Press();
	Look(FRotator(-45.f, 90.f, 0.f));
	ExpectFacing(ArrowRotation(), 135.f);

	// Looking up at nothing for a while: the facing stays the last one a surface gave.
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		// The head also turns to yaw 180, so a facing taken from the head instead of a surface
		// would show as a different yaw.
		Look(FRotator(30.f, 180.f, 0.f));
	}
	ExpectFacing(ArrowRotation(), 135.f);
	ReleaseAndTeleport();
	ExpectFacing(Pawn->GetActorRotation(), 135.f);
}

TEST_F(FGazePawnTest, AGazeOnAWallTurnsThePawnOnlyAboutTheVertical)
{
	LevelBlocks::SpawnBlock(Level, FVector(-400.f, 0.f, 200.f), FVector(20.f, 500.f, 200.f));
	Play();
	Press();

	// Straight back at eye height: the gaze meets the wall high above the floor, far behind the pin.
	Look(FRotator(0.f, 180.f, 0.f));
	EXPECT_TRUE(IsArrowShown());
	// The gaze point lies far above the pin, so the line between them rises. ExpectFacing wants no
	// pitch, so only the horizontal part of that line may count.
	ExpectFacing(ArrowRotation(), 180.f);
	ReleaseAndTeleport();
	ExpectFacing(Pawn->GetActorRotation(), 180.f);
	ExpectNear(Pawn->GetActorLocation(), FVector(GazeReach, 0.f, 0.f));
}

TEST_F(FGazePawnTest, PressingOnNoTargetOrReleasingWithoutAPinDoesNothing)
{
	Play();
	Release();
	Look(FRotator(30.f, 0.f, 0.f));
	Press();
	EXPECT_EQ(Glow()->K2_GetScalarParameterValue(TEXT("HeightScale")), 0.35f);
	ReleaseAndTeleport();

	// A teleport begins with a fade, so one empty history covers both the early release and the
	// press on nothing.
	EXPECT_TRUE(Fades().IsEmpty());
	EXPECT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(FGazePawnTest, AReleaseFadesOutMovesAtThePeakAndFadesIn)
{
	Play();
	Press();
	Release();
	ASSERT_EQ(Fades().Num(), 1);
	// Copied, not referenced: the history grows in the ticks below and may move its elements.
	const FCameraFadeRecord Out = Fades()[0];
	EXPECT_EQ(Out.FromAlpha, 0.f);
	EXPECT_EQ(Out.ToAlpha, 1.f);
	EXPECT_EQ(Out.Duration, 0.1f);
	EXPECT_EQ(Out.Color, FLinearColor(1.f, 1.f, 1.f, 1.f));
	EXPECT_FALSE(Out.bShouldFadeAudio);
	// The colour has to stay up after the fade-out ends, or the old view would show again until
	// the move.
	EXPECT_TRUE(Out.bHoldWhenFinished);
	EXPECT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);

	// Limited to one second, so a pawn that never fades in fails the next assertion instead of
	// looping forever.
	while (Fades().Num() == 1 && Level.GetTimeSeconds() < Out.StartTime + 1.f)
	{
		Level.Tick();
	}
	ASSERT_EQ(Fades().Num(), 2);
	const FCameraFadeRecord In = Fades()[1];
	EXPECT_GE(In.StartTime, Out.StartTime + 0.1f - 1e-4f);
	// The move falls on a frame, not on the exact end of the 0.1 s fade, so up to two frames of
	// delay are accepted.
	EXPECT_LT(In.StartTime, Out.StartTime + 0.1f + 2.f * FTestWorld::DefaultDeltaSeconds);
	EXPECT_EQ(In.FromAlpha, 1.f);
	EXPECT_EQ(In.ToAlpha, 0.f);
	EXPECT_EQ(In.Duration, 0.2f);
	EXPECT_FALSE(In.bHoldWhenFinished);
	// The loop stopped in the frame that recorded the fade-in, so the pawn has moved by then,
	// while the view is still covered.
	ExpectNear(Pawn->GetActorLocation(), FVector(GazeReach, 0.f, 0.f));
}

TEST_F(FGazePawnTest, TheResetActionRecentresTheHeadset)
{
	Play();
	Controller->InputAction(TEXT("ResetHMD"), IE_Pressed);
	Level.Tick();
	const TArray<FHMDOrientationReset>& Resets = FSimulatedHMD::Get().GetOrientationResets();
	ASSERT_EQ(Resets.Num(), 1);
	EXPECT_EQ(Resets[0].Yaw, 0.f);
	EXPECT_EQ(Resets[0].Options, EOrientPositionSelector::OrientationAndPosition);
}

TEST_F(FGamepadPawnTest, WithTheStickAtRestThePawnKeepsItsFacing)
{
	PlayWithStick();
	Look(FRotator(-45.f, 90.f, 0.f));
	Press();
	// The gaze ends about 156 cm from the pin, far enough to choose a facing in gaze mode; in
	// gamepad mode it must not.
	Look(FRotator(-45.f, 0.f, 0.f));
	EXPECT_FALSE(IsArrowShown());
	ReleaseAndTeleport();

	ExpectFacing(Pawn->GetActorRotation(), 0.f);
	ExpectNear(Pawn->GetActorLocation(), FVector(0.f, GazeReach, 0.f));
}

TEST_F(FGamepadPawnTest, APushedStickFacesThePawnRelativeToTheLineFromTheCameraToThePin)
{
	// Yaw is the 90 degrees of the line to the pin plus the stick's angle: right adds 90 and gives
	// 180, back adds 180 and gives 270, written as -90. The half push to the left gives a full
	// turn to 0, so the strength of the push does not scale the angle.
	struct FStickRow
	{
		const TCHAR* Name;
		float Up;
		float Right;
		float Yaw;
	};
	// The pin lies to the player's left (yaw 90 from the camera).
	const FStickRow Rows[] = {
		{ TEXT("forward"), 1.f, 0.f, 90.f },
		{ TEXT("right"), 0.f, 1.f, 180.f },
		{ TEXT("left, half way"), 0.f, -0.5f, 0.f },
		{ TEXT("back"), -1.f, 0.f, -90.f },
		{ TEXT("forward and right"), 0.7f, 0.7f, 135.f },
	};
	PlayWithStick();
	const FVector Head(30.f, 10.f, EyeHeight);
	for (const FStickRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// The previous row has moved and turned the pawn; every row needs the same start for its
		// target to hold.
		Pawn->TeleportTo(FVector::ZeroVector, FRotator::ZeroRotator);
		// Lets go of the previous row's push before the new pin is set.
		Stick(0.f, 0.f);
		Look(FRotator(-45.f, 90.f, 0.f), Head);
		const FVector Target(30.f, 10.f + GazeReach, 0.f);
		ExpectNear(Pin()->GetComponentLocation(), Target);
		Press();
		Stick(Row.Up, Row.Right);
		EXPECT_TRUE(IsArrowShown());
		// The arrow turns with the head's yaw as well.
		ExpectFacing(ArrowRotation(), Row.Yaw + 90.f);
		ReleaseAndTeleport();

		ExpectFacing(Pawn->GetActorRotation(), Row.Yaw);
		const FVector Camera = Component<UCameraComponent>(TEXT("Camera"))->GetComponentLocation();
		// The head's offset turns with the pawn. For a yaw of 180, (30, 10) becomes (-30, -10), so
		// the root has to go to (60, 130) for the head to stand on the pin at (30, 120).
		ExpectNear(FVector(Camera.X, Camera.Y, 0.f), Target);
	}
}

TEST_F(FGazePawnTest, WithoutABoundStickGamepadModeNeverTurns)
{
	// Uses Play and not PlayWithStick, so the mode is on while no axis is bound.
	Play([](FScriptClassBuilder& Builder) { Builder.SetDefault(TEXT("bUseGamepad"), true); });
	Press();
	Controller->InputAxis(TEXT("TeleportDirectionRight"), 1.f);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_FALSE(IsArrowShown());
	ReleaseAndTeleport();
	ExpectFacing(Pawn->GetActorRotation(), 0.f);
}

TEST_F(FGamepadPawnTest, ReleasingTwiceWithinTheFadeMovesTwice)
{
	PlayWithStick();
	Press();
	Release();
	// Pinned again, farther ahead, before the first move.
	Look(FRotator(-30.f, 0.f, 0.f));
	const FVector SecondPin = Pin()->GetComponentLocation();
	// At 30 degrees the 110 cm drop takes 110 / tan(30), about 190 cm forward, so the two pins
	// cannot be confused.
	ASSERT_GT(SecondPin.X, GazeReach + 50.f);
	Press();
	Release();
	ASSERT_EQ(Fades().Num(), 2);
	// The second release has to fall inside the first 0.1 s fade-out, or the first move would
	// already have happened.
	ASSERT_LT(Level.GetTimeSeconds() - Fades()[0].StartTime, 0.1f);

	// Both moves go to the pin of the moment; the head steps aside between them.
	while (Pawn->GetActorLocation() == FVector::ZeroVector && Level.GetTimeSeconds() < 1.f)
	{
		Level.Tick();
	}
	// Even the first move goes to the second pin: the target is looked up when the move happens,
	// not when the action is released.
	ExpectNear(Pawn->GetActorLocation(), SecondPin);
	FSimulatedHMD::Get().SetHeadPose(FRotator(-30.f, 0.f, 0.f), FVector(40.f, 0.f, EyeHeight));
	Level.RunFor(0.5f);

	// The second move uses the new head pose: the head is 40 cm forward, so the root stops 40 cm
	// short of the pin.
	ExpectNear(Pawn->GetActorLocation(), SecondPin - FVector(40.f, 0.f, 0.f));
	int32 FadeIns = 0;
	for (const FCameraFadeRecord& Fade : Fades())
	{
		// Fade-ins start at alpha 1 and fade-outs at 0, so this counts one per completed move.
		FadeIns += Fade.FromAlpha == 1.f ? 1 : 0;
	}
	EXPECT_EQ(FadeIns, 2);
}
