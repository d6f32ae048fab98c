/*
 * Fits the smallest-area rectangle around a set of 3D points, seen along a surface normal. The
 * points are projected onto two axes perpendicular to the normal, reduced to their convex hull,
 * and bounded along the direction of each hull edge; the smallest result is then turned to a
 * predictable orientation and mapped back to 3D. Plane coordinates are doubles, while the inputs
 * and outputs are floats. The helpers keep no state and depend on being run in that order.
 */
#include "Kismet/KismetMathLibrary.h"

#include "DrawDebugHelpers.h"
#include "Math/RotationMatrix.h"

namespace KismetMathLibrary
{
	/** A point in the plane of the rectangle, in double precision. */
	struct FPlanePoint
	{
		double X;
		double Y;

		bool operator==(const FPlanePoint& Other) const
		{
			// The comparison is exact, so points that differ by a rounding error stay separate.
			return X == Other.X && Y == Other.Y;
		}
	};

	// Twice the signed area of triangle O, A, B: positive when the path turns left at A, zero when
	// the three are in line. O (0,0), A (1,0), B (1,1) gives 1.
	static double Cross(const FPlanePoint& O, const FPlanePoint& A, const FPlanePoint& B)
	{
		return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
	}

	/** The convex hull, counter-clockwise from the lowest X (then Y), without collinear points. */
	static TArray<FPlanePoint> ConvexHull(TArray<FPlanePoint> Points)
	{
		// Sorting puts equal points side by side, which the in-place removal of duplicates below
		// relies on, and gives the hull passes their sweep order.
		Points.Sort([](const FPlanePoint& A, const FPlanePoint& B)
		{
			return A.X < B.X || (A.X == B.X && A.Y < B.Y);
		});
		int32 NumUnique = 0;
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			if (NumUnique == 0 || !(Points[Index] == Points[NumUnique - 1]))
			{
				Points[NumUnique++] = Points[Index];
			}
		}
		Points.SetNum(NumUnique);
		// One or two distinct points have no turn to test and are returned as they are.
		if (Points.Num() < 3)
		{
			return Points;
		}

