/*
 * Drives a pair of scissors through press, tick and release in a test level, and checks what they
 * aim at, what they cut and which events the cut paper sends. The fixture supplies a sheet at the
 * origin, scissors whose tip can be put at a chosen world point, and listeners that record cuts.
 * Order matters: after a press, the next tick finds the target and shows the decal, and the
 * release then cuts it or, when a delay applies, starts a cut that later ticks finish. Helper
 * functions build script classes that vary the scissors' switches and the sheets' cutting rules,
 * and keep them in static variables, so they outlive a single test.
 */
#include "Actors/Tools/Scissors.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/DecalComponent.h"
#include "CutLevel.h"
#include "DrawDebugHelpers.h"
#include "Interfaces/Carryable.h"
#include "Materials/Material.h"
#include "PaperEventListener.h"
#include "QuillmoorTypes.h"
#include "UObject/Class.h"
#include "UObject/ScriptFrame.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
	/** A pair of scissors asset with its three switches set as given; made once per combination. */
	UClass* ScissorsClass(bool bCreateCap, bool bShowAnchors, bool bDelayedCut)
	{
		static TMap<int32, UClass*> Classes;
		// Each switch owns one bit, so the eight combinations get distinct keys and asset names:
		// only bDelayedCut set gives 4 and BP_Scissors_4, while bCreateCap with bShowAnchors gives
		// 3. A further switch would need the next free bit, 8, or two combinations would share one
		// class.
		const int32 Key = (bCreateCap ? 1 : 0) | (bShowAnchors ? 2 : 0) | (bDelayedCut ? 4 : 0);
		if (UClass** Found = Classes.Find(Key))
		{
			return *Found;
		}
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_Scissors_%d"), Key), AScissors::StaticClass());
		Builder.SetDefault(TEXT("bCreateCap"), bCreateCap);
		Builder.SetDefault(TEXT("bShowAnchors"), bShowAnchors);
		Builder.SetDefault(TEXT("bDelayedCut"), bDelayedCut);
		UClass* Class = Builder.Build();
		check(Class != nullptr);
		Classes.Add(Key, Class);
		return Class;
	}

	/** A sheet asset that may not be cut. */
	UClass* UncuttableSheetClass()
	{
		// The lambda runs on the first call only, so the class name is registered once however
		// many tests ask for the class.
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_UncuttableSheet"), AStaticPaperActor::StaticClass());
			Builder.SetDefault(TEXT("bCanBeCut"), false);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/** A sheet asset whose cut faces take the material of its second slot. */
	UClass* EdgeCapSheetClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_EdgeCapSheet"), AStaticPaperActor::StaticClass());
			Builder.SetDefault(TEXT("CutCapMaterialIndex"), 1);
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/**
	 * A sheet lying at the origin (top at z = 1) and a pair of scissors held still above it, their tip arrow pointing
	 * straight down so that the sweep of 25 cm reaches the sheet; the blades close along the arrow's right axis.
	 */
	class FScissorsTest : public ::testing::Test, public FCutLevel
	{
	protected:
		AScissors* PlaceScissors(UClass* Class = AScissors::StaticClass(), float Yaw = 0.f)
		{
			// Spawned at z = 300, far beyond the reach of the sweep, so nothing is under the
			// blades until a test moves the tip.
			AScissors* Placed = Level.Spawn<AScissors>(Class, FTransform(FRotator(0.f, Yaw, 0.f), FVector(0.f, 0.f, 300.f)));
			check(Placed != nullptr);
			Placed->SetIsDynamic(false);
			// A pitch of -90 turns the arrow's forward axis down but leaves its right axis level.
			// That right axis becomes the normal of the cut: with no yaw it is +Y, so the front
			// half is the part with the larger y.
			Placed->FindComponentByClass<UArrowComponent>()->SetRelativeRotation(FRotator(-90.f, 0.f, 0.f));
			Placed->FindComponentByClass<UCapsuleComponent>()->SetCapsuleSize(2.f, 4.f);
			Placed->FindComponentByClass<UCapsuleComponent>()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			return Placed;
		}

		/** Holds the tip at a world point. */
		static void MoveTip(AScissors* Tool, const FVector& Tip)
		{
			// Moves without sweeping, so nothing in between can stop the tool. The tests use z =
			// 20, which leaves 19 cm to the sheet's top at z = 1, inside the 25 cm reach.
			Tool->SetActorLocation(Tip, false, nullptr, ETeleportType::TeleportPhysics);
		}

		static UArrowComponent* Arrow(AScissors* Tool)
		{
			return Tool->FindComponentByClass<UArrowComponent>();
		}

		static UDecalComponent* Decal(AScissors* Tool)
		{
			return Tool->FindComponentByClass<UDecalComponent>();
		}

		/** Presses the trigger and lets one frame pass, so that the pressed tick looks for a target. */
		void PressAndAim(AScissors* Tool)
		{
			// The press comes first because only a pressed tool searches during its tick; the
			// target getters are worth reading only after that tick. The trigger stays pressed
			// until Release, so further ticks go on searching.
			ICarryable::Execute_Press(Tool, nullptr);
			Level.Tick();
		}

		static void Release(AScissors* Tool)
		{
			ICarryable::Execute_Release(Tool, nullptr);
		}

		UPaperEventListener* Listen(APaperActor* Object)
		{
			UPaperEventListener* Listener = NewObject<UPaperEventListener>();
			Listener->Listen(Object);
			return Listener;
		}

		// Googletest builds a new fixture for each test, so every test starts with an uncut sheet.
		// The FCutLevel base is constructed before this member, which is why the level can already
		// be used here.
		AStaticPaperActor* Sheet = PlaceSheet(FVector::ZeroVector);
	};
}

