/*
 * Runs five kinds of query against five target shapes with three responses each, all through one
 * test body. SetUp builds the target and sets its response to Visibility, the channel queried, and
 * GetSurfaceX() gives the place where the query should meet it. The body picks the query, then
 * holds line traces and sweeps to the same checks on the hit. Overlap queries have no point of
 * contact and are checked on their own.
 */
#include "CollisionTestLevel.h"
#include "Engine/World.h"

#include <tuple>

namespace
{
	enum class EQueryKind
	{
		LineSingle,
		LineMulti,
		SweepSingle,
		SweepMulti,
		Overlap
	};

	// The two mesh kinds use the same mesh and differ only in whether the query asks for complex
	// collision.
	enum class EShapeKind
	{
		Box,
		Sphere,
		Capsule,
		MeshSimple,
		MeshComplex
	};

	// These names become part of the test names. The default stands for the last enumerator, so a
	// new one needs its own case, or two tests would share a name.
	const char* ToString(EQueryKind Kind)
	{
		switch (Kind)
		{
		case EQueryKind::LineSingle:
			return "LineSingle";
		case EQueryKind::LineMulti:
			return "LineMulti";
		case EQueryKind::SweepSingle:
			return "SweepSingle";
		case EQueryKind::SweepMulti:
			return "SweepMulti";
		default:
			return "Overlap";
		}
	}

	const char* ToString(EShapeKind Kind)
	{
		switch (Kind)
		{
		case EShapeKind::Box:
			return "Box";
		case EShapeKind::Sphere:
			return "Sphere";
		case EShapeKind::Capsule:
			return "Capsule";
		case EShapeKind::MeshSimple:
			return "MeshSimple";
		default:
			return "MeshComplex";
		}
	}

	const char* ToString(ECollisionResponse Response)
	{
		return Response == ECR_Block ? "Block" : Response == ECR_Overlap ? "Overlap" : "Ignore";
	}

	using FQueryCase = std::tuple<EQueryKind, EShapeKind, ECollisionResponse>;

	/** Radius of the swept and overlapping sphere, in cm. */
	constexpr float QueryRadius = 10.f;

	/** Every target's surface facing the query is at x = -50; queries run along X from -200 to 200 at y = z = 0. */
	class FQueryResponseTest : public FCollisionTestLevel, public ::testing::WithParamInterface<FQueryCase>
	{
	protected:
		void SetUp() override
		{
			FCollisionTestLevel::SetUp();
			const EShapeKind Shape = std::get<1>(GetParam());
			switch (Shape)
			{
			case EShapeKind::Box:
				Target = SpawnBox(FVector::ZeroVector, FVector(50.f, 80.f, 80.f));
				break;
			case EShapeKind::Sphere:
				Target = SpawnSphere(FVector::ZeroVector, 50.f);
				break;
			case EShapeKind::Capsule:
				// The capsule stands along Z, so at z = 0 the query meets its straight side at x =
				// -50.
				Target = SpawnCapsule(FVector::ZeroVector, 50.f, 120.f);
				break;
			default:
				// Simple and complex collision differ, so each query tells which it met.
				Target = SpawnMesh(FVector::ZeroVector, MakeBoxMesh(FVector(50.f), FVector(40.f)));
				break;
			}
			// Has to follow the spawn, whose profile sets the response to every channel.
			Target->SetCollisionResponseToChannel(ECC_Visibility, std::get<2>(GetParam()));
			Params.bTraceComplex = Shape == EShapeKind::MeshComplex;
		}

		/** The x of the surface a query meets. */
		float GetSurfaceX() const
		{
			// The mesh's triangles reach 50 from the centre but its convex element only 40.
			return std::get<1>(GetParam()) == EShapeKind::MeshSimple ? -40.f : -50.f;
		}

		UPrimitiveComponent* Target = nullptr;
		FCollisionQueryParams Params;
		const FVector Start = FVector(-200.f, 0.f, 0.f);
		const FVector End = FVector(200.f, 0.f, 0.f);
	};
}

