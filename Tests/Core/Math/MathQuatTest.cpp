/*
 * Checks quaternion rotation: axis and angle, composition, interpolation, conversion to and from
 * rotators and matrices, and the handling of degenerate input. Angles given to quaternions are in
 * radians, those in rotators in degrees. A quaternion and its negation describe the same rotation,
 * so the tests compare rotations or rotated vectors where the sign does not matter and test the
 * sign explicitly where it does. Composition runs opposite to the matrices: in A * B the right
 * operand acts first.
 */
#include "MathTestHelpers.h"

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace
{
	const FVector AxisX(1.f, 0.f, 0.f);
	const FVector AxisY(0.f, 1.f, 0.f);
	const FVector AxisZ(0.f, 0.f, 1.f);

	TEST(MathQuat, AxisAngleRotatesRightHanded)
	{
		// A positive quarter turn about +Z takes +X to +Y. This fixes the sense of rotation that
		// the later tests assume.
		const FQuat Quarter(AxisZ, HALF_PI);
		EXPECT_VECTOR_NEAR(Quarter.RotateVector(AxisX), AxisY, 1e-6f);
		EXPECT_VECTOR_NEAR(Quarter * AxisX, AxisY, 1e-6f);
		EXPECT_VECTOR_NEAR(Quarter.UnrotateVector(AxisY), AxisX, 1e-6f);
		EXPECT_NEAR(Quarter.GetAngle(), HALF_PI, 1e-5f);
		EXPECT_VECTOR_NEAR(Quarter.GetRotationAxis(), AxisZ, 1e-5f);

		FVector Axis;
		float Angle;
		// The same rotation could be written as +Y with angle -1; the positive angle with the axis
		// as given is the form expected back.
		FQuat(FVector(0.f, -1.f, 0.f), 1.f).ToAxisAndAngle(Axis, Angle);
		EXPECT_VECTOR_NEAR(Axis, FVector(0.f, -1.f, 0.f), 1e-5f);
		EXPECT_NEAR(Angle, 1.f, 1e-5f);

		// The identity has no axis of its own; +X is answered.
		EXPECT_VECTOR_NEAR(FQuat::Identity.GetRotationAxis(), AxisX, 0.f);
		EXPECT_FLOAT_EQ(FQuat::Identity.GetAngle(), 0.f);
	}

	TEST(MathQuat, ProductAppliesTheRightOperandFirst)
	{
		const FQuat YawQuarter(AxisZ, HALF_PI);
		const FQuat RollQuarter(AxisX, HALF_PI);

		// Roll first: X stays, then the yaw turns it to Y.
		EXPECT_VECTOR_NEAR((YawQuarter * RollQuarter).RotateVector(AxisX), AxisY, 1e-6f);
		// Yaw first: X becomes Y, then the roll turns it to Z.
		EXPECT_VECTOR_NEAR((RollQuarter * YawQuarter).RotateVector(AxisX), AxisZ, 1e-6f);

		const FQuat A(FVector(1.f, 2.f, 3.f).GetSafeNormal(), 0.7f);
		const FQuat B(FVector(-2.f, 0.f, 1.f).GetSafeNormal(), -1.9f);
		const FVector V(0.3f, -4.f, 2.f);
		// Repeats the rule with skew axes and a negative angle, where no component happens to
		// vanish. RotateVector calls nest in the same order as the operands are written.
		EXPECT_VECTOR_NEAR((A * B).RotateVector(V), A.RotateVector(B.RotateVector(V)), 1e-5f);

		FQuat C = A;
		// Multiplies on the right, so C becomes C * B and B acts first. Treating it as B * C would
		// give a different rotation.
		C *= B;
		EXPECT_SAME_ROTATION(C, A * B, 1e-6f);
	}

	TEST(MathQuat, InverseUndoesTheRotation)
	{
		const FQuat Q(FVector(1.f, -1.f, 2.f).GetSafeNormal(), 2.2f);
		EXPECT_SAME_ROTATION(Q * Q.Inverse(), FQuat::Identity, 1e-6f);
		EXPECT_SAME_ROTATION(Q.Inverse() * Q, FQuat::Identity, 1e-6f);
		const FVector V(5.f, 6.f, -7.f);
		EXPECT_VECTOR_NEAR(Q.Inverse().RotateVector(Q.RotateVector(V)), V, 1e-5f);
		// UnrotateVector must match rotating by the inverse, which the line before tests by
		// itself.
		EXPECT_VECTOR_NEAR(Q.UnrotateVector(Q.RotateVector(V)), V, 1e-5f);
	}

	TEST(MathQuat, AxesMatchTheRotationMatrix)
	{
		const FRotator Rotations[] = { FRotator(0.f, 0.f, 0.f), FRotator(30.f, 45.f, 60.f), FRotator(-80.f, 170.f, -10.f), FRotator(10.f, -100.f, 135.f) };
		for (const FRotator& Rotation : Rotations)
		{
			SCOPED_TRACE(::testing::PrintToString(Rotation));
			const FQuat Q(Rotation);
			const FMatrix M = FRotationMatrix(Rotation);
			// The quaternion's axes are the rows of the rotation matrix built from the same
			// rotator, which ties the two representations together. The named directions below
			// must equal these axes exactly.
			EXPECT_VECTOR_NEAR(Q.GetAxisX(), M.GetScaledAxis(EAxis::X), 1e-5f);
			EXPECT_VECTOR_NEAR(Q.GetAxisY(), M.GetScaledAxis(EAxis::Y), 1e-5f);
			EXPECT_VECTOR_NEAR(Q.GetAxisZ(), M.GetScaledAxis(EAxis::Z), 1e-5f);
			EXPECT_VECTOR_NEAR(Q.GetForwardVector(), Q.GetAxisX(), 0.f);
			EXPECT_VECTOR_NEAR(Q.GetRightVector(), Q.GetAxisY(), 0.f);
			EXPECT_VECTOR_NEAR(Q.GetUpVector(), Q.GetAxisZ(), 0.f);
			EXPECT_SAME_ROTATION(FQuat(M), Q, 1e-5f);
		}
	}

	class MathQuatRotatorRoundTrip : public ::testing::TestWithParam<FRotator>
	{
	};

	TEST_P(MathQuatRotatorRoundTrip, RotatorSurvivesTheQuaternion)
	{
		const FRotator Original = GetParam();
		const FRotator Back = Original.Quaternion().Rotator();
		// The angles are compared through AngleDifference because values near +180 and -180 are
		// almost the same direction, and a plain subtraction could be off by 360.
		EXPECT_NEAR(AngleDifference(Back.Pitch, Original.Pitch), 0.f, 2e-3f) << ::testing::PrintToString(Back);
		EXPECT_NEAR(AngleDifference(Back.Yaw, Original.Yaw), 0.f, 2e-3f) << ::testing::PrintToString(Back);
		EXPECT_NEAR(AngleDifference(Back.Roll, Original.Roll), 0.f, 2e-3f) << ::testing::PrintToString(Back);
		// Exact equality: the FRotator constructor and the Rotator method must give identical
		// results, not merely close ones.
		EXPECT_TRUE(FRotator(Original.Quaternion()) == Back);
		EXPECT_SAME_ROTATION(FQuat(Back), Original.Quaternion(), 1e-5f);
	}

	// Pitch stops at +-85. Closer to the pole yaw and roll may come back differently, which the
	// next test covers by comparing whole rotations.
	INSTANTIATE_TEST_SUITE_P(MathRotators, MathQuatRotatorRoundTrip,
		::testing::Values(FRotator(0.f, 0.f, 0.f), FRotator(10.f, 20.f, 30.f), FRotator(-45.f, 170.f, -60.f), FRotator(0.f, -179.f, 179.f),
			FRotator(60.f, -120.f, 45.f), FRotator(85.f, 30.f, -20.f), FRotator(-85.f, -30.f, 20.f)));

	TEST(MathQuat, RotatorNearPitch90KeepsTheRotation)
	{
		const FRotator Cases[] = { FRotator(89.5f, 30.f, 10.f), FRotator(89.95f, 30.f, 10.f), FRotator(90.f, 30.f, 0.f), FRotator(90.f, -60.f, 45.f), FRotator(-90.f, 30.f, 10.f), FRotator(-89.95f, 120.f, -30.f) };
		for (const FRotator& Original : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Original));
			const FQuat Q = Original.Quaternion();
			const FRotator Back = Q.Rotator();
			// A pitch of 89.95 may be snapped to 90, an error of 0.05, so the tolerance has to be
			// wider than that.
			EXPECT_NEAR(Back.Pitch, Original.Pitch, 0.1f);
			EXPECT_LE(FMath::Abs(Back.Pitch), 90.f);
			// Near the pole only the sum or difference of yaw and roll is defined; the rotation must survive,
			// up to the snap of the pitch to 90 within about 0.08 degrees.
			EXPECT_SAME_ROTATION(Back.Quaternion(), Q, 1e-3f);
		}

		// Beyond the threshold the pitch is exactly +-90.
		EXPECT_EQ(FRotator(89.99f, 10.f, 0.f).Quaternion().Rotator().Pitch, 90.f);
		EXPECT_EQ(FRotator(-89.99f, 10.f, 0.f).Quaternion().Rotator().Pitch, -90.f);
		// 89.8 is 0.2 degrees from the pole, outside the snapping range, so its pitch must stay
		// below 90. With the two checks above this brackets the threshold.
		EXPECT_LT(FRotator(89.8f, 10.f, 0.f).Quaternion().Rotator().Pitch, 90.f);
	}

	TEST(MathQuat, QuaternionsSurviveTheRotator)
	{
		// The last entry is a half turn, where W is practically 0 and the sign of the quaternion
		// is easily flipped on the way.
		const FQuat Cases[] = {
			FQuat(FVector(1.f, 2.f, 3.f).GetSafeNormal(), 0.5f),
			FQuat(FVector(-1.f, 0.f, 1.f).GetSafeNormal(), 2.5f),
			FQuat(AxisY, -1.2f),
			FQuat(FVector(0.f, 1.f, 1.f).GetSafeNormal(), PI),
		};
		for (const FQuat& Q : Cases)
		{
			EXPECT_SAME_ROTATION(Q.Rotator().Quaternion(), Q, 1e-5f);
			// Euler and MakeFromEuler form a second route through angles and have to agree on the
			// order in which these are stored.
			EXPECT_SAME_ROTATION(FQuat::MakeFromEuler(Q.Euler()), Q, 1e-5f);
		}
	}

	TEST(MathQuat, SlerpEndpointsAndMidpoint)
	{
		const FQuat Start = FRotator(0.f, 0.f, 0.f).Quaternion();
		const FQuat End = FRotator(0.f, 90.f, 0.f).Quaternion();
		EXPECT_SAME_ROTATION(FQuat::Slerp(Start, End, 0.f), Start, 1e-6f);
		EXPECT_SAME_ROTATION(FQuat::Slerp(Start, End, 1.f), End, 1e-6f);
		EXPECT_SAME_ROTATION(FQuat::Slerp(Start, End, 0.5f), FRotator(0.f, 45.f, 0.f).Quaternion(), 1e-5f);
		// A quarter of the way along 90 degrees is 22.5 degrees. Mixing the components linearly
		// would give a slightly different angle, so this tells Slerp from a plain lerp.
		EXPECT_SAME_ROTATION(FQuat::Slerp(Start, End, 0.25f), FRotator(0.f, 22.5f, 0.f).Quaternion(), 1e-5f);

		const FQuat A(FVector(1.f, 1.f, 0.f).GetSafeNormal(), 0.4f);
		const FQuat B(FVector(0.f, -1.f, 1.f).GetSafeNormal(), 1.6f);
		const FQuat Mid = FQuat::Slerp(A, B, 0.5f);
		EXPECT_NEAR(Mid.AngularDistance(A), Mid.AngularDistance(B), 1e-4f);
		// Equal distances alone would also fit a point off the path. Having them add up to the
		// full distance places the midpoint on the shortest arc.
		EXPECT_NEAR(Mid.AngularDistance(A) + Mid.AngularDistance(B), A.AngularDistance(B), 1e-4f);
	}

	TEST(MathQuat, SlerpTakesTheShortestPath)
	{
		const FQuat Start = FQuat::Identity;
		const FQuat QuarterTurn = FRotator(0.f, 90.f, 0.f).Quaternion();
		// Negating the four components leaves the rotation unchanged but makes the dot product
		// with Start negative, which is the condition for the hemisphere correction.
		const FQuat FlippedQuarterTurn = QuarterTurn * -1.f;

		// The same rotation written in the other hemisphere still gives the 45 degree midpoint.
		EXPECT_SAME_ROTATION(FQuat::Slerp(Start, FlippedQuarterTurn, 0.5f), FRotator(0.f, 45.f, 0.f).Quaternion(), 1e-5f);
		EXPECT_SAME_ROTATION(FQuat::Slerp_NotNormalized(Start, FlippedQuarterTurn, 0.5f), FRotator(0.f, 45.f, 0.f).Quaternion(), 1e-5f);

		// From yaw 170 to yaw -170 the short way passes yaw 180.
		const FQuat Mid = FQuat::Slerp(FRotator(0.f, 170.f, 0.f).Quaternion(), FRotator(0.f, -170.f, 0.f).Quaternion(), 0.5f);
		EXPECT_VECTOR_NEAR(Mid.RotateVector(AxisX), -AxisX, 1e-5f);

		// The full path does not correct the hemisphere.
		const FQuat Long = FQuat::SlerpFullPath(Start, FlippedQuarterTurn, 0.5f);
		EXPECT_VECTOR_NEAR(Long.RotateVector(AxisX), FRotator(0.f, -135.f, 0.f).Vector(), 1e-5f);

		// FastLerp corrects it too.
		EXPECT_SAME_ROTATION(FQuat::FastLerp(Start, FlippedQuarterTurn, 0.5f).GetNormalized(), FRotator(0.f, 45.f, 0.f).Quaternion(), 1e-5f);
	}

	TEST(MathQuat, SlerpNormalizesTheBlend)
	{
		const FQuat Start = FQuat::Identity * 2.f;
		const FQuat End = FRotator(0.f, 90.f, 0.f).Quaternion() * 2.f;
		// Slerp returns unit length whatever the size of its inputs. In the check below, |I + Q|
		// squared is 1 + 1 + 2 * cos(45 degrees), about 3.414, so the size of the raw blend is
		// about 1.848.
		EXPECT_NEAR(FQuat::Slerp(Start, End, 0.5f).Size(), 1.f, 1e-6f);
		// Inputs of size 2 look aligned to the blend, which then mixes them linearly: |I + Q| for a 90 degree yaw.
		EXPECT_NEAR(FQuat::Slerp_NotNormalized(Start, End, 0.5f).Size(), FMath::Sqrt(2.f + FMath::Sqrt(2.f)), 1e-5f);
	}

	TEST(MathQuat, SlerpDoesNotClampTheAlpha)
	{
		// An alpha of 2 carries on past the end to twice 90 degrees, so +X ends up at -X. Clamping
		// would stop it at +Y.
		const FQuat Beyond = FQuat::Slerp(FQuat::Identity, FRotator(0.f, 90.f, 0.f).Quaternion(), 2.f);
		EXPECT_VECTOR_NEAR(Beyond.RotateVector(AxisX), -AxisX, 1e-5f);
	}

	TEST(MathQuat, FindBetweenTurnsOneDirectionOntoTheOther)
	{
		// For opposite directions the cross product is zero and gives no axis, yet a half turn
		// about some perpendicular axis is still required. Equal directions must give no turn.
		const struct
		{
			FVector From;
			FVector To;
		} Cases[] = {
			{ AxisX, AxisY },
			{ AxisX, AxisX },
			{ AxisX, -AxisX },
			{ AxisZ, -AxisZ },
			{ FVector(1.f, 2.f, 3.f).GetSafeNormal(), FVector(-3.f, 0.5f, 1.f).GetSafeNormal() },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(::testing::PrintToString(Case.From) + " to " + ::testing::PrintToString(Case.To));
			const FQuat Q = FQuat::FindBetweenNormals(Case.From, Case.To);
			EXPECT_TRUE(Q.IsNormalized());
			EXPECT_VECTOR_NEAR(Q.RotateVector(Case.From), Case.To, 1e-5f);
			// The shortest arc turns about the common normal, so the normal stays put.
			const FVector Normal = Case.From ^ Case.To;
			// For equal or opposite directions this normal is the zero vector and the check holds
			// by itself; it constrains the perpendicular and skew cases.
			EXPECT_VECTOR_NEAR(Q.RotateVector(Normal), Normal, 1e-5f);

			// FindBetweenVectors accepts inputs of any nonzero length used here, 3 and 0.5, and
			// must not let them affect the angle. FindBetween has to give the same answer with no
			// tolerance.
			const FQuat Scaled = FQuat::FindBetweenVectors(Case.From * 3.f, Case.To * 0.5f);
			EXPECT_VECTOR_NEAR(Scaled.RotateVector(Case.From), Case.To, 1e-5f);
			EXPECT_SAME_ROTATION(FQuat::FindBetween(Case.From * 3.f, Case.To * 0.5f), Scaled, 0.f);
		}
		EXPECT_SAME_ROTATION(FQuat::FindBetweenNormals(AxisX, AxisY), FRotator(0.f, 90.f, 0.f).Quaternion(), 1e-6f);
	}

	TEST(MathQuat, NormalizationAndSize)
	{
		FQuat Scaled(0.f, 0.f, 0.f, 2.f);
		EXPECT_FALSE(Scaled.IsNormalized());
		EXPECT_FLOAT_EQ(Scaled.Size(), 2.f);
		EXPECT_FLOAT_EQ(Scaled.SizeSquared(), 4.f);
		Scaled.Normalize();
		EXPECT_SAME_ROTATION(Scaled, FQuat::Identity, 0.f);

		// Too small to normalize: becomes the identity.
		EXPECT_SAME_ROTATION(FQuat(1e-5f, 0.f, 0.f, 0.f).GetNormalized(), FQuat::Identity, 0.f);
		EXPECT_SAME_ROTATION(FQuat(0.f, 0.f, 0.f, 0.f).GetNormalized(), FQuat::Identity, 0.f);
		// The size is 5, the root of 9 + 16, so Y becomes 0.6 and W 0.8.
		EXPECT_SAME_ROTATION(FQuat(0.f, 3.f, 0.f, 4.f).GetNormalized(), FQuat(0.f, 0.6f, 0.f, 0.8f), 1e-6f);
		EXPECT_TRUE(FQuat(0.f, 0.6f, 0.f, 0.8f).IsNormalized());
	}

	TEST(MathQuat, EqualsTreatsOppositeSignsAsTheSameRotation)
	{
		const FQuat Q = FRotator(10.f, 20.f, 30.f).Quaternion();
		EXPECT_TRUE(Q.Equals(Q * -1.f));
		// Equals compares rotations and accepts opposite signs, whereas == compares the
		// components. Replacing one with the other changes the result for negated quaternions.
		EXPECT_FALSE(Q == Q * -1.f);
		EXPECT_FALSE(Q.Equals(FRotator(10.f, 20.f, 31.f).Quaternion()));
		EXPECT_TRUE(FQuat::Identity.IsIdentity());
		EXPECT_NEAR(Q.AngularDistance(Q * -1.f), 0.f, 1e-3f);
		EXPECT_NEAR(FQuat::Identity.AngularDistance(FRotator(0.f, 90.f, 0.f).Quaternion()), HALF_PI, 1e-5f);
		// Error uses a different scale from AngularDistance: a half turn gives 0.5 here, while a
		// quarter turn gives half pi there.
		EXPECT_NEAR(FQuat::Error(FQuat::Identity, FQuat(AxisZ, PI)), 0.5f, 1e-5f);
		EXPECT_NEAR(FQuat::Error(Q, Q * -1.f), 0.f, 1e-5f);
	}

	TEST(MathQuat, LogAndExpAreInverse)
	{
		const FQuat Q(FVector(1.f, -2.f, 2.f).GetSafeNormal(), 1.3f);
		const FQuat Log = Q.Log();
		EXPECT_FLOAT_EQ(Log.W, 0.f);
		// The vector part of the logarithm is the axis times half the angle, 1.3 / 2 = 0.65, and W
		// is 0. Exp reads the axis and angle back from it.
		EXPECT_NEAR(FVector(Log.X, Log.Y, Log.Z).Size(), 0.65f, 1e-5f);
		EXPECT_SAME_ROTATION(Log.Exp(), Q, 1e-5f);
		// The logarithm of the identity has no vector part and hence no axis to normalize, so Exp
		// must return the identity without dividing by that zero length.
		EXPECT_SAME_ROTATION(FQuat::Identity.Log().Exp(), FQuat::Identity, 1e-6f);
	}

	TEST(MathQuat, SwingTwistSplitsAboutTheAxis)
	{
		const FQuat Twist(AxisZ, 0.8f);
		const FQuat Swing(AxisX, 0.5f);
		FQuat OutSwing;
		FQuat OutTwist;
		(Swing * Twist).ToSwingTwist(AxisZ, OutSwing, OutTwist);
		EXPECT_SAME_ROTATION(OutTwist, Twist, 1e-5f);
		EXPECT_SAME_ROTATION(OutSwing, Swing, 1e-5f);
		// The factors multiply back as swing times twist, so the twist about the given axis is
		// applied first. Reversing them would not restore the input.
		EXPECT_SAME_ROTATION(OutSwing * OutTwist, Swing * Twist, 1e-6f);
	}

	TEST(MathQuat, TextForm)
	{
		EXPECT_STREQ(*FQuat::Identity.ToString(), "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000");
		// These components are exact binary fractions, so the nine printed decimals involve no
		// rounding.
		EXPECT_STREQ(*FQuat(0.5f, -0.5f, 0.25f, 0.125f).ToString(), "X=0.500000000 Y=-0.500000000 Z=0.250000000 W=0.125000000");
	}
}
