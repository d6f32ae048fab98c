/*
 * Drives strokes by hand, with no drawer involved, and checks what they keep and show. A gesture
 * runs BeginStroke, UpdateStroke for further points, then EndStroke; Locations and Normals outlive
 * the end, while Vertices and Triangles are working buffers that feed the procedural mesh. The
 * tests follow this state through the paper's set of strokes, re-homing, erasing, overlap queries,
 * nearest-point lookup and serialisation. A second fixture checks how a coloured stroke keeps its
 * colour and hands it to a dynamic material.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/ColorStroke.h"
#include "Actors/Strokes/Stroke.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingEndedListener.h"
#include "DrawingLevel.h"
#include "Engine/World.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "TestStroke.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	const FVector Up(0.f, 0.f, 1.f);

	/** A sheet lying at the origin with its top at z = 1, and a stroke waiting to be drawn. */
	class FStrokeTest : public ::testing::Test
	{
	protected:
		/** Begins the stroke at Start and feeds it the points in order. */
		void Draw(AStroke* Target, const FVector& Start, std::initializer_list<FVector> Points, APaperActor* On = nullptr)
		{
			ASSERT_TRUE(Target->BeginStroke(On != nullptr ? On : Sheet, Start, Up));
			for (const FVector& Point : Points)
			{
				Target->UpdateStroke(Point, Up);
			}
		}

		FTestWorld Level;
		// With the sheet untransformed at the origin, world space and stroke space coincide, so a
		// test can compare Locations directly with the points it passed.
		AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector(0.f, 0.f, 0.f)));
		AStroke* Stroke = Level.Spawn<ATestStroke>();
	};
}

TEST_F(FStrokeTest, ItsRibbonIsItsRootAndItsDefaultsAreTheContents)
{
	UPaperProceduralMeshComponent* Mesh = Stroke->GetProceduralMesh();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetName(), FString(TEXT("PROCEDURAL_PAPER_MESH")));
	EXPECT_EQ(Stroke->GetRootComponent(), Mesh);
	EXPECT_FALSE(Mesh->CastShadow);
	EXPECT_TRUE(Mesh->bGenerateOverlapEvents);
	EXPECT_FALSE(Stroke->PrimaryActorTick.bCanEverTick);
	EXPECT_FLOAT_EQ(Stroke->GetThickness(), 5.f);
	EXPECT_FLOAT_EQ(Stroke->GetDeviationDistance(), 5.f);
	EXPECT_FLOAT_EQ(Stroke->GetDeviationAngle(), 45.f);
	EXPECT_EQ(Stroke->GetColor(), FLinearColor(0.f, 0.f, 0.f, 0.f));
	// -1 is the answer for a stroke without points, so a caller has to test it before indexing
	// Locations.
	EXPECT_EQ(Stroke->GetNearestLocationIndex(FVector::ZeroVector), -1);

	// Content sets the defaults; play starts from them.
	UMaterial* Ink = NewObject<UMaterial>();
	// The defaults go on a class built for this test, not on the spawned actor, because the stroke
	// takes its working values from them when it spawns.
	FScriptClassBuilder Builder(TEXT("BP_ThinStroke"), AStroke::StaticClass());
	EXPECT_TRUE(Builder.SetDefault(TEXT("DefaultThickness"), 0.5f));
	EXPECT_TRUE(Builder.SetDefault(TEXT("DefaultDeviationDistance"), 2.f));
	EXPECT_TRUE(Builder.SetDefault(TEXT("DefaultDeviationAngle"), 10.f));
	EXPECT_TRUE(Builder.SetDefault(TEXT("StrokeOffset"), 0.25f));
	EXPECT_TRUE(Builder.SetDefault(TEXT("Material"), static_cast<UMaterialInterface*>(Ink)));
	AStroke* Thin = Level.Spawn<AStroke>(Builder.Build());
	ASSERT_NE(Thin, nullptr);
	EXPECT_FLOAT_EQ(Thin->GetThickness(), 0.5f);
	EXPECT_FLOAT_EQ(Thin->GetDeviationDistance(), 2.f);
	EXPECT_FLOAT_EQ(Thin->GetDeviationAngle(), 10.f);
	EXPECT_EQ(Thin->GetProceduralMesh()->GetMaterial(0), Ink);
	ASSERT_TRUE(Thin->BeginStroke(Sheet, FVector(0.f, 0.f, 1.f), Up));
	// The offset lifts the ribbon along the normal, 1 + 0.25 = 1.25, and the first vertex is not
	// yet shifted sideways by the thickness.
	EXPECT_EQ(Thin->Vertices[0], FVector(0.f, 0.f, 1.25f));
}

