/*
 * Checks the predicted path of a projectile against the closed formula for a throw under constant
 * gravity. The parameterized test expects the arc to end on the floor, and compares the hit, each
 * point of the path and the end of the last trace. The others cover the default parameters, paths
 * that hit nothing and a call without a world. The fixture supplies one launch that they share, so
 * expected values follow from its Start and Velocity.
 */
#include "Kismet/GameplayStatics.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "PhysicsTestLevel.h"

namespace
{
	// Steps per second. MakeParams does not set a frequency, so this must equal the default of the
	// parameters or the expected point counts will be off.
	constexpr float SimFrequency = 20.f;

	/** A launch and the gravity it flies under. */
	struct FLaunchCase
	{
		const char* Name;
		float ProjectileRadius;
		float OverrideGravityZ;
	};

	std::ostream& operator<<(std::ostream& Stream, const FLaunchCase& Case)
	{
		return Stream << Case.Name;
	}

	/** A launch from 100 cm above the floor, forward and up. */
	class FPredictProjectilePathTest : public FPhysicsTestLevel, public ::testing::WithParamInterface<FLaunchCase>
	{
	protected:
		FPredictProjectilePathParams MakeParams(float Radius, float OverrideGravityZ) const
		{
			// No collision flag is set here, although it is off in default parameters; the landing
			// test relies on this constructor to turn tracing on.
			FPredictProjectilePathParams Params(Radius, Start, Velocity, 2.f, ECC_WorldStatic);
			Params.OverrideGravityZ = OverrideGravityZ;
			return Params;
		}

		/** When the projectile's lowest point reaches the floor: Start.Z + Vz t + g t^2 / 2 = Radius. */
		float GetLandingTime(float Radius, float GravityZ) const
		{
			const float A = 0.5f * GravityZ;
			const float B = Velocity.Z;
			const float C = Start.Z - Radius;
			// GravityZ must be negative: zero would divide by zero. A is then below zero, so
			// subtracting the root gives the later time. For radius 0 and -980 this is (-300 -
			// 534.8) / -980 = 0.852 s; the other root, -0.24 s, lies before the launch.
			return (-B - FMath::Sqrt(B * B - 4.f * A * C)) / (2.f * A);
		}

		const FVector Start = FVector(0.f, 0.f, 100.f);
		// Under -980 the arc peaks after about 0.31 s, some 46 cm above Start.
		const FVector Velocity = FVector(500.f, 200.f, 300.f);
	};
}

// A plain TEST_F on a parameterized fixture runs once and must not call GetParam.
TEST_F(FPredictProjectilePathTest, DefaultsAreTheEngines)
{
	const FPredictProjectilePathParams Params;
	EXPECT_FALSE(Params.bTraceWithCollision);
	EXPECT_EQ(Params.ProjectileRadius, 0.f);
	EXPECT_EQ(Params.MaxSimTime, 2.f);
	EXPECT_EQ(Params.SimFrequency, 20.f);
	EXPECT_EQ(Params.OverrideGravityZ, 0.f);
	EXPECT_EQ(Params.DrawDebugType, EDrawDebugTrace::None);
	EXPECT_EQ(Params.DrawDebugTime, 1.f);
	EXPECT_FALSE(Params.bTraceComplex);
	EXPECT_TRUE(Params.ObjectTypes.IsEmpty());
}

TEST_P(FPredictProjectilePathTest, LandsOnTheFloorWhereTheArcMeetsIt)
{
	const FLaunchCase& Case = GetParam();
	const FPredictProjectilePathParams Params = MakeParams(Case.ProjectileRadius, Case.OverrideGravityZ);
	FPredictProjectilePathResult Result;
	ASSERT_TRUE(UGameplayStatics::PredictProjectilePath(Floor, Params, Result));

	// An override of 0 means the gravity of the world, expected to be -980.
	const float GravityZ = Case.OverrideGravityZ != 0.f ? Case.OverrideGravityZ : -980.f;
	const float LandingTime = GetLandingTime(Case.ProjectileRadius, GravityZ);
	const FVector Landing = Start + Velocity * LandingTime + FVector(0.f, 0.f, 0.5f * GravityZ * LandingTime * LandingTime);

	EXPECT_TRUE(Result.HitResult.bBlockingHit);
	EXPECT_EQ(Result.HitResult.GetComponent(), Floor);
	EXPECT_EQ(Result.HitResult.GetActor(), Floor->GetOwner());
	// Location is the centre of the sphere, so its Z equals the radius, while ImpactPoint lies on
	// the floor. A straight trace over a 0.05 s step dips up to 980 * 0.05^2 / 8 = 0.31 cm below
	// the arc, hence the wider tolerance.
	EXPECT_TRUE(Result.HitResult.Location.Equals(Landing, 1.f)) << *Result.HitResult.Location.ToString() << " vs " << *Landing.ToString();
	EXPECT_NEAR(Result.HitResult.ImpactPoint.Z, 0.f, 0.1f);

	// The start, one point per step, then the hit.
	const int32 NumSteps = FMath::CeilToInt(LandingTime * SimFrequency);
	// For the "Line" case 0.852 * 20 = 17.04 rounds up to 18 steps: the start, 17 full steps and
	// the hit make 19 points.
	ASSERT_EQ(Result.PathData.Num(), NumSteps + 1);
	EXPECT_EQ(Result.PathData[0].Location, Start);
	EXPECT_EQ(Result.PathData[0].Velocity, Velocity);
	for (int32 Step = 1; Step < NumSteps; ++Step)
	{
		const FPredictProjectilePathPointData& Point = Result.PathData[Step];
		const float Time = Step / SimFrequency;
		EXPECT_NEAR(Point.Time, Time, 1e-5f);
		EXPECT_TRUE(Point.Location.Equals(Start + Velocity * Time + FVector(0.f, 0.f, 0.5f * GravityZ * Time * Time), 1e-2f)) << Step;
		EXPECT_TRUE(Point.Velocity.Equals(Velocity + FVector(0.f, 0.f, GravityZ * Time), 1e-2f)) << Step;
	}
	const FPredictProjectilePathPointData& Last = Result.PathData.Last();
	EXPECT_EQ(Last.Location, Result.HitResult.Location);
	EXPECT_NEAR(Last.Time, LandingTime, 0.005f);
	EXPECT_TRUE(Last.Velocity.Equals(Velocity + FVector(0.f, 0.f, GravityZ * Last.Time), 1e-2f));
	// The trace aims at the end of its step even when it hits earlier: 18 / 20 = 0.9 s for a
	// landing at 0.852 s.
	EXPECT_NEAR(Result.LastTraceDestination.Time, NumSteps / SimFrequency, 1e-5f) << "the end of the step that hit";
}

