#include "PhysicsTestBodies.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace PhysicsTest;

// A scene line trace among boxes gives the nearest of the hits of the same trace seeing one box at a time (all
// others ignored): same body, hit or miss, time, normal and element, from every side, grazing edges and corners, and
// starting inside a box. Traces that find a near box first must not lose the hit of a farther box they meet earlier.
namespace
{
	struct FBoxRayCase
	{
		const char* Name;
		FVector HalfExtent;
		/** Of the box within its body. */
		FVector ElementCenter;
		FRotator ElementRotation;
		FTransform BodyTransform;
	};

	const FBoxRayCase BoxRayCases[] = {
		{"Cube", FVector(50.f), FVector(0.f), FRotator(0.f), FTransform(FVector(0.f, 0.f, 20.f))},
		{"TurnedSlab", FVector(80.f, 30.f, 5.f), FVector(0.f), FRotator(0.f), FTransform(FRotator(20.f, 35.f, -10.f), FVector(10.f, -40.f, 0.f))},
		{"OffsetTurnedElement", FVector(20.f, 40.f, 10.f), FVector(30.f, 0.f, -15.f), FRotator(45.f, 0.f, 30.f), FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f))},
		{"ThinSheet", FVector(60.f, 60.f, 0.05f), FVector(0.f), FRotator(0.f), FTransform(FVector(0.f))},
		{"TinyCube", FVector(0.1f), FVector(0.f), FRotator(0.f), FTransform(FVector(5.f, 5.f, 5.f))},
		{"ScaledMirrored", FVector(25.f, 10.f, 15.f), FVector(5.f, 0.f, 0.f), FRotator(0.f, 30.f, 0.f), FTransform(FQuat::Identity, FVector(0.f), FVector(-2.f, 1.f, 1.5f))},
	};

	void PrintTo(const FBoxRayCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	/** Repeatable numbers in [-1, 1]. */
	struct FRandomStream
	{
		uint32_t State = 12345u;

		float Next()
		{
			State = State * 1664525u + 1013904223u;
			return static_cast<float>(State >> 8) / static_cast<float>(1u << 23) - 1.f;
		}

		FVector NextVector(const FVector& Scale) { return FVector(Next() * Scale.X, Next() * Scale.Y, Next() * Scale.Z); }
	};

	class BoxRayTest : public ::testing::TestWithParam<FBoxRayCase>
	{
	protected:
		FPhysScene Scene;
		FPhysicsBodyHandle Body;
		/** Every body of the scene: the case's box and a crowd of cubes around it. */
		TArray<FPhysicsBodyHandle> Bodies;
		FTransform ElementToWorld;

		void SetUp() override
		{
			const FBoxRayCase& Case = GetParam();
			FPhysicsBodyDesc Desc;
			Desc.Transform = Case.BodyTransform;
			Desc.Filter = FBodyCollisionFilter(BodyChannel, EPhysicsResponse::Block);
			FKBoxElem Box(2.f * Case.HalfExtent.X, 2.f * Case.HalfExtent.Y, 2.f * Case.HalfExtent.Z);
			Box.Center = Case.ElementCenter;
			Box.Rotation = Case.ElementRotation;
			Desc.AggGeom.BoxElems.Add(Box);
			Body = Scene.CreateBody(Desc);
			Bodies.Add(Body);
			ElementToWorld = FTransform(Case.ElementRotation, Case.ElementCenter) * Case.BodyTransform;

			// Cubes scattered across the rays' reach, in front of and behind the case's box.
			const float Reach = 3.f * (Case.HalfExtent * Case.BodyTransform.GetScale3D().GetAbs()).GetMax();
			FRandomStream Random{777u};
			for (int32 Index = 0; Index < 12; ++Index)
			{
				const FVector Location = ElementToWorld.GetLocation() + Random.NextVector(FVector(Reach));
				Bodies.Add(Scene.CreateBody(MakeBoxDesc(FVector(Reach * (0.08f + 0.05f * Random.Next())), Location)));
			}
		}

		/** Traces the segment among all boxes and seeing one box at a time; both must agree. Returns whether it hit. */
		bool ExpectSameHit(const FVector& Start, const FVector& End)
		{
			FPhysicsQueryFilter Filter(TraceChannel);
			Filter.bFindInitialOverlaps = false;
			FPhysicsHit SceneHit;
			FPhysicsHit NearestHit;
			const bool bSceneHit = Scene.LineTraceSingle(SceneHit, Start, End, Filter);
			bool bNearestHit = false;
			for (const FPhysicsBodyHandle Each : Bodies)
			{
				FPhysicsQueryFilter OneBody = Filter;
				for (const FPhysicsBodyHandle Other : Bodies)
				{
					if (Other != Each)
					{
						OneBody.IgnoredBodies.Add(Other);
					}
				}
				FPhysicsHit EachHit;
				if (Scene.LineTraceSingle(EachHit, Start, End, OneBody) && (!bNearestHit || EachHit.Time < NearestHit.Time))
				{
					NearestHit = EachHit;
					bNearestHit = true;
				}
			}
			EXPECT_EQ(bSceneHit, bNearestHit) << "from " << Start.ToString() << " to " << End.ToString();
			if (bSceneHit && bNearestHit)
			{
				EXPECT_EQ(SceneHit.Body, NearestHit.Body);
				EXPECT_NEAR(SceneHit.Time, NearestHit.Time, 1.e-5f) << "from " << Start.ToString() << " to " << End.ToString();
				EXPECT_TRUE(SceneHit.ImpactNormal.Equals(NearestHit.ImpactNormal, 1.e-5f)) << SceneHit.ImpactNormal.ToString() << " vs " << NearestHit.ImpactNormal.ToString();
				EXPECT_TRUE(SceneHit.Normal.Equals(NearestHit.Normal, 1.e-5f));
				EXPECT_EQ(SceneHit.ElementIndex, NearestHit.ElementIndex);
				EXPECT_EQ(SceneHit.FaceIndex, NearestHit.FaceIndex);
				EXPECT_TRUE(SceneHit.bBlockingHit);
			}
			return bNearestHit;
		}
	};

	TEST_P(BoxRayTest, TraceKeepsTheNearestOfTheBoxesItMeets)
	{
		const FVector HalfExtent = GetParam().HalfExtent * GetParam().BodyTransform.GetScale3D().GetAbs();
		const float Reach = 3.f * HalfExtent.GetMax();
		FRandomStream Random;
		int32 NumHits = 0;
		int32 NumMisses = 0;
		constexpr int32 NumRays = 600;
		for (int32 Ray = 0; Ray < NumRays; ++Ray)
		{
			// From outside towards a point on or near the box (edges and corners grazed), some rays ending short of it.
			const FVector Start = ElementToWorld.GetLocation() + Random.NextVector(FVector(1.f)).GetSafeNormal() * Reach;
			const FVector Target = ElementToWorld.TransformPositionNoScale(Random.NextVector(GetParam().HalfExtent * 1.2f));
			const float Length = 1.5f + Random.Next();
			(ExpectSameHit(Start, Start + (Target - Start) * Length) ? NumHits : NumMisses) += 1;
		}
		// Guards the table: both answers must come up often.
		EXPECT_GT(NumHits, NumRays / 5);
		EXPECT_GT(NumMisses, NumRays / 20);
	}

	TEST_P(BoxRayTest, AxisAlignedAndInsideStartsAgree)
	{
		const FVector Center = ElementToWorld.GetLocation();
		const float Reach = 4.f * GetParam().HalfExtent.GetMax() * GetParam().BodyTransform.GetScale3D().GetAbsMax();
		for (const FVector& Axis : {FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f)})
		{
			for (const float Side : {1.f, -1.f})
			{
				ExpectSameHit(Center + Axis * Side * Reach, Center);
				// Starting at the centre: inside the box.
				ExpectSameHit(Center, Center + Axis * Side * Reach);
			}
		}
	}

	INSTANTIATE_TEST_SUITE_P(Boxes, BoxRayTest, ::testing::ValuesIn(BoxRayCases), [](const auto& Info) { return std::string(Info.param.Name); });
}
