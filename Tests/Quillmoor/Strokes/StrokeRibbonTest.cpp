/*
 * Draws strokes on a paper sheet and checks the ribbon they build, step by step. Each case begins
 * a stroke, feeds it tip positions and compares whether a step added a segment or only moved the
 * open one. Afterwards the stroke's locations, normals, vertices and triangles are compared with
 * the case, and its mesh section and script events with the stroke. The events reach the test
 * through a shared list, filled by script classes that are built once per deviation angle. A last
 * test uses a turned and scaled sheet to pin down the space the ribbon is stored in.
 */
#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "DrawingLevel.h"
#include "TestStroke.h"
#include "UObject/ScriptClassBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	/** What the stroke told its script: "added" or "updated" with the two vertices, in stroke space. */
	struct FSegmentEvent
	{
		FString Kind;
		FVector VertexA;
		FVector VertexB;
	};

	TArray<FSegmentEvent>& SegmentEvents()
	{
		// Shared by all recording classes, which outlive a single test, so a test has to reset the
		// list before it counts events.
		static TArray<FSegmentEvent> Events;
		return Events;
	}

	/** A stroke whose script records the segment events; DeviationAngle as given (the content's default). */
	UClass* RecordingStrokeClass(float DeviationAngle)
	{
		static TMap<int32, UClass*> Classes;
		// The angle in hundredths of a degree serves as the cache key and as part of the class
		// name: 45 becomes 4500 and 90 becomes 9000. Angles that round to the same hundredth share
		// a class, and with it the default of whichever came first.
		const int32 Key = FMath::RoundToInt(DeviationAngle * 100.f);
		if (UClass** Found = Classes.Find(Key))
		{
			return *Found;
		}
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_RecordingStroke_%d"), Key), ATestStroke::StaticClass());
		Builder.SetDefault(TEXT("DefaultDeviationAngle"), DeviationAngle);
		for (const TCHAR* Kind : { TEXT("StrokeSegmentAdded"), TEXT("StrokeSegmentUpdated") })
		{
			// The handler runs long after this loop has ended, so it captures its own copy of the
			// name.
			const FString Name = Kind;
			Builder.Implement(Kind, [Name](FScriptFrame& Frame)
			{
				SegmentEvents().Add({ Name == TEXT("StrokeSegmentAdded") ? TEXT("added") : TEXT("updated"),
					Frame.GetParam<FVector>(TEXT("VertexA")), Frame.GetParam<FVector>(TEXT("VertexB")) });
			});
		}
		UClass* Class = Builder.Build();
		Classes.Add(Key, Class);
		return Class;
	}

	/** A point of a drawing, in the sheet's space, and whether feeding it adds a segment. */
	struct FTipStep
	{
		FVector Point;
		// Doubles as the expected return value of UpdateStroke and as the kind of script event the
		// step must cause.
		bool bAdds;
	};

	/**
	 * One ribbon: the start point and the tip's steps on a flat sheet (normal up), with the stroke's defaults
	 * (thickness 5, offset 1, deviation distance 5) and a deviation angle, and what the stroke holds afterwards.
	 */
	struct FRibbonCase
	{
		// Becomes part of the test's name, so it must be unique and made of letters, digits or
		// underscores.
		const char* Name;
		float DeviationAngle;
		FVector Start;
		std::vector<FTipStep> Steps;
		// The start point plus one entry per step that adds. A step that only moves leaves the
		// last entry where the segment was added: after tips at 2 and 4 it is still 2, while the
		// vertices stand at 4.
		std::vector<FVector> Locations;
		// Two per location, in stroke space and lifted by the offset of 1 along the normal. The
		// start pair coincides; later pairs lie 5 to either side of the tip, the right-hand one
		// first. Heading along +X to (2, 0, 0) gives (2, -5, 1) and (2, 5, 1).
		std::vector<FVector> Vertices;
		// Six indices per segment. With b as the first vertex of the segment's starting pair they
		// are b+3, b+2, b+1, b, b+1, b+2, so the second segment, with b = 2, reads 5, 4, 3, 2, 3,
		// 4.
		std::vector<int32> Triangles;
	};

	// GoogleTest picks this up by argument-dependent lookup and prints the case's name in place of
	// its raw bytes.
	void PrintTo(const FRibbonCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	const FVector Up(0.f, 0.f, 1.f);

	/** The direction at Degrees from +X in the sheet's plane. */
	FVector Heading(float Degrees)
	{
		// Used for turns. After a first segment along +X, a tip moving at Heading(46) has turned
		// by 46 degrees, and its right-hand side points along Heading(46 - 90), that is
		// Heading(-44).
		const float Radians = FMath::DegreesToRadians(Degrees);
		return FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.f);
	}

	// Distance and turn are taken from the last stored location, and both limits are exclusive.
	// With a location at 2, a tip at 7 is exactly 5 away and only moves the segment, while 7.25
	// adds one. The turn limit works alike: with a limit of 90, going from (2, 0, 0) to (2, 1, 0)
	// turns by exactly 90 and moves the pair to (7, 1, 1) and (-3, 1, 1), but (1.75, 1, 0) turns
	// by about 104 and adds. A tip that stands still has no direction, so its pair collapses onto
	// one point.
	const FRibbonCase RibbonCases[] = {
		{ "TheFirstUpdateFansFromTheStartPoint", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(2.f, -5.f, 1.f), FVector(2.f, 5.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "AShortStraightMoveMovesTheOpenSegment", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(4.f, 0.f, 0.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(4.f, -5.f, 1.f), FVector(4.f, 5.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "ExactlyTheDeviationDistanceOnlyMoves", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(7.f, 0.f, 0.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(7.f, -5.f, 1.f), FVector(7.f, 5.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "BeyondTheDeviationDistanceAddsAPairAndAPoint", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(7.25f, 0.f, 0.f), true } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(7.25f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(2.f, -5.f, 1.f), FVector(2.f, 5.f, 1.f),
				FVector(7.25f, -5.f, 1.f), FVector(7.25f, 5.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2, 5, 4, 3, 2, 3, 4 } },
		{ "ATurnBeyondTheDeviationAngleAddsEvenForAShortMove", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(2.f, 0.f, 0.f) + Heading(46.f), true } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) + Heading(46.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(2.f, -5.f, 1.f), FVector(2.f, 5.f, 1.f),
				FVector(2.f, 0.f, 1.f) + Heading(46.f) + Heading(-44.f) * 5.f,
				FVector(2.f, 0.f, 1.f) + Heading(46.f) - Heading(-44.f) * 5.f },
			{ 3, 2, 1, 0, 1, 2, 5, 4, 3, 2, 3, 4 } },
		{ "ATurnShortOfTheDeviationAngleOnlyMoves", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(2.f, 0.f, 0.f) + Heading(44.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f),
				FVector(2.f, 0.f, 1.f) + Heading(44.f) + Heading(-46.f) * 5.f,
				FVector(2.f, 0.f, 1.f) + Heading(44.f) - Heading(-46.f) * 5.f },
			{ 3, 2, 1, 0, 1, 2 } },
		// A right angle is exactly 90 degrees in float: the limit itself does not add.
		{ "ATurnOfExactlyTheDeviationAngleOnlyMoves", 90.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(2.f, 1.f, 0.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(7.f, 1.f, 1.f), FVector(-3.f, 1.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "ATurnJustPastARightAngleAdds", 90.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(1.75f, 1.f, 0.f), true } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f), FVector(1.75f, 1.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(2.f, -5.f, 1.f), FVector(2.f, 5.f, 1.f),
				FVector(1.75f, 1.f, 1.f) + FVector(1.f, 0.25f, 0.f).GetSafeNormal() * 5.f,
				FVector(1.75f, 1.f, 1.f) - FVector(1.f, 0.25f, 0.f).GetSafeNormal() * 5.f },
			{ 3, 2, 1, 0, 1, 2, 5, 4, 3, 2, 3, 4 } },
		// The first update counts as a full turn even in place; its pair has no width.
		{ "AStationaryTipAddsTheFirstSegmentWithoutWidthThenNothing", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(0.f, 0.f, 0.f), true }, { FVector(0.f, 0.f, 0.f), false }, { FVector(0.f, 0.f, 0.f), false },
				{ FVector(0.f, 0.f, 0.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "ATipStandingStillAfterASegmentAddsNothing", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(2.f, 0.f, 0.f), true }, { FVector(2.f, 0.f, 0.f), false }, { FVector(2.f, 0.f, 0.f), false } },
			{ FVector(0.f, 0.f, 0.f), FVector(2.f, 0.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(2.f, 0.f, 1.f), FVector(2.f, 0.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2 } },
		{ "ThreeSegmentsChainTheirTriangles", 45.f, FVector(0.f, 0.f, 0.f),
			{ { FVector(6.f, 0.f, 0.f), true }, { FVector(12.f, 0.f, 0.f), true }, { FVector(12.f, 6.f, 0.f), true } },
			{ FVector(0.f, 0.f, 0.f), FVector(6.f, 0.f, 0.f), FVector(12.f, 0.f, 0.f), FVector(12.f, 6.f, 0.f) },
			{ FVector(0.f, 0.f, 1.f), FVector(0.f, 0.f, 1.f), FVector(6.f, -5.f, 1.f), FVector(6.f, 5.f, 1.f),
				FVector(12.f, -5.f, 1.f), FVector(12.f, 5.f, 1.f), FVector(17.f, 6.f, 1.f), FVector(7.f, 6.f, 1.f) },
			{ 3, 2, 1, 0, 1, 2, 5, 4, 3, 2, 3, 4, 7, 6, 5, 4, 5, 6 } },
	};

	void ExpectNear(const FVector& Actual, const FVector& Expected, const FString& What)
	{
		// Compared per axis with a small tolerance, because the points pass through the sheet's
		// transform and normalized directions, which round.
		EXPECT_NEAR(Actual.X, Expected.X, 1e-4f) << *What;
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-4f) << *What;
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-4f) << *What;
	}

	/** A sheet lying in the level away from the origin, and a recording stroke begun on it. */
	class FStrokeRibbonTest : public ::testing::TestWithParam<FRibbonCase>
	{
	protected:
		// Must be declared before Sheet, whose initializer already needs the world; members are
		// initialized in declaration order.
		FTestWorld Level;
		// The shift from the origin makes a mix-up of world and sheet coordinates show in the
		// results.
		AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), FTransform(FVector(100.f, 50.f, 10.f)));

		FVector World(const FVector& SheetPoint) const
		{
			// The cases are written in sheet space, but a stroke takes its points in world space.
			return Sheet->GetActorTransform().TransformPosition(SheetPoint);
		}
	};
}

