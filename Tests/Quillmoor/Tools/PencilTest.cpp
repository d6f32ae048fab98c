/*
 * Checks how a pencil's colour reaches its strokes and its script, and how touching a palette
 * patch changes that colour. Pencils are script classes made on demand and cached by name, whose
 * handlers append colour changes and stroke updates to one static log; the fixture empties it, and
 * tests empty it again after placing a pencil, since placing already logs the start colour. Lines
 * are drawn by moving the tip, pressing and ticking the level. The palette tests build on the same
 * fixture and add patches far from the sheet, so a touch and a drawn line don't disturb each
 * other.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Tools/Drawer.h"
#include "Actors/Tools/Palette.h"
#include "Actors/Tools/PaletteColor.h"
#include "Actors/Tools/Pencil.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "GameFramework/GameModeBase.h"
#include "Interfaces/Carryable.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "PaperTestMeshes.h"
#include "TestColorStroke.h"
#include "TestStroke.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	const FLinearColor Clear(0.f, 0.f, 0.f, 0.f);
	const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
	const FLinearColor Blue(0.f, 0.f, 1.f, 1.f);

	/** What a pencil told its script, in order: "Color:<old>><new>" and "Stroke:<name>". */
	TArray<FString>& PencilLog()
	{
		static TArray<FString> Log;
		return Log;
	}

	// Gives the log short, stable words for the three test colours. The match is exact, so a
	// colour that is even slightly off appears as its number string and fails the comparison
	// visibly.
	FString ColorName(const FLinearColor& Color)
	{
		if (Color == Red)
		{
			return TEXT("red");
		}
		if (Color == Blue)
		{
			return TEXT("blue");
		}
		return Color == Clear ? FString(TEXT("clear")) : Color.ToString();
	}

	/**
	 * A pencil class as content makes it: it draws strokes of StrokeClass, starts with StartColor, and its script
	 * records colour changes and stroke updates. Made once per name.
	 */
	UClass* PencilClass(const TCHAR* Name, UClass* StrokeClass, const FLinearColor& StartColor)
	{
		static TMap<FString, UClass*> Classes;
		// The name alone is the key. A second call with the same name returns the first class and
		// ignores the stroke class and colour passed in, so a different set-up needs a different
		// name.
		if (UClass** Found = Classes.Find(FString(Name)))
		{
			return *Found;
		}
		FScriptClassBuilder Builder(Name, APencil::StaticClass());
		Builder.SetDefault(TEXT("StrokeClass"), StrokeClass);
		Builder.SetDefault(TEXT("SelectedColor"), StartColor);
		Builder.Implement(TEXT("ColorChanged"), [](FScriptFrame& Frame)
		{
			PencilLog().Add(FString::Printf(TEXT("Color:%s>%s"), *ColorName(Frame.GetParam<FLinearColor>(TEXT("OldColor"))),
				*ColorName(Frame.GetParam<FLinearColor>(TEXT("NewColor")))));
		});
		Builder.Implement(TEXT("StrokeUpdated"), [](FScriptFrame& Frame)
		{
			PencilLog().Add(TEXT("Stroke:") + Frame.GetParam<AStroke*>(TEXT("Stroke"))->GetName());
		});
		UClass* Class = Builder.Build();
		Classes.Add(FString(Name), Class);
		return Class;
	}

	UClass* ClearPencilClass()
	{
		return PencilClass(TEXT("BP_ClearPencil"), ATestColorStroke::StaticClass(), Clear);
	}

	UClass* RedPencilClass()
	{
		return PencilClass(TEXT("BP_RedPencil"), ATestColorStroke::StaticClass(), Red);
	}

	/** A level with the paper game mode, a sheet at the origin (top at z = 1) and pencils 10 cm above it. */
	class FPencilTest : public ::testing::Test
	{
	protected:
		// The world is made without starting play, because the game mode class has to be set
		// before BeginPlay picks it up. The sheet is placed after that, into a level already in
		// play.
		FPencilTest()
			: Level(false)
		{
			Level->GameModeClass = DrawingLevel::RecordingGameModeClass();
			Level.BeginPlay();
			Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform::Identity);
			PencilLog().Reset();
		}

		APencil* PlacePencil(UClass* Class, const FVector& Tip = FVector(0.f, 0.f, 11.f))
		{
			APencil* Pencil = Cast<APencil>(DrawingLevel::PlaceDrawer(Level.GetWorld(), Class, Tip));
			// A class that isn't a pencil makes the cast null. Stopping here gives a clearer
			// failure than a crash later in a test.
			check(Pencil != nullptr);
			return Pencil;
		}

		/** Presses at the tip, draws a frame there (which leaves the last normal up) and one further on. */
		AStroke* DrawALine(APencil* Pencil, float FromX)
		{
			DrawingLevel::MoveTip(Pencil, FVector(FromX, 0.f, 11.f));
			ICarryable::Execute_Press(Pencil, nullptr);
			Level.Tick();
			DrawingLevel::MoveTip(Pencil, FVector(FromX + 10.f, 0.f, 11.f));
			Level.Tick();
			// The pencil is still pressed on return and the stroke is still open. A caller who
			// wants a second, separate line has to release the pencil first.
			return Pencil->GetCurrentStroke();
		}

		FTestWorld Level;
		AStaticPaperActor* Sheet = nullptr;
	};
}

