/*
 * Checks what tools share: being held and dropped, the collision changes that go with it, and the
 * pressed state with its per-frame tick. A test controller picks tools up through its physics
 * handle, while drop, press and release go through the tool's interfaces. Holding and pressing are
 * separate states, so ending one leaves the other alone. Channels listed in a tool's class are
 * ignored while it is held and set to block on a drop, whatever they were before.
 */
#include "Actors/Tools/Drawer.h"
#include "Actors/Tools/Pencil.h"
#include "Actors/Tools/Tool.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Interfaces/Carryable.h"
#include "Interfaces/Grabable.h"
#include "PaperEventListener.h"
#include "PaperTestMeshes.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "TestMotionController.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	using FChannels = TArray<TEnumAsByte<ECollisionChannel>>;

	/** A tool class whose meshes ignore the pawn and camera channels while held. */
	UClass* PawnIgnoringToolClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_PawnIgnoringTool"), ATool::StaticClass());
			// The list is a class default and can't be changed on a placed tool, so tests that
			// need ignored channels have to spawn this class.
			Builder.SetDefault(TEXT("OnGrabIgnoreTypes"), FChannels({ ECC_Pawn, ECC_Camera }));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A hand in a level, and tools lying on nothing: they hang still until picked up. */
	class FToolTest : public ::testing::Test
	{
	protected:
		ATool* PlaceTool(UClass* Class = ATool::StaticClass())
		{
			ATool* Tool = Level.Spawn<ATool>(Class, FTransform(FVector(0.f, 0.f, 100.f)));
			check(Tool != nullptr);
			Tool->SetIsDynamic(false);
			Tool->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Tool, FVector(2.f, 2.f, 10.f)));
			return Tool;
		}

		FTestWorld Level;
		// Initialised after Level, which it spawns into, and placed at the same spot as the tools
		// so that they are within its reach.
		ATestMotionController* Hand = Level.Spawn<ATestMotionController>(FVector(0.f, 0.f, 100.f));
	};
}

TEST_F(FToolTest, ToolsTickAndRefuseCutAndGlueWhateverTheirSettings)
{
	// Both settings are switched on in a derived class of each tool, and the answers must still be
	// no. The derived tools thus can't be made cuttable or gluable from content.
	for (UClass* Class : { ATool::StaticClass(), ADrawer::StaticClass(), APencil::StaticClass() })
	{
		FScriptClassBuilder Builder(*(TEXT("BP_Cuttable") + Class->GetName()), Class);
		Builder.SetDefault(TEXT("bCanBeCut"), true);
		Builder.SetDefault(TEXT("bCanBeGlued"), true);
		ATool* Tool = PlaceTool(Builder.Build());
		EXPECT_TRUE(Tool->PrimaryActorTick.bCanEverTick) << *Class->GetName();
		EXPECT_FALSE(Tool->CanBeCut()) << *Class->GetName();
		EXPECT_FALSE(Tool->CanBeGlued()) << *Class->GetName();
		EXPECT_TRUE(Tool->CanBeDrawnOn()) << *Class->GetName();
		EXPECT_FALSE(ICarryable::Execute_IsPressed(Tool)) << *Class->GetName();
	}
	const FProperty* Ignore = ATool::StaticClass()->FindPropertyByName(TEXT("OnGrabIgnoreTypes"));
	ASSERT_NE(Ignore, nullptr);
	// Designers can set the list on a class, but not on single placed tools or from script graphs.
	EXPECT_TRUE(Ignore->HasAllPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance));
	EXPECT_FALSE(Ignore->HasAnyPropertyFlags(CPF_BlueprintVisible));
}