TEST_P(FStrokeRibbonTest, BuildsTheRibbonPointByPoint)
{
	const FRibbonCase& Case = GetParam();
	AStroke* Stroke = Level.Spawn<AStroke>(RecordingStrokeClass(Case.DeviationAngle));
	ASSERT_NE(Stroke, nullptr);
	ASSERT_TRUE(Stroke->BeginStroke(Sheet, World(Case.Start), Up));
	// Cleared after BeginStroke, so the list holds just what the updates cause and can be matched
	// to the steps one to one.
	SegmentEvents().Reset();
	int32 Added = 0;
	for (size_t Index = 0; Index < Case.Steps.size(); ++Index)
	{
		const FTipStep& Step = Case.Steps[Index];
		// An expectation, not an assertion: a wrong answer is reported with its step, and the
		// remaining steps are still drawn.
		EXPECT_EQ(Stroke->UpdateStroke(World(Step.Point), Up), Step.bAdds) << "step " << Index;
		Added += Step.bAdds ? 1 : 0;
	}

	ASSERT_EQ(Stroke->Locations.Num(), static_cast<int32>(Case.Locations.size()));
	// Normals run parallel to the locations; equal counts are required because the loop below
	// reads both with one index.
	ASSERT_EQ(Stroke->Normals.Num(), Stroke->Locations.Num());
	for (int32 Index = 0; Index < Stroke->Locations.Num(); ++Index)
	{
		ExpectNear(Stroke->Locations[Index], Case.Locations[Index], FString::Printf(TEXT("location %d"), Index));
		ExpectNear(Stroke->Normals[Index], Up, FString::Printf(TEXT("normal %d"), Index));
	}
	ASSERT_EQ(Stroke->Vertices.Num(), static_cast<int32>(Case.Vertices.size()));
	for (int32 Index = 0; Index < Stroke->Vertices.Num(); ++Index)
	{
		ExpectNear(Stroke->Vertices[Index], Case.Vertices[Index], FString::Printf(TEXT("vertex %d"), Index));
	}
	// Exact order is required, not just the same set of indices, since the order decides which way
	// each triangle faces.
	EXPECT_EQ(Stroke->Triangles, TArray<int32>(Case.Triangles.data(), static_cast<int32>(Case.Triangles.size())));

	// The mesh section shows the ribbon as built; the open segment's last move included.
	FProcMeshSection* Section = Stroke->GetProceduralMesh()->GetProcMeshSection(0);
	ASSERT_NE(Section, nullptr);
	ASSERT_EQ(Section->ProcVertexBuffer.Num(), Stroke->Vertices.Num());
	for (int32 Index = 0; Index < Stroke->Vertices.Num(); ++Index)
	{
		// Compared with the stroke's own vertices, which were matched with the case above, so a
		// difference here means the section was not brought up to date.
		ExpectNear(Section->ProcVertexBuffer[Index].Position, Stroke->Vertices[Index], FString::Printf(TEXT("section vertex %d"), Index));
	}
	ASSERT_EQ(Section->ProcIndexBuffer.Num(), Stroke->Triangles.Num());
	for (int32 Index = 0; Index < Stroke->Triangles.Num(); ++Index)
	{
		EXPECT_EQ(static_cast<int32>(Section->ProcIndexBuffer[Index]), Stroke->Triangles[Index]);
	}
	EXPECT_TRUE(Section->bEnableCollision);

	// One script event per update, carrying the last pair.
	ASSERT_EQ(SegmentEvents().Num(), static_cast<int32>(Case.Steps.size()));
	for (size_t Index = 0; Index < Case.Steps.size(); ++Index)
	{
		EXPECT_EQ(SegmentEvents()[Index].Kind, FString(Case.Steps[Index].bAdds ? TEXT("added") : TEXT("updated")));
	}
	// The last two vertices belong to the open segment whether the final step added it or moved
	// it, so this holds for both kinds of event.
	ExpectNear(SegmentEvents().Last().VertexA, Stroke->Vertices[Stroke->Vertices.Num() - 2], TEXT("event vertex A"));
	ExpectNear(SegmentEvents().Last().VertexB, Stroke->Vertices.Last(), TEXT("event vertex B"));
	// Ties the return values to the stored points: the start plus one location per reported
	// segment, for instance 4 after three adding steps.
	EXPECT_EQ(Stroke->Locations.Num(), 1 + Added);
}