TEST_F(FStrokeTest, ScriptsSeeOnlyWhatTheStrokeOffersThem)
{
	const FScriptContext Script(TEXT("BP_Stroke"));
	EXPECT_EQ(Script.GetProperty<UPaperProceduralMeshComponent*>(Stroke, TEXT("ProceduralMesh")).GetValue(), Stroke->GetProceduralMesh());
	for (const TCHAR* Hidden : { TEXT("Locations"), TEXT("Normals"), TEXT("Vertices"), TEXT("Triangles"), TEXT("DrawnOnActor"),
		TEXT("Drawer"), TEXT("StrokeOffset"), TEXT("DefaultThickness"), TEXT("Material") })
	{
		const FProperty* Property = AStroke::StaticClass()->FindPropertyByName(Hidden);
		ASSERT_NE(Property, nullptr) << Hidden;
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintVisible)) << Hidden;
	}
	const FProperty* Offset = AStroke::StaticClass()->FindPropertyByName(TEXT("StrokeOffset"));
	// The two flags together mean that the value can be edited in class defaults but not on a
	// placed instance.
	EXPECT_TRUE(Offset->HasAllPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance));
	const UFunction* Nearest = AStroke::StaticClass()->FindFunctionByName(TEXT("GetNearestLocationIndex"));
	ASSERT_NE(Nearest, nullptr);
	EXPECT_TRUE(Nearest->HasAnyFunctionFlags(FUNC_BlueprintCallable));
	const UFunction* Added = AStroke::StaticClass()->FindFunctionByName(TEXT("StrokeSegmentAdded"));
	ASSERT_NE(Added, nullptr);
	// An event without the native flag has no C++ body: a script may implement it, and otherwise
	// calling it does nothing.
	EXPECT_TRUE(Added->HasAnyFunctionFlags(FUNC_BlueprintEvent));
	EXPECT_FALSE(Added->HasAnyFunctionFlags(FUNC_Native));
}

TEST_F(FStrokeTest, BeginningWithoutPaperFails)
{
	EXPECT_FALSE(Stroke->BeginStroke(nullptr, FVector::ZeroVector, Up));
	EXPECT_EQ(Stroke->Locations.Num(), 0);
	EXPECT_EQ(Stroke->Vertices.Num(), 0);
	EXPECT_EQ(Stroke->GetDrawnOnActor(), nullptr);
}

TEST_F(FStrokeTest, BeginningListsTheStrokeOnItsPaperOnce)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f) });
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Sheet);
	EXPECT_EQ(Sheet->GetDrawStrokes().Array(), TArray<AStroke*>({ Stroke }));

	// Re-homing onto the same paper changes nothing, not even a moved stroke's place.
	Stroke->SetActorLocation(FVector(0.f, 0.f, 50.f));
	// Re-homing moves a stroke to its paper's own place, as the next test shows, so a height of 50
	// that survives proves that nothing was attached again.
	Stroke->SetDrawnOnActor(Sheet);
	EXPECT_EQ(Stroke->GetActorLocation(), FVector(0.f, 0.f, 50.f));
	EXPECT_EQ(Sheet->GetDrawStrokes().Num(), 1);
}