TEST_P(FQueryResponseTest, MeetsTheTargetAsItsResponseSays)
{
	const EQueryKind Query = std::get<0>(GetParam());
	const ECollisionResponse Response = std::get<2>(GetParam());
	UWorld* World = Level.GetWorld();
	const FCollisionShape Sphere = FCollisionShape::MakeSphere(QueryRadius);
	const bool bSweep = Query == EQueryKind::SweepSingle || Query == EQueryKind::SweepMulti;

	TArray<FHitResult> Hits;
	bool bBlocked = false;
	switch (Query)
	{
	case EQueryKind::LineSingle:
	case EQueryKind::SweepSingle:
	{
		FHitResult Hit;
		bBlocked = bSweep ? World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, Sphere, Params)
						  : World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
		EXPECT_EQ(bBlocked, Hit.bBlockingHit);
		if (Hit.bBlockingHit)
		{
			Hits.Add(Hit);
		}
		else
		{
			// A single query that meets only an overlap comes here too, as if it had met nothing.
			EXPECT_EQ(Hit.Time, 1.f);
			EXPECT_EQ(Hit.GetComponent(), nullptr);
			EXPECT_EQ(Hit.ImpactPoint, FVector::ZeroVector);
		}
		break;
	}
	case EQueryKind::LineMulti:
		bBlocked = World->LineTraceMultiByChannel(Hits, Start, End, ECC_Visibility, Params);
		break;
	case EQueryKind::SweepMulti:
		bBlocked = World->SweepMultiByChannel(Hits, Start, End, FQuat::Identity, ECC_Visibility, Sphere, Params);
		break;
	case EQueryKind::Overlap:
	{
		TArray<FOverlapResult> Overlaps;
		// The centre lies 5 cm behind the surface and the radius is 10, so the sphere straddles
		// it: from -55 to -35 for a surface at -50. It therefore touches the triangles themselves
		// in the complex case.
		bBlocked = World->OverlapMultiByChannel(Overlaps, FVector(GetSurfaceX() + 5.f, 0.f, 0.f), FQuat::Identity, ECC_Visibility, Sphere, Params);
		EXPECT_EQ(bBlocked, Response == ECR_Block);
		ASSERT_EQ(Overlaps.Num(), Response == ECR_Ignore ? 0 : 1);
		if (Overlaps.Num() == 1)
		{
			EXPECT_EQ(Overlaps[0].GetComponent(), Target);
			EXPECT_EQ(Overlaps[0].GetActor(), Target->GetOwner());
			EXPECT_EQ(static_cast<bool>(Overlaps[0].bBlockingHit), Response == ECR_Block);
		}
		return;
	}
	}

	const bool bSingle = Query == EQueryKind::LineSingle || Query == EQueryKind::SweepSingle;
	// A blocking target gives one hit in every kind; an overlapping one is listed by the multi
	// queries only, which then still return false.
	const int32 ExpectedHits = Response == ECR_Block || (Response == ECR_Overlap && !bSingle) ? 1 : 0;
	EXPECT_EQ(bBlocked, Response == ECR_Block);
	ASSERT_EQ(Hits.Num(), ExpectedHits);
	if (ExpectedHits == 0)
	{
		return;
	}
	const FHitResult& Hit = Hits[0];
	const float Radius = bSweep ? QueryRadius : 0.f;
	// How far the query travels before contact. A line to the box goes -50 + 200 = 150, a time of
	// 150 / 400 = 0.375; a sweep stops 10 sooner, at 140 and 0.35.
	const float Distance = GetSurfaceX() - Radius - Start.X;
	EXPECT_EQ(static_cast<bool>(Hit.bBlockingHit), Response == ECR_Block);
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.GetComponent(), Target);
	EXPECT_EQ(Hit.GetActor(), Target->GetOwner());
	EXPECT_NEAR(Hit.ImpactPoint.X, GetSurfaceX(), 0.1f);
	// Location is the centre of the swept sphere at contact, one radius short of the impact point.
	// For a line the two coincide.
	EXPECT_NEAR(Hit.Location.X, GetSurfaceX() - Radius, 0.1f);
	EXPECT_NEAR(Hit.Distance, Distance, 0.1f);
	EXPECT_NEAR(Hit.Time, Distance / (End.X - Start.X), 1e-3f);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.f, 0.f, 0.f), 1e-3f)) << *Hit.ImpactNormal.ToString();
	EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.f, 0.f, 0.f), 1e-3f)) << *Hit.Normal.ToString();
	EXPECT_EQ(Hit.TraceStart, Start);
	EXPECT_EQ(Hit.TraceEnd, End);
}

// Combine gives 5 x 5 x 3 = 75 tests, with names such as LineSingleBoxBlock.
INSTANTIATE_TEST_SUITE_P(CollisionQueries, FQueryResponseTest,
	::testing::Combine(
		::testing::Values(EQueryKind::LineSingle, EQueryKind::LineMulti, EQueryKind::SweepSingle, EQueryKind::SweepMulti, EQueryKind::Overlap),
		::testing::Values(EShapeKind::Box, EShapeKind::Sphere, EShapeKind::Capsule, EShapeKind::MeshSimple, EShapeKind::MeshComplex),
		::testing::Values(ECR_Block, ECR_Overlap, ECR_Ignore)),
	[](const ::testing::TestParamInfo<FQueryCase>& Info)
	{
		return std::string(ToString(std::get<0>(Info.param))) + ToString(std::get<1>(Info.param)) + ToString(std::get<2>(Info.param));
	});
