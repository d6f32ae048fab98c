/*
 * Tests a spline component: how its points are stored, how each point type sets its tangents, and
 * how length, distance, closed loops and bounds follow from the curve. Most tests lay out points
 * with SetLocalPoints, change a type or a setting, and read the result back in local or world
 * space. Tangents and length are derived values that are renewed by an update, which the editing
 * calls run unless they are told not to. The owner's offset and quarter turn make a mix-up of
 * local and world space visible in the numbers.
 */
#include "ComponentTestLevel.h"
#include "Components/SplineComponent.h"
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	/** A spline component, the owner's root, at (100, 0, 0) turned a quarter to the left. */
	class FSplineComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			FComponentTestLevel::SetUp();
			Spline = AddComponent<USplineComponent>(TEXT("Spline"));
		}

		// Replaces all points, including the two a new spline starts with, and so drops any point
		// types set earlier. The edits skip their own updates and a single one at the end derives
		// tangents and length for the whole set.
		void SetLocalPoints(const TArray<FVector>& Points)
		{
			Spline->ClearSplinePoints(false);
			for (const FVector& Point : Points)
			{
				Spline->AddSplinePoint(Point, ESplineCoordinateSpace::Local, false);
			}
			Spline->UpdateSpline();
		}

		USplineComponent* Spline = nullptr;
	};
}

TEST_F(FSplineComponentTest, ANewSplineRunsOneMetreAlongX)
{
	ASSERT_EQ(Spline->GetNumberOfSplinePoints(), 2);
	EXPECT_EQ(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector::ZeroVector);
	EXPECT_EQ(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::Local), FVector(100.f, 0.f, 0.f));
	EXPECT_EQ(Spline->GetSplinePointType(0), ESplinePointType::Curve);
	EXPECT_NEAR(Spline->GetSplineLength(), 100.f, 1e-2f);
}

TEST_F(FSplineComponentTest, PointsAddedInWorldSpaceAreStoredRelativeToTheComponent)
{
	Spline->ClearSplinePoints();
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 0);
	EXPECT_EQ(Spline->GetSplineLength(), 0.f);
	// An empty spline answers with zero for a point's location instead of failing.
	EXPECT_EQ(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector::ZeroVector);

	Spline->AddSplinePoint(FVector(100.f, 50.f, 0.f), ESplineCoordinateSpace::World);
	Spline->AddSplinePoint(FVector(10.f, 20.f, 30.f), ESplineCoordinateSpace::Local);

	// World (100, 50, 0) lies 50 along world Y from the component. Undoing the quarter turn makes
	// that 50 along local X.
	EXPECT_TRUE(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local).Equals(FVector(50.f, 0.f, 0.f), 1e-3f));
	EXPECT_TRUE(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::World).Equals(FVector(100.f, 50.f, 0.f), 1e-3f));
	// The turn takes local (10, 20, 30) to (-20, 10, 30), and adding the component's X of 100
	// gives (80, 10, 30).
	EXPECT_TRUE(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::World).Equals(FVector(80.f, 10.f, 30.f), 1e-3f));
	// An index past the end is held to the last point, here point 1.
	EXPECT_TRUE(Spline->GetLocationAtSplinePoint(5, ESplineCoordinateSpace::Local).Equals(FVector(10.f, 20.f, 30.f)));
}

TEST_F(FSplineComponentTest, AutomaticTangentsFollowTheNeighbours)
{
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(200.f, 100.f, 0.f), FVector(200.f, 200.f, 0.f) });

	struct FCase
	{
		int32 Point;
		FVector Tangent;
	};
	// Inner points: half the step from the previous to the next point; ends: the step to the neighbour.
	const FCase Cases[] = {
		{ 0, FVector(100.f, 0.f, 0.f) },
		{ 1, FVector(100.f, 50.f, 0.f) },
		{ 2, FVector(50.f, 100.f, 0.f) },
		{ 3, FVector(0.f, 100.f, 0.f) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Point);
		// For point 1 this is half of (200, 100, 0) - (0, 0, 0), so (100, 50, 0); for the last
		// point it is (200, 200, 0) - (200, 100, 0).
		EXPECT_TRUE(Spline->GetTangentAtSplinePoint(Case.Point, ESplineCoordinateSpace::Local).Equals(Case.Tangent, 1e-3f));
		EXPECT_TRUE(Spline->GetArriveTangentAtSplinePoint(Case.Point, ESplineCoordinateSpace::Local).Equals(Case.Tangent, 1e-3f));
	}

	Spline->SetSplinePointType(3, ESplinePointType::CurveClamped);

	EXPECT_EQ(Spline->GetSplinePointType(3), ESplinePointType::CurveClamped);
	// A clamped end point gets a zero tangent. The change stays with that point, so point 2 keeps
	// its automatic tangent below.
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(3, ESplineCoordinateSpace::Local).IsZero());
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(2, ESplineCoordinateSpace::Local).Equals(FVector(50.f, 100.f, 0.f), 1e-3f));
}

