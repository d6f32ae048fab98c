#pragma once

#include "CoreMinimal.h"

class UWorld;

/** What a debug shape is. */
enum class EDebugShapeKind : uint8
{
	Line,
	Point,
	Box,
	Sphere,
};

/**
 * A debug shape drawn in a world, with the parameters it was drawn with. Persistent shapes stay until
 * FlushPersistentDebugLines; shapes with a positive lifetime stay until that many game seconds have passed (checked
 * at the end of every frame); the others are shown for the frame they were drawn in and cleared at the end of the
 * next one.
 */
struct FDebugShape
{
	EDebugShapeKind Kind = EDebugShapeKind::Line;
	/** The start of a line; the centre of a point, box or sphere. */
	FVector Location = FVector::ZeroVector;
	/** The end of a line. */
	FVector End = FVector::ZeroVector;
	/** The half extent of a box. */
	FVector Extent = FVector::ZeroVector;
	/** The rotation of a box. */
	FQuat Rotation = FQuat::Identity;
	/** The radius of a sphere; the size of a point. */
	float Radius = 0.f;
	/** The segments of a sphere. */
	int32 Segments = 0;
	FColor Color = FColor::White;
	bool bPersistentLines = false;
	float LifeTime = -1.f;
	uint8 DepthPriority = 0;
	float Thickness = 0.f;
	/** World game seconds when it was drawn. */
	float DrawTime = 0.f;
	/** The world's frame counter when it was drawn. */
	uint64 DrawFrame = 0;
};

ENGINE_API void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color,
	bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);

ENGINE_API void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor,
	bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0);

ENGINE_API void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, FColor const& Color,
	bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);

ENGINE_API void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation,
	FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);

ENGINE_API void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 Segments, FColor const& Color,
	bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);

/** Clears the persistent shapes and those with a lifetime; one-frame shapes stay for their frame. */
ENGINE_API void FlushPersistentDebugLines(const UWorld* InWorld);

/** The debug shapes a world shows now, in the order they were drawn; empty for null. */
ENGINE_API const TArray<FDebugShape>& GetDebugShapes(const UWorld* InWorld);
