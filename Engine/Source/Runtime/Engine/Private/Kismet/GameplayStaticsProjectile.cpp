/*
 * Predicts a projectile's flight by stepping it under constant gravity and, if asked, tracing each
 * step for a blocking hit. The parameters choose a trace channel, object types or both, and the
 * constructors preset the common choices. FProjectileTrace prepares the queries once and then
 * answers for each segment. The path ends at the first hit or at MaxSimTime, and can be drawn as
 * debug spheres.
 */
#include "DrawDebugHelpers.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "Physics/PhysScene.h"

namespace
{
	/** The channel of an object type: the engine's object channels, then the project's, in channel order; ECC_MAX when there is none. */
	ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
	{
		TArray<ECollisionChannel> ObjectChannels{ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible};
		TArray<ECollisionChannel> ProjectChannels;
		for (const FCustomChannelSetup& Channel : UCollisionProfile::Get()->GetCustomChannels())
		{
			if (!Channel.bTraceType)
			{
				ProjectChannels.Add(Channel.Channel);
			}
		}
		// The index counts in channel order, whatever order the profile lists its channels in.
		// With six engine channels, index 2 is ECC_Pawn and index 6 is the project's lowest object
		// channel.
		ProjectChannels.Sort();
		ObjectChannels.Append(ProjectChannels);
		const int32 Index = static_cast<int32>(ObjectType);
		return ObjectChannels.IsValidIndex(Index) ? ObjectChannels[Index] : ECC_MAX;
	}

	/** Gravity along Z of the world's physics scene, in cm/s^2. */
	float GetWorldGravityZ(const UWorld& World)
	{
		const FPhysScene* Scene = World.GetPhysicsScene();
		// Standard gravity stands in for a world without a physics scene.
		return Scene != nullptr ? Scene->GetSettings().Gravity.Z : -980.f;
	}

	/** How the steps of one prediction are traced. */
	struct FProjectileTrace
	{
		// World and Params are held by reference, so both must outlive this object.
		const UWorld& World;
		const FPredictProjectilePathParams& Params;
		FCollisionQueryParams QueryParams;
		FCollisionObjectQueryParams ObjectQueryParams;

		FProjectileTrace(const UWorld& InWorld, const FPredictProjectilePathParams& InParams)
			: World(InWorld)
			, Params(InParams)
			, QueryParams(FName(TEXT("PredictProjectilePath")), InParams.bTraceComplex)
		{
			QueryParams.AddIgnoredActors(Params.ActorsToIgnore);
			for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : Params.ObjectTypes)
			{
				const ECollisionChannel Channel = ConvertToCollisionChannel(ObjectType);
				// An object type with no channel is dropped. If none remain and no channel trace
				// is wanted, IsTracing is false and the path is not tested.
				if (Channel != ECC_MAX)
				{
					ObjectQueryParams.AddObjectTypesToQuery(Channel);
				}
			}
		}

		bool IsTracing() const
		{
			return Params.bTraceWithCollision && (Params.bTraceWithChannel || ObjectQueryParams.IsValid());
		}

		/** The earliest blocking hit from Start to End on the channel or the object types. */
		bool Trace(FHitResult& OutHit, const FVector& Start, const FVector& End) const
		{
			FHitResult ChannelHit;
			FHitResult ObjectHit;
			const bool bChannelHit = Params.bTraceWithChannel && TraceChannel(ChannelHit, Start, End);
			const bool bObjectHit = ObjectQueryParams.IsValid() && TraceObjects(ObjectHit, Start, End);
			if (!bChannelHit && !bObjectHit)
			{
				return false;
			}
			// Time is the fraction of the segment covered before the hit, so the smaller one comes
			// first: an object hit at 0.4 beats a channel hit at 0.6. On a tie the channel hit is
			// kept.
			OutHit = bObjectHit && (!bChannelHit || ObjectHit.Time < ChannelHit.Time) ? ObjectHit : ChannelHit;
			return true;
		}