TEST_F(FToolTest, AToolThatIsNotDynamicIsStillPickedUp)
{
	ATool* Tool = PlaceTool();
	// Guards the point of the test: if the tool were dynamic here, a successful pick-up would
	// prove nothing.
	ASSERT_FALSE(Tool->IsDynamic());
	UPaperEventListener* Listener = NewObject<UPaperEventListener>();
	Listener->Listen(Tool);

	EXPECT_TRUE(Hand->Hold(Tool));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Tool), Hand);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), Tool->GetStaticMesh());
	EXPECT_TRUE(IGrabable::Execute_Drop(Tool, Hand));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Tool), nullptr);
	EXPECT_EQ(Hand->GetPhysicsHandle()->GetGrabbedComponent(), nullptr);
	// The exact log shows that a full hold and drop tells listeners once about the grab and once
	// about the release, in that order.
	EXPECT_EQ(Listener->Log, TArray<FString>({ FString::Printf(TEXT("Grab:%s:%s"), *Tool->GetName(), *Hand->GetName()),
		FString::Printf(TEXT("Release:%s:%s"), *Tool->GetName(), *Hand->GetName()) }));
}

TEST_F(FToolTest, HeldMeshesIgnoreTheChosenChannelsAndBlockThemAfterTheDrop)
{
	// Play is held back so that the cap can be added first. The tool's mesh list includes parts
	// present when play begins, and the one added later is left out.
	FTestWorld Loading(false);
	ATool* Tool = Loading.Spawn<ATool>(PawnIgnoringToolClass(), FTransform(FVector(0.f, 0.f, 100.f)));
	ASSERT_NE(Tool, nullptr);
	UStaticMeshComponent* Cap = NewObject<UStaticMeshComponent>(Tool, TEXT("CAP"));
	Cap->SetupAttachment(Tool->GetStaticMesh());
	Cap->RegisterComponent();
	Loading.BeginPlay();
	Tool->SetIsDynamic(false);
	ASSERT_EQ(Tool->GetToolMeshComponents(), TArray<UStaticMeshComponent*>({ Tool->GetStaticMesh(), Cap }));
	UStaticMeshComponent* Late = NewObject<UStaticMeshComponent>(Tool, TEXT("LATE"));
	Late->SetupAttachment(Tool->GetStaticMesh());
	Late->RegisterComponent();

	// Before: the body blocks pawns, the cap only overlaps the camera; the visibility channel is not listed.
	Tool->GetStaticMesh()->SetCollisionResponseToChannel(ECC_Camera, ECR_Overlap);
	Cap->SetCollisionResponseToChannel(ECC_Camera, ECR_Overlap);
	ATestMotionController* Holder = Loading.Spawn<ATestMotionController>(FVector(0.f, 0.f, 100.f));
	ASSERT_TRUE(Holder->Hold(Tool));
	for (UStaticMeshComponent* Component : { Tool->GetStaticMesh(), Cap })
	{
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore) << *Component->GetName();
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore) << *Component->GetName();
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block) << *Component->GetName();
	}
	// The late mesh isn't in the tool's list, so the pick-up passes it by and it keeps blocking
	// pawns.
	EXPECT_EQ(Late->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);

	ASSERT_TRUE(IGrabable::Execute_Drop(Tool, Holder));
	for (UStaticMeshComponent* Component : { Tool->GetStaticMesh(), Cap })
	{
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block) << *Component->GetName();
		EXPECT_EQ(Component->GetCollisionResponseToChannel(ECC_Camera), ECR_Block) << *Component->GetName();
	}
}

TEST_F(FToolTest, WithoutChosenChannelsNoResponseChanges)
{
	ATool* Tool = PlaceTool();
	// A non-default response makes the comparison meaningful: if the drop reset channels that
	// aren't listed, this overlap would turn into a block.
	Tool->GetStaticMesh()->SetCollisionResponseToChannel(ECC_Camera, ECR_Overlap);
	const FCollisionResponseContainer Before = Tool->GetStaticMesh()->GetCollisionResponseToChannels();
	ASSERT_TRUE(Hand->Hold(Tool));
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannels(), Before);
	ASSERT_TRUE(IGrabable::Execute_Drop(Tool, Hand));
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannels(), Before);
}