TEST_F(FStrokeTest, ReHomingMovesTheStrokeToTheOtherPaper)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f) });
	AStaticPaperActor* Piece = DrawingLevel::PlaceSheet(Level.GetWorld(),
		FTransform(FRotator(0.f, 30.f, 0.f), FVector(200.f, 0.f, 0.f), FVector(3.f, 3.f, 3.f)));

	Stroke->SetDrawnOnActor(Piece);
	EXPECT_EQ(Stroke->GetDrawnOnActor(), Piece);
	EXPECT_TRUE(Sheet->GetDrawStrokes().IsEmpty());
	EXPECT_EQ(Piece->GetDrawStrokes().Array(), TArray<AStroke*>({ Stroke }));
	EXPECT_EQ(Stroke->GetAttachParentActor(), Piece);
	// The stroke takes on the new paper's location and rotation but not its scale of 3, so the
	// ribbon is not stretched.
	EXPECT_TRUE(Stroke->GetActorLocation().Equals(FVector(200.f, 0.f, 0.f), 1e-3f));
	EXPECT_TRUE(Stroke->GetActorRotation().Equals(FRotator(0.f, 30.f, 0.f), 1e-3f));
	EXPECT_TRUE(Stroke->GetActorScale3D().Equals(FVector(1.f, 1.f, 1.f), 1e-5f));
	// The points stay as they were: the cut that re-homes strokes rewrites them itself.
	EXPECT_EQ(Stroke->Locations[1], FVector(10.f, 0.f, 1.f));
}

TEST_F(FStrokeTest, EndingFreesTheBuffersKeepsTheRibbonAndTellsThePaper)
{
	UDrawingEndedListener* Listener = NewObject<UDrawingEndedListener>();
	Listener->Listen(Sheet);
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f), FVector(20.f, 0.f, 1.f) });
	ASSERT_TRUE(Listener->Ended.IsEmpty());

	Stroke->EndStroke();
	EXPECT_EQ(Stroke->Vertices.Num(), 0);
	// Max is the allocated capacity, so 0 means that the memory was released and not merely that
	// the array was emptied.
	EXPECT_EQ(Stroke->Vertices.Max(), 0);
	EXPECT_EQ(Stroke->Triangles.Num(), 0);
	EXPECT_EQ(Stroke->Triangles.Max(), 0);
	EXPECT_EQ(Stroke->Locations.Num(), 3);
	EXPECT_EQ(Stroke->Normals.Num(), 3);
	ASSERT_EQ(Listener->Ended.Num(), 1);
	EXPECT_EQ(Listener->Ended[0].DrawnActor, Sheet);
	EXPECT_EQ(Listener->Ended[0].Stroke, Stroke);
	FProcMeshSection* Section = Stroke->GetProceduralMesh()->GetProcMeshSection(0);
	ASSERT_NE(Section, nullptr);
	// The mesh section keeps the geometry after the buffers are gone. Three points give 3 × 2 = 6
	// vertices, and two segments of two triangles give 2 × 2 × 3 = 12 indices.
	EXPECT_EQ(Section->ProcVertexBuffer.Num(), 6);
	EXPECT_EQ(Section->ProcIndexBuffer.Num(), 12);
}

TEST_F(FStrokeTest, AnUpdateAfterTheEndAddsNothing)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f) });
	Stroke->EndStroke();

	// Far and turned: everything that would add a segment to an open stroke.
	EXPECT_FALSE(Stroke->UpdateStroke(FVector(10.f, 40.f, 1.f), Up));
	// Both measures pass their limits: the step is 40 against a distance of 5, and it turns by 90
	// degrees against an angle of 45.
	EXPECT_FALSE(Stroke->UpdateStroke(FVector(10.f, 40.f, 1.f), Up));
	EXPECT_EQ(Stroke->Vertices.Num(), 0);
	EXPECT_EQ(Stroke->Triangles.Num(), 0);
	EXPECT_EQ(Stroke->Locations.Num(), 2);
	FProcMeshSection* Section = Stroke->GetProceduralMesh()->GetProcMeshSection(0);
	ASSERT_NE(Section, nullptr);
	EXPECT_EQ(Section->ProcVertexBuffer.Num(), 4);
	// Two points left four vertices, so an index of 4 or more would point outside the section.
	for (const uint32 Index : Section->ProcIndexBuffer)
	{
		EXPECT_LT(Index, 4u);
	}
}