TEST_F(FScissorsTest, ComponentsAndSettingsAreTheAssetsStartingPoint)
{
	const AScissors* Defaults = GetDefault<AScissors>();
	struct FComponentRow
	{
		const TCHAR* Name;
		const UClass* Class;
		bool bOnMesh;
	};
	const FComponentRow Components[] = {
		{ TEXT("CUTDECAL"), UDecalComponent::StaticClass(), false },
		{ TEXT("TRACE_DIRECTION_ARROW"), UArrowComponent::StaticClass(), false },
		{ TEXT("MAIN_ARM"), UStaticMeshComponent::StaticClass(), true },
		{ TEXT("SIDE_ARM"), UStaticMeshComponent::StaticClass(), true },
		{ TEXT("SWEEP_CAPSULE"), UCapsuleComponent::StaticClass(), false },
	};
	for (const FComponentRow& Row : Components)
	{
		// The lookup goes by subobject name within the class default object, so renaming a
		// component fails here even if the property that points to it keeps its name.
		const USceneComponent* Component = FindObject<USceneComponent>(const_cast<AScissors*>(Defaults), Row.Name);
		ASSERT_NE(Component, nullptr) << Row.Name;
		EXPECT_TRUE(Component->IsA(Row.Class)) << Row.Name;
		EXPECT_EQ(Component->GetAttachParent(), Row.bOnMesh ? Defaults->GetStaticMesh() : Defaults->GetRootComponent()) << Row.Name;
	}
	EXPECT_EQ(Defaults->GetRootComponent(), Defaults->GetStaticMesh());

	// Listed in declaration order, because the loop below compares by position and sorts the
	// entries by index: 0 to 4 are components, 5 and 6 the current targets, 7 to 11 the settings.
	// Adding or moving a property means changing this list and the two limits together.
	const TCHAR* const Properties[] = { TEXT("TraceDirectionArrow"), TEXT("CutDecal"), TEXT("SweepCapsule"), TEXT("MainArm"),
		TEXT("SideArm"), TEXT("TargetedStaticActor"), TEXT("TargetedProceduralActor"), TEXT("TraceChannel"), TEXT("TraceLength"),
		TEXT("bCreateCap"), TEXT("bShowAnchors"), TEXT("bDelayedCut") };
	TArray<FString> Declared;
	// ExcludeSuper leaves out inherited properties, so a change in a parent class does not disturb
	// the count.
	for (TFieldIterator<FProperty> It(AScissors::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.Add(It->GetName());
	}
	ASSERT_EQ(Declared.Num(), static_cast<int32>(std::size(Properties)));
	for (int32 Index = 0; Index < Declared.Num(); ++Index)
	{
		EXPECT_EQ(Declared[Index], FString(Properties[Index]));
		const FProperty* Property = AScissors::StaticClass()->FindPropertyByName(Properties[Index]);
		if (Index < 5)
		{
			// Components can be seen in the editor and read by scripts, but not replaced.
			EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly)) << Properties[Index];
		}
		else if (Index < 7)
		{
			// The targets are working state, so neither the editor nor scripts get to see them.
			EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << Properties[Index];
		}
		else
		{
			// The settings can be edited on placed instances as well as on the asset, but scripts
			// have no access to them.
			EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Edit)) << Properties[Index];
			EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible)) << Properties[Index];
		}
	}
	const UFunction* CutFunction = AScissors::StaticClass()->FindFunctionByName(TEXT("Cut"));
	ASSERT_NE(CutFunction, nullptr);
	EXPECT_TRUE(CutFunction->HasAllFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_Protected));

	AScissors* Tool = PlaceScissors();
	UStaticMeshComponent* MainArm = FindObject<UStaticMeshComponent>(Tool, TEXT("MAIN_ARM"));
	UStaticMeshComponent* SideArm = FindObject<UStaticMeshComponent>(Tool, TEXT("SIDE_ARM"));
	EXPECT_FALSE(Tool->ShouldOverrideGrabMass());
	// The main mesh and the handle are the main arm, not the static mesh at the root, yet the
	// collision preset set below has to reach all three meshes.
	EXPECT_EQ(Tool->GetMainMesh(), MainArm);
	USceneComponent* Handle = nullptr;
	FName Socket;
	Tool->GetHandleTransform(Handle, Socket);
	EXPECT_EQ(Handle, MainArm);
	EXPECT_EQ(Socket, FName(TEXT("Handle")));
	Tool->SetMeshCollisionPreset(TEXT("OverlapAll"));
	for (UStaticMeshComponent* Mesh : { Tool->GetStaticMesh(), MainArm, SideArm })
	{
		EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("OverlapAll"))) << *Mesh->GetName();
	}
	EXPECT_FALSE(Tool->CanBeCut());
}

