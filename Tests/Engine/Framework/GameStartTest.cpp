/*
 * Starts a game in a test level and checks what beginning play creates: game mode, game state,
 * controller, camera manager and a possessed pawn. Most tests call StartGame from FGameTest, which
 * fills in Controller and Pawn; whatever should influence the start, such as a player start or a
 * placed pawn, is spawned before that call. Later tests release or destroy the pawn, and the last
 * one inspects class flags without a level. The order of events is read from the shared
 * FTestEventLog.
 */
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "FrameworkTestGameState.h"
#include "FrameworkTestPlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameTest.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	// The first fields set up the level; PawnLocation and PawnRotation are the expected outcome.
	struct FStartSpotCase
	{
		const char* Name;
		bool bPlayerStart;
		FVector StartLocation;
		FRotator StartRotation;
		FVector PawnLocation;
		FRotator PawnRotation;
	};

	// Lets GoogleTest print the case by name.
	void PrintTo(const FStartSpotCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FGameStartSpotTest : public FGameTest, public ::testing::WithParamInterface<FStartSpotCase>
	{
	};
}

TEST_F(FGameTest, BeginPlaySpawnsTheGameAndPossessesTheDefaultPawnFirst)
{
	StartGame();

	AGameModeBase* GameMode = Level->GetAuthGameMode();
	// Asserted rather than expected, because the pointer is dereferenced below.
	ASSERT_NE(Cast<AFrameworkTestGameMode>(GameMode), nullptr);
	ASSERT_NE(Cast<AFrameworkTestGameState>(Level->GetGameState()), nullptr);
	EXPECT_EQ(GameMode->GameState, Level->GetGameState());
	EXPECT_EQ(Level->GetGameState()->AuthorityGameMode, GameMode);
	EXPECT_EQ(Level->GetGameState()->GameModeClass.Get(), AFrameworkTestGameMode::StaticClass());
	EXPECT_NE(Cast<AFrameworkTestPlayerController>(Controller), nullptr);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Pawn->IsPlayerControlled());
	ASSERT_NE(Controller->PlayerCameraManager, nullptr);
	EXPECT_EQ(Controller->PlayerCameraManager->PCOwner, Controller);

	// Possession, with the pawn's input set up, comes before anything begins play.
	EXPECT_EQ(Pawn->ControllerAtBeginPlay, Controller);
	// Checked for null first, since two null pointers would also satisfy the equality below.
	ASSERT_NE(Pawn->InputComponentAtBeginPlay, nullptr);
	EXPECT_EQ(Pawn->InputComponentAtBeginPlay, Pawn->InputComponent);
	// The pawn is possessed and its input bound first; then play begins for the game mode, the
	// game state and the pawn, in that order.
	const TArray<FString> Expected = { TEXT("Pawn.PossessedBy"), TEXT("Pawn.SetupPlayerInputComponent"),
		TEXT("GameMode.BeginPlay"), TEXT("GameState.BeginPlay"), TEXT("Pawn.BeginPlay") };
	EXPECT_EQ(FTestEventLog::Get(), Expected);
}

TEST_P(FGameStartSpotTest, TheDefaultPawnStartsAtThePlayerStartFacingItsYaw)
{
	const FStartSpotCase& Case = GetParam();
	// Must be in the level before StartGame, which is when the default pawn gets its place.
	if (Case.bPlayerStart)
	{
		Level.Spawn<APlayerStart>(Case.StartLocation, Case.StartRotation);
	}
	StartGame();

	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Case.PawnLocation, 1e-3f)) << *Pawn->GetActorLocation().ToString();
	EXPECT_TRUE(Pawn->GetActorRotation().Equals(Case.PawnRotation, 1e-3f)) << *Pawn->GetActorRotation().ToString();
}

// The start's rotation has pitch 10, yaw 90 and roll 5, of which the pawn takes the yaw alone, so
// it stands upright. Without a player start it appears at the origin, unrotated.
INSTANTIATE_TEST_SUITE_P(StartSpots, FGameStartSpotTest,
	::testing::Values(
		FStartSpotCase{ "NoPlayerStart", false, FVector::ZeroVector, FRotator::ZeroRotator, FVector::ZeroVector, FRotator::ZeroRotator },
		FStartSpotCase{ "PlayerStart", true, FVector(100.f, -50.f, 20.f), FRotator(10.f, 90.f, 5.f), FVector(100.f, -50.f, 20.f),
			FRotator(0.f, 90.f, 0.f) }),
	[](const ::testing::TestParamInfo<FStartSpotCase>& Info) { return Info.param.Name; });

