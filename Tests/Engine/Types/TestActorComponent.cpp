/*
 * Logs the component's registration, play and ticks to the shared FTestEventLog under its owner's
 * name, for example A.First.Tick. EndPlay logs before the base call, the other overrides after it.
 */
#include "TestActorComponent.h"

#include "GameFramework/Actor.h"
#include "TestEventLog.h"

UTestActorComponent::UTestActorComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UTestActorComponent::OnRegister()
{
	Super::OnRegister();
	Log(TEXT("Register"));
}

void UTestActorComponent::BeginPlay()
{
	Super::BeginPlay();
	Log(TEXT("BeginPlay"));
}

void UTestActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Log(TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void UTestActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++NumTicks;
	Log(TEXT("Tick"));
	if (OnTick)
	{
		OnTick(*this);
	}
}

void UTestActorComponent::Log(const TCHAR* Event) const
{
	// A component without an owner logs None in the owner's place, as in None.First.Register.
	const AActor* Owner = GetOwner();
	FTestEventLog::Add(FString::Printf(TEXT("%s.%s.%s"), Owner != nullptr ? *Owner->GetName() : TEXT("None"), *GetName(), Event));
}