TEST_F(FScissorsTest, ReleasingOverASheetCutsItAlongTheBlades)
{
	// A yaw of 30 degrees sets the blades at an angle to the world axes, so a cut that ignored the
	// tool's rotation would fail the checks on the plane and the corners.
	AScissors* Tool = PlaceScissors(AScissors::StaticClass(), 30.f);
	MoveTip(Tool, FVector(5.f, 0.f, 20.f));
	UPaperEventListener* Listener = Listen(Sheet);
	PressAndAim(Tool);

	EXPECT_EQ(Tool->GetTargetedStaticActor(), Sheet);
	EXPECT_EQ(Tool->GetTargetedProceduralActor(), nullptr);
	EXPECT_TRUE(Sheet->GetStaticMesh()->bReceivesDecals) << "the decal shows on the target alone";
	EXPECT_FALSE(Decal(Tool)->bHiddenInGame);

	const FVector PlanePosition = Arrow(Tool)->GetComponentLocation();
	const FVector PlaneNormal = Arrow(Tool)->GetRightVector();
	// Turning the right axis +Y by 30 degrees gives (-sin 30, cos 30, 0), which is (-0.5, 0.866,
	// 0).
	ASSERT_TRUE(PlaneNormal.Equals(FVector(-0.5f, 0.8660254f, 0.f), 1e-4f));
	Release(Tool);

	EXPECT_FALSE(IsValid(Sheet));
	EXPECT_TRUE(Decal(Tool)->bHiddenInGame);
	EXPECT_EQ(Tool->GetTargetedStaticActor(), nullptr);
	ASSERT_EQ(Listener->Cuts.Num(), 1);
	const FCutEvent& Event = Listener->Cuts[0];
	EXPECT_EQ(Event.Scissors, Tool);
	EXPECT_EQ(Event.Original, Sheet);
	ASSERT_NE(Event.FrontHalf, nullptr);
	ASSERT_NE(Event.BackHalf, nullptr);
	EXPECT_TRUE(Event.PlanePosition.Equals(PlanePosition));
	EXPECT_TRUE(Event.PlaneNormal.Equals(PlaneNormal));
	// The array comparison is ordered, so it also checks that the two halves are the only pieces
	// and that the front one is listed first.
	EXPECT_EQ(Pieces(), TArray<AProceduralPaperActor*>({ Event.FrontHalf, Event.BackHalf }));

	// Every corner of a piece lies on its side of the blade plane, and each piece has some away from it.
	for (AProceduralPaperActor* Piece : { Event.FrontHalf, Event.BackHalf })
	{
		// The sign lets one test serve both halves: a corner of the back half 20 cm behind the
		// plane has a signed distance of -20, and -1 times that gives 20.
		const float Side = Piece == Event.FrontHalf ? 1.f : -1.f;
		float Farthest = 0.f;
		// Mesh vertices are stored in the component's own space, so they have to be brought into
		// world space before they are measured against the plane.
		const FTransform Transform = Piece->GetProceduralMesh()->GetComponentTransform();
		for (int32 Section = 0; Section < Piece->GetProceduralMesh()->GetNumSections(); ++Section)
		{
			for (const FProcMeshVertex& Vertex : Piece->GetProceduralMesh()->GetProcMeshSection(Section)->ProcVertexBuffer)
			{
				const float Distance = Side * FVector::DotProduct(Transform.TransformPosition(Vertex.Position) - PlanePosition, PlaneNormal);
				// The cut creates corners on the plane itself, where rounding can give a tiny
				// negative distance; the tolerance allows for that.
				EXPECT_GE(Distance, -1e-3f);
				Farthest = FMath::Max(Farthest, Distance);
			}
		}
		// Without this a piece with no vertices would pass, since the inner loop would check
		// nothing and Farthest would stay 0.
		EXPECT_GT(Farthest, 20.f);
	}
}

