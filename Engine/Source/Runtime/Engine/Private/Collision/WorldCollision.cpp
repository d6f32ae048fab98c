/*
 * Runs the world's line traces, sweeps and overlaps on the physics scene and converts the results
 * for the caller. Each query builds a filter, either from a channel and its responses or from a
 * set of object types, and passes it to the scene. Single queries end in FinishSingle, while multi
 * queries collect into per-thread storage before conversion. Return values differ: multi queries
 * by channel report whether something blocks, those by object type whether anything was found. The
 * physics scene must exist before a query reaches it, as the pointer is used without a test.
 */
#include "Engine/World.h"

#include "Collision/CollisionConversions.h"
#include "Components/PrimitiveComponent.h"
#include "Physics/PhysScene.h"

// Scene queries of the world, on the bodies of registered primitive components.

namespace
{
	/** A single query that found nothing: a reset hit that keeps where the query ran. */
	void ResetHit(FHitResult& OutHit, const FVector& Start, const FVector& End)
	{
		// Assigning a whole new result clears anything left in the caller's struct by an earlier
		// query. A time of 1 means the full way from Start to End was free.
		OutHit = FHitResult(1.f);
		OutHit.TraceStart = Start;
		OutHit.TraceEnd = End;
	}

	/** Emptied storage for a multi query's scene results, reused (queries do not nest) so that it allocates nothing once grown. */
	TArray<FPhysicsHit>& GetHitStorage()
	{
		// One array per thread lets queries on different threads run without sharing results. The
		// returned reference is emptied by the next call on the same thread, so its contents must
		// be converted before another multi query starts there.
		thread_local TArray<FPhysicsHit> Hits;
		Hits.Reset();
		return Hits;
	}

	// The counterpart for overlaps, with its own array, so taking it leaves the hit storage
	// untouched.
	TArray<FPhysicsOverlap>& GetOverlapStorage()
	{
		thread_local TArray<FPhysicsOverlap> Overlaps;
		Overlaps.Reset();
		return Overlaps;
	}

	// Common end of the single queries. It returns whether the converted hit blocks, which is not
	// the same as whether the scene reported a hit.
	bool FinishSingle(bool bHit, const FPhysicsHit& Hit, const FVector& Start, const FVector& End, const FCollisionQueryParams& Params,
		FHitResult& OutHit)
	{
		// bHit is tested first, so Hit is not read after a miss. A hit whose component is null or
		// pending kill counts as a miss too; no further search is made for something behind it.
		if (!bHit || !IsValid(CollisionConversions::GetComponent(Hit.UserData)))
		{
			ResetHit(OutHit, Start, End);
			return false;
		}
		CollisionConversions::ConvertHit(Hit, Params.bReturnFaceIndex, OutHit);
		return OutHit.bBlockingHit;
	}
}

bool UWorld::LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	// Runs the full single trace and drops the hit, so the test answers exactly as
	// LineTraceSingleByChannel does and saves no work.
	return LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params, ResponseParam);
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FPhysicsHit Hit;
	const bool bHit = PhysicsScene->LineTraceSingle(Hit, Start, End, CollisionConversions::MakeChannelFilter(TraceChannel, Params, ResponseParam));
	return FinishSingle(bHit, Hit, Start, End, Params, OutHit);
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FPhysicsHit>& Hits = GetHitStorage();
	PhysicsScene->LineTraceMulti(Hits, Start, End, CollisionConversions::MakeChannelFilter(TraceChannel, Params, ResponseParam));
	CollisionConversions::ConvertHits(Hits, Params.bReturnFaceIndex, OutHits);
	// Touching hits are delivered as well, so false does not mean that OutHits is empty: two
	// touches without a block give two hits and false.
	return FHitResult::GetFirstBlockingHit(OutHits) != nullptr;
}

