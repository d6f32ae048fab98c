/*
 * Tests how a motion controller holds and releases paper objects. A hold is recorded in three
 * places: the hand's held object, the sheet's holding actor and the component grabbed by the
 * physics handle. The release tests check that these change together, or stay together when the
 * object refuses. The first test covers the handle and the grab mass, natively and through script
 * access.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Player/NativeMotionController.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EnsureCatcher.h"
#include "Interfaces/Grabable.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "TestMotionController.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

TEST(MotionControllerHold, TheHandleAndTheGrabMassAreTheControllers)
{
	FTestWorld Level;
	ANativeMotionController* Controller = Level.Spawn<ANativeMotionController>();
	ASSERT_NE(Controller, nullptr);
	UPhysicsHandleComponent* Handle = Controller->GetPhysicsHandle();
	ASSERT_NE(Handle, nullptr);
	EXPECT_EQ(Handle->GetName(), FString(TEXT("PHYSICSHANDLE")));
	EXPECT_EQ(Controller->FindComponentByClass<UPhysicsHandleComponent>(), Handle);
	// The float comparison allows a few units in the last place, so even at this size a mass of
	// zero would fail.
	EXPECT_FLOAT_EQ(Controller->GetGrabbedObjectMass(), 0.00001f);

	const FScriptContext Script(TEXT("BP_Hand"));
	EXPECT_EQ(Script.GetProperty<UPhysicsHandleComponent*>(Controller, TEXT("PhysicsHandle")).GetValue(), Handle);
	const FScriptParms Mass = Script.CallFunction(Controller, TEXT("GetGrabbedObjectMass"));
	EXPECT_FLOAT_EQ(Mass.GetReturnValue<float>(), 0.00001f);
	{
		// Expects one refusal for the write to the handle and one for the read of the mass field.
		// The block ends the catcher's life before the permitted edit below.
		FEnsureCatcher Refusals;
		EXPECT_FALSE(Script.SetProperty(Controller, TEXT("PhysicsHandle"), static_cast<UPhysicsHandleComponent*>(nullptr)));
		EXPECT_FALSE(Script.GetProperty<float>(Controller, TEXT("GrabbedObjectMass")).IsSet());
		EXPECT_EQ(Refusals.Num(), 2);
	}
	// The same field that a script may not read can be edited on a placed instance; the getter
	// must then return the new value.
	EXPECT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Controller, TEXT("GrabbedObjectMass"), 0.5f));
	EXPECT_FLOAT_EQ(Controller->GetGrabbedObjectMass(), 0.5f);
	const UFunction* GetMass = Controller->FindFunction(TEXT("GetGrabbedObjectMass"));
	ASSERT_NE(GetMass, nullptr);
	EXPECT_TRUE(GetMass->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));
}

namespace
{
	/** A hand holding a sheet, in a level in play. */
	class FMotionControllerReleaseTest : public ::testing::Test
	{
	protected:
		// The sheet appears at the hand's own position. The helper uses check because a gtest
		// assertion returns without a value and cannot stand in a function that returns a pointer.
		AStaticPaperActor* PlaceSheet(UClass* Class = AStaticPaperActor::StaticClass())
		{
			AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>(Class, FTransform(FVector(0.f, 0.f, 100.f)));
			check(Sheet != nullptr);
			Sheet->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Sheet, FVector(10.f, 10.f, 1.f)));
			return Sheet;
		}

		// Must be declared before Hand, whose initialiser spawns into it; members are initialised
		// in order of declaration.
		FTestWorld Level;
		ATestMotionController* Hand = Level.Spawn<ATestMotionController>(FVector(0.f, 0.f, 100.f));
	};
}

TEST_F(FMotionControllerReleaseTest, ReleasingDropsTheHeldObject)
{
	AStaticPaperActor* Sheet = PlaceSheet();
	ASSERT_TRUE(Hand->Hold(Sheet));
	const FScriptContext Script(TEXT("BP_Hand"));
	// Releases through the reflected function, while the second release below calls it natively.
	EXPECT_NE(Script.CallFunction(Hand, TEXT("ReleaseActor")).GetFunction(), nullptr);
	EXPECT_EQ(Hand->GetHeld(), nullptr);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), nullptr);

	// Releasing with an empty hand must change nothing.
	Hand->ReleaseActor();
	EXPECT_EQ(Hand->GetHeld(), nullptr);
}

TEST_F(FMotionControllerReleaseTest, AnObjectThatRefusesTheDropStaysHeld)
{
	FScriptClassBuilder Builder(TEXT("BP_StickySheet"), AStaticPaperActor::StaticClass());
	// The script's Drop answers false, which is the object's way to refuse.
	Builder.Implement(TEXT("Drop"), [](FScriptFrame& Frame) { Frame.SetReturnValue(false); });
	AStaticPaperActor* Sheet = PlaceSheet(Builder.Build());
	ASSERT_TRUE(Hand->Hold(Sheet));

	Hand->ReleaseActor();
	// After a refusal all three records must still show the hold.
	EXPECT_EQ(Hand->GetHeld(), Sheet);
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Hand);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), Sheet->GetMesh());
}

TEST_F(FMotionControllerReleaseTest, ADestroyedHolderIsNoHolder)
{
	AStaticPaperActor* Sheet = PlaceSheet();
	ASSERT_TRUE(Hand->Hold(Sheet));
	Hand->Destroy();
	// The sheet must not go on naming a destroyed actor, or a second hand could find it taken.
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), nullptr);

	ATestMotionController* Other = Level.Spawn<ATestMotionController>(FVector(0.f, 50.f, 100.f));
	EXPECT_TRUE(Other->Hold(Sheet));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Sheet), Other);
	EXPECT_EQ(Other->GetPhysicsHandle()->GetGrabbedComponent(), Sheet->GetMesh());
}