TEST_F(FScissorsTest, AProceduralSheetIsCutAtOnceAndStaysTheFrontHalf)
{
	// The default sheet occupies the same spot and could be hit instead of the procedural one.
	Sheet->Destroy();
	AProceduralPaperActor* Procedural = PlaceProceduralSheet(FVector::ZeroVector);
	UPaperEventListener* Listener = Listen(Procedural);
	// The delayed switch is on deliberately: the cut must still be finished when Release returns,
	// with no tick in between.
	AScissors* Tool = PlaceScissors(ScissorsClass(false, false, true));
	MoveTip(Tool, FVector(0.f, 10.f, 20.f));
	PressAndAim(Tool);
	EXPECT_EQ(Tool->GetTargetedProceduralActor(), Procedural);
	EXPECT_TRUE(Procedural->GetProceduralMesh()->bReceivesDecals);
	Release(Tool);

	ASSERT_EQ(Listener->Cuts.Num(), 1) << "a procedural sheet is never cut over frames";
	const FCutEvent& Event = Listener->Cuts[0];
	EXPECT_EQ(Event.Original, Procedural);
	EXPECT_EQ(Event.FrontHalf, Procedural);
	ASSERT_NE(Event.BackHalf, nullptr);
	EXPECT_TRUE(IsValid(Procedural));
	EXPECT_FALSE(Procedural->GetProceduralMesh()->bReceivesDecals);
	// The blade normal is +Y and the tip is at y = 10, so the sheet that was cut keeps y >= 10 and
	// the new back half takes y <= 10.
	EXPECT_NEAR(WorldBox(Procedural->GetProceduralMesh()).Min.Y, 10.f, 1e-3f);
	EXPECT_NEAR(WorldBox(Event.BackHalf->GetProceduralMesh()).Max.Y, 10.f, 1e-3f);
}