bool UWorld::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return SweepSingleByChannel(Hit, Start, End, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FPhysicsHit Hit;
	// Follows the same path as the line trace, with a shape and its rotation added; the rotation
	// stays the same from Start to End.
	const bool bHit = PhysicsScene->SweepSingle(Hit, Start, End, Rot, CollisionShape,
		CollisionConversions::MakeChannelFilter(TraceChannel, Params, ResponseParam));
	return FinishSingle(bHit, Hit, Start, End, Params, OutHit);
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
	ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
	const FCollisionResponseParams& ResponseParam) const
{
	TArray<FPhysicsHit>& Hits = GetHitStorage();
	PhysicsScene->SweepMulti(Hits, Start, End, Rot, CollisionShape, CollisionConversions::MakeChannelFilter(TraceChannel, Params, ResponseParam));
	CollisionConversions::ConvertHits(Hits, Params.bReturnFaceIndex, OutHits);
	// As with the line trace, only a blocking hit makes the result true; a caller interested in
	// touches must look at OutHits.
	return FHitResult::GetFirstBlockingHit(OutHits) != nullptr;
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FPhysicsOverlap>& Overlaps = GetOverlapStorage();
	PhysicsScene->OverlapMulti(Overlaps, Pos, Rot, CollisionShape, CollisionConversions::MakeChannelFilter(TraceChannel, Params, ResponseParam));
	CollisionConversions::ConvertOverlaps(Overlaps, OutOverlaps);
	// True only if at least one overlap blocks, although OutOverlaps also holds those that merely
	// touch.
	return OutOverlaps.ContainsByPredicate([](const FOverlapResult& Overlap) { return Overlap.bBlockingHit; });
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// The list is needed only to obtain the return value, which already means that something
	// blocks.
	return OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	TArray<FOverlapResult> Overlaps;
	// The return value is ignored on purpose, since it covers blocking overlaps only. The count
	// below also includes touches: one touching overlap gives true here and false in
	// OverlapBlockingTestByChannel.
	OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
	return Overlaps.Num() > 0;
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
	const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	FPhysicsHit Hit;
	// The validity test comes first, so an invalid set of object types never reaches the scene.
	// bHit is then false and FinishSingle resets OutHit as for a miss.
	const bool bHit = ObjectQueryParams.IsValid()
		&& PhysicsScene->LineTraceSingle(Hit, Start, End, CollisionConversions::MakeObjectFilter(ObjectQueryParams, Params));
	return FinishSingle(bHit, Hit, Start, End, Params, OutHit);
}

bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
	const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	// Taken before the validity test, so that an invalid query goes on with an empty array through
	// the same conversion.
	TArray<FPhysicsHit>& Hits = GetHitStorage();
	if (ObjectQueryParams.IsValid())
	{
		PhysicsScene->LineTraceMulti(Hits, Start, End, CollisionConversions::MakeObjectFilter(ObjectQueryParams, Params));
	}
	CollisionConversions::ConvertHits(Hits, Params.bReturnFaceIndex, OutHits);
	// Any hit counts here, blocking or not, unlike in LineTraceMultiByChannel.
	return OutHits.Num() > 0;
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
	const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	FPhysicsHit Hit;
	// The && skips both the filter and the sweep for an invalid query, leaving Hit unread.
	const bool bHit = ObjectQueryParams.IsValid()
		&& PhysicsScene->SweepSingle(Hit, Start, End, Rot, CollisionShape, CollisionConversions::MakeObjectFilter(ObjectQueryParams, Params));
	return FinishSingle(bHit, Hit, Start, End, Params, OutHit);
}

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot,
	const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	TArray<FPhysicsHit>& Hits = GetHitStorage();
	// Without the sweep Hits stays empty, since GetHitStorage has just reset it; no results of an
	// earlier query on this thread can slip through.
	if (ObjectQueryParams.IsValid())
	{
		PhysicsScene->SweepMulti(Hits, Start, End, Rot, CollisionShape, CollisionConversions::MakeObjectFilter(ObjectQueryParams, Params));
	}
	CollisionConversions::ConvertHits(Hits, Params.bReturnFaceIndex, OutHits);
	return OutHits.Num() > 0;
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
	const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	TArray<FPhysicsOverlap>& Overlaps = GetOverlapStorage();
	if (ObjectQueryParams.IsValid())
	{
		PhysicsScene->OverlapMulti(Overlaps, Pos, Rot, CollisionShape, CollisionConversions::MakeObjectFilter(ObjectQueryParams, Params));
	}
	CollisionConversions::ConvertOverlaps(Overlaps, OutOverlaps);
	// Counts touches as well as blocks, so it corresponds to OverlapAnyTestByChannel rather than
	// to OverlapMultiByChannel.
	return OutOverlaps.Num() > 0;
}