TEST_F(FPencilTest, ItStartsClearAndTellsItsScriptTheStartColour)
{
	APencil* Plain = PlacePencil(APencil::StaticClass());
	EXPECT_EQ(Plain->GetColor(), Clear);

	APencil* Pencil = PlacePencil(RedPencilClass());
	EXPECT_EQ(Pencil->GetColor(), Red);
	// The start colour is announced as a change from itself to itself, so a script can set up its
	// look from the same event that handles later changes. The plain pencil above has no script
	// handler and leaves no entry.
	EXPECT_EQ(PencilLog(), TArray<FString>({ TEXT("Color:red>red") }));

	const FProperty* Selected = APencil::StaticClass()->FindPropertyByName(TEXT("SelectedColor"));
	ASSERT_NE(Selected, nullptr);
	// The colour can be edited on a class and on a placed pencil, but script graphs can't reach
	// the property directly. They have to use GetColor and SetColor, and so a change can't slip
	// past the event.
	EXPECT_TRUE(Selected->HasAnyPropertyFlags(CPF_Edit));
	EXPECT_FALSE(Selected->HasAnyPropertyFlags(CPF_BlueprintVisible | CPF_DisableEditOnInstance));
	const UFunction* GetColor = APencil::StaticClass()->FindFunctionByName(TEXT("GetColor"));
	ASSERT_NE(GetColor, nullptr);
	EXPECT_TRUE(GetColor->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));
	const UFunction* Changed = APencil::StaticClass()->FindFunctionByName(TEXT("ColorChanged"));
	ASSERT_NE(Changed, nullptr);
	EXPECT_TRUE(Changed->HasAllFunctionFlags(FUNC_BlueprintEvent | FUNC_Native));
}

TEST_F(FPencilTest, SettingTheColourAlwaysTellsTheScript)
{
	APencil* Pencil = PlacePencil(ClearPencilClass());
	PencilLog().Reset();
	const FScriptContext Script(TEXT("BP_Level"));
	// The first change goes through the script call and the next two through C++, to show that
	// both routes raise the event. Setting blue on a blue pencil still logs blue>blue: equal
	// colours aren't filtered out.
	EXPECT_NE(Script.CallFunction(Pencil, TEXT("SetColor"), Blue).GetFunction(), nullptr);
	Pencil->SetColor(Blue);
	Pencil->SetColor(Red);
	EXPECT_EQ(Pencil->GetColor(), Red);
	EXPECT_EQ(Script.CallFunction(Pencil, TEXT("GetColor")).GetReturnValue<FLinearColor>(), Red);
	EXPECT_EQ(PencilLog(), TArray<FString>({ TEXT("Color:clear>blue"), TEXT("Color:blue>blue"), TEXT("Color:blue>red") }));
}

TEST_F(FPencilTest, ANeverColouredPencilDrawsClearStrokes)
{
	APencil* Pencil = PlacePencil(ClearPencilClass());
	AStroke* Stroke = DrawALine(Pencil, 0.f);
	ASSERT_NE(Stroke, nullptr);
	EXPECT_TRUE(Stroke->IsA(AColorStroke::StaticClass()));
	// The stroke type can carry a colour, so clear here is the pencil's own unset colour being
	// passed on.
	EXPECT_EQ(Stroke->GetColor(), Clear);
}