// The generator names each test after its case, where GoogleTest would otherwise use a running
// number.
INSTANTIATE_TEST_SUITE_P(Ribbons, FStrokeRibbonTest, ::testing::ValuesIn(RibbonCases),
	[](const ::testing::TestParamInfo<FRibbonCase>& Info) { return std::string(Info.param.Name); });

TEST(StrokeRibbon, TheRibbonLiesInTheSheetsSpaceAtUnitScale)
{
	FTestWorld Level;
	// A quarter turn tells the axes apart, and the scale of 2 shows whether it leaks into the
	// stroke.
	const FTransform SheetTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 50.f, 10.f), FVector(2.f, 2.f, 1.f));
	AStaticPaperActor* Sheet = DrawingLevel::PlaceSheet(Level.GetWorld(), SheetTransform);
	AStroke* Stroke = Level.Spawn<ATestStroke>();
	ASSERT_NE(Stroke, nullptr);

	// World +Y is the sheet's +X; world +X its -Y. The world normal +X is the sheet's -Y.
	ASSERT_TRUE(Stroke->BeginStroke(Sheet, FVector(100.f, 60.f, 10.f), FVector(1.f, 0.f, 0.f)));
	// The point lies 10 world units from the sheet's origin along its +X. It is stored as 10 and
	// not as 5, so the sheet's rotation and position are removed but not its scale.
	ExpectNear(Stroke->Locations[0], FVector(10.f, 0.f, 0.f), TEXT("start"));
	ExpectNear(Stroke->Normals[0], FVector(0.f, -1.f, 0.f), TEXT("start normal"));
	// The start moved by the offset of 1 along the stored normal (0, -1, 0), which gives (10, -1,
	// 0).
	ExpectNear(Stroke->Vertices[0], FVector(10.f, -1.f, 0.f), TEXT("start vertex"));
	ExpectNear(Stroke->GetActorScale3D(), FVector(1.f, 1.f, 1.f), TEXT("scale"));
	ExpectNear(Stroke->GetActorLocation(), FVector(100.f, 50.f, 10.f), TEXT("stroke location"));
	// Attached to the sheet, yet at unit scale, so the parent's scale of 2 must not be passed on.
	EXPECT_EQ(Stroke->GetAttachParentActor(), Sheet);

	// The stroke rides along with its sheet.
	Sheet->SetActorLocation(FVector(0.f, 0.f, 10.f));
	ExpectNear(Stroke->GetActorLocation(), FVector(0.f, 0.f, 10.f), TEXT("moved stroke"));
	// Moving the sheet by (-100, -50, 0) carries the start from (100, 60, 10) to (0, 10, 10), the
	// point asked for here in world space.
	EXPECT_EQ(Stroke->GetNearestLocationIndex(FVector(0.f, 10.f, 10.f)), 0);
}
