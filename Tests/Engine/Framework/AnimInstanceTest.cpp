/*
 * Checks when a skeletal mesh component creates, initializes and updates its animation instance.
 * The native test instance, its owning actor and the script overrides all write to the shared
 * FTestEventLog, so the order of calls is compared as one list. The fixture spawns the actor into
 * a level already in play, and each test then sets the instance class on its mesh.
 */
#include "Components/SkeletalMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "FrameworkTestAnimInstance.h"
#include "FrameworkTestSkeletalActor.h"
#include "TestEventLog.h"
#include "TestScriptClass.h"

#include <gtest/gtest.h>

namespace
{
	class FAnimInstanceTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTestEventLog::Reset();
			Actor = Level.Spawn<AFrameworkTestSkeletalActor>();
		}

		void TearDown() override
		{
			FTestEventLog::Reset();
		}

		FTestWorld Level;
		AFrameworkTestSkeletalActor* Actor = nullptr;
	};
}

TEST_F(FAnimInstanceTest, AnInstanceIsInitializedForItsMeshAndUpdatedEveryFrameAfterItsOwner)
{
	Actor->Mesh->SetAnimInstanceClass(UFrameworkTestAnimInstance::StaticClass());
	// Fetched without a tick in between: setting the class creates and initializes the instance at
	// once.
	UFrameworkTestAnimInstance* Instance = Cast<UFrameworkTestAnimInstance>(Actor->Mesh->GetAnimInstance());
	ASSERT_NE(Instance, nullptr);
	EXPECT_TRUE(Instance->GetClass()->HasAnyClassFlags(CLASS_Transient));
	EXPECT_EQ(Instance->OwnerAtInitialize, Actor);
	EXPECT_EQ(Instance->GetOwningComponent(), Actor->Mesh);
	// The owner is not a pawn, so this lookup gives null although OwnerAtInitialize is set.
	EXPECT_EQ(Instance->TryGetPawnOwner(), nullptr);
	EXPECT_EQ(Instance->GetWorld(), Level.GetWorld());

	Level.Tick(0.25f, 2);
	// Initialization comes once, before the first frame; then each of the two frames ticks the
	// actor before its animation.
	const TArray<FString> Expected = { TEXT("Anim.Initialize"), TEXT("Skeletal.Tick"), TEXT("Anim.Update=0.2500"),
		TEXT("Skeletal.Tick"), TEXT("Anim.Update=0.2500") };
	EXPECT_EQ(FTestEventLog::Get(), Expected);

	FTestEventLog::Reset();
	// The mesh's own tick drives the updates, so turning it off silences the instance.
	Actor->Mesh->SetComponentTickEnabled(false);
	Level.Tick();
	EXPECT_TRUE(FTestEventLog::Filter(TEXT("Anim.")).IsEmpty());
}

TEST_F(FAnimInstanceTest, ContentImplementsTheScriptEventsAfterTheNativeOnes)
{
	FTestScriptClass Script(UFrameworkTestAnimInstance::StaticClass(), TEXT("ScriptAnimInstance"));
	Script.Override(TEXT("BlueprintInitializeAnimation"), [](UObject*, UFunction*, void*)
	{
		FTestEventLog::Add(TEXT("Script.Initialize"));
	});
	Script.Override(TEXT("BlueprintUpdateAnimation"), [](UObject*, UFunction* Function, void* Parms)
	{
		// Reads the argument out of the raw parameter block by its name in the function.
		FTestEventLog::Add(FString::Printf(TEXT("Script.Update=%.4f"), FTestScriptClass::Param<float>(Function, Parms, TEXT("DeltaTimeX"))));
	});

	Actor->Mesh->SetAnimInstanceClass(Script.Get());
	Level.Tick(0.5f);

	// At both stages the native handler logs first and the script's follows.
	const TArray<FString> Expected = { TEXT("Anim.Initialize"), TEXT("Script.Initialize"), TEXT("Skeletal.Tick"),
		TEXT("Anim.Update=0.5000"), TEXT("Script.Update=0.5000") };
	EXPECT_EQ(FTestEventLog::Get(), Expected);
}
