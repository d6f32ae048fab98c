#include "Math/UnrealMathUtility.h"

#include "Math/Axis.h"
#include "Math/Box.h"
#include "Math/RotationMatrix.h"
#include "Math/Vector.h"

#include <bit>

namespace
{
	// State of the 15-bit generator; the C runtime starts from 1.
	uint32 GRandState = 1;

	// State of the generator behind SRand.
	uint32 GSRandSeed = 0;
}

void FMath::RandInit(int32 Seed)
{
	GRandState = (uint32)Seed;
}

int32 FMath::Rand()
{
	GRandState = GRandState * 1103515245u + 12345u;
	return (int32)((GRandState / 65536u) % 32768u);
}

float FMath::FRand()
{
	return (float)Rand() / 32767.0f;
}

FVector FMath::VRand()
{
	FVector Result;
	float LengthSquared;
	// Rejection sampling in the unit ball keeps the direction uniform.
	do
	{
		Result.X = FRand() * 2.f - 1.f;
		Result.Y = FRand() * 2.f - 1.f;
		Result.Z = FRand() * 2.f - 1.f;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0f || LengthSquared < KINDA_SMALL_NUMBER);
	return Result * (1.0f / Sqrt(LengthSquared));
}

FVector FMath::VRandCone(const FVector& Dir, float ConeHalfAngleRad)
{
	if (ConeHalfAngleRad <= 0.f)
	{
		return Dir.GetSafeNormal();
	}

	const float RandU = FRand();
	const float RandV = FRand();

	// Uniform spherical coordinates, the polar angle folded into the cone.
	const float Theta = 2.f * PI * RandU;
	float Phi = Acos((2.f * RandV) - 1.f);
	Phi = Fmod(Phi, ConeHalfAngleRad);

	const FMatrix DirMat = FRotationMatrix(Dir.Rotation());
	const FVector DirX = DirMat.GetScaledAxis(EAxis::X);
	const FVector DirY = DirMat.GetScaledAxis(EAxis::Y);

	FVector Result = Dir.RotateAngleAxis(Phi * 180.f / PI, DirY);
	Result = Result.RotateAngleAxis(Theta * 180.f / PI, DirX);
	return Result.GetSafeNormal();
}

FVector FMath::RandPointInBox(const FBox& Box)
{
	return FVector(FRandRange(Box.Min.X, Box.Max.X), FRandRange(Box.Min.Y, Box.Max.Y), FRandRange(Box.Min.Z, Box.Max.Z));
}

void FMath::SRandInit(int32 Seed)
{
	GSRandSeed = (uint32)Seed;
}

int32 FMath::GetRandSeed()
{
	return (int32)GSRandSeed;
}

float FMath::SRand()
{
	GSRandSeed = (GSRandSeed * 196314165u) + 907633515u;
	// The seed's low 23 bits as the mantissa of a float in [1, 2).
	const uint32 OneBits = std::bit_cast<uint32>(1.0f);
	const float Result = std::bit_cast<float>((OneBits & 0xff800000u) | (GSRandSeed & 0x007fffffu));
	return Fractional(Result);
}
