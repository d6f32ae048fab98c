/*
 * These tests fire traces, sweeps and overlaps through a UWorld, a component or an actor, and
 * check which components are reported, in what order and with which hit fields. A test spawns
 * boxes or meshes at round coordinates, mostly along the X axis, so that the expected surface
 * positions can be worked out by hand. It then changes responses, flags, scales or transforms and
 * queries again, often into the same hit result, so a later check also shows that the old contents
 * were replaced. Multi queries tell touches from blocks through bBlockingHit, while single queries
 * report blocks alone.
 */
#include "CollisionTestLevel.h"
#include "Engine/World.h"

namespace
{
	/** A wall of two overlap boxes around one blocking box along the X axis, queried on Visibility. */
	class FCollisionQueryTest : public FCollisionTestLevel
	{
	protected:
		UWorld* World() const
		{
			return Level.GetWorld();
		}

		/** A box at X that overlaps the Visibility channel. */
		UBoxComponent* SpawnTouchBox(float X)
		{
			UBoxComponent* Box = SpawnBox(FVector(X, 0.f, 0.f), FVector(10.f, 50.f, 50.f));
			// An overlap response makes a multi query list the box and carry on behind it, while a
			// single query passes it without a hit.
			Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Overlap);
			return Box;
		}

		// The shared path is 600 cm long and runs through the origin, so a hit's Time is its
		// distance divided by 600. Boxes placed at Y = 0 and Z = 0 lie on it.
		const FVector Start = FVector(-300.f, 0.f, 0.f);
		const FVector End = FVector(300.f, 0.f, 0.f);
	};
}

TEST_F(FCollisionQueryTest, MultiQueriesGiveTheTouchesBeforeTheFirstBlockThenTheBlock)
{
	// Spawned out of order, so the scene's order is not the distance order.
	UBoxComponent* FarTouch = SpawnTouchBox(200.f);
	// The near face of this box is at x = 90. The touch at 200 starts at x = 190, behind it, and
	// must not be reported as long as the block is there.
	UBoxComponent* Block = SpawnBox(FVector(100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));
	UBoxComponent* NearTouch = SpawnTouchBox(0.f);
	UBoxComponent* NearestTouch = SpawnTouchBox(-100.f);
	const FCollisionShape Box = FCollisionShape::MakeBox(FVector(5.f, 5.f, 5.f));

	TArray<FHitResult> LineHits;
	TArray<FHitResult> SweepHits;
	EXPECT_TRUE(World()->LineTraceMultiByChannel(LineHits, Start, End, ECC_Visibility));
	// The swept box is 5 cm deep on each side, so its hits come 5 cm sooner than those of the
	// line: at about 185, 285 and 385 cm instead of 190, 290 and 390. The order stays the same,
	// which lets one loop check both arrays.
	EXPECT_TRUE(World()->SweepMultiByChannel(SweepHits, Start, End, FQuat::Identity, ECC_Visibility, Box));
	for (const TArray<FHitResult>* Hits : { &LineHits, &SweepHits })
	{
		// The count is asserted before indexing, because a shorter array would make the lines
		// below read out of range.
		ASSERT_EQ(Hits->Num(), 3);
		EXPECT_EQ((*Hits)[0].GetComponent(), NearestTouch);
		EXPECT_EQ((*Hits)[1].GetComponent(), NearTouch);
		EXPECT_EQ((*Hits)[2].GetComponent(), Block);
		EXPECT_FALSE((*Hits)[0].bBlockingHit);
		EXPECT_FALSE((*Hits)[1].bBlockingHit);
		EXPECT_TRUE((*Hits)[2].bBlockingHit);
		// The touches are sorted by distance although they were spawned far to near, and the block
		// is the last entry.
		EXPECT_LT((*Hits)[0].Distance, (*Hits)[1].Distance);
		EXPECT_LT((*Hits)[1].Distance, (*Hits)[2].Distance);
	}
	EXPECT_FALSE(LineHits.ContainsByPredicate([FarTouch](const FHitResult& Hit) { return Hit.GetComponent() == FarTouch; }));

	// Without the block every touch is reported and nothing blocks.
	Block->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
	// The return value tells whether something blocked, not whether anything was found: it is
	// false here although three touches are listed. LineHits still holds the earlier hits, so a
	// count of 3 also shows that the query starts from an empty list.
	EXPECT_FALSE(World()->LineTraceMultiByChannel(LineHits, Start, End, ECC_Visibility));
	ASSERT_EQ(LineHits.Num(), 3);
	EXPECT_EQ(LineHits[2].GetComponent(), FarTouch);
}

