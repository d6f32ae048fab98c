#include "CoreMinimal.h"
#include "Quillmoor.h"

#include <gtest/gtest.h>

TEST(OrthonormalizePair, NormalisesTheFirstAndMakesTheSecondOrthogonal)
{
	const FVector Inputs[][2] = {
		{ FVector(3.f, 0.f, 0.f), FVector(1.f, 2.f, 0.f) },
		{ FVector(1.f, 1.f, 1.f), FVector(0.f, 0.f, 5.f) },
		{ FVector(0.f, -2.f, 0.5f), FVector(4.f, 1.f, -3.f) },
	};
	for (const auto& Input : Inputs)
	{
		FVector A = Input[0];
		FVector B = Input[1];
		OrthonormalizePair(A, B);
		EXPECT_TRUE(A.Equals(Input[0].GetSafeNormal(), 1e-5f));
		EXPECT_NEAR(A.Size(), 1.f, 1e-5f);
		EXPECT_NEAR(B.Size(), 1.f, 1e-5f);
		EXPECT_NEAR(FVector::DotProduct(A, B), 0.f, 1e-5f);
		// B stays in the plane the two inputs span, on the side of the original B.
		EXPECT_NEAR(FVector::DotProduct(B, FVector::CrossProduct(Input[0], Input[1])), 0.f, 1e-4f);
		EXPECT_GT(FVector::DotProduct(B, Input[1]), 0.f);
	}
}
