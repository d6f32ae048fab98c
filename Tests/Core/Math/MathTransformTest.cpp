/*
 * Checks that FTransform acts as scale, then rotation, then translation, and that its products,
 * inverses, relative transforms and matrix conversions agree with that. Many tests judge a result
 * by where it moves sample points, others by its parts. A product applies its left operand first,
 * so a child's world transform is child times parent, and the relative tests undo that.
 * Non-uniform scale combined with rotation needs care throughout, because three separate parts
 * cannot express every such product or inverse.
 */
#include "MathTestHelpers.h"

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/QuatRotationMatrix.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/ScaleMatrix.h"
#include "Math/Transform.h"
#include "Math/TranslationMatrix.h"
#include "Math/Vector.h"

#include <cstdio>
#include <string>

namespace
{
	const FVector AxisX(1.f, 0.f, 0.f);
	const FVector AxisY(0.f, 1.f, 0.f);
	const FVector AxisZ(0.f, 0.f, 1.f);

	// A quarter turn that takes X to Y and Y to -X and leaves Z in place, so expected values can
	// be worked out by hand.
	const FQuat YawQuarter = FRotator(0.f, 90.f, 0.f).Quaternion();

	// Wraps Equals, which accepts quaternions of opposite sign. The result is a plain bool, so a
	// failing EXPECT_TRUE shows no transforms unless the test streams them.
	bool TransformsNear(const FTransform& A, const FTransform& B, float Tolerance)
	{
		return A.Equals(B, Tolerance);
	}