// All four launches land within the 2 s that MakeParams allows, the slowest after about 1.77 s.
INSTANTIATE_TEST_SUITE_P(Launches, FPredictProjectilePathTest,
	::testing::Values(FLaunchCase{"Line", 0.f, 0.f}, FLaunchCase{"Sphere", 10.f, 0.f}, FLaunchCase{"LowGravity", 0.f, -490.f},
		FLaunchCase{"SphereLowGravity", 5.f, -400.f}),
	[](const ::testing::TestParamInfo<FLaunchCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FPredictProjectilePathTest, MissFollowsTheWholeTimeAndLeavesTheHitReset)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(FPredictProjectilePathParams&)> Setup;
	};
	const FCase Cases[] = {
		{"TooShort", [](FPredictProjectilePathParams& Params) { Params.MaxSimTime = 0.33f; }},
		{"FloorIgnored", [this](FPredictProjectilePathParams& Params) { Params.ActorsToIgnore.Add(Floor->GetOwner()); }},
		{"NoCollision", [](FPredictProjectilePathParams& Params) { Params.bTraceWithCollision = false; }},
		{"NoChannel", [](FPredictProjectilePathParams& Params) { Params.bTraceWithChannel = false; }},
		{"ChannelTheFloorIgnores", [this](FPredictProjectilePathParams& Params) {
			 // This changes the shared Floor and is not undone, but the other cases trace
			 // ECC_WorldStatic, which it leaves alone.
			 Floor->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Ignore);
			 Params.TraceChannel = ECC_GameTraceChannel3;
		 }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPredictProjectilePathParams Params = MakeParams(0.f, 0.f);
		Case.Setup(Params);
		FPredictProjectilePathResult Result;
		// Filled with a false hit so that the checks below fail if the call leaves the old result
		// in place.
		Result.HitResult.bBlockingHit = true;
		Result.HitResult.Location = FVector(1.f);

		EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(Floor, Params, Result));

		EXPECT_FALSE(Result.HitResult.bBlockingHit);
		EXPECT_EQ(Result.HitResult.Time, 1.f);
		EXPECT_EQ(Result.HitResult.Location, FVector::ZeroVector);
		EXPECT_EQ(Result.HitResult.GetActor(), nullptr);
		// 0.33 s gives 6.6 steps, rounded up to 7, so 8 points with a last step of 0.03 s. The
		// full 2 s gives 41 points.
		ASSERT_EQ(Result.PathData.Num(), FMath::CeilToInt(Params.MaxSimTime * SimFrequency) + 1);
		const FPredictProjectilePathPointData& Last = Result.PathData.Last();
		EXPECT_NEAR(Last.Time, Params.MaxSimTime, 1e-5f) << "the last step is cut to the time left";
		EXPECT_EQ(Last.Location, Result.LastTraceDestination.Location);
		const float Time = Params.MaxSimTime;
		// -490 is half of the world's -980. In the 2 s cases the path runs on through the floor to
		// z = -1260.
		EXPECT_TRUE(Last.Location.Equals(Start + Velocity * Time + FVector(0.f, 0.f, -490.f * Time * Time), 1e-2f));
	}
}

TEST_F(FPredictProjectilePathTest, WithoutAWorldNothingIsPredicted)
{
	FPredictProjectilePathResult Result;
	// Stale points show that a failed call empties the path.
	Result.PathData.AddDefaulted(3);
	EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(nullptr, MakeParams(0.f, 0.f), Result));
	EXPECT_EQ(Result.PathData.Num(), 0);
}