TEST_F(FScissorsTest, NothingToCutUnderTheBladesCutsNothing)
{
	AScissors* Tool = PlaceScissors();
	AScissors* OtherTool = PlaceScissors();
	// Gives the second tool a solid mesh, so that the "a tool" row meets a real obstacle and is
	// not just another case of empty air.
	OtherTool->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(OtherTool, FVector(20.f, 20.f, 2.f)));
	MoveTip(OtherTool, FVector(300.f, 0.f, 0.f));
	AStaticPaperActor* Uncuttable = PlaceSheet(FVector(0.f, 300.f, 0.f), FRotator::ZeroRotator, UncuttableSheetClass());
	UPaperEventListener* Listener = Listen(Sheet);
	UPaperEventListener* UncuttableListener = Listen(Uncuttable);

	struct FAimRow
	{
		const TCHAR* Case;
		FVector Tip;
	};
	const FAimRow Rows[] = {
		{ TEXT("empty air"), FVector(0.f, -300.f, 20.f) },
		{ TEXT("a tool"), FVector(300.f, 0.f, 20.f) },
		{ TEXT("a sheet that may not be cut"), FVector(0.f, 300.f, 20.f) },
	};
	for (const FAimRow& Row : Rows)
	{
		// Aim at the sheet first: moving off it takes its decal away at the next pressed tick.
		MoveTip(Tool, FVector(0.f, 0.f, 20.f));
		PressAndAim(Tool);
		ASSERT_EQ(Tool->GetTargetedStaticActor(), Sheet) << Row.Case;
		MoveTip(Tool, Row.Tip);
		// No new press is needed: the trigger is still held, so this tick searches again and has
		// to drop the sheet.
		Level.Tick();
		EXPECT_EQ(Tool->GetTargetedStaticActor(), nullptr) << Row.Case;
		EXPECT_EQ(Tool->GetTargetedProceduralActor(), nullptr) << Row.Case;
		EXPECT_FALSE(Sheet->GetStaticMesh()->bReceivesDecals) << Row.Case;
		EXPECT_FALSE(Uncuttable->GetStaticMesh()->bReceivesDecals) << Row.Case;
		EXPECT_TRUE(Decal(Tool)->bHiddenInGame) << Row.Case;
		// The tick has already hidden the decal. Showing it again by force makes the next check
		// prove that Release hides it too, even with no target.
		Decal(Tool)->SetHiddenInGame(false, true);
		Release(Tool);
		EXPECT_TRUE(Decal(Tool)->bHiddenInGame) << Row.Case;
	}
	EXPECT_TRUE(Listener->Cuts.IsEmpty());
	EXPECT_TRUE(UncuttableListener->Cuts.IsEmpty());
	EXPECT_TRUE(IsValid(OtherTool));
	EXPECT_TRUE(Pieces().IsEmpty());
}

TEST_F(FScissorsTest, ATargetDestroyedBeforeTheReleaseIsNotCut)
{
	AScissors* Tool = PlaceScissors();
	MoveTip(Tool, FVector(0.f, 0.f, 20.f));
	PressAndAim(Tool);
	ASSERT_EQ(Tool->GetTargetedStaticActor(), Sheet);
	// Destroyed with no tick before the release, so the tool gets no chance to search again and
	// Release itself has to notice that its target is gone.
	Sheet->Destroy();
	Release(Tool);
	EXPECT_TRUE(Pieces().IsEmpty());
	EXPECT_EQ(Tool->GetTargetedStaticActor(), nullptr);
	EXPECT_TRUE(Decal(Tool)->bHiddenInGame);
}