	private:
		bool TraceChannel(FHitResult& OutHit, const FVector& Start, const FVector& End) const
		{
			// A projectile with a size is swept as a sphere; one with no radius needs only a line.
			if (Params.ProjectileRadius > 0.f)
			{
				return World.SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, Params.TraceChannel,
					FCollisionShape::MakeSphere(Params.ProjectileRadius), QueryParams);
			}
			return World.LineTraceSingleByChannel(OutHit, Start, End, Params.TraceChannel, QueryParams);
		}

		bool TraceObjects(FHitResult& OutHit, const FVector& Start, const FVector& End) const
		{
			if (Params.ProjectileRadius > 0.f)
			{
				return World.SweepSingleByObjectType(OutHit, Start, End, FQuat::Identity, ObjectQueryParams,
					FCollisionShape::MakeSphere(Params.ProjectileRadius), QueryParams);
			}
			return World.LineTraceSingleByObjectType(OutHit, Start, End, ObjectQueryParams, QueryParams);
		}
	};

	/** Draws the path's points, and the hit a little larger. */
	void DrawPath(const UWorld& World, const FPredictProjectilePathParams& Params, const FPredictProjectilePathResult& Result, bool bBlockingHit)
	{
		const bool bPersistent = Params.DrawDebugType == EDrawDebugTrace::Persistent;
		const float LifeTime = Params.DrawDebugType == EDrawDebugTrace::ForDuration ? Params.DrawDebugTime : 0.f;
		// A projectile without a radius would draw as nothing, so its points get 5 and its hit 6.
		const float DrawRadius = Params.ProjectileRadius > 0.f ? Params.ProjectileRadius : 5.f;
		for (const FPredictProjectilePathPointData& Point : Result.PathData)
		{
			DrawDebugSphere(&World, Point.Location, DrawRadius, 12, FColor::Green, bPersistent, LifeTime);
		}
		if (bBlockingHit)
		{
			DrawDebugSphere(&World, Result.HitResult.Location, DrawRadius + 1.f, 12, FColor::Red, bPersistent, LifeTime);
		}
	}
}

FPredictProjectilePathParams::FPredictProjectilePathParams()
	: StartLocation(ForceInitToZero)
	, LaunchVelocity(ForceInitToZero)
	, bTraceWithCollision(false)
	, ProjectileRadius(0.f)
	, MaxSimTime(2.f)
	, bTraceWithChannel(false)
	, TraceChannel(ECC_WorldStatic)
	, SimFrequency(20.f)
	, OverrideGravityZ(0.f)
	, DrawDebugType(EDrawDebugTrace::None)
	, DrawDebugTime(1.f)
	, bTraceComplex(false)
{
}

// Turns on tracing by channel only; the four-argument constructor it builds on leaves tracing off.
FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity,
	float InMaxSimTime, ECollisionChannel InTraceChannel, AActor* ActorToIgnore)
	: FPredictProjectilePathParams(InProjectileRadius, InStartLocation, InLaunchVelocity, InMaxSimTime)
{
	bTraceWithCollision = true;
	bTraceWithChannel = true;
	TraceChannel = InTraceChannel;
	if (ActorToIgnore != nullptr)
	{
		ActorsToIgnore.Add(ActorToIgnore);
	}
}

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity,
	float InMaxSimTime, TEnumAsByte<EObjectTypeQuery> ObjectType, AActor* ActorToIgnore)
	: FPredictProjectilePathParams(InProjectileRadius, InStartLocation, InLaunchVelocity, InMaxSimTime)
{
	bTraceWithCollision = true;
	// bTraceWithChannel stays false, so only this object type can stop the projectile.
	ObjectTypes.Add(ObjectType);
	if (ActorToIgnore != nullptr)
	{
		ActorsToIgnore.Add(ActorToIgnore);
	}
}

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime)
	: FPredictProjectilePathParams()
{
	ProjectileRadius = InProjectileRadius;
	StartLocation = InStartLocation;
	LaunchVelocity = InLaunchVelocity;
	MaxSimTime = InMaxSimTime;
}

void FPredictProjectilePathResult::Reset()
{
	PathData.Reset();
	HitResult.Reset(1.f, false);
	LastTraceDestination.Reset();
}