TEST_F(FStrokeTest, EndingOffPaperTellsNobody)
{
	// This stroke was never begun, so there is no paper to notify, and ending has to cope with a
	// null drawn-on actor.
	Stroke->EndStroke();
	EXPECT_EQ(Stroke->Vertices.Num(), 0);
	EXPECT_EQ(Stroke->GetDrawnOnActor(), nullptr);
}

TEST_F(FStrokeTest, AnErasedStrokeLeavesItsPapersSet)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f) });
	AStroke* Other = Level.Spawn<ATestStroke>();
	Draw(Other, FVector(0.f, 20.f, 1.f), { FVector(10.f, 20.f, 1.f) });
	ASSERT_EQ(Sheet->GetDrawStrokes().Num(), 2);

	Stroke->Destroy();
	EXPECT_EQ(Sheet->GetDrawStrokes().Array(), TArray<AStroke*>({ Other }));
}

TEST_F(FStrokeTest, TheRibbonIsFoundByOverlapsAsSoonAsASegmentIsAdded)
{
	// The probes sit at z = 2, because the test stroke's offset of 1 lifts its ribbon that far
	// above the sheet's top at 1.
	const FCollisionShape Probe = FCollisionShape::MakeSphere(0.5f);
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Sheet);
	auto StrokesAt = [&](const FVector& Where)
	{
		TArray<FOverlapResult> Overlaps;
		Level->OverlapMultiByChannel(Overlaps, Where, FQuat::Identity, ECC_Visibility, Probe, Params);
		TArray<AActor*> Found;
		for (const FOverlapResult& Overlap : Overlaps)
		{
			Found.AddUnique(Overlap.GetActor());
		}
		return Found;
	};

	ASSERT_TRUE(Stroke->BeginStroke(Sheet, FVector(0.f, 0.f, 1.f), Up));
	// A single point has no area, so there is nothing to overlap until the first update adds a
	// segment.
	EXPECT_TRUE(StrokesAt(FVector(5.f, 0.f, 2.f)).IsEmpty());
	ASSERT_TRUE(Stroke->UpdateStroke(FVector(10.f, 0.f, 1.f), Up));
	EXPECT_EQ(StrokesAt(FVector(5.f, 0.f, 2.f)), TArray<AActor*>({ Stroke }));
	// A later segment must reach the collision too: x = 15 lies on the new one, while x = 25 is
	// past the ribbon's end at 20.
	ASSERT_TRUE(Stroke->UpdateStroke(FVector(20.f, 0.f, 1.f), Up));
	EXPECT_EQ(StrokesAt(FVector(15.f, 0.f, 2.f)), TArray<AActor*>({ Stroke }));
	EXPECT_TRUE(StrokesAt(FVector(25.f, 0.f, 2.f)).IsEmpty());
}

TEST_F(FStrokeTest, TheNearestPointWinsAndTheLowerIndexOnTies)
{
	struct FNearestCase
	{
		FVector Where;
		int32 Index;
	};
	// Points at x = 0, 10, 20, 10 (the tip came back) along the sheet, 1 cm up.
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f), FVector(20.f, 0.f, 1.f), FVector(10.f, 0.f, 1.f) });
	// The returning tip must be kept as a point of its own, since the tie cases need index 3 to
	// lie on top of index 1.
	ASSERT_EQ(Stroke->Locations.Num(), 4);
	// The point (4, 3) is 5 from index 0 and about 6.7 from index 1. At x = 5 both are 5 away and
	// the lower index wins. At x = 15 the indices 1, 2 and 3 are all 5 away, so 1 wins, as a
	// strict less-than in index order gives.
	const FNearestCase Cases[] = {
		{ FVector(-50.f, 0.f, 1.f), 0 },
		{ FVector(4.f, 3.f, 1.f), 0 },
		{ FVector(5.f, 0.f, 1.f), 0 },
		{ FVector(6.f, 0.f, 1.f), 1 },
		{ FVector(10.f, 0.f, 1.f), 1 },
		{ FVector(16.f, 0.f, 1.f), 2 },
		{ FVector(15.f, 0.f, 1.f), 1 },
	};
	for (const FNearestCase& Case : Cases)
	{
		EXPECT_EQ(Stroke->GetNearestLocationIndex(Case.Where), Case.Index) << *Case.Where.ToString();
	}

	// World locations are measured in the stroke's space: a turned sheet turns the points with it.
	Sheet->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// After a yaw of 90 degrees the points lie along y at 0, 10, 20 and 10. The first query is 1
	// from index 2; the second is 19 from index 0 and about 21.5 from index 1.
	EXPECT_EQ(Stroke->GetNearestLocationIndex(FVector(0.f, 19.f, 1.f)), 2);
	EXPECT_EQ(Stroke->GetNearestLocationIndex(FVector(19.f, 0.f, 1.f)), 0);
}

