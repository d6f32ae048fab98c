/*
 * Turns possession, play and input callbacks into entries in the shared event log, so that tests
 * can check their order. The possession and BeginPlay overrides call the base class first, so
 * anything logged during that call comes ahead of their own entry. Input handlers are bound in
 * SetupPlayerInputComponent and do little more than log.
 */
#include "FrameworkTestPawn.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "TestActor.h"
#include "TestEventLog.h"

AFrameworkTestPawn::AFrameworkTestPawn()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AFrameworkTestPawn::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	FTestEventLog::Add(TEXT("Pawn.PossessedBy"));
}

void AFrameworkTestPawn::UnPossessed()
{
	Super::UnPossessed();
	FTestEventLog::Add(TEXT("Pawn.UnPossessed"));
}

void AFrameworkTestPawn::BeginPlay()
{
	Super::BeginPlay();
	// These snapshots keep the state at this moment; a controller or input component that arrives
	// later does not change them.
	ControllerAtBeginPlay = GetController();
	InputComponentAtBeginPlay = InputComponent;
	FTestEventLog::Add(TEXT("Pawn.BeginPlay"));
}

void AFrameworkTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	FTestEventLog::Add(TEXT("Pawn.SetupPlayerInputComponent"));
	// Two handlers share one action and event, and their separate log entries show the order in
	// which they run.
	PlayerInputComponent->BindAction(TEXT("Grab"), IE_Pressed, this, &AFrameworkTestPawn::GrabFirst);
	PlayerInputComponent->BindAction(TEXT("Grab"), IE_Pressed, this, &AFrameworkTestPawn::GrabSecond);
	PlayerInputComponent->BindAction(TEXT("Grab"), IE_Released, this, &AFrameworkTestPawn::GrabReleased);
	PlayerInputComponent->BindAction(TEXT("Use"), IE_Pressed, this, &AFrameworkTestPawn::Use);
	PlayerInputComponent->BindAction(TEXT("Look"), IE_Pressed, this, &AFrameworkTestPawn::Look);
	// BindAction returns a reference to the stored binding, so the flag set here applies to the
	// binding itself.
	PlayerInputComponent->BindAction(TEXT("Pause"), IE_Pressed, this, &AFrameworkTestPawn::Pause).bExecuteWhenPaused = true;
	PlayerInputComponent->BindAction(TEXT("Spawn"), IE_Pressed, this, &AFrameworkTestPawn::Spawn);
	// Without a handler, this axis logs nothing; its value can be read with GetInputAxisValue.
	PlayerInputComponent->BindAxis(TEXT("Turn"));
	PlayerInputComponent->BindAxis(TEXT("MoveForward"), this, &AFrameworkTestPawn::MoveForward);
}

void AFrameworkTestPawn::GrabFirst()
{
	FTestEventLog::Add(TEXT("Pawn.Grab.First"));
}

void AFrameworkTestPawn::GrabSecond()
{
	FTestEventLog::Add(TEXT("Pawn.Grab.Second"));
}

void AFrameworkTestPawn::GrabReleased()
{
	FTestEventLog::Add(TEXT("Pawn.Grab.Released"));
}

void AFrameworkTestPawn::Use()
{
	FTestEventLog::Add(TEXT("Pawn.Use"));
}

void AFrameworkTestPawn::Look()
{
	FTestEventLog::Add(TEXT("Pawn.Look"));
}

void AFrameworkTestPawn::Pause()
{
	FTestEventLog::Add(TEXT("Pawn.Pause"));
}

void AFrameworkTestPawn::Spawn()
{
	const AActor* Spawned = GetWorld()->SpawnActor<ATestActor>();
	// A failed spawn logs 0, just like an actor that has not begun play.
	FTestEventLog::Add(FString::Printf(TEXT("Pawn.Spawned.BegunPlay=%d"), Spawned != nullptr && Spawned->HasActorBegunPlay() ? 1 : 0));
}

void AFrameworkTestPawn::MoveForward(float Value)
{
	FTestEventLog::Add(FString::Printf(TEXT("Pawn.MoveForward=%.2f"), Value));
}
