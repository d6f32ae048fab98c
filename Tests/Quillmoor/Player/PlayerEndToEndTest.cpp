#include "Actors/Player/PaperPawn.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/NavigationFloor.h"
#include "Interfaces/Grabable.h"
#include "MotionControllerComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "PlayerTestLevel.h"
#include "UObject/ScriptClassBuilder.h"

namespace
{
	UClass* MakeRoomPawn()
	{
		static UClass* Class = nullptr;
		if (Class == nullptr)
		{
			FScriptClassBuilder Builder(TEXT("BP_RoomPaperPawn"), APaperPawn::StaticClass());
			Builder.SetDefault(TEXT("MotionControllerClass"), TSubclassOf<ANativeMotionController>(ATestPlayerHand::StaticClass()));
			Class = Builder.Build();
		}
		return Class;
	}

	/**
	 * A 10 m room with a navigable floor and a 75 cm table; the player stands at the origin with the headset and
	 * both hands tracked.
	 */
	class FPlayerRoomTest : public FPlayerTestLevel
	{
	protected:
		void SetUp() override
		{
			FPlayerTestLevel::SetUp();
			NavigationFloor::SpawnNavigableFloor(Level, FVector2D(-300.f, -600.f), FVector2D(700.f, 400.f));
			Table = NavigationFloor::SpawnBlock(Level, FBox(FVector(400.f, -500.f, 0.f), FVector(600.f, -300.f, TableHeight)));
			FSimulatedHMD& Headset = FSimulatedHMD::Get();
			Headset.SetHeadPose(FRotator::ZeroRotator, FVector(10.f, 5.f, 170.f));
			Headset.SetControllerPose(EControllerHand::Left, FRotator::ZeroRotator, FVector(30.f, -20.f, 110.f));
			Headset.SetControllerPose(EControllerHand::Right, FRotator(-25.f, 0.f, 0.f), FVector(30.f, 20.f, 110.f));
			Pawn = Level.Spawn<APaperPawn>(MakeRoomPawn());
			ASSERT_NE(Pawn, nullptr);
			Player->Possess(Pawn);
			Level.Tick();
		}

		static constexpr float TableHeight = 75.f;

		AActor* Table = nullptr;
		APaperPawn* Pawn = nullptr;
	};
}

TEST_F(FPlayerRoomTest, AimTeleportThenCarryASheetToTheTable)
{
	ANativeMotionController* Left = Pawn->LeftController;
	ANativeMotionController* Right = Pawn->RightController;
	ASSERT_TRUE(Right->Motion->IsTracked());
	ASSERT_TRUE(Right->Motion->GetComponentLocation().Equals(FVector(30.f, 20.f, 110.f), 1e-3f));

	// The right hand aims at a spot ahead.
	Player->InputAction(TEXT("TeleportRight"), IE_Pressed);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);
	ASSERT_TRUE(Right->bIsTeleportActive);
	ASSERT_TRUE(Right->bIsValidTeleportDestination);
	const FVector Target = Right->TeleportCylinder->GetComponentLocation();
	EXPECT_GT(Target.X, 150.f);
	EXPECT_NEAR(Target.Z, 0.f, 1.f) << "the target stands on the floor";
	EXPECT_TRUE(Right->TeleportCylinder->IsVisible());

	// Released: the screen fades out, the pawn moves at the peak so that the head is above the target, then fades in.
	Player->InputAction(TEXT("TeleportRight"), IE_Released);
	Level.Tick();
	EXPECT_TRUE(Pawn->IsTeleporting());
	EXPECT_FALSE(Right->TeleportCylinder->IsVisible());
	Level.RunFor(0.15f);
	EXPECT_FALSE(Pawn->IsTeleporting());
	const float HeightOffset = Cast<APaperGamemode>(Level->GetAuthGameMode())->GetNavigationMeshOffset();
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Target - FVector(10.f, 5.f, 0.f) + FVector(0.f, 0.f, HeightOffset), 0.01f))
		<< Pawn->GetActorLocation().ToString();
	const TArray<FCameraFadeRecord>& Fades = Player->PlayerCameraManager->GetCameraFadeHistory();
	ASSERT_EQ(Fades.Num(), 2);
	EXPECT_EQ(Fades[0].ToAlpha, 1.f);
	EXPECT_EQ(Fades[1].ToAlpha, 0.f);
	Level.RunFor(0.25f);
	EXPECT_EQ(Player->PlayerCameraManager->FadeAmount, 0.f) << "the screen is clear again";

	// A sheet lies at the left hand; the grab takes it.
	const FVector LeftHand = Left->Motion->GetComponentLocation();
	AStaticPaperActor* Sheet = PlaceSheet(TEXT("Sheet"), LeftHand);
	Player->InputAction(TEXT("GrabLeft"), IE_Pressed);
	Level.Tick();
	ASSERT_EQ(Left->GetHeldActor(), Sheet);
	EXPECT_EQ(Left->GetGripState(), EGrip::GRAB);

	// Carried over the table in small steps of the tracked hand.
	const FVector Room = Pawn->GetActorLocation();
	const FVector OverTable = FVector(500.f, -400.f, 120.f) - Room;
	const FVector From(30.f, -20.f, 110.f);
	for (int32 Step = 1; Step <= 60; ++Step)
	{
		FSimulatedHMD::Get().SetControllerPose(EControllerHand::Left, FRotator::ZeroRotator, FMath::Lerp(From, OverTable, Step / 60.f));
		Level.Tick();
	}
	// The handle's spring is overdamped: the sheet trails a moving hand and settles at it within a second or two.
	Level.RunFor(2.f);
	EXPECT_LT(FVector::Dist(Sheet->GetActorLocation(), FVector(500.f, -400.f, 120.f)), 5.f) << Sheet->GetActorLocation().ToString();

	// Dropped, it lands on the table.
	Player->InputAction(TEXT("GrabLeft"), IE_Released);
	Level.RunFor(1.5f);
	EXPECT_EQ(Left->GetHeldActor(), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	const FVector Rest = Sheet->GetActorLocation();
	EXPECT_NEAR(Rest.Z, TableHeight + 1.f, 1.f) << Rest.ToString();
	EXPECT_GT(Rest.X, 400.f);
	EXPECT_LT(Rest.X, 600.f);
	EXPECT_GT(Rest.Y, -500.f);
	EXPECT_LT(Rest.Y, -300.f);
}
