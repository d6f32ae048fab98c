/*
 * Checks the head-mounted display library against a simulated headset. The tests change the shared
 * FSimulatedHMD, call the library as content would, and then read either the library's answers or
 * the history the device recorded. The reset tests run one body over a table of cases: they take a
 * raw pose, reset it, and check the reported heading, position and a further step. The fixture
 * resets the device around each test, since its state and histories would otherwise carry over.
 */
#include "CoreMinimal.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "SimulatedHMD.h"

#include <gtest/gtest.h>

namespace
{
	/** The headset starts connected, at rest, at eye level; each test leaves it so. */
	class FHeadMountedDisplayTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FSimulatedHMD::Get().Reset();
		}

		void TearDown() override
		{
			FSimulatedHMD::Get().Reset();
		}

		static void ReadPose(FRotator& OutRotation, FVector& OutPosition)
		{
			UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(OutRotation, OutPosition);
		}
	};

	// One row of the reset table: the arguments of the reset call and which parts of the pose it
	// should affect. Yaw is passed in every case but should count only where bResetsHeading is
	// true.
	struct FResetCase
	{
		const char* Name;
		EOrientPositionSelector::Type Options;
		float Yaw;
		bool bResetsHeading;
		bool bResetsPosition;
	};

	// GoogleTest finds this by argument-dependent lookup and prints the case name in failures
	// instead of the raw bytes of the struct.
	void PrintTo(const FResetCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// Adds the case parameter to the plain fixture, so the reset tests share its SetUp, TearDown
	// and ReadPose.
	class FHeadMountedDisplayResetTest : public FHeadMountedDisplayTest, public ::testing::WithParamInterface<FResetCase>
	{
	};
}

TEST_F(FHeadMountedDisplayTest, TheLibraryReportsTheHeadsetAsItIsSet)
{
	FSimulatedHMD::Get().SetDeviceName(TEXT("PSVR"));
	FSimulatedHMD::Get().SetHeadPose(FRotator(-10.f, 30.f, 5.f), FVector(20.f, -15.f, 170.f));

	FRotator Rotation;
	FVector Position;
	ReadPose(Rotation, Position);
	EXPECT_TRUE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName(), FName(TEXT("PSVR")));
	EXPECT_TRUE(Rotation.Equals(FRotator(-10.f, 30.f, 5.f), 1e-3f)) << *Rotation.ToString();
	EXPECT_TRUE(Position.Equals(FVector(20.f, -15.f, 170.f), 1e-3f)) << *Position.ToString();
}

TEST_F(FHeadMountedDisplayTest, WithoutAHeadsetThereIsNoPoseNameOrOrigin)
{
	// A pose is set before the disconnect, so the zeros below show that it is hidden and not
	// merely unset.
	FSimulatedHMD::Get().SetHeadPose(FRotator(0.f, 30.f, 0.f), FVector(1.f, 2.f, 3.f));
	FSimulatedHMD::Get().SetConnected(false);

	// Starts from values other than zero, so the test fails if the library leaves its outputs
	// untouched.
	FRotator Rotation(1.f, 1.f, 1.f);
	FVector Position(1.f, 1.f, 1.f);
	ReadPose(Rotation, Position);
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	EXPECT_FALSE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName(), NAME_None);
	EXPECT_EQ(Rotation, FRotator::ZeroRotator);
	EXPECT_EQ(Position, FVector::ZeroVector);
	// A request made without a headset must not reach the device's history.
	EXPECT_TRUE(FSimulatedHMD::Get().GetTrackingOriginHistory().IsEmpty());
}

TEST_F(FHeadMountedDisplayTest, TrackingOriginChangesAreRecorded)
{
	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), EHMDTrackingOrigin::Eye);

	// Floor comes twice with Eye between, so the history must keep repeats and order, not just the
	// latest origin.
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Eye);
	UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);

	EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), EHMDTrackingOrigin::Floor);
	const TArray<EHMDTrackingOrigin::Type> Expected = { EHMDTrackingOrigin::Floor, EHMDTrackingOrigin::Eye, EHMDTrackingOrigin::Floor };
	EXPECT_EQ(FSimulatedHMD::Get().GetTrackingOriginHistory(), Expected);
}

TEST_P(FHeadMountedDisplayResetTest, AResetTakesTheCurrentPoseAsTheBase)
{
	const FResetCase& Case = GetParam();
	const FVector Start(100.f, 50.f, 160.f);
	FSimulatedHMD::Get().SetHeadPose(FRotator(0.f, 70.f, 0.f), Start);

	UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(Case.Yaw, Case.Options);

	const TArray<FHMDOrientationReset>& Resets = FSimulatedHMD::Get().GetOrientationResets();
	// Stops the test here if the count is wrong, because the next lines index the first entry.
	ASSERT_EQ(Resets.Num(), 1);
	EXPECT_EQ(Resets[0].Yaw, Case.Yaw);
	EXPECT_EQ(Resets[0].Options, Case.Options);

	FRotator Rotation;
	FVector Position;
	ReadPose(Rotation, Position);
	// From a raw heading of 70, the orientation reset with yaw 90 must report 90, while the
	// position-only case must keep 70 and ignore its yaw of 45.
	const float Heading = Case.bResetsHeading ? Case.Yaw : 70.f;
	// Unwinding brings the difference into the half-turn range, so headings of 359.9999 and 0
	// count as close.
	EXPECT_NEAR(FMath::UnwindDegrees(Rotation.Yaw - Heading), 0.f, 1e-3f);
	const FVector StartSeen = Position;
	if (Case.bResetsPosition)
	{
		EXPECT_TRUE(StartSeen.IsNearlyZero(1e-3f)) << *StartSeen.ToString();
	}
	else
	{
		// Resetting only the heading turns the position about the tracking origin. Its direction
		// may change but its length may not: (100, 50, 160) stays about 195.2 cm long.
		EXPECT_NEAR(StartSeen.Size(), Start.Size(), 1e-2f);
	}

	// A step of 10 cm along the raw heading is a step along the reported heading.
	FSimulatedHMD::Get().SetHeadPose(FRotator(0.f, 70.f, 0.f), Start + FRotator(0.f, 70.f, 0.f).Vector() * 10.f);
	// Read again after the step. With the heading reset to 90, a raw step of about (3.4, 9.4, 0)
	// must be seen as (0, 10, 0), which shows that position and rotation were turned together.
	ReadPose(Rotation, Position);
	EXPECT_TRUE((Position - StartSeen).Equals(FRotator(0.f, Heading, 0.f).Vector() * 10.f, 1e-2f)) << *(Position - StartSeen).ToString();
}

// The last argument names each test after its case; GoogleTest needs those names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Resets, FHeadMountedDisplayResetTest,
	::testing::Values(
		FResetCase{ "OrientationAndPosition", EOrientPositionSelector::OrientationAndPosition, 0.f, true, true },
		FResetCase{ "OrientationToNinety", EOrientPositionSelector::Orientation, 90.f, true, false },
		FResetCase{ "PositionOnly", EOrientPositionSelector::Position, 45.f, false, true }),
	[](const ::testing::TestParamInfo<FResetCase>& Info) { return Info.param.Name; });