TEST_F(FCollisionQueryTest, SweepsStartingInsideABlockHitItAtTimeZero)
{
	UBoxComponent* Wall = SpawnBox(FVector::ZeroVector, FVector(50.f));
	const FCollisionShape Sphere = FCollisionShape::MakeSphere(10.f);
	// The sphere's centre is 5 cm behind the wall's face at x = -50 and its radius is 10, so it
	// spans x = -55 to -35 and straddles the surface at the start.
	const FVector Inside(-45.f, 0.f, 0.f);

	struct FCase
	{
		const TCHAR* Name;
		FVector SweepEnd;
	};
	// The direction must not matter: a sweep that would leave the wall is blocked just as one that
	// goes deeper. The last case ends where it starts, so there is no sweep direction to derive a
	// result from.
	const FCase Cases[] = {
		{ TEXT("moving deeper"), FVector(100.f, 0.f, 0.f) },
		{ TEXT("moving out"), FVector(-200.f, 0.f, 0.f) },
		{ TEXT("not moving"), Inside },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FHitResult Hit;
		EXPECT_TRUE(World()->SweepSingleByChannel(Hit, Inside, Case.SweepEnd, FQuat::Identity, ECC_Visibility, Sphere));
		EXPECT_EQ(Hit.GetComponent(), Wall);
		EXPECT_TRUE(Hit.bStartPenetrating);
		// Exact comparison is meant here: an initial overlap is reported at the very start of the
		// path, not close to it.
		EXPECT_EQ(Hit.Time, 0.f);
		EXPECT_GT(Hit.PenetrationDepth, 0.f);
		// IsValidBlockingHit rejects hits that start penetrating, so it is false even though the
		// sweep returned true. Callers that test it alone would miss this case.
		EXPECT_FALSE(Hit.IsValidBlockingHit());
	}
}

TEST_F(FCollisionQueryTest, ZeroLengthMultiSweepsReportEveryComponentTheShapeIsIn)
{
	// The block spans x = -45 to 5 and so contains the sphere's centre. The touch box spans 10 to
	// 30 and is reached only by the sphere's edge, which ends at x = 15.
	UBoxComponent* Block = SpawnBox(FVector(-20.f, 0.f, 0.f), FVector(25.f));
	UBoxComponent* Touch = SpawnTouchBox(20.f);
	// This box starts at x = 175, out of the sphere's reach, and would raise the count to 3 if the
	// query looked beyond the shape.
	SpawnBox(FVector(200.f, 0.f, 0.f), FVector(25.f));
	const FVector Center(0.f, 0.f, 0.f);

	TArray<FHitResult> Hits;
	EXPECT_TRUE(World()->SweepMultiByChannel(Hits, Center, Center, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(15.f)));
	ASSERT_EQ(Hits.Num(), 2);
	// Both hits have Time 0, so distance gives them no order. They are looked up by component
	// instead of by index.
	const FHitResult* BlockHit = Hits.FindByPredicate([Block](const FHitResult& Hit) { return Hit.GetComponent() == Block; });
	const FHitResult* TouchHit = Hits.FindByPredicate([Touch](const FHitResult& Hit) { return Hit.GetComponent() == Touch; });
	ASSERT_NE(BlockHit, nullptr);
	ASSERT_NE(TouchHit, nullptr);
	EXPECT_TRUE(BlockHit->bBlockingHit);
	EXPECT_FALSE(TouchHit->bBlockingHit);
	EXPECT_EQ(BlockHit->Time, 0.f);
	EXPECT_EQ(TouchHit->Time, 0.f);
	EXPECT_TRUE(BlockHit->bStartPenetrating);
}