		TArray<FPlanePoint> Hull;
		// Pass 0 sweeps left to right for the lower chain, pass 1 right to left for the upper one.
		// Start keeps pass 1 from popping points of the finished lower chain.
		for (int32 Pass = 0; Pass < 2; ++Pass)
		{
			const int32 Start = Hull.Num();
			for (int32 Step = 0; Step < Points.Num(); ++Step)
			{
				const FPlanePoint& Point = Points[Pass == 0 ? Step : Points.Num() - 1 - Step];
				// Drops the last point while it makes a right turn or lies in line. With (0,0),
				// (0,2) held and (1,1) next, the cross product is -2, so (0,2) goes.
				while (Hull.Num() >= Start + 2 && Cross(Hull[Hull.Num() - 2], Hull.Last(), Point) <= 0.0)
				{
					Hull.Pop();
				}
				Hull.Add(Point);
			}
			// The last point of a chain is also the first of the other, so it is removed here to
			// avoid a repeat.
			Hull.Pop();
		}
		return Hull;
	}

	/** A rectangle in the plane: unit axes and the extents of the points along them. */
	struct FPlaneRectangle
	{
		FPlanePoint AxisX{1.0, 0.0};
		FPlanePoint AxisY{0.0, 1.0};
		double MinX = 0.0;
		double MaxX = 0.0;
		double MinY = 0.0;
		double MaxY = 0.0;

		double Area() const
		{
			return (MaxX - MinX) * (MaxY - MinY);
		}
	};

	// AxisX must have unit length, or the extents would not be distances. AxisY is AxisX turned a
	// quarter turn counter-clockwise.
	static FPlaneRectangle BoundAlong(const TArray<FPlanePoint>& Hull, const FPlanePoint& AxisX)
	{
		FPlaneRectangle Rectangle;
		Rectangle.AxisX = AxisX;
		Rectangle.AxisY = {-AxisX.Y, AxisX.X};
		for (int32 Index = 0; Index < Hull.Num(); ++Index)
		{
			const double AlongX = Hull[Index].X * AxisX.X + Hull[Index].Y * AxisX.Y;
			const double AlongY = Hull[Index].X * Rectangle.AxisY.X + Hull[Index].Y * Rectangle.AxisY.Y;
			// The first point sets the extents; starting from the zero defaults would wrongly pull
			// the plane's origin into the rectangle.
			Rectangle.MinX = Index == 0 ? AlongX : FMath::Min(Rectangle.MinX, AlongX);
			Rectangle.MaxX = Index == 0 ? AlongX : FMath::Max(Rectangle.MaxX, AlongX);
			Rectangle.MinY = Index == 0 ? AlongY : FMath::Min(Rectangle.MinY, AlongY);
			Rectangle.MaxY = Index == 0 ? AlongY : FMath::Max(Rectangle.MaxY, AlongY);
		}
		return Rectangle;
	}

	/** Over the hull's edges: a minimum-area enclosing rectangle has a side on one of them. */
	static FPlaneRectangle SmallestRectangle(const TArray<FPlanePoint>& Hull)
	{
		// This start value is the result for a single point, where the loop does not run: both
		// sides are zero.
		FPlaneRectangle Best = BoundAlong(Hull, {1.0, 0.0});
		bool bFound = false;
		for (int32 Index = 0; Index < Hull.Num() && Hull.Num() > 1; ++Index)
		{
			const FPlanePoint& From = Hull[Index];
			const FPlanePoint& To = Hull[(Index + 1) % Hull.Num()];
			// Length cannot be zero for distinct neighbours, which is why the hull must hold no
			// duplicates.
			const double Length = FMath::Sqrt((To.X - From.X) * (To.X - From.X) + (To.Y - From.Y) * (To.Y - From.Y));
			const FPlaneRectangle Candidate = BoundAlong(Hull, {(To.X - From.X) / Length, (To.Y - From.Y) / Length});
			if (!bFound || Candidate.Area() < Best.Area())
			{
				Best = Candidate;
				bFound = true;
			}
		}
		return Best;
	}

	/** The rectangle turned a quarter turn: its Y axis becomes its X axis. */
	static FPlaneRectangle QuarterTurn(const FPlaneRectangle& Rectangle)
	{
		FPlaneRectangle Turned;
		Turned.AxisX = Rectangle.AxisY;
		Turned.AxisY = {-Rectangle.AxisX.X, -Rectangle.AxisX.Y};
		Turned.MinX = Rectangle.MinY;
		Turned.MaxX = Rectangle.MaxY;
		// Along the reversed axis the extents swap and change sign: X from 1 to 5 becomes Y from
		// -5 to -1.
		Turned.MinY = -Rectangle.MaxX;
		Turned.MaxY = -Rectangle.MinX;
		return Turned;
	}

	/** The same rectangle with the edge direction nearest the plane's X axis as its X axis (ties: towards +Y). */
	static FPlaneRectangle Canonical(const FPlaneRectangle& Rectangle)
	{
		// Without a tolerance, rounding could decide between two axes equally near plane X, such
		// as (0.707, 0.707) and (0.707, -0.707); the first wins for its larger Y.
		const double Tolerance = 1e-6;
		FPlaneRectangle Best = Rectangle;
		FPlaneRectangle Turned = Rectangle;
		for (int32 Turn = 1; Turn < 4; ++Turn)
		{
			Turned = QuarterTurn(Turned);
			if (Turned.AxisX.X > Best.AxisX.X + Tolerance
				|| (Turned.AxisX.X > Best.AxisX.X - Tolerance && Turned.AxisX.Y > Best.AxisX.Y))
			{
				Best = Turned;
			}
		}
		return Best;
	}

	/** The plane's own axes: world X (or world Y when the normal is along X) made perpendicular to the normal. */
	static void PlaneAxes(const FVector& Normal, FVector& OutAxisX, FVector& OutAxisY)
	{
		// A reference along the normal would leave nothing after the projection, hence the switch
		// to world Y. A normal of (0,0,1) gives the axes (1,0,0) and (0,1,0).
		const FVector Reference = FMath::Abs(Normal.X) < 1.f - KINDA_SMALL_NUMBER ? FVector(1.f, 0.f, 0.f) : FVector(0.f, 1.f, 0.f);
		OutAxisX = (Reference - Normal * (Reference | Normal)).GetSafeNormal();
		OutAxisY = Normal ^ OutAxisX;
	}
}