TEST_F(FPencilTest, AColourChangeWhileDrawingColoursOnlyTheNextStroke)
{
	UMaterial* Ink = NewObject<UMaterial>();
	// The stroke class needs a material, since the test also reads the colour back from the
	// dynamic instance made from it.
	FScriptClassBuilder Inked(TEXT("BP_InkedPencilStroke"), ATestColorStroke::StaticClass());
	Inked.SetDefault(TEXT("Material"), static_cast<UMaterialInterface*>(Ink));
	APencil* Pencil = PlacePencil(PencilClass(TEXT("BP_InkedPencil"), Inked.Build(), Red));
	AStroke* First = DrawALine(Pencil, -40.f);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetColor(), Red);

	Pencil->SetColor(Blue);
	DrawingLevel::MoveTip(Pencil, FVector(-20.f, 0.f, 11.f));
	Level.Tick();
	// The line ran from X = -40 to -30 and now goes on to -20 without a release. It has to be the
	// same stroke, or the check that it stays red would be looking at the wrong object.
	ASSERT_EQ(Pencil->GetCurrentStroke(), First);
	EXPECT_EQ(First->GetColor(), Red);
	FLinearColor Shown;
	UMaterialInstanceDynamic* FirstInk = Cast<AColorStroke>(First)->GetDynamicMaterial();
	ASSERT_NE(FirstInk, nullptr);
	ASSERT_TRUE(FirstInk->GetVectorParameterValue(TEXT("Color"), Shown));
	EXPECT_EQ(Shown, Red);
	// Ends the first stroke. Without the release, the next line would not begin with a fresh
	// press, and the new colour is taken up when a stroke starts.
	ICarryable::Execute_Release(Pencil, nullptr);

	AStroke* Second = DrawALine(Pencil, 20.f);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	EXPECT_EQ(Second->GetColor(), Blue);
	UMaterialInstanceDynamic* SecondInk = Cast<AColorStroke>(Second)->GetDynamicMaterial();
	ASSERT_NE(SecondInk, nullptr);
	// Each stroke needs its own material instance. If the two shared one, setting blue for the
	// second would also repaint the first.
	EXPECT_NE(SecondInk, FirstInk);
	ASSERT_TRUE(SecondInk->GetVectorParameterValue(TEXT("Color"), Shown));
	EXPECT_EQ(Shown, Blue);
	EXPECT_EQ(First->GetColor(), Red);
}

// The pencil is red, yet its stroke class isn't a colour stroke. Drawing must still work, and the
// stroke reports clear because it has nowhere to keep the colour.
TEST_F(FPencilTest, APencilWithPlainStrokesDrawsThemUncoloured)
{
	APencil* Pencil = PlacePencil(PencilClass(TEXT("BP_PlainStrokePencil"), ATestStroke::StaticClass(), Red));
	AStroke* Stroke = DrawALine(Pencil, 0.f);
	ASSERT_NE(Stroke, nullptr);
	EXPECT_FALSE(Stroke->IsA(AColorStroke::StaticClass()));
	EXPECT_EQ(Stroke->GetColor(), Clear);
}

TEST_F(FPencilTest, EveryStrokeUpdateIsToldIncludingSubSamples)
{
	FScriptClassBuilder Dense(TEXT("BP_DensePencilStroke"), ATestColorStroke::StaticClass());
	Dense.SetDefault(TEXT("DefaultDeviationDistance"), 0.f);
	APencil* Pencil = PlacePencil(PencilClass(TEXT("BP_SamplingPencil"), Dense.Build(), Red));
	// Set on this one pencil, not on its class. The flat frame below still gives a single update,
	// so the extra samples depend on the surface turning, not on this number alone.
	ASSERT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Pencil, TEXT("Subsamples"), 3));
	AStroke* Stroke = DrawALine(Pencil, 0.f);
	ASSERT_NE(Stroke, nullptr);
	const FString Updated = TEXT("Stroke:") + Stroke->GetName();
	PencilLog().Reset();

	// A frame in which the tip moves on: one update.
	DrawingLevel::MoveTip(Pencil, FVector(14.f, 0.f, 11.f));
	Level.Tick();
	EXPECT_EQ(PencilLog(), TArray<FString>({ Updated }));

	// A frame in which the surface turns by 5 degrees: three samples a quarter apart, 2 cm each, then the tip.
	PencilLog().Reset();
	// The third rotator value is roll, which turns the sheet about X, the direction of the line.
	// At Y = 0 the surface therefore stays at almost the same height. The tip goes from X = 14 to
	// 22, which puts the samples at 16, 18 and 20 and the last update at 22.
	Sheet->SetActorRotation(FRotator(0.f, 0.f, 5.f));
	DrawingLevel::MoveTip(Pencil, FVector(22.f, 0.f, 11.f));
	Level.Tick();
	EXPECT_EQ(PencilLog(), TArray<FString>({ Updated, Updated, Updated, Updated }));
	EXPECT_EQ(Pencil->GetCurrentStroke(), Stroke);

	// A frame that misses ends the stroke: nothing to update, nothing told.
	PencilLog().Reset();
	// Far above the sheet the pencil finds no paper, although it is still pressed.
	DrawingLevel::MoveTip(Pencil, FVector(0.f, 0.f, 200.f));
	Level.Tick();
	EXPECT_TRUE(PencilLog().IsEmpty());
}