TEST_F(FStrokeTest, SerialisingWritesTheDrawingAndReadsItBack)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f), FVector(10.f, 10.f, 1.f) });
	Stroke->SetThickness(2.5f);
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	// The floats are the thickness, the two deviation limits and the offset, as the checks on the
	// copy show. With 12 bytes to a vector the record comes to 16 + 2 × 40 = 96 bytes.
	Stroke->SerializeStroke(Writer);
	EXPECT_FALSE(Writer.IsError());
	// Four floats, then two arrays of three vectors with their counts.
	EXPECT_EQ(Bytes.Num(), 4 * 4 + 2 * (4 + 3 * 12));

	// These defaults of 9, 80 and 3 differ from the written 5, 45 and 1, so a value that was not
	// read back would show.
	FScriptClassBuilder Builder(TEXT("BP_OtherStroke"), ATestStroke::StaticClass());
	Builder.SetDefault(TEXT("DefaultDeviationDistance"), 9.f);
	Builder.SetDefault(TEXT("DefaultDeviationAngle"), 80.f);
	Builder.SetDefault(TEXT("StrokeOffset"), 3.f);
	AStroke* Copy = Level.Spawn<AStroke>(Builder.Build());
	ASSERT_NE(Copy, nullptr);
	FMemoryReader Reader(Bytes);
	Copy->SerializeStroke(Reader);
	EXPECT_FALSE(Reader.IsError());
	EXPECT_TRUE(Reader.AtEnd());
	EXPECT_FLOAT_EQ(Copy->GetThickness(), 2.5f);
	EXPECT_FLOAT_EQ(Copy->GetDeviationDistance(), 5.f);
	EXPECT_FLOAT_EQ(Copy->GetDeviationAngle(), 45.f);
	EXPECT_EQ(Copy->Locations, Stroke->Locations);
	EXPECT_EQ(Copy->Normals, Stroke->Normals);

	// The offset travelled too: a new ribbon on the copy starts at the original's height.
	Copy->Locations.Reset();
	Copy->Normals.Reset();
	ASSERT_TRUE(Copy->BeginStroke(Sheet, FVector(0.f, 0.f, 1.f), Up));
	// The offset read from the record gives 1 + 1 = 2; the copy's class default of 3 would have
	// given 4.
	EXPECT_EQ(Copy->Vertices[0], FVector(0.f, 0.f, 2.f));
}

TEST_F(FStrokeTest, ATruncatedRecordLoadsNoPoints)
{
	Draw(Stroke, FVector(0.f, 0.f, 1.f), { FVector(10.f, 0.f, 1.f) });
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	Stroke->SerializeStroke(Writer);
	// With two points the record is 16 + 2 × (4 + 24) = 72 bytes. Dropping 5 cuts into the last
	// normal and leaves the locations whole.
	Bytes.SetNum(Bytes.Num() - 5);

	AStroke* Copy = Level.Spawn<ATestStroke>();
	// The copy has points of its own beforehand, so old normals left behind by the failed read
	// would be noticed.
	Draw(Copy, FVector(0.f, 30.f, 1.f), { FVector(10.f, 30.f, 1.f) });
	FMemoryReader Reader(Bytes);
	Copy->SerializeStroke(Reader);
	EXPECT_TRUE(Reader.IsError());
	// The locations lie before the cut and load in full, replacing the copy's own; it is the
	// normals that end up empty.
	EXPECT_EQ(Copy->Locations, Stroke->Locations);
	EXPECT_TRUE(Copy->Normals.IsEmpty());
}