TEST_F(FCollisionQueryTest, ComplexQueriesMeetTheTrianglesAndSimpleOnesTheConvexElements)
{
	// Each case pairs the mesh's own trace flag with the kind of query. The two surfaces lie 20 cm
	// apart, so the hit position alone tells which geometry was met.
	struct FCase
	{
		const TCHAR* Name;
		ECollisionTraceFlag TraceFlag;
		bool bTraceComplex;
		/** The x where the trace from -200 meets the mesh (triangles: 50, convex element: 30). */
		float HitX;
	};
	// With the default flag the query's bTraceComplex decides. The other two flags override it:
	// complex-as-simple sends a simple query to the triangles, and simple-as-complex sends a
	// complex query to the convex element.
	const FCase Cases[] = {
		{ TEXT("simple"), CTF_UseDefault, false, -30.f },
		{ TEXT("complex"), CTF_UseDefault, true, -50.f },
		{ TEXT("complex as simple"), CTF_UseComplexAsSimple, false, -50.f },
		{ TEXT("simple as complex"), CTF_UseSimpleAsComplex, true, -30.f },
	};
	float Y = 0.f;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStaticMeshComponent* Mesh = SpawnMesh(FVector(0.f, Y, 0.f), MakeBoxMesh(FVector(50.f), FVector(30.f), Case.TraceFlag));
		FCollisionQueryParams Params(NAME_None, Case.bTraceComplex);
		Params.bReturnFaceIndex = true;
		FHitResult Hit;
		ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-200.f, Y, 0.f), FVector(200.f, Y, 0.f), ECC_Visibility, Params));
		EXPECT_EQ(Hit.GetComponent(), Mesh);
		EXPECT_NEAR(Hit.ImpactPoint.X, Case.HitX, 0.05f);
		// The expected positions are literals copied unchanged from the table, so comparing them
		// with == is exact.
		const bool bHitTriangles = Case.HitX == -50.f;
		// Only triangles have a face to name. A hit on the convex element leaves FaceIndex at
		// INDEX_NONE even though bReturnFaceIndex is set.
		EXPECT_EQ(Hit.FaceIndex != INDEX_NONE, bHitTriangles) << Hit.FaceIndex;
		// The meshes of earlier cases stay in the level, so every case gets its own lane. With
		// triangles reaching 50 cm to each side, the mesh at Y = 300 begins at 250, clear of the
		// one at 0.
		Y += 300.f;
	}
}

TEST_F(FCollisionQueryTest, FaceIndexIsOnlyReturnedWhenAsked)
{
	SpawnMesh(FVector::ZeroVector, MakeBoxMesh(FVector(50.f), FVector(50.f)));
	// The trace is complex in both halves of the test, so the same triangles are met and the flag
	// set further down is the only difference.
	FCollisionQueryParams Params(NAME_None, true);
	FHitResult Hit;
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params));
	EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
	Params.bReturnFaceIndex = true;
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params));
	EXPECT_GE(Hit.FaceIndex, 0);
}

TEST_F(FCollisionQueryTest, ScaledShapesAndMeshesAreMetWhereTheScaleMovesTheirSurfaces)
{
	struct FCase
	{
		FVector Scale;
		/** The x where a trace along +X meets the surface of a 50 cm box or mesh. */
		float HitX;
	};
	// Only the size of the X scale moves the surface: 50 * 2 gives -100 for both signs, and 50 *
	// 0.5 gives -25. The last three rows have an odd number of negative axes and so mirror the
	// mesh, which reverses the winding of its triangles.
	const FCase Cases[] = {
		{ FVector(2.f, 1.f, 1.f), -100.f },
		{ FVector(-2.f, 1.f, 1.f), -100.f },
		{ FVector(0.5f, 3.f, -1.f), -25.f },
		{ FVector(-1.f, -1.f, -1.f), -50.f },
	};
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(50.f));
	// The mesh stands 400 cm aside so that the two never overlap. At the largest Y scale, 3, the
	// box reaches Y = 150 and the mesh begins at 250.
	UStaticMeshComponent* Mesh = SpawnMesh(FVector(0.f, 400.f, 0.f), MakeBoxMesh(FVector(50.f), FVector(50.f)));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Scale.ToString());
		Box->SetWorldScale3D(Case.Scale);
		Mesh->SetWorldScale3D(Case.Scale);
		for (bool bComplex : { false, true })
		{
			SCOPED_TRACE(bComplex ? "complex" : "simple");
			// The casts give both list entries one type, which the braced list needs for its
			// element type to be deduced.
			for (UPrimitiveComponent* Target : { static_cast<UPrimitiveComponent*>(Box), static_cast<UPrimitiveComponent*>(Mesh) })
			{
				const float Y = Target->GetComponentLocation().Y;
				FHitResult Hit;
				ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-300.f, Y, 0.f), FVector(300.f, Y, 0.f), ECC_Visibility,
					FCollisionQueryParams(NAME_None, bComplex)));
				EXPECT_EQ(Hit.GetComponent(), Target);
				EXPECT_NEAR(Hit.ImpactPoint.X, Case.HitX, 0.05f);
				// The normal has to face back along the trace for mirrored scales too. A normal
				// taken from the reversed winding without correction would point along +X.
				EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.f, 0.f, 0.f), 1e-3f)) << *Hit.ImpactNormal.ToString();
			}
		}
	}
}