namespace
{
	/** A colour patch of a colour, with or without an ink material on its mesh, its bounds 5 cm each way. */
	UClass* PatchClass(const TCHAR* Name, const FLinearColor& Color, bool bInked)
	{
		static TMap<FString, UClass*> Classes;
		// As with the pencils, the name decides which class is returned. Several tests ask for
		// BP_RedPatch and must pass the same colour and ink flag to get what they expect.
		if (UClass** Found = Classes.Find(FString(Name)))
		{
			return *Found;
		}
		FScriptClassBuilder Builder(Name, APaletteColor::StaticClass());
		Builder.SetDefault(TEXT("Color"), Color);
		if (bInked)
		{
			UMaterial* Ink = NewObject<UMaterial>();
			// The class is cached beyond the test that made it, so the material is rooted to keep
			// garbage collection from taking it between tests.
			Ink->AddToRoot();
			Builder.SetSubobjectDefault(TEXT("COLOR_MESH"), TEXT("OverrideMaterials"), TArray<UMaterialInterface*>({ Ink }));
		}
		UClass* Class = Builder.Build();
		Classes.Add(FString(Name), Class);
		return Class;
	}

	/** A palette board with a colour patch on it, away from the sheet. */
	class FPaletteTest : public FPencilTest
	{
	protected:
		APaletteColor* PlacePatch(UClass* Class, const FVector& Where)
		{
			APaletteColor* Patch = Level.Spawn<APaletteColor>(Class, FTransform(Where));
			check(Patch != nullptr);
			UBoxComponent* Bounds = Patch->FindComponentByClass<UBoxComponent>();
			check(Bounds != nullptr);
			Bounds->SetBoxExtent(FVector(5.f, 5.f, 5.f));
			return Patch;
		}

		/** Moves a tool's body into the patch's bounds and back out, a frame each. */
		void Touch(ADrawer* Tool, const APaletteColor* Patch)
		{
			// The tool needs a mesh with a body, or moving it into the bounds would cause no
			// overlap.
			Tool->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Tool, FVector(1.f, 1.f, 1.f)));
			Tool->SetActorLocation(Patch->GetActorLocation());
			Level.Tick();
			// Leaving matters as much as entering: the patch reacts when an overlap begins, so a
			// tool that stayed inside could not touch it a second time. 100 up is well clear of
			// bounds that reach 5.
			Tool->SetActorLocation(Patch->GetActorLocation() + FVector(0.f, 0.f, 100.f));
			Level.Tick();
		}
	};
}

TEST_F(FPaletteTest, APatchIsARootWithBoundsAndAMesh)
{
	APaletteColor* Patch = PlacePatch(APaletteColor::StaticClass(), FVector(300.f, 0.f, 0.f));
	USceneComponent* Root = Patch->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetName(), FString(TEXT("ROOT")));
	UBoxComponent* Bounds = Patch->FindComponentByClass<UBoxComponent>();
	ASSERT_NE(Bounds, nullptr);
	EXPECT_EQ(Bounds->GetName(), FString(TEXT("COLOR_BOUNDS")));
	EXPECT_EQ(Bounds->GetAttachParent(), Root);
	UStaticMeshComponent* Mesh = Patch->FindComponentByClass<UStaticMeshComponent>();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetName(), FString(TEXT("COLOR_MESH")));
	EXPECT_EQ(Mesh->GetAttachParent(), Root);
	EXPECT_EQ(Patch->GetPatchColor(), Clear);
	const FProperty* Parameter = APaletteColor::StaticClass()->FindPropertyByName(TEXT("MaterialColorParameter"));
	ASSERT_NE(Parameter, nullptr);
	// The property is hidden from the editor and from scripts, so its value is read by reflection
	// from the patch's own memory.
	EXPECT_EQ(*Parameter->ContainerPtrToValuePtr<FName>(Patch), FName(TEXT("Color")));
	EXPECT_FALSE(Parameter->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	const UFunction* Handler = APaletteColor::StaticClass()->FindFunctionByName(TEXT("OnComponentOverlap"));
	// Component overlap events bind to their handler by function name, so the handler must be
	// known to reflection. It is kept out of script graphs all the same.
	ASSERT_NE(Handler, nullptr);
	EXPECT_FALSE(Handler->HasAnyFunctionFlags(FUNC_BlueprintCallable));

	APalette* Board = Level.Spawn<APalette>(FTransform(FVector(300.f, 0.f, -5.f)));
	ASSERT_NE(Board, nullptr);
	EXPECT_TRUE(Board->IsA(AStaticPaperActor::StaticClass()));
}