	TEST(MathTransform, AppliesScaleThenRotationThenTranslation)
	{
		const FTransform Transform(YawQuarter, FVector(10.f, 0.f, 0.f), FVector(2.f, 1.f, 1.f));
		// Scale gives (2, 0, 0), the yaw turns that to (0, 2, 0) and the translation makes it (10,
		// 2, 0). Rotating before scaling would give (10, 1, 0), because the 2 would then act on an
		// empty X.
		EXPECT_VECTOR_NEAR(Transform.TransformPosition(AxisX), FVector(10.f, 2.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.TransformPosition(AxisY), FVector(9.f, 0.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.TransformPosition(AxisZ), FVector(10.f, 0.f, 1.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.TransformVector(AxisX), FVector(0.f, 2.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.TransformPositionNoScale(AxisX), FVector(10.f, 1.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.TransformVectorNoScale(AxisX), AxisY, 1e-5f);

		// The rotator form is the same transform.
		const FTransform FromRotator(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 0.f), FVector(2.f, 1.f, 1.f));
		EXPECT_VECTOR_NEAR(FromRotator.TransformPosition(AxisX), FVector(10.f, 2.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(FTransform(FVector(1.f, 2.f, 3.f)).TransformPosition(AxisX), FVector(2.f, 2.f, 3.f), 0.f);
		EXPECT_VECTOR_NEAR(FTransform::Identity.TransformPosition(FVector(4.f, 5.f, 6.f)), FVector(4.f, 5.f, 6.f), 0.f);
		EXPECT_VECTOR_NEAR(FTransform().GetScale3D(), FVector(1.f), 0.f);
	}

	// Each inverse is paired with the forward call of its own kind. The scale differs per axis, so
	// undoing the steps in the wrong order would show.
	TEST(MathTransform, InverseTransformsUndoTheForwardOnes)
	{
		const FTransform Transform(FRotator(20.f, -35.f, 50.f), FVector(3.f, -4.f, 5.f), FVector(2.f, 0.5f, 3.f));
		const FVector P(7.f, -1.f, 2.f);
		EXPECT_VECTOR_NEAR(Transform.InverseTransformPosition(Transform.TransformPosition(P)), P, 1e-4f);
		EXPECT_VECTOR_NEAR(Transform.InverseTransformVector(Transform.TransformVector(P)), P, 1e-4f);
		EXPECT_VECTOR_NEAR(Transform.InverseTransformPositionNoScale(Transform.TransformPositionNoScale(P)), P, 1e-4f);
		EXPECT_VECTOR_NEAR(Transform.InverseTransformVectorNoScale(Transform.TransformVectorNoScale(P)), P, 1e-4f);
	}

	TEST(MathTransform, InverseTransformWithAZeroScaleAxisGivesZeroOnIt)
	{
		const FTransform Flat(FQuat::Identity, FVector(1.f, 1.f, 1.f), FVector(0.f, 2.f, 1.f));
		// Subtracting the translation leaves (4, 4, 4), and the scale turns that into 2 on Y and 4
		// on Z. A scale of 0 has no reciprocal, so 0 stands in for it on X and the result holds no
		// infinity or NaN.
		const FVector Local = Flat.InverseTransformPosition(FVector(5.f, 5.f, 5.f));
		EXPECT_FALSE(Local.ContainsNaN());
		EXPECT_VECTOR_NEAR(Local, FVector(0.f, 2.f, 4.f), 1e-6f);
		EXPECT_VECTOR_NEAR(Flat.InverseTransformVector(FVector(5.f, 5.f, 5.f)), FVector(0.f, 2.5f, 5.f), 1e-6f);
	}

	TEST(MathTransform, ProductAppliesTheLeftOperandFirst)
	{
		const FTransform Move(FVector(1.f, 0.f, 0.f));
		const FTransform Turn(YawQuarter);
		// Moving first puts the origin at (1, 0, 0), which the turn carries to Y. Turning first
		// leaves the origin where it is, so only the move shows.
		EXPECT_VECTOR_NEAR((Move * Turn).TransformPosition(FVector(0.f)), AxisY, 1e-5f);
		EXPECT_VECTOR_NEAR((Turn * Move).TransformPosition(FVector(0.f)), AxisX, 1e-5f);

		// A child's world transform is the child's relative transform times the parent's.
		const FTransform Parent(YawQuarter, FVector(100.f, 0.f, 0.f), FVector(2.f));
		const FTransform Child(FQuat::Identity, FVector(5.f, 0.f, 0.f));
		const FTransform World = Child * Parent;
		// The child's offset of 5 is doubled by the parent's scale, turned from X to Y and added
		// to the parent's location: (0, 10, 0) plus (100, 0, 0).
		EXPECT_VECTOR_NEAR(World.GetLocation(), FVector(100.f, 10.f, 0.f), 1e-4f);
		EXPECT_VECTOR_NEAR(World.GetScale3D(), FVector(2.f), 0.f);
		EXPECT_SAME_ROTATION(World.GetRotation(), YawQuarter, 1e-6f);

		FTransform Accumulated = Child;
		Accumulated *= Parent;
		EXPECT_TRUE(TransformsNear(Accumulated, World, 1e-5f));
	}

	// A rotated first operand followed by a non-uniform scale generally shears, and an FTransform
	// has no part to hold that. The cases keep to products it can hold: a uniform second scale, a
	// first operand without rotation, or an X mirror after a yaw, which equals the mirror followed
	// by the opposite yaw.
	TEST(MathTransform, ProductMatchesApplyingBothInTurn)
	{
		const struct
		{
			const char* Name;
			FTransform A;
			FTransform B;
		} Cases[] = {
			{ "non-uniform first, uniform second", FTransform(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(1.f, 2.f, 3.f)),
				FTransform(FRotator(-40.f, 100.f, 5.f), FVector(-5.f, 0.f, 7.f), FVector(2.f)) },
			{ "rotation-free first, non-uniform second", FTransform(FQuat::Identity, FVector(1.f, 2.f, 3.f), FVector(0.5f, 1.f, 2.f)),
				FTransform(FRotator(0.f, 45.f, 0.f), FVector(0.f), FVector(1.f, 3.f, 1.f)) },
			{ "mirror first", FTransform(FQuat::Identity, FVector(0.f), FVector(-1.f, 1.f, 1.f)), FTransform(YawQuarter, FVector(3.f, 0.f, 0.f)) },
			{ "mirror second", FTransform(FRotator(0.f, 30.f, 0.f), FVector(1.f, 1.f, 0.f)), FTransform(FQuat::Identity, FVector(0.f, 0.f, 2.f), FVector(-1.f, 1.f, 1.f)) },
		};
		const FVector Points[] = { FVector(0.f), AxisX, FVector(1.f, -2.f, 3.f) };
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const FTransform Product = Case.A * Case.B;
			for (const FVector& P : Points)
			{
				EXPECT_VECTOR_NEAR(Product.TransformPosition(P), Case.B.TransformPosition(Case.A.TransformPosition(P)), 1e-4f);
			}
		}
	}

	TEST(MathTransform, InverseWithUniformScaleUndoesTheTransform)
	{
		const FTransform Transform(FRotator(20.f, -35.f, 50.f), FVector(3.f, -4.f, 5.f), FVector(2.f));
		const FTransform Inverse = Transform.Inverse();
		// Uniform scale commutes with rotation, so the inverse is itself a scale, rotation and
		// translation, and it cancels from either side.
		EXPECT_TRUE(TransformsNear(Transform * Inverse, FTransform::Identity, 1e-5f));
		EXPECT_TRUE(TransformsNear(Inverse * Transform, FTransform::Identity, 1e-5f));
		const FVector P(7.f, -1.f, 2.f);
		EXPECT_VECTOR_NEAR(Inverse.TransformPosition(Transform.TransformPosition(P)), P, 1e-4f);
	}

	TEST(MathTransform, InverseWithNonUniformScale)
	{
		// Without rotation the inverse is exact.
		const FTransform Stretch(FQuat::Identity, FVector(1.f, 2.f, 3.f), FVector(2.f, 4.f, 0.5f));
		const FVector P(7.f, -1.f, 2.f);
		EXPECT_VECTOR_NEAR(Stretch.Inverse().TransformPosition(Stretch.TransformPosition(P)), P, 1e-5f);
		EXPECT_VECTOR_NEAR(Stretch.Inverse().GetScale3D(), FVector(0.5f, 0.25f, 2.f), 0.f);

		// With rotation it inverts each part: reciprocal scale, inverse rotation, and the translation mapped back to the origin.
		const FTransform Turned(YawQuarter, FVector(4.f, 0.f, 0.f), FVector(2.f, 1.f, 1.f));
		const FTransform Inverse = Turned.Inverse();
		EXPECT_VECTOR_NEAR(Inverse.GetScale3D(), FVector(0.5f, 1.f, 1.f), 0.f);
		EXPECT_SAME_ROTATION(Inverse.GetRotation(), YawQuarter.Inverse(), 1e-6f);
		// Only the location is mapped back, because the inverse still applies its scale before its
		// rotation. Another point need not return: (0, 1, 0) goes to (3, 0, 0), which this inverse
		// takes to (0, 0.5, 0).
		EXPECT_VECTOR_NEAR(Inverse.TransformPosition(Turned.GetLocation()), FVector(0.f), 1e-5f);
	}

	TEST(MathTransform, InverseOfAZeroScaleAxisIsZero)
	{
		const FTransform Flat(FQuat::Identity, FVector(1.f, 2.f, 3.f), FVector(0.f, 2.f, 4.f));
		const FTransform Inverse = Flat.Inverse();
		EXPECT_FALSE(Inverse.ContainsNaN());
		EXPECT_VECTOR_NEAR(Inverse.GetScale3D(), FVector(0.f, 0.5f, 0.25f), 0.f);
		// The inverse location is the negated translation times the reciprocal scale: -1 * 0, -2 *
		// 0.5 and -3 * 0.25.
		EXPECT_VECTOR_NEAR(Inverse.GetLocation(), FVector(0.f, -1.f, -0.75f), 1e-6f);
		// 1e-9 is small enough to be treated as zero, while 1e-7 is still inverted. Neighbouring
		// floats near 1e7 are 1 apart, hence the wide tolerance.
		EXPECT_VECTOR_NEAR(FTransform::GetSafeScaleReciprocal(FVector(1e-9f, -4.f, 1e-7f)), FVector(0.f, -0.25f, 1e7f), 1.f);
	}

	TEST(MathTransform, RelativeTransformRecoversTheChild)
	{
		const struct
		{
			const char* Name;
			FTransform Child;
			FTransform Parent;
		} Cases[] = {
			{ "rotated parent", FTransform(FRotator(10.f, 20.f, 30.f), FVector(5.f, 0.f, 1.f)), FTransform(YawQuarter, FVector(100.f, 0.f, 0.f)) },
			{ "scaled parent", FTransform(FRotator(-30.f, 0.f, 45.f), FVector(1.f, 2.f, 3.f), FVector(1.f, 2.f, 1.f)), FTransform(FRotator(0.f, -60.f, 10.f), FVector(7.f, 8.f, 9.f), FVector(3.f)) },
			{ "mirrored child", FTransform(FQuat::Identity, FVector(2.f, 0.f, 0.f), FVector(-1.f, 1.f, 1.f)), FTransform(YawQuarter, FVector(0.f, 0.f, 5.f)) },
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// The parent is the right-hand factor, so taking it off again must give the child. The
			// parents here have uniform scale, which lets them be inverted without loss beyond
			// rounding.
			const FTransform World = Case.Child * Case.Parent;
			EXPECT_TRUE(TransformsNear(World.GetRelativeTransform(Case.Parent), Case.Child, 1e-4f)) << *World.GetRelativeTransform(Case.Parent).ToString();

			FTransform Relative = World;
			Relative.SetToRelativeTransform(Case.Parent);
			EXPECT_TRUE(TransformsNear(Relative, Case.Child, 1e-4f)) << *Relative.ToString();
		}

		// Relative to a pure rotation: the rotation part is how far the other has turned since.
		const FTransform Aim(FRotator(0.f, 30.f, 0.f));
		const FTransform Hand(FRotator(0.f, 75.f, 0.f), FVector(10.f, 0.f, 0.f));
		EXPECT_TRUE(Hand.GetRelativeTransform(Aim).Rotator().Equals(FRotator(0.f, 45.f, 0.f), 1e-3f));
	}

	TEST(MathTransform, RelativeTransformReverseComposesBack)
	{
		const FTransform Base(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(2.f));
		const FTransform Other(FRotator(-5.f, 60.f, 0.f), FVector(-4.f, 0.f, 2.f), FVector(3.f));
		// The reverse form yields what must follow Base to reach Other, that is, the inverse of
		// Base times Other.
		EXPECT_TRUE(TransformsNear(Base * Base.GetRelativeTransformReverse(Other), Other, 1e-4f));
	}

	TEST(MathTransform, MatricesRoundTrip)
	{
		const FTransform Transform(FRotator(20.f, -35.f, 50.f), FVector(3.f, -4.f, 5.f), FVector(2.f, 0.5f, 3.f));
		const FMatrix WithScale = Transform.ToMatrixWithScale();
		// Points are row vectors here, so the leftmost matrix acts first and the product reads
		// scale, rotation, translation.
		const FMatrix Expected = FScaleMatrix(Transform.GetScale3D()) * FQuatRotationMatrix(Transform.GetRotation()) * FTranslationMatrix(Transform.GetLocation());
		EXPECT_TRUE(WithScale.Equals(Expected, 1e-5f));
		EXPECT_TRUE(Transform.ToMatrixNoScale().Equals(FQuatRotationMatrix(Transform.GetRotation()) * FTranslationMatrix(Transform.GetLocation()), 1e-5f));
		// A matrix can hold shear, so its inverse is exact up to rounding even with this rotation
		// and non-uniform scale.
		EXPECT_TRUE(Transform.ToInverseMatrixWithScale().Equals(WithScale.Inverse(), 1e-5f));
		EXPECT_TRUE(TransformsNear(FTransform(WithScale), Transform, 1e-5f));

		const FVector P(1.f, 2.f, -3.f);
		EXPECT_VECTOR_NEAR(FVector(WithScale.TransformPosition(P)), Transform.TransformPosition(P), 1e-4f);
	}

	// A mirroring matrix does not reveal which axis was flipped: flipping Y equals flipping X and
	// then turning 180 degrees about Z. The conversion puts the minus sign on X and the rotation
	// takes up the rest, so the test compares moved points and not the scale and rotation that
	// built the matrix.
	TEST(MathTransform, MirroringMatricesPutTheMirrorOnX)
	{
		const FMatrix Mirrors[] = {
			FScaleMatrix(FVector(-2.f, 3.f, 4.f)),
			FScaleMatrix(FVector(1.f, -1.f, 1.f)) * FRotationMatrix(FRotator(0.f, 30.f, 0.f)),
			FScaleMatrix(FVector(1.f, 1.f, -2.f)) * FTranslationMatrix(FVector(5.f, 0.f, 0.f)),
		};
		const FVector P(1.f, 2.f, 3.f);
		for (const FMatrix& Mirror : Mirrors)
		{
			const FTransform Transform(Mirror);
			EXPECT_LT(Transform.GetScale3D().X, 0.f);
			EXPECT_GT(Transform.GetScale3D().Y, 0.f);
			EXPECT_GT(Transform.GetScale3D().Z, 0.f);
			EXPECT_VECTOR_NEAR(Transform.TransformPosition(P), FVector(Mirror.TransformPosition(P)), 1e-4f);
		}
		// This matrix is already flipped on X, so its scale comes back unchanged.
		EXPECT_VECTOR_NEAR(FTransform(Mirrors[0]).GetScale3D(), FVector(-2.f, 3.f, 4.f), 1e-5f);
	}

	TEST(MathTransform, AxesWithAndWithoutScale)
	{
		const FTransform Transform(YawQuarter, FVector(0.f), FVector(2.f, 3.f, 4.f));
		EXPECT_VECTOR_NEAR(Transform.GetScaledAxis(EAxis::X), FVector(0.f, 2.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.GetScaledAxis(EAxis::Y), FVector(-3.f, 0.f, 0.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.GetScaledAxis(EAxis::Z), FVector(0.f, 0.f, 4.f), 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.GetUnitAxis(EAxis::X), AxisY, 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.GetUnitAxis(EAxis::Y), -AxisX, 1e-5f);
		EXPECT_VECTOR_NEAR(Transform.GetUnitAxis(EAxis::Z), AxisZ, 1e-5f);
		EXPECT_FLOAT_EQ(Transform.GetDeterminant(), 24.f);
		// Magnitudes are compared, so -5 counts as 5 and is the largest, and 2 is the smallest.
		EXPECT_FLOAT_EQ(FTransform(FQuat::Identity, FVector(0.f), FVector(-5.f, 2.f, 3.f)).GetMaximumAxisScale(), 5.f);
		EXPECT_FLOAT_EQ(FTransform(FQuat::Identity, FVector(0.f), FVector(-5.f, 2.f, 3.f)).GetMinimumAxisScale(), 2.f);
	}

	TEST(MathTransform, RotationsThroughTheTransform)
	{
		const FTransform Transform(YawQuarter, FVector(1.f, 2.f, 3.f), FVector(5.f));
		const FQuat PitchQuarter = FRotator(90.f, 0.f, 0.f).Quaternion();
		const FQuat Combined = Transform.TransformRotation(PitchQuarter);
		// The local rotation first: X pitches up to Z, which the yaw leaves alone.
		EXPECT_VECTOR_NEAR(Combined.RotateVector(AxisX), AxisZ, 1e-5f);
		// The pitch leaves Y alone and the yaw then takes it to -X. With the yaw first, Y would
		// end at -Z.
		EXPECT_VECTOR_NEAR(Combined.RotateVector(AxisY), -AxisX, 1e-5f);
		EXPECT_SAME_ROTATION(Transform.InverseTransformRotation(Combined), PitchQuarter, 1e-5f);
		EXPECT_TRUE(Transform.Rotator().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
	}

	TEST(MathTransform, ComponentsCanBeChanged)
	{
		FTransform Transform;
		Transform.SetComponents(YawQuarter, FVector(1.f, 0.f, 0.f), FVector(2.f));
		Transform.AddToTranslation(FVector(0.f, 0.f, 3.f));
		EXPECT_VECTOR_NEAR(Transform.GetLocation(), FVector(1.f, 0.f, 3.f), 0.f);
		EXPECT_VECTOR_NEAR(Transform.TransformPosition(AxisX), FVector(1.f, 2.f, 3.f), 1e-5f);

		Transform.SetLocation(FVector(0.f));
		// Clearing the rotation here means the later ConcatenateRotation starts from identity and
		// has to end at YawQuarter itself.
		Transform.SetRotation(FQuat::Identity);
		Transform.SetScale3D(FVector(1.f, 1.f, 4.f));
		EXPECT_VECTOR_NEAR(Transform.TransformPosition(FVector(1.f)), FVector(1.f, 1.f, 4.f), 0.f);

		Transform.ConcatenateRotation(YawQuarter);
		EXPECT_SAME_ROTATION(Transform.GetRotation(), YawQuarter, 1e-6f);
	}

	TEST(MathTransform, EqualsTreatsOppositeQuaternionsAsTheSameRotation)
	{
		const FTransform A(YawQuarter, FVector(1.f, 2.f, 3.f));
		// Negating all four components keeps the rotation, so A and B differ only in the stored
		// numbers.
		const FTransform B(YawQuarter * -1.f, FVector(1.f, 2.f, 3.f));
		EXPECT_TRUE(A.Equals(B));
		EXPECT_FALSE(A.Equals(FTransform(YawQuarter, FVector(1.f, 2.f, 3.1f))));
		EXPECT_FALSE(A.Equals(FTransform(YawQuarter, FVector(1.f, 2.f, 3.f), FVector(1.f, 1.f, 1.1f))));
		EXPECT_TRUE(A.EqualsNoScale(FTransform(YawQuarter, FVector(1.f, 2.f, 3.f), FVector(1.f, 1.f, 1.1f))));
	}

	TEST(MathTransform, TextFormIsTranslationRotatorAndScale)
	{
		const FTransform Transform(FRotator(10.f, 20.f, 30.f), FVector(1.f, -2.f, 3.5f), FVector(1.f, 2.f, 0.5f));
		const std::string Text = *Transform.ToString();
		const size_t First = Text.find('|');
		const size_t Second = Text.find('|', First + 1);
		// This one check covers both separators. If the first is missing, First is npos, First + 1
		// wraps to 0 and the second search finds nothing either.
		ASSERT_NE(Second, std::string::npos);
		EXPECT_EQ(Text.substr(0, First), "1.000000,-2.000000,3.500000");
		EXPECT_EQ(Text.substr(Second + 1), "1.000000,2.000000,0.500000");

		float Pitch = 0.f;
		float Yaw = 0.f;
		float Roll = 0.f;
		// The angles are recovered from a quaternion with some rounding, so they are parsed and
		// compared within a tolerance, unlike the other two parts. The substring length leaves out
		// both separators.
		ASSERT_EQ(std::sscanf(Text.substr(First + 1, Second - First - 1).c_str(), "%f,%f,%f", &Pitch, &Yaw, &Roll), 3);
		EXPECT_NEAR(Pitch, 10.f, 1e-3f);
		EXPECT_NEAR(Yaw, 20.f, 1e-3f);
		EXPECT_NEAR(Roll, 30.f, 1e-3f);
	}
}