void UKismetMathLibrary::MinimumAreaRectangle(UObject* WorldContextObject, const TArray<FVector>& InVerts,
	const FVector& SampleSurfaceNormal, FVector& OutRectCenter, FRotator& OutRectRotation, float& OutSideLengthX,
	float& OutSideLengthY, bool bDebugDraw)
{
	using namespace KismetMathLibrary;

	// The outputs are cleared first, so an empty input returns zeros.
	OutRectCenter = FVector::ZeroVector;
	OutRectRotation = FRotator::ZeroRotator;
	OutSideLengthX = 0.f;
	OutSideLengthY = 0.f;
	if (InVerts.Num() == 0)
	{
		return;
	}

	FVector Normal = SampleSurfaceNormal.GetSafeNormal();
	// A zero-length normal falls back to world up.
	if (Normal.IsZero())
	{
		Normal = FVector(0.f, 0.f, 1.f);
	}
	FVector PlaneX;
	FVector PlaneY;
	PlaneAxes(Normal, PlaneX, PlaneY);

	TArray<FPlanePoint> Points;
	double Height = 0.0;
	for (const FVector& Vert : InVerts)
	{
		Points.Add({static_cast<double>(Vert | PlaneX), static_cast<double>(Vert | PlaneY)});
		// The rectangle lies at the mean height of the points along the normal: heights 0 and 10
		// put it at 5.
		Height += Vert | Normal;
	}
	Height /= InVerts.Num();

	const FPlaneRectangle Rectangle = Canonical(SmallestRectangle(ConvexHull(MoveTemp(Points))));
	const double CenterX = (Rectangle.MinX + Rectangle.MaxX) * 0.5;
	const double CenterY = (Rectangle.MinY + Rectangle.MaxY) * 0.5;
	const FVector RectX = PlaneX * static_cast<float>(Rectangle.AxisX.X) + PlaneY * static_cast<float>(Rectangle.AxisX.Y);
	const FVector RectY = Normal ^ RectX;
	// The centre is measured along the rectangle's own axes, so it is turned back to plane axes
	// before going to 3D.
	OutRectCenter = PlaneX * static_cast<float>(Rectangle.AxisX.X * CenterX + Rectangle.AxisY.X * CenterY)
		+ PlaneY * static_cast<float>(Rectangle.AxisX.Y * CenterX + Rectangle.AxisY.Y * CenterY)
		+ Normal * static_cast<float>(Height);
	// Z follows the normal and X the first side, so OutSideLengthX is measured along the
	// rotation's X axis.
	OutRectRotation = FRotationMatrix::MakeFromZX(Normal, RectX).Rotator();
	OutSideLengthX = static_cast<float>(Rectangle.MaxX - Rectangle.MinX);
	OutSideLengthY = static_cast<float>(Rectangle.MaxY - Rectangle.MinY);

	if (bDebugDraw && WorldContextObject != nullptr)
	{
		const FVector HalfX = RectX * (OutSideLengthX * 0.5f);
		const FVector HalfY = RectY * (OutSideLengthY * 0.5f);
		const FVector Corners[4] = {OutRectCenter - HalfX - HalfY, OutRectCenter + HalfX - HalfY, OutRectCenter + HalfX + HalfY,
			OutRectCenter - HalfX + HalfY};
		for (int32 Index = 0; Index < 4; ++Index)
		{
			DrawDebugLine(WorldContextObject->GetWorld(), Corners[Index], Corners[(Index + 1) % 4], FColor::Green, false, 10.f);
		}
	}
}