namespace
{
	/** A coloured stroke whose ribbon has an ink material, or none. */
	class FColorStrokeTest : public ::testing::Test
	{
	protected:
		FTestWorld Level;
	};
}

TEST_F(FColorStrokeTest, AnUncolouredStrokeIsClear)
{
	AColorStroke* Stroke = Level.Spawn<AColorStroke>();
	ASSERT_NE(Stroke, nullptr);
	EXPECT_EQ(Stroke->GetColor(), FLinearColor(0.f, 0.f, 0.f, 0.f));
	EXPECT_EQ(Stroke->GetDynamicMaterial(), nullptr);
	const FProperty* Parameter = AColorStroke::StaticClass()->FindPropertyByName(TEXT("ColorParameterName"));
	ASSERT_NE(Parameter, nullptr);
	EXPECT_EQ(*Parameter->ContainerPtrToValuePtr<FName>(Stroke), FName(TEXT("Color")));
}

TEST_F(FColorStrokeTest, TheColourShowsThroughOneDynamicMaterial)
{
	UMaterial* Ink = NewObject<UMaterial>();
	FScriptClassBuilder Builder(TEXT("BP_InkStroke"), AColorStroke::StaticClass());
	Builder.SetDefault(TEXT("Material"), static_cast<UMaterialInterface*>(Ink));
	// A name other than the default Color shows that SetColor writes to the parameter the class
	// names, not to a fixed one.
	Builder.SetDefault(TEXT("ColorParameterName"), FName(TEXT("InkColor")));
	AColorStroke* Stroke = Level.Spawn<AColorStroke>(Builder.Build());
	ASSERT_NE(Stroke, nullptr);

	const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
	Stroke->SetColor(Red);
	UMaterialInstanceDynamic* Dynamic = Stroke->GetDynamicMaterial();
	ASSERT_NE(Dynamic, nullptr);
	// The instance, not Ink, has to sit in the ribbon's slot 0, or a colour set on it would never
	// be seen.
	EXPECT_EQ(Stroke->GetProceduralMesh()->GetMaterial(0), Dynamic);
	FLinearColor Shown;
	ASSERT_TRUE(Dynamic->GetVectorParameterValue(TEXT("InkColor"), Shown));
	EXPECT_EQ(Shown, Red);
	EXPECT_EQ(Stroke->GetColor(), Red);

	const FLinearColor Blue(0.f, 0.f, 1.f, 1.f);
	Stroke->SetColor(Blue);
	// The second colour is written into the existing instance, so a pointer taken earlier remains
	// the one in use.
	EXPECT_EQ(Stroke->GetDynamicMaterial(), Dynamic);
	ASSERT_TRUE(Dynamic->GetVectorParameterValue(TEXT("InkColor"), Shown));
	EXPECT_EQ(Shown, Blue);
	EXPECT_EQ(Stroke->GetColor(), Blue);
}

TEST_F(FColorStrokeTest, WithoutAMaterialTheColourIsOnlyKept)
{
	AColorStroke* Stroke = Level.Spawn<AColorStroke>();
	const FLinearColor Green(0.f, 1.f, 0.f, 1.f);
	// With no material there is nothing to build an instance from, yet the colour is stored and
	// GetColor still returns it.
	Stroke->SetColor(Green);
	EXPECT_EQ(Stroke->GetColor(), Green);
	EXPECT_EQ(Stroke->GetDynamicMaterial(), nullptr);
	EXPECT_EQ(Stroke->GetProceduralMesh()->GetMaterial(0), nullptr);
}