TEST_F(FSplineComponentTest, ClampedTangentsDoNotOvershootTheirNeighbours)
{
	// Y rises steeply to point 1, then little more: a free tangent would carry the curve past point 2's height.
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 90.f, 50.f), FVector(200.f, 100.f, 0.f) });
	// Read before the type changes, as the later call renews the tangent.
	const FVector Free = Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local);

	Spline->SetSplinePointType(1, ESplinePointType::CurveClamped);

	const FVector Clamped = Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local);
	EXPECT_NEAR(Free.Y, 50.f, 1e-3f);
	EXPECT_LT(Clamped.Y, Free.Y);
	// Clamping shortens the tangent in Y, from 50, but leaves it longer than the last step of 100
	// - 90 = 10.
	EXPECT_GT(Clamped.Y, 10.f);
	// Each axis is clamped by itself: X rises evenly from 0 through 100 to 200, so its tangent
	// stays at (200 - 0) / 2 = 100.
	EXPECT_NEAR(Clamped.X, 100.f, 1e-3f);
	EXPECT_EQ(Clamped.Z, 0.f) << "point 1 is the highest in Z";
	EXPECT_NEAR(Free.Z, 0.f, 1e-3f);
}

TEST_F(FSplineComponentTest, LinearConstantAndCustomPointsSetTheirOwnTangents)
{
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(100.f, 100.f, 0.f) });

	Spline->SetSplinePointType(0, ESplinePointType::Linear);
	Spline->SetSplinePointType(1, ESplinePointType::Constant);
	Spline->SetTangentAtSplinePoint(2, FVector(0.f, 0.f, 30.f), ESplineCoordinateSpace::Local);

	// A linear point's tangent is the step to the next point.
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local).Equals(FVector(100.f, 0.f, 0.f)));
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local).IsZero());
	// Setting a tangent by hand also changes the point's type, so a later update does not replace
	// it with an automatic one.
	EXPECT_EQ(Spline->GetSplinePointType(2), ESplinePointType::CurveCustomTangent);
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(2, ESplineCoordinateSpace::Local).Equals(FVector(0.f, 0.f, 30.f)));
	// An input key is a point's index plus the fraction of the way to the next. A constant point
	// holds its place over its whole segment, so 1.5 still gives point 1.
	EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(1.5f, ESplineCoordinateSpace::Local).Equals(FVector(100.f, 0.f, 0.f)));
	// A quarter of the way along the linear segment from 0 to 100 is 25.
	EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(0.25f, ESplineCoordinateSpace::Local).Equals(FVector(25.f, 0.f, 0.f)));
}

TEST_F(FSplineComponentTest, TangentsWaitForTheUpdateWhenAsked)
{
	Spline->ClearSplinePoints(false);
	Spline->AddSplinePoint(FVector::ZeroVector, ESplineCoordinateSpace::Local, false);
	Spline->AddSplinePoint(FVector(0.f, 100.f, 0.f), ESplineCoordinateSpace::Local, false);
	// The points are in place but their tangents are still zero, because no update has run since
	// they were added.
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local).IsZero());

	Spline->UpdateSpline();

	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local).Equals(FVector(0.f, 100.f, 0.f)));
}

TEST_F(FSplineComponentTest, WorldTangentsAreTurnedAndScaledWithTheComponent)
{
	// The scale is set before the points, so the update inside SetLocalPoints already measures
	// with it.
	Owner->SetActorScale3D(FVector(2.f));
	SetLocalPoints({ FVector::ZeroVector, FVector(100.f, 0.f, 0.f) });

	// The local tangent (100, 0, 0) is doubled to 200 and turned from X to Y.
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::World).Equals(FVector(0.f, 200.f, 0.f), 1e-3f));
	EXPECT_TRUE(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::World).Equals(FVector(100.f, 200.f, 0.f), 1e-3f));
	// Length includes the component's scale: 100 cm between the points count as 200.
	EXPECT_NEAR(Spline->GetSplineLength(), 200.f, 1e-2f);
}