TEST_F(FToolTest, DroppingAToolNobodyHoldsStillRestoresTheBlocks)
{
	ATool* Tool = PlaceTool(PawnIgnoringToolClass());
	UPaperEventListener* Listener = NewObject<UPaperEventListener>();
	Listener->Listen(Tool);
	// Puts the mesh in the held state by hand, without a holder. The drop must then succeed and
	// set pawns back to block, yet tell no listener, since nobody let go of anything.
	Tool->GetStaticMesh()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);

	EXPECT_TRUE(IGrabable::Execute_Drop(Tool, Hand));
	EXPECT_TRUE(Listener->Log.IsEmpty());
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
}

TEST_F(FToolTest, ThePressedTickRunsEveryFrameWhilePressed)
{
	TArray<float> Ticks;
	FScriptClassBuilder Builder(TEXT("BP_CountingTool"), ATool::StaticClass());
	// The handler refers to the local array, so it must not run after the test body ends. The
	// release further down stops the pressed ticks before that.
	Builder.Implement(TEXT("PressedTick"), [&Ticks](FScriptFrame& Frame) { Ticks.Add(Frame.GetParam<float>(TEXT("DeltaSeconds"))); });
	ATool* Tool = PlaceTool(Builder.Build());

	Level.Tick(0.25f);
	EXPECT_TRUE(Ticks.IsEmpty());
	ICarryable::Execute_Press(Tool, Hand);
	EXPECT_TRUE(ICarryable::Execute_IsPressed(Tool));
	// Pressing by itself runs no pressed tick; the first comes with the next level frame. Three
	// frames of 0.25 s then give three entries, with the frame time passed on unchanged.
	EXPECT_TRUE(Ticks.IsEmpty());
	Level.Tick(0.25f, 3);
	EXPECT_EQ(Ticks, TArray<float>({ 0.25f, 0.25f, 0.25f }));

	ICarryable::Execute_Release(Tool, Hand);
	EXPECT_FALSE(ICarryable::Execute_IsPressed(Tool));
	Level.Tick(0.25f, 2);
	EXPECT_EQ(Ticks.Num(), 3);
}

// Letting go of a tool and releasing its trigger are independent. Code that drops a pressed tool
// has to release it as well if the pressed ticks should stop.
TEST_F(FToolTest, ADropDoesNotReleaseThePress)
{
	ATool* Tool = PlaceTool();
	ASSERT_TRUE(Hand->Hold(Tool));
	ICarryable::Execute_Press(Tool, Hand);
	ASSERT_TRUE(IGrabable::Execute_Drop(Tool, Hand));
	EXPECT_TRUE(ICarryable::Execute_IsPressed(Tool));
}

TEST_F(FToolTest, TheMainMeshHandleAndPresetAreTheStaticMeshes)
{
	ATool* Tool = PlaceTool();
	EXPECT_EQ(Tool->GetMainMesh(), Tool->GetStaticMesh());
	USceneComponent* HandleComponent = nullptr;
	FName Socket;
	// Both arguments are outputs: the component to hold the tool by and the socket on it.
	Tool->GetHandleTransform(HandleComponent, Socket);
	EXPECT_EQ(HandleComponent, Tool->GetStaticMesh());
	EXPECT_EQ(Socket, FName(TEXT("Handle")));

	// A preset is looked up by its profile name. The pawn response is checked as well as the name,
	// because a name could be stored without its responses taking effect.
	Tool->SetMeshCollisionPreset(FName(TEXT("GrabbedTool")));
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionProfileName(), FName(TEXT("GrabbedTool")));
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
	Tool->SetMeshCollisionPreset(FName(TEXT("BlockAllDynamic")));
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
}

TEST_F(FToolTest, APickupWithoutAHandChangesNothing)
{
	ATool* Tool = PlaceTool(PawnIgnoringToolClass());
	// Without a hand the pick-up is refused before any channel is touched. If the responses
	// changed first, a failed pick-up would leave the tool ignoring pawns with nobody holding it.
	EXPECT_FALSE(IGrabable::Execute_Pickup(Tool, nullptr, nullptr));
	EXPECT_EQ(IGrabable::Execute_GetHoldingActor(Tool), nullptr);
	EXPECT_EQ(Tool->GetStaticMesh()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
}
