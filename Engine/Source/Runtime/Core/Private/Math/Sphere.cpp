/*
 * Builds bounding spheres from points, transforms them and merges them, with W as the radius. A W
 * of 0 stands for an empty sphere: the point constructor leaves it when there are no points, and
 * operator+= replaces such a sphere instead of growing it.
 */
#include "Math/Sphere.h"

#include "Containers/UnrealString.h"
#include "Math/Box.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FSphere::FSphere(const FVector* Pts, int32 Count)
	: Center(0, 0, 0)
	, W(0)
{
	if (Count <= 0)
	{
		return;
	}

	const FBox Box(Pts, Count);
	Center = (Box.Min + Box.Max) / 2;
	float MaxDistSquared = 0.f;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		MaxDistSquared = FMath::Max(MaxDistSquared, FVector::DistSquared(Pts[Index], Center));
	}
	// The small margin keeps rounding from leaving the farthest point outside: points at x=0 and
	// x=2 give centre 1 and W 1.001.
	W = FMath::Sqrt(MaxDistSquared) * 1.001f;
}

FSphere FSphere::TransformBy(const FMatrix& M) const
{
	FSphere Result;
	Result.Center = M.TransformPosition(Center);

	const FVector XAxis(M.M[0][0], M.M[0][1], M.M[0][2]);
	const FVector YAxis(M.M[1][0], M.M[1][1], M.M[1][2]);
	const FVector ZAxis(M.M[2][0], M.M[2][1], M.M[2][2]);
	// The rows are the images of the unit axes, so the longest one scales the radius enough for
	// every axis.
	Result.W = FMath::Sqrt(FMath::Max(XAxis | XAxis, FMath::Max(YAxis | YAxis, ZAxis | ZAxis))) * W;
	return Result;
}

FSphere FSphere::TransformBy(const FTransform& M) const
{
	FSphere Result;
	Result.Center = M.TransformPosition(Center);
	Result.W = M.GetMaximumAxisScale() * W;
	return Result;
}

FSphere& FSphere::operator+=(const FSphere& Other)
{
	if (W == 0.f)
	{
		*this = Other;
		return *this;
	}

	const FVector ToOther = Other.Center - Center;
	const float DistSquared = ToOther.SizeSquared();

	if (FMath::Square(W - Other.W) + KINDA_SMALL_NUMBER >= DistSquared)
	{
		// One holds the other: keep the larger.
		if (W < Other.W)
		{
			*this = Other;
		}
		return *this;
	}

	const float Dist = FMath::Sqrt(DistSquared);
	FSphere NewSphere;
	// The new diameter spans both far sides. W 1 at x=0 and W 2 at x=5 give (5+2+1)/2 = 4; the
	// centre moves by 4-1 = 3, so the result covers -1 to 7.
	NewSphere.W = (Dist + Other.W + W) * 0.5f;
	NewSphere.Center = Center;
	if (Dist > SMALL_NUMBER)
	{
		NewSphere.Center += ToOther * ((NewSphere.W - W) / Dist);
	}
	*this = NewSphere;
	return *this;
}

FString FSphere::ToString() const
{
	return FString::Printf(TEXT("Center=(%s), W=%f"), *Center.ToString(), W);
}