TEST_F(FCollisionQueryTest, IgnoredActorsAndComponentsAreTracedThrough)
{
	UBoxComponent* Near = SpawnBox(FVector(-100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));
	UBoxComponent* Middle = SpawnBox(FVector(0.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));
	UBoxComponent* Far = SpawnBox(FVector(100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));

	FHitResult Hit;
	// The third argument ignores a whole actor, here the one that owns the nearest box. The trace
	// passes x = -110 and stops at the next box's face, x = -10.
	FCollisionQueryParams Params(NAME_None, false, Near->GetOwner());
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params));
	EXPECT_EQ(Hit.GetComponent(), Middle);

	// The ignored component is added to the ignored actor already in Params, so both nearer boxes
	// are now passed.
	Params.AddIgnoredComponent(Middle);
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params));
	EXPECT_EQ(Hit.GetComponent(), Far);

	FCollisionQueryParams ListParams;
	// A null entry in the list is put up with and does not end it: the three actors after it are
	// still ignored.
	ListParams.AddIgnoredActors(TArray<AActor*>{ nullptr, Near->GetOwner(), Middle->GetOwner(), Far->GetOwner() });
	EXPECT_FALSE(World()->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(5.f), ListParams));
	// Hit last held the far box, at Time 390 / 600 = 0.65. A query that finds nothing must reset
	// it to 1, the end of the path.
	EXPECT_EQ(Hit.Time, 1.f);
}

TEST_F(FCollisionQueryTest, TheQuerysOwnResponsesToObjectTypesLimitWhatItMeets)
{
	UBoxComponent* Dynamic = SpawnBox(FVector(-100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f), TEXT("BlockAllDynamic"));
	UBoxComponent* Static = SpawnBox(FVector(0.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f), TEXT("BlockAll"));

	// What happens at a box is the weaker of two responses: the box's to the trace channel and the
	// query's to the box's object type. Ignoring on one side is enough, so the trace goes on to
	// the static box.
	FCollisionResponseParams IgnoreDynamic;
	IgnoreDynamic.CollisionResponse.SetResponse(ECC_WorldDynamic, ECR_Ignore);
	FHitResult Hit;
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam, IgnoreDynamic));
	EXPECT_EQ(Hit.GetComponent(), Static);

	FCollisionResponseParams OverlapDynamic;
	// The box itself still blocks Visibility. The query's overlap response alone turns it into a
	// touch, listed ahead of the static box that blocks.
	OverlapDynamic.CollisionResponse.SetResponse(ECC_WorldDynamic, ECR_Overlap);
	TArray<FHitResult> Hits;
	EXPECT_TRUE(World()->LineTraceMultiByChannel(Hits, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam, OverlapDynamic));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].GetComponent(), Dynamic);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_TRUE(Hits[1].bBlockingHit);
}

TEST_F(FCollisionQueryTest, ObjectTypeQueriesMeetOnlyTheirObjectTypes)
{
	SpawnBox(FVector(-100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f), TEXT("BlockAllDynamic"));
	UBoxComponent* Static = SpawnBox(FVector(0.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f), TEXT("BlockAll"));

	FHitResult Hit;
	// The dynamic box is nearer, at x = -110, but its object type was not asked for, so it is
	// passed as if absent.
	ASSERT_TRUE(World()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_WorldStatic)));
	EXPECT_EQ(Hit.GetComponent(), Static);
	EXPECT_FALSE(World()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_Pawn)));
	// Default parameters name no object type and therefore match nothing, which is the opposite of
	// AllObjects below.
	EXPECT_FALSE(World()->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams()));

	TArray<FOverlapResult> Overlaps;
	// The sphere covers x = -110 to 10. The nearest faces of the two boxes are at -90 and -10,
	// each 40 cm from its centre, so both are well inside the 60 cm radius.
	EXPECT_TRUE(World()->OverlapMultiByObjectType(Overlaps, FVector(-50.f, 0.f, 0.f), FQuat::Identity,
		FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllObjects), FCollisionShape::MakeSphere(60.f)));
	EXPECT_EQ(Overlaps.Num(), 2);
}

