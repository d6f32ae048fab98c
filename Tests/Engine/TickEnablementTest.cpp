/*
 * Checks when actors and components tick, by switching tick flags and activation, advancing a test
 * world by whole frames and comparing tick counters or log order. It also covers when a component
 * registered late or before play begins play, and how an actor's component queries order their
 * results. Each test gets a new fixture, hence its own world already in play and an empty log.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "InactiveTestComponent.h"
#include "NonTickingTestActor.h"
#include "TestActor.h"
#include "TestActorComponent.h"
#include "TestEventLog.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class FTickEnablementTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestEventLog::Reset();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}

		FTestWorld Level;
	};
}

TEST_F(FTickEnablementTest, AnActorThatCanNeverTickNeverTicksWhileItsComponentsDo)
{
	ANonTickingTestActor* Actor = Level.Spawn<ANonTickingTestActor>();

	Actor->SetActorTickEnabled(true);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 3);

	// Enabling has no effect here because the actor's tick function is not registered, while its
	// components have tick functions of their own.
	EXPECT_EQ(Actor->NumTicks, 0);
	EXPECT_FALSE(Actor->PrimaryActorTick.IsTickFunctionRegistered());
	EXPECT_EQ(Actor->First->NumTicks, 3);
}

TEST_F(FTickEnablementTest, DisabledTicksStopAndResume)
{
	ATestActor* Actor = Level.Spawn<ATestActor>();

	Actor->SetActorTickEnabled(false);
	Actor->Second->SetComponentTickEnabled(false);
	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_EQ(Actor->NumTicks, 0);
	// Turning off the owner's tick does not stop its components: First still counts both frames
	// although the actor and Second stand still.
	EXPECT_EQ(Actor->First->NumTicks, 2);
	EXPECT_EQ(Actor->Second->NumTicks, 0);
	EXPECT_FALSE(Actor->IsActorTickEnabled());

	Actor->SetActorTickEnabled(true);
	Actor->Second->SetComponentTickEnabled(true);
	Level.Tick();
	EXPECT_EQ(Actor->NumTicks, 1);
	EXPECT_EQ(Actor->Second->NumTicks, 1);
}

TEST_F(FTickEnablementTest, AComponentThatDoesNotActivateByItselfTicksOnlyOnceActivated)
{
	FScriptClassBuilder Builder(TEXT("BP_ManualActivationActor"), ATestActor::StaticClass());
	// Set as a class default, so that First already carries the value when the spawn registers it
	// and begins its play.
	ASSERT_TRUE(Builder.SetSubobjectDefault(TEXT("First"), TEXT("bAutoActivate"), false));
	UClass* ScriptClass = Builder.Build();
	ASSERT_NE(ScriptClass, nullptr);
	ATestActor* Actor = Level.Spawn<ATestActor>(ScriptClass);
	ASSERT_NE(Actor, nullptr);

	Level.Tick(FTestWorld::DefaultDeltaSeconds, 2);
	EXPECT_FALSE(Actor->First->IsActive());
	// Beginning play and ticking are separate: First has begun play yet gets no ticks until it is
	// activated.
	EXPECT_TRUE(Actor->First->HasBegunPlay());
	EXPECT_EQ(Actor->First->NumTicks, 0);
	EXPECT_EQ(Actor->Second->NumTicks, 2);

	Actor->First->Activate(true);
	Level.Tick();
	EXPECT_EQ(Actor->First->NumTicks, 1);

	Actor->First->Deactivate();
	Level.Tick();
	EXPECT_EQ(Actor->First->NumTicks, 1);
	EXPECT_FALSE(Actor->First->IsComponentTickEnabled());
}

TEST_F(FTickEnablementTest, AComponentAnsweringInactiveStillRegistersBeginsPlayAndTicks)
{
	ATestActor* Actor = Level.SpawnNamed<ATestActor>(TEXT("Owner"));
	UInactiveTestComponent* Component = NewObject<UInactiveTestComponent>(Actor, TEXT("Sleeper"));

	Component->RegisterComponent();
	Level.Tick();

	// IsActive answers false here and yet the tick runs, so ticking does not depend on that
	// answer.
	EXPECT_FALSE(Component->IsActive());
	EXPECT_TRUE(Component->IsRegistered());
	EXPECT_TRUE(Component->HasBegunPlay());
	EXPECT_EQ(Component->NumTicks, 1);
}

TEST_F(FTickEnablementTest, RegisteringOnAnActorInPlayBeginsPlayAtOnceAndTicksAfterTheOwner)
{
	ATestActor* Actor = Level.SpawnNamed<ATestActor>(TEXT("Owner"));
	// Drops the spawn's own entries so that the exact comparison below sees only those of Late.
	FTestEventLog::Reset();
	UTestActorComponent* Late = NewObject<UTestActorComponent>(Actor, TEXT("Late"));
	EXPECT_EQ(Actor->GetComponents().Last(), Late);

	Late->RegisterComponent();
	EXPECT_EQ(FTestEventLog::Get(), TArray<FString>({ TEXT("Owner.Late.Register"), TEXT("Owner.Late.BeginPlay") }));
	EXPECT_TRUE(Late->HasBegunPlay());
	EXPECT_TRUE(Late->IsActive());

	FTestEventLog::Reset();
	Level.Tick();
	EXPECT_EQ(FTestEventLog::Get(), TArray<FString>({ TEXT("Owner.Tick"), TEXT("Owner.First.Tick"), TEXT("Owner.Second.Tick"),
		TEXT("Owner.Late.Tick") }));
}

TEST_F(FTickEnablementTest, ComponentsRegisteredBeforePlayWaitForTheirOwnersBeginPlay)
{
	// A second world that is not in play yet; in the fixture's Level, registering would begin play
	// at once.
	FTestWorld Loading(false);
	ATestActor* Actor = Loading.SpawnNamed<ATestActor>(TEXT("Placed"));
	UTestActorComponent* Extra = NewObject<UTestActorComponent>(Actor, TEXT("Extra"));
	Extra->RegisterComponent();
	// A tick before play must move neither the actor's counter nor the component's.
	Loading.Tick();
	EXPECT_FALSE(Extra->HasBegunPlay());
	EXPECT_EQ(Actor->NumTicks, 0);
	EXPECT_EQ(Extra->NumTicks, 0);

	Loading.BeginPlay();
	Loading.Tick();
	EXPECT_TRUE(Extra->HasBegunPlay());
	EXPECT_EQ(Extra->NumTicks, 1);
	EXPECT_EQ(FTestEventLog::Filter(TEXT("Placed.Extra.BeginPlay")).Num(), 1);
}

TEST_F(FTickEnablementTest, ComponentQueriesFollowCreationOrderAndIncludeSubclasses)
{
	ATestActor* Actor = Level.Spawn<ATestActor>();
	UInactiveTestComponent* Sub = NewObject<UInactiveTestComponent>(Actor, TEXT("Sub"));
	Sub->ComponentTags.Add(TEXT("Special"));

	EXPECT_EQ(Actor->GetComponentByClass(UTestActorComponent::StaticClass()), Actor->First);
	EXPECT_EQ(Actor->FindComponentByClass<UInactiveTestComponent>(), Sub);
	// Sub is listed because UInactiveTestComponent derives from UTestActorComponent, and it comes
	// last because it was created last.
	EXPECT_EQ(Actor->GetComponentsByClass(UTestActorComponent::StaticClass()),
		TArray<UActorComponent*>({ Actor->First, Actor->Second, Sub }));
	EXPECT_EQ(Actor->GetComponentsByTag(UActorComponent::StaticClass(), TEXT("Special")), TArray<UActorComponent*>({ Sub }));
	EXPECT_EQ(Actor->GetComponentByClass(nullptr), nullptr);

	Actor->First->DestroyComponent();
	// With First destroyed, the first match moves on to Second without a tick in between.
	EXPECT_EQ(Actor->GetComponentByClass(UTestActorComponent::StaticClass()), Actor->Second);
	EXPECT_FALSE(IsValid(Actor->First));
}
