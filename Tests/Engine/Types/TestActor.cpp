/*
 * Writes the actor's life-cycle steps to the shared FTestEventLog and samples state at the moment
 * a step runs. The overrides call the base first and log after it, except EndPlay, which records
 * before the base call. Counters rise before the OnTick and OnTimer hooks run, so a hook finds the
 * current call already counted and logged.
 */
#include "TestActor.h"

#include "TestActorComponent.h"
#include "TestEventLog.h"
#include "TestSceneComponent.h"

ATestActor::ATestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<UTestSceneComponent>(TEXT("Root"));
	RootComponent = Root;
	First = CreateDefaultSubobject<UTestActorComponent>(TEXT("First"));
	Second = CreateDefaultSubobject<UTestActorComponent>(TEXT("Second"));
}

void ATestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	ConstructionTransform = Transform;
	bRootRegisteredAtConstruction = Root != nullptr && Root->IsRegistered();
	Log(TEXT("Construction"));
}

void ATestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	Log(TEXT("PostInitializeComponents"));
}

void ATestActor::BeginPlay()
{
	Super::BeginPlay();
	// Read after Super::BeginPlay, so it shows whether the components had begun play by the time
	// the actor's own code runs.
	bComponentsBegunAtBeginPlay = First->HasBegunPlay() && Second->HasBegunPlay();
	Log(TEXT("BeginPlay"));
}

void ATestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++NumTicks;
	Log(TEXT("Tick"));
	if (OnTick)
	{
		OnTick(*this);
	}
}

void ATestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	EndPlayReasons.Add(EndPlayReason);
	Log(TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void ATestActor::TimerCallback()
{
	++NumTimerCalls;
	Log(TEXT("Timer"));
	if (OnTimer)
	{
		OnTimer(*this);
	}
}

void ATestActor::Log(const TCHAR* Event) const
{
	FTestEventLog::Add(FString::Printf(TEXT("%s.%s"), *GetName(), Event));
}
