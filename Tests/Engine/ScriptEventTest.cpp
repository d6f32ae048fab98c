/*
 * Builds an actor class and a component class at run time whose events have script bodies, runs
 * them in a test world, and compares the logged calls with the expected sequence. Each body writes
 * through LogScript into the shared test log, which the test resets before and after so that
 * entries of other tests do not mix in.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "TestActor.h"
#include "TestActorComponent.h"
#include "TestEventLog.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptFrame.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Names the entry after the object the event ran on, so an actor called S logs
	// "S.Script.BeginPlay" and the filters below can tell actor and component apart.
	void LogScript(FScriptFrame& Frame, const TCHAR* Event)
	{
		FTestEventLog::Add(FString::Printf(TEXT("%s.Script.%s"), *Frame.GetSelf<UObject>()->GetName(), Event));
	}
}

TEST(ScriptEventTest, ActorAndComponentEventsReachScriptImplementations)
{
	FTestEventLog::Reset();
	FScriptClassBuilder ActorBuilder(TEXT("BP_ScriptedTestActor"), ATestActor::StaticClass());
	ASSERT_TRUE(ActorBuilder.Implement(TEXT("UserConstructionScript"), [](FScriptFrame& Frame) { LogScript(Frame, TEXT("Construction")); }));
	ASSERT_TRUE(ActorBuilder.Implement(TEXT("ReceiveBeginPlay"), [](FScriptFrame& Frame) { LogScript(Frame, TEXT("BeginPlay")); }));
	ASSERT_TRUE(ActorBuilder.Implement(TEXT("ReceiveTick"), [](FScriptFrame& Frame)
	{
		LogScript(Frame, *FString::Printf(TEXT("Tick(%g)"), Frame.GetParam<float>(TEXT("DeltaSeconds"))));
	}));
	ASSERT_TRUE(ActorBuilder.Implement(TEXT("ReceiveEndPlay"), [](FScriptFrame& Frame)
	{
		LogScript(Frame, *FString::Printf(TEXT("EndPlay(%d)"), static_cast<int32>(Frame.GetParam<EEndPlayReason::Type>(TEXT("EndPlayReason")))));
	}));
	UClass* ActorClass = ActorBuilder.Build();
	FScriptClassBuilder ComponentBuilder(TEXT("BP_ScriptedTestComponent"), UTestActorComponent::StaticClass());
	ASSERT_TRUE(ComponentBuilder.Implement(TEXT("ReceiveTick"), [](FScriptFrame& Frame) { LogScript(Frame, TEXT("Tick")); }));
	UClass* ComponentClass = ComponentBuilder.Build();
	ASSERT_NE(ActorClass, nullptr);
	ASSERT_NE(ComponentClass, nullptr);
	{
		// The world leaves scope before the log is read, so whatever its destruction logs is
		// compared too.
		FTestWorld Level;
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(TEXT("S"));
		ATestActor* Actor = Level.Spawn<ATestActor>(ActorClass, FTransform::Identity, Parameters);
		ASSERT_NE(Actor, nullptr);
		UActorComponent* Component = NewObject<UActorComponent>(Actor, ComponentClass, TEXT("Scripted"));
		Component->RegisterComponent();

		Level.Tick(0.5f);
		Actor->Destroy();
	}

	// The tick of 0.5 seconds prints as "Tick(0.5)", and Destroy gives the reason whose integer
	// value is 0.
	EXPECT_EQ(FTestEventLog::Filter(TEXT("S.Script.")), TArray<FString>({ TEXT("S.Script.Construction"), TEXT("S.Script.BeginPlay"),
		TEXT("S.Script.Tick(0.5)"), TEXT("S.Script.EndPlay(0)") }));
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Scripted.Script.")), TArray<FString>({ TEXT("Scripted.Script.Tick") }));
	FTestEventLog::Reset();
}