bool UGameplayStatics::PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams,
	FPredictProjectilePathResult& PredictResult)
{
	// Done before the checks, so a failed call does not leave the caller with an earlier path.
	PredictResult.Reset();
	const UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	// Also guards the division below. False is returned here as well as for a path without a hit;
	// an empty PathData tells the two apart.
	if (World == nullptr || PredictParams.SimFrequency <= KINDA_SMALL_NUMBER)
	{
		return false;
	}

	const float StepTime = 1.f / PredictParams.SimFrequency;
	// An override of 0 means the world's gravity, not weightlessness.
	const float GravityZ = FMath::IsNearlyEqual(PredictParams.OverrideGravityZ, 0.f) ? GetWorldGravityZ(*World) : PredictParams.OverrideGravityZ;
	const FProjectileTrace Trace(*World, PredictParams);
	const bool bTracePath = Trace.IsTracing();

	FVector Velocity = PredictParams.LaunchVelocity;
	FVector StepEnd = PredictParams.StartLocation;
	float Time = 0.f;
	// The defaults, 2 s at 20 steps per second, reserve 41 points: 40 steps and the start. The cap
	// limits only the memory taken up front; a longer path still grows past 128.
	PredictResult.PathData.Reserve(FMath::Min(128, FMath::CeilToInt(PredictParams.MaxSimTime * PredictParams.SimFrequency) + 1));
	PredictResult.AddPoint(StepEnd, Velocity, Time);

	bool bBlockingHit = false;
	// With a MaxSimTime of 0.12 and steps of 0.05, the ends fall at 0.05, 0.10 and 0.12, the last
	// step being shorter. A MaxSimTime of 0 or less leaves just the start point.
	for (int32 Step = 1; Time < PredictParams.MaxSimTime; ++Step)
	{
		// Constant gravity over the step: the position follows the mean of the two velocities. Step ends are
		// counted, not summed, so that the last one lands on MaxSimTime.
		const float StepStartTime = Time;
		Time = FMath::Min(PredictParams.MaxSimTime, Step * StepTime);
		const float DeltaTime = Time - StepStartTime;
		const FVector StepStart = StepEnd;
		const FVector StartVelocity = Velocity;
		Velocity = StartVelocity + FVector(0.f, 0.f, GravityZ * DeltaTime);
		// For example, rising at 100 cm/s under -980 for 0.05 s, the velocity drops to 51, the
		// mean is 75.5 and the projectile climbs 3.775 cm.
		StepEnd = StepStart + (StartVelocity + Velocity) * (0.5f * DeltaTime);
		// Set before the trace, so after a hit it still holds the full step's end, beyond the
		// point of impact.
		PredictResult.LastTraceDestination.Set(StepEnd, Velocity, Time);

		if (bTracePath && Trace.Trace(PredictResult.HitResult, StepStart, StepEnd))
		{
			// The hit's fraction of the segment is taken as the same fraction of the step's time.
			// A hit at 0.5 in a 0.05 s step that began at 0.10 is recorded at 0.125 s, with half
			// of the step's change in velocity.
			const float HitDeltaTime = DeltaTime * PredictResult.HitResult.Time;
			const FVector HitVelocity = StartVelocity + FVector(0.f, 0.f, GravityZ * HitDeltaTime);
			// The hit point replaces the step's end, so the path does not run on through the
			// obstacle. For a swept sphere, Location is the sphere's centre at contact, not the
			// touched surface point.
			PredictResult.AddPoint(PredictResult.HitResult.Location, HitVelocity, StepStartTime + HitDeltaTime);
			bBlockingHit = true;
			break;
		}
		PredictResult.AddPoint(StepEnd, Velocity, Time);
	}
	if (!bBlockingHit)
	{
		PredictResult.HitResult.Reset(1.f, false);
	}

	if (PredictParams.DrawDebugType != EDrawDebugTrace::None)
	{
		DrawPath(*World, PredictParams, PredictResult, bBlockingHit);
	}
	return bBlockingHit;
}