TEST_F(FScissorsTest, CapsAreMadeOnlyWhenTheScissorsAskAndTheSheetAllows)
{
	struct FCapRow
	{
		bool bCreateCap;
		bool bPreventCapGeometry;
		int32 BackSections;
	};
	// One section is the sheet's own surface and a second is the cap. The cap appears only in the
	// middle row, where the scissors ask for it and the sheet does not prevent it.
	const FCapRow Rows[] = { { false, false, 1 }, { true, false, 2 }, { true, true, 1 } };
	UMaterial* Paper = NewObject<UMaterial>(Sheet);
	UMaterial* Edge = NewObject<UMaterial>(Sheet);
	float Y = 0.f;
	for (const FCapRow& Row : Rows)
	{
		// The rows lie at y = 300, 600 and 900, clear of one another and of the default sheet at
		// the origin.
		Y += 300.f;
		AStaticPaperActor* RowSheet = PlaceSheet(FVector(0.f, Y, 0.f), FRotator::ZeroRotator, EdgeCapSheetClass());
		RowSheet->GetStaticMesh()->SetMaterial(0, Paper);
		RowSheet->GetStaticMesh()->SetMaterial(1, Edge);
		RowSheet->bPreventCapGeometry = Row.bPreventCapGeometry;
		UPaperEventListener* Listener = Listen(RowSheet);
		AScissors* Tool = PlaceScissors(ScissorsClass(Row.bCreateCap, false, false));
		MoveTip(Tool, FVector(0.f, Y, 20.f));
		PressAndAim(Tool);
		Release(Tool);
		ASSERT_EQ(Listener->Cuts.Num(), 1);
		UProceduralMeshComponent* BackMesh = Listener->Cuts[0].BackHalf->GetProceduralMesh();
		EXPECT_EQ(BackMesh->GetNumSections(), Row.BackSections) << Row.bCreateCap << Row.bPreventCapGeometry;
		if (Row.BackSections == 2)
		{
			// The two slots hold different materials, so a cap that took the paper of slot 0 would
			// be caught.
			EXPECT_EQ(BackMesh->GetMaterial(1), Edge) << "the cap takes the material of the sheet's cut cap slot";
		}
		Tool->Destroy();
	}
}

TEST_F(FScissorsTest, ADelayedCutOfASheetCompletesTwoFramesAfterTheRelease)
{
	AScissors* Tool = PlaceScissors(ScissorsClass(false, false, true));
	MoveTip(Tool, FVector(0.f, 0.f, 20.f));
	UPaperEventListener* Listener = Listen(Sheet);
	PressAndAim(Tool);
	Release(Tool);

	EXPECT_TRUE(IsValid(Sheet));
	EXPECT_TRUE(Listener->Cuts.IsEmpty());
	EXPECT_TRUE(Tool->IsCutBlocked());
	// While the cut is pending the scissors look for nothing.
	AStaticPaperActor* Another = PlaceSheet(FVector(0.f, 300.f, 0.f));
	MoveTip(Tool, FVector(0.f, 300.f, 20.f));
	// Pressing over a fresh sheet would normally find it on the next tick; here the pending cut
	// has to hold the search back.
	ICarryable::Execute_Press(Tool, nullptr);
	Level.Tick();
	EXPECT_EQ(Tool->GetTargetedStaticActor(), nullptr);
	Level.Tick();

	// The listener is on the first sheet, so this also shows that the pending cut kept its target
	// although the tip had moved to another sheet.
	ASSERT_EQ(Listener->Cuts.Num(), 1);
	EXPECT_EQ(Listener->Cuts[0].Scissors, Tool);
	EXPECT_FALSE(IsValid(Sheet));
	EXPECT_FALSE(Tool->IsCutBlocked());
	// The second tick finished the cut and lifted the block. The trigger is still held from the
	// press above, so this third tick finds the other sheet without a new press.
	Level.Tick();
	EXPECT_EQ(Tool->GetTargetedStaticActor(), Another);
}