TEST_F(FCollisionQueryTest, ComponentTracesIgnoreResponsesButNotDisabledCollision)
{
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(50.f));
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	FHitResult Hit;
	// This miss shows that the responses do hide the box from the world, so the hit that follows
	// comes from the component trace skipping that filter.
	EXPECT_FALSE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
	ASSERT_TRUE(Box->LineTraceComponent(Hit, Start, End, FCollisionQueryParams::DefaultQueryParam));
	EXPECT_EQ(Hit.GetComponent(), Box);
	EXPECT_NEAR(Hit.ImpactPoint.X, -50.f, 0.05f);

	Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Box->LineTraceComponent(Hit, Start, End, FCollisionQueryParams::DefaultQueryParam));
	// The successful trace before left Time at 250 / 600, about 0.42. The failed one has to put it
	// back to 1.
	EXPECT_EQ(Hit.Time, 1.f);
}

TEST_F(FCollisionQueryTest, ActorTracesTakeTheNearestOfTheComponentsThatBlockTheChannel)
{
	UBoxComponent* Root = SpawnBox(FVector(100.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));
	AActor* Actor = Root->GetOwner();
	// A second box on the same actor, while boxes made by SpawnBox have an actor each. The root is
	// the older but farther component, so taking the first one found would give the wrong answer.
	UBoxComponent* Near = NewObject<UBoxComponent>(Actor);
	Near->InitBoxExtent(FVector(10.f, 50.f, 50.f));
	Near->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	Near->SetupAttachment(Root);
	Near->RegisterComponent();
	// A world position is set because the box hangs from a root at x = 100: -100 in the world is
	// -200 relative to it.
	Near->SetWorldLocation(FVector(-100.f, 0.f, 0.f));
	// The nearest box on the path belongs to another actor. A world trace would stop at it, but an
	// actor trace must not see it.
	UBoxComponent* Other = SpawnBox(FVector(-200.f, 0.f, 0.f), FVector(10.f, 50.f, 50.f));

	FHitResult Hit;
	ASSERT_TRUE(Actor->ActorLineTraceSingle(Hit, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam));
	EXPECT_EQ(Hit.GetComponent(), Near);

	Near->SetCollisionResponseToChannel(ECC_Visibility, ECR_Overlap);
	ASSERT_TRUE(Actor->ActorLineTraceSingle(Hit, Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam));
	EXPECT_EQ(Hit.GetComponent(), Root);
	EXPECT_NE(Hit.GetComponent(), Other);
}

TEST_F(FCollisionQueryTest, WeldedComponentsAreReportedAsThemselves)
{
	UBoxComponent* Parent = SpawnBox(FVector::ZeroVector, FVector(50.f), TEXT("PhysicsActor"));
	Parent->SetSimulatePhysics(true);
	// Without gravity the simulating body would have no reason to leave the positions traced
	// below.
	Parent->SetEnableGravity(false);
	UBoxComponent* Child = SpawnBox(FVector(0.f, 200.f, 0.f), FVector(20.f));
	// The second argument of the rules asks for welding, and KeepWorld leaves the child at Y =
	// 200.
	Child->GetOwner()->AttachToActor(Parent->GetOwner(), FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
	ASSERT_TRUE(Child->IsWelded());
	// After welding, the child has no body of its own in use and its shape belongs to the
	// parent's. Queries must therefore find the component from the shape that was hit, not from
	// the body.
	ASSERT_EQ(Child->GetBodyInstance(), &Parent->BodyInstance);

	FHitResult Hit;
	// At Y = 200 the trace passes the parent, which ends at Y = 50, and meets only the child's
	// shape.
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-300.f, 200.f, 0.f), FVector(300.f, 200.f, 0.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Child);
	EXPECT_EQ(Hit.GetActor(), Child->GetOwner());
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Parent);

	TArray<FOverlapResult> Overlaps;
	World()->OverlapMultiByChannel(Overlaps, FVector(0.f, 200.f, 0.f), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(5.f));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].GetComponent(), Child);

	FCollisionQueryParams IgnoreChild(NAME_None, false, Child->GetOwner());
	// Ignoring works per shape as well: the child's owner is ignored while the parent, whose body
	// holds the shape, is not.
	EXPECT_FALSE(World()->LineTraceSingleByChannel(Hit, FVector(-300.f, 200.f, 0.f), FVector(300.f, 200.f, 0.f), ECC_Visibility, IgnoreChild));
}