TEST_F(FGameTest, AWorldWithoutAGameModeClassHasNoGame)
{
	// Takes back the class that SetUp assigned.
	Level->GameModeClass = nullptr;
	// Called directly because StartGame asserts that a player controller exists.
	Level.BeginPlay();

	EXPECT_EQ(Level->GetAuthGameMode(), nullptr);
	EXPECT_EQ(Level->GetGameState(), nullptr);
	EXPECT_EQ(Level->GetFirstPlayerController(), nullptr);
}

TEST_F(FGameTest, APlacedPawnThatAutoPossessesThePlayerIsPossessedInsteadOfADefaultPawn)
{
	AFrameworkTestPawn* Placed = Level.Spawn<AFrameworkTestPawn>(FVector(0.f, 0.f, 300.f));
	// Has to be set before play begins, when the player is given a pawn.
	Placed->AutoPossessPlayer = EAutoReceiveInput::Player0;
	StartGame();

	EXPECT_EQ(Pawn, Placed);
	TArray<AActor*> Pawns;
	UGameplayStatics::GetAllActorsOfClass(Level.GetWorld(), AFrameworkTestPawn::StaticClass(), Pawns);
	// The placed pawn is the single one, so no default pawn was spawned beside it.
	EXPECT_EQ(Pawns.Num(), 1);
}

TEST_F(FGameTest, GameplayStaticsFindTheGameFromAnyObjectInTheWorld)
{
	StartGame();
	// Two frames of 0.25 s give the world time of 0.5 s and the frame time of 0.25 s expected
	// below.
	Level.Tick(0.25f, 2);

	EXPECT_EQ(UGameplayStatics::GetGameMode(Pawn), Level->GetAuthGameMode());
	EXPECT_EQ(UGameplayStatics::GetGameState(Pawn), Level->GetGameState());
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Pawn), Level.GetGameInstance());
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 0), Controller);
	// There is one player, so index 1 finds nothing.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Level.GetWorld(), 0), Pawn);
	EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(Pawn, 0), Controller->PlayerCameraManager);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(Pawn), 0.5f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Pawn), 0.25f);
	TArray<AActor*> Controllers;
	UGameplayStatics::GetAllActorsOfClass(Pawn, AController::StaticClass(), Controllers);
	EXPECT_EQ(Controllers, TArray<AActor*>({ Controller }));

	// Without a context object the lookups give null and the time is 0.
	EXPECT_EQ(UGameplayStatics::GetGameMode(nullptr), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(nullptr, 0), nullptr);
	EXPECT_EQ(UGameplayStatics::GetTimeSeconds(nullptr), 0.f);
}

TEST_F(FGameTest, UnPossessReleasesThePawnAndItsInput)
{
	StartGame();
	// Kept so the test can tell the old component from the one made by the second possession.
	UInputComponent* FirstInput = Pawn->InputComponent;

	Controller->UnPossess();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_FALSE(Pawn->IsPlayerControlled());
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	// Unpossessing destroys the component; it is not merely unlinked from the pawn.
	EXPECT_FALSE(IsValid(FirstInput));

	Controller->Possess(Pawn);
	EXPECT_EQ(Pawn->GetController(), Controller);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_NE(Pawn->InputComponent, FirstInput);
	// Once when the game started and once for the second possession, as the log was not reset in
	// between.
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Pawn.SetupPlayerInputComponent")).Num(), 2);
}

TEST_F(FGameTest, ADestroyedPawnLeavesItsController)
{
	StartGame();

	Pawn->Destroy();

	// The controller outlives its pawn and must not keep pointing at it.
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Pawn.UnPossessed")).Num(), 1);
}

TEST(FGameFrameworkClassTest, FrameworkClassesCarryTheirFlagsToSubclasses)
{
	struct FClassCase
	{
		UClass* Class;
		EClassFlags Flags;
		const TCHAR* ConfigName;
	};
	// The flags are those the test classes must at least carry; further flags do not fail the
	// check.
	const FClassCase Cases[] = {
		{ AFrameworkTestGameMode::StaticClass(), static_cast<EClassFlags>(CLASS_Config | CLASS_NotPlaceable | CLASS_Transient), TEXT("Game") },
		{ AFrameworkTestGameState::StaticClass(), static_cast<EClassFlags>(CLASS_Config | CLASS_NotPlaceable), TEXT("Game") },
		{ AFrameworkTestPawn::StaticClass(), CLASS_Config, TEXT("Game") },
		{ AFrameworkTestPlayerController::StaticClass(), CLASS_Config, TEXT("Game") },
	};
	for (const FClassCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Class->HasAllClassFlags(Case.Flags)) << *Case.Class->GetName();
		EXPECT_EQ(Case.Class->GetConfigName(), FName(Case.ConfigName)) << *Case.Class->GetName();
	}
	// Pawns must stay placeable, unlike the game mode and game state above.
	EXPECT_FALSE(AFrameworkTestPawn::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable));
}
