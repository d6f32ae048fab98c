#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Kismet/KismetSystemLibrary.h"

#include "GameplayStaticsTypes.generated.h"

class AActor;

/** What a projectile path prediction traces and how it steps. */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathParams
{
	GENERATED_BODY()

	/** No collision, 2 s at 20 steps a second, the world's gravity, no debug drawing. */
	FPredictProjectilePathParams();

	/** Collision on TraceChannel, ignoring ActorToIgnore (when given). */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime,
		ECollisionChannel InTraceChannel, AActor* ActorToIgnore = nullptr);

	/** Collision with components of one object type, ignoring ActorToIgnore (when given). */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime,
		TEnumAsByte<EObjectTypeQuery> ObjectType, AActor* ActorToIgnore = nullptr);

	/** No collision. */
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime);

	/** Where the projectile starts, in world space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	FVector StartLocation;

	/** The velocity at the start, in cm/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	FVector LaunchVelocity;

	/** Each step is traced; the path stops at the first blocking hit. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceWithCollision;

	/** Radius of the projectile, in cm: a sphere is swept when above 0, else a line is traced. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float ProjectileRadius;

	/** How long the flight is predicted, in s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float MaxSimTime;

	/** The trace runs on TraceChannel (with bTraceWithCollision). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceWithChannel;

	/** The channel traced with bTraceWithChannel. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TEnumAsByte<ECollisionChannel> TraceChannel;

	/** Object types traced as well (with bTraceWithCollision); empty traces none. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;

	/** Actors the traces pass through. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TArray<AActor*> ActorsToIgnore;

	/** Steps per second of simulated time. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float SimFrequency;

	/** Gravity along Z in cm/s^2; 0 uses the world's. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float OverrideGravityZ;

	/** How long the path is drawn for debugging. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TEnumAsByte<EDrawDebugTrace::Type> DrawDebugType;

	/** Seconds the debug drawing stays with ForDuration. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float DrawDebugTime;

	/** The traces meet complex collision. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceComplex;
};

/** One point of a predicted path. */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathPointData
{
	GENERATED_BODY()

	FPredictProjectilePathPointData()
		: Location(ForceInitToZero)
		, Velocity(ForceInitToZero)
		, Time(0.f)
	{
	}

	FPredictProjectilePathPointData(const FVector& InLocation, const FVector& InVelocity, float InTime)
		: Location(InLocation)
		, Velocity(InVelocity)
		, Time(InTime)
	{
	}

	void Reset()
	{
		*this = FPredictProjectilePathPointData();
	}

	void Set(const FVector& InLocation, const FVector& InVelocity, float InTime)
	{
		Location = InLocation;
		Velocity = InVelocity;
		Time = InTime;
	}

	/** Where the projectile is, in world space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	FVector Location;

	/** Its velocity there, in cm/s. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	FVector Velocity;

	/** Seconds since the start. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	float Time;
};

/** A predicted path: its points and where it ended. */
USTRUCT(BlueprintType)
struct ENGINE_API FPredictProjectilePathResult
{
	GENERATED_BODY()

	/** Empties the path and resets the hit. */
	void Reset();

	void AddPoint(const FVector& Location, const FVector& Velocity, float Time)
	{
		PathData.Emplace(Location, Velocity, Time);
	}

	/** The start, then the end of each step; the last point is the hit when there is one. */
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	TArray<FPredictProjectilePathPointData> PathData;

	/** The blocking hit that ended the path; reset when nothing was hit. */
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	FHitResult HitResult;

	/** The end of the last step traced, hit or not. */
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	FPredictProjectilePathPointData LastTraceDestination;
};