TEST_F(FCollisionQueryTest, MovedComponentsAreMetWhereTheyAreNow)
{
	UBoxComponent* Box = SpawnBox(FVector::ZeroVector, FVector(50.f));
	UBoxComponent* Child = NewObject<UBoxComponent>(Box->GetOwner());
	Child->InitBoxExtent(FVector(10.f));
	Child->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	Child->SetupAttachment(Box);
	// The offset is set before registration, so the child enters the scene already 200 cm above
	// its parent.
	Child->SetRelativeLocation(FVector(0.f, 0.f, 200.f));
	Child->RegisterComponent();

	Box->GetOwner()->SetActorLocation(FVector(0.f, 500.f, 0.f));
	FHitResult Hit;
	// The old place must be empty: a shape left behind at the origin would block this trace.
	EXPECT_FALSE(World()->LineTraceTestByChannel(Start, End, ECC_Visibility));
	// The actor's move to Y = 500 and the child's offset of 200 in Z add up to (0, 500, 200). With
	// a half size of 10, the child's face is at x = -10.
	ASSERT_TRUE(World()->LineTraceSingleByChannel(Hit, FVector(-300.f, 500.f, 200.f), FVector(300.f, 500.f, 200.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Child);
	EXPECT_NEAR(Hit.ImpactPoint.X, -10.f, 0.05f);
}

TEST_F(FCollisionQueryTest, SweptShapesStopWhereTheirRotatedExtentMeetsTheSurface)
{
	struct FCase
	{
		const TCHAR* Name;
		FCollisionShape Shape;
		FRotator Rotation;
		/** Half the shape's size along X once turned, in cm. */
		float ExtentX;
	};
	// The 90 degree yaw brings the box's Y half size, 20, onto the X axis. The 90 degree pitch
	// lays the capsule down, so its half height of 40, caps included, counts instead of its
	// radius.
	const FCase Cases[] = {
		{ TEXT("sphere"), FCollisionShape::MakeSphere(10.f), FRotator::ZeroRotator, 10.f },
		{ TEXT("box"), FCollisionShape::MakeBox(FVector(10.f, 20.f, 30.f)), FRotator::ZeroRotator, 10.f },
		{ TEXT("box turned about Z"), FCollisionShape::MakeBox(FVector(10.f, 20.f, 30.f)), FRotator(0.f, 90.f, 0.f), 20.f },
		{ TEXT("upright capsule"), FCollisionShape::MakeCapsule(10.f, 40.f), FRotator::ZeroRotator, 10.f },
		{ TEXT("capsule lying along X"), FCollisionShape::MakeCapsule(10.f, 40.f), FRotator(90.f, 0.f, 0.f), 40.f },
	};
	UBoxComponent* Wall = SpawnBox(FVector::ZeroVector, FVector(50.f, 200.f, 200.f));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FHitResult Hit;
		ASSERT_TRUE(World()->SweepSingleByChannel(Hit, Start, End, Case.Rotation.Quaternion(), ECC_Visibility, Case.Shape));
		EXPECT_EQ(Hit.GetComponent(), Wall);
		// Location is the centre of the shape where it stops, and ImpactPoint is the point on the
		// wall. For the sphere they are x = -60 and x = -50, and the distance travelled is 300 -
		// 60 = 240.
		EXPECT_NEAR(Hit.Location.X, -50.f - Case.ExtentX, 0.1f);
		EXPECT_NEAR(Hit.ImpactPoint.X, -50.f, 0.1f);
		EXPECT_NEAR(Hit.Distance, 250.f - Case.ExtentX, 0.1f);
		EXPECT_FALSE(Hit.bStartPenetrating);
	}
}