TEST_F(FPaletteTest, AnInkedPatchShowsItsColourThroughOneDynamicMaterial)
{
	APaletteColor* Patch = PlacePatch(PatchClass(TEXT("BP_RedPatch"), Red, true), FVector(300.f, 0.f, 0.f));
	UMaterialInstanceDynamic* Dynamic = Patch->GetDynamicMaterial();
	ASSERT_NE(Dynamic, nullptr);
	UStaticMeshComponent* Mesh = Patch->FindComponentByClass<UStaticMeshComponent>();
	EXPECT_EQ(Mesh->GetMaterial(0), Dynamic);
	FLinearColor Shown;
	ASSERT_TRUE(Dynamic->GetVectorParameterValue(TEXT("Color"), Shown));
	EXPECT_EQ(Shown, Red);

	// Constructing again (as the editor does on every change) reuses the instance and shows the new colour.
	ASSERT_TRUE(FScriptContext(TEXT("Level")).EditInstanceProperty(Patch, TEXT("Color"), Blue));
	Patch->OnConstruction(Patch->GetActorTransform());
	// The same pointer proves reuse. The colour is then read through the old pointer, which shows
	// that blue was written into the existing instance.
	EXPECT_EQ(Patch->GetDynamicMaterial(), Dynamic);
	ASSERT_TRUE(Dynamic->GetVectorParameterValue(TEXT("Color"), Shown));
	EXPECT_EQ(Shown, Blue);
}

TEST_F(FPaletteTest, TouchingAPatchHandsItsColourToThePencil)
{
	APaletteColor* RedPatch = PlacePatch(PatchClass(TEXT("BP_RedPatch"), Red, true), FVector(300.f, 0.f, 0.f));
	// The patches are 50 apart with bounds of 5, so touching one never brushes the other. This one
	// has no ink and thus no dynamic material.
	APaletteColor* BluePatch = PlacePatch(PatchClass(TEXT("BP_BareBluePatch"), Blue, false), FVector(300.f, 50.f, 0.f));
	EXPECT_EQ(BluePatch->GetDynamicMaterial(), nullptr);
	APencil* Pencil = PlacePencil(ClearPencilClass(), FVector(0.f, 0.f, 200.f));
	PencilLog().Reset();

	Touch(Pencil, RedPatch);
	EXPECT_EQ(Pencil->GetColor(), Red);
	// A repeat touch with the same colour is reported again, which is the red>red entry in the log
	// below.
	Touch(Pencil, RedPatch);
	// A patch that shows nothing still hands its colour on.
	Touch(Pencil, BluePatch);
	EXPECT_EQ(Pencil->GetColor(), Blue);
	EXPECT_EQ(PencilLog(), TArray<FString>({ TEXT("Color:clear>red"), TEXT("Color:red>red"), TEXT("Color:red>blue") }));

	AStroke* Stroke = DrawALine(Pencil, 0.f);
	ASSERT_NE(Stroke, nullptr);
	EXPECT_EQ(Stroke->GetColor(), Blue);
}

TEST_F(FPaletteTest, OtherToolsTouchingAPatchChangeNothing)
{
	APaletteColor* RedPatch = PlacePatch(PatchClass(TEXT("BP_RedPatch"), Red, true), FVector(300.f, 0.f, 0.f));
	ADrawer* Drawer = DrawingLevel::PlaceDrawer(Level.GetWorld(),
		DrawingLevel::DrawerClass(TEXT("BP_PaletteDrawer"), ADrawer::StaticClass(), ATestColorStroke::StaticClass()),
		FVector(0.f, 0.f, 200.f));
	// This pencil stays away from the patch and acts as a witness: a touch by another tool must
	// not change its colour or reach its script.
	APencil* Pencil = PlacePencil(ClearPencilClass(), FVector(0.f, 100.f, 200.f));
	PencilLog().Reset();
	Touch(Drawer, RedPatch);
	EXPECT_TRUE(PencilLog().IsEmpty());
	EXPECT_EQ(Pencil->GetColor(), Clear);

	DrawingLevel::MoveTip(Drawer, FVector(0.f, 0.f, 11.f));
	ICarryable::Execute_Press(Drawer, nullptr);
	// The press alone starts the stroke, so no tick is needed here. Its class could hold a colour,
	// which makes clear a real result and not just a missing feature.
	AStroke* Stroke = Drawer->GetCurrentStroke();
	ASSERT_NE(Stroke, nullptr);
	EXPECT_EQ(Stroke->GetColor(), Clear);
}