TEST_F(FScissorsTest, AnchorsAreMarkedWhileATargetIsInTheSweep)
{
	Sheet->SetAnchorPoints({ FVector(10.f, 0.f, 0.f), FVector(-20.f, 5.f, 1.f) });
	for (const bool bShowAnchors : { false, true })
	{
		AScissors* Tool = PlaceScissors(ScissorsClass(false, bShowAnchors, false));
		MoveTip(Tool, FVector(0.f, 0.f, 20.f));
		// Flushed before aiming, so that persistent shapes left from earlier do not add to the
		// count.
		FlushPersistentDebugLines(Level.GetWorld());
		PressAndAim(Tool);
		TArray<FDebugShape> Spheres = GetDebugShapes(Level.GetWorld()).FilterByPredicate(
			[](const FDebugShape& Shape) { return Shape.Kind == EDebugShapeKind::Sphere; });
		if (!bShowAnchors)
		{
			EXPECT_TRUE(Spheres.IsEmpty());
			// This release cuts the sheet along y = 0, so the second pass aims at what the cut
			// left behind. Both anchors have y >= 0, which puts them on the front side of that
			// cut.
			Release(Tool);
			continue;
		}
		ASSERT_EQ(Spheres.Num(), 2);
		const FVector Expected[] = { FVector(10.f, 0.f, 0.f), FVector(-20.f, 5.f, 1.f) };
		for (int32 Index = 0; Index < 2; ++Index)
		{
			EXPECT_TRUE(Spheres[Index].Location.Equals(Expected[Index], 1e-4f));
			EXPECT_FLOAT_EQ(Spheres[Index].Radius, 10.f);
			EXPECT_EQ(Spheres[Index].Segments, 12);
			EXPECT_EQ(Spheres[Index].Color, FColor::Red);
			EXPECT_FALSE(Spheres[Index].bPersistentLines);
			// The spheres are short-lived rather than persistent, so they vanish soon after the
			// tool stops drawing them.
			EXPECT_FLOAT_EQ(Spheres[Index].LifeTime, 0.1f);
			EXPECT_EQ(Spheres[Index].DepthPriority, 255);
			EXPECT_FLOAT_EQ(Spheres[Index].Thickness, 3.f);
		}
	}
}

TEST_F(FScissorsTest, TheCutSheetHearsItsCutBeforeItIsDestroyed)
{
	// Static so that the script body can reach it without a capture. It therefore keeps its
	// contents if the test is repeated in the same process, hence the reset.
	static TArray<bool> AliveAtCut;
	AliveAtCut.Reset();
	FScriptClassBuilder Builder(TEXT("BP_SheetHearingItsCut"), AStaticPaperActor::StaticClass());
	Builder.Implement(TEXT("OnCut"), [](FScriptFrame& Frame)
	{
		AliveAtCut.Add(IsValid(Frame.GetSelf<AStaticPaperActor>()));
		// The script body replaces the native one, so without this call the listener would record
		// no cut.
		Frame.CallParent();
	});
	AStaticPaperActor* Hearing = PlaceSheet(FVector(0.f, 300.f, 0.f), FRotator::ZeroRotator, Builder.Build());
	UPaperEventListener* Listener = Listen(Hearing);
	AScissors* Tool = PlaceScissors();
	MoveTip(Tool, FVector(0.f, 300.f, 20.f));
	PressAndAim(Tool);
	Release(Tool);

	// A single true proves two things: the event ran exactly once, and the sheet was still valid
	// at that moment.
	EXPECT_EQ(AliveAtCut, TArray<bool>({ true }));
	ASSERT_EQ(Listener->Cuts.Num(), 1) << "the native default still broadcasts";
	// A static sheet is replaced by two new actors, unlike a procedural sheet, which stays on as
	// its own front half.
	EXPECT_NE(Listener->Cuts[0].Original, Listener->Cuts[0].FrontHalf);
	EXPECT_NE(Listener->Cuts[0].Original, Listener->Cuts[0].BackHalf);
	EXPECT_FALSE(IsValid(Hearing));
}