TEST_F(FSplineComponentTest, DistancesRunAlongTheCurve)
{
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(300.f, 0.f, 0.f) });
	for (int32 Point = 0; Point < 3; ++Point)
	{
		// The update is put off here as well and run once after the loop.
		Spline->SetSplinePointType(Point, ESplinePointType::Linear, false);
	}
	Spline->UpdateSpline();

	EXPECT_NEAR(Spline->GetSplineLength(), 300.f, 1e-3f);
	EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(1), 100.f, 1e-3f);
	// The first segment takes up 100 of the 200, so this point lies halfway along the second one,
	// at 100 + 100.
	EXPECT_TRUE(Spline->GetLocationAtDistanceAlongSpline(200.f, ESplineCoordinateSpace::Local).Equals(FVector(200.f, 0.f, 0.f), 1e-2f));
	EXPECT_TRUE(Spline->GetDirectionAtDistanceAlongSpline(50.f, ESplineCoordinateSpace::World).Equals(FVector(0.f, 1.f, 0.f), 1e-3f));

	// A quarter circle of radius 100 through its ends and middle is about 157 cm long.
	const float Diagonal = 100.f * FMath::Sqrt(0.5f);
	// The points made here are new, so the curve goes back to automatic tangents and no longer
	// uses the linear type set above.
	SetLocalPoints({ FVector(100.f, 0.f, 0.f), FVector(Diagonal, Diagonal, 0.f), FVector(0.f, 100.f, 0.f) });
	// The spline only comes near to a true arc, which is why the tolerance is 3 cm around 157.
	EXPECT_NEAR(Spline->GetSplineLength(), 0.5f * PI * 100.f, 3.f);
	const FVector Middle = Spline->GetLocationAtDistanceAlongSpline(0.5f * Spline->GetSplineLength(), ESplineCoordinateSpace::Local);
	// The points mirror each other about the diagonal, so half the length falls on the middle
	// point.
	EXPECT_TRUE(Middle.Equals(FVector(Diagonal, Diagonal, 0.f), 1e-1f));
}

TEST_F(FSplineComponentTest, ClosedLoopsJoinTheLastPointToTheFirst)
{
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(100.f, 100.f, 0.f), FVector(0.f, 100.f, 0.f) });

	Spline->SetClosedLoop(true);

	EXPECT_TRUE(Spline->IsClosedLoop());
	// On a loop the first point has the last as its previous neighbour: half of (100, 0, 0) - (0,
	// 100, 0) is (50, -50, 0).
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local).Equals(FVector(50.f, -50.f, 0.f), 1e-3f));
	// Four points make four segments on a closed loop, so key 4 is the end of the joining segment
	// and lands on point 0 again.
	EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(4.f, ESplineCoordinateSpace::Local).Equals(FVector::ZeroVector, 1e-3f));
	// The straight sides add up to 400, and a curve that bends between the same corners has to be
	// longer.
	EXPECT_GT(Spline->GetSplineLength(), 400.f);
}

TEST_F(FSplineComponentTest, BoundsHoldTheCurve)
{
	SetLocalPoints({ FVector(0.f, 0.f, 0.f), FVector(100.f, 100.f, 0.f), FVector(200.f, 0.f, 0.f) });

	const FBox Box = Spline->Bounds.GetBox();
	const FVector Peak = Spline->GetComponentTransform().TransformPosition(FVector(100.f, 100.f, 0.f));
	// The step of 0.125 is exact in binary, so the loop also reaches the end key 2 itself.
	for (float Key = 0.f; Key <= 2.f; Key += 0.125f)
	{
		const FVector Point = Spline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::World);
		EXPECT_TRUE(Box.ExpandBy(1e-2f).IsInside(Point)) << *Point.ToString();
	}
	// The quarter turn maps local Y to world -X, so the highest local Y gives the lowest world X:
	// 100 - 100 = 0. The box has to end there and not merely enclose it.
	EXPECT_NEAR(Box.Min.X, Peak.X, 1e-2f);
}
