/*
 * Records debug shapes per world for others to read through GetDebugShapes; nothing is rendered
 * here. Each draw call builds a shape, and Record stamps it with the world's time and frame and
 * appends it to that world's list. The first draw in a world also hooks the end of its frames,
 * where expired shapes are removed. A list leaves the map when its world is destroyed.
 */
#include "DrawDebugHelpers.h"

#include "Engine/World.h"

namespace DrawDebugHelpers
{
	using FShapeMap = TMap<const UWorld*, TArray<FDebugShape>>;

	static FShapeMap& WorldShapes()
	{
		static FShapeMap Shapes;
		return Shapes;
	}

	// Persistence wins over lifetime, and a positive lifetime wins over the single-frame rule. A
	// shape drawn at 10.0 with lifetime 2 goes at the first check at or after 12.0. With a
	// lifetime of zero or less, it stays only while the frame counter equals its DrawFrame.
	static bool HasExpired(const FDebugShape& Shape, const UWorld& World)
	{
		if (Shape.bPersistentLines)
		{
			return false;
		}
		if (Shape.LifeTime > 0.f)
		{
			return World.GetTimeSeconds() - Shape.DrawTime >= Shape.LifeTime;
		}
		return Shape.DrawFrame != World.GetFrameCounter();
	}

	/** Drops the shapes whose time is up; runs at the end of every frame of a world that drew. */
	static void ExpireShapes(UWorld& World, float)
	{
		if (TArray<FDebugShape>* Shapes = WorldShapes().Find(&World))
		{
			// The list is emptied but its map entry stays. ShapesOf takes a missing entry as the
			// sign that the world has no hook yet, so removing it here would make the next draw
			// add a second one.
			Shapes->RemoveAll([&World](const FDebugShape& Shape)
			{
				return HasExpired(Shape, World);
			});
		}
	}

	/** The shapes of a world; the first draw in a world starts their upkeep. */
	static TArray<FDebugShape>& ShapesOf(const UWorld* InWorld)
	{
		// The static initialiser runs once, so a single handler serves all worlds. Without it, a
		// new world allocated at an old address would inherit stale shapes and never get its own
		// hook.
		static const bool bForgetsDestroyedWorlds = []()
		{
			FWorldDelegates::OnPreWorldFinishDestroy.AddLambda([](UWorld* World)
			{
				WorldShapes().Remove(World);
			});
			return true;
		}();
		(void)bForgetsDestroyedWorlds;

		TArray<FDebugShape>* Shapes = WorldShapes().Find(InWorld);
		if (Shapes == nullptr)
		{
			const_cast<UWorld*>(InWorld)->AddFrameHook(EWorldFrameStep::EndOfFrame, &ExpireShapes);
			Shapes = &WorldShapes().Add(InWorld, TArray<FDebugShape>());
		}
		// Points into the map, so use it before another world is added, which may move the stored
		// lists.
		return *Shapes;
	}

	// The common end of all draw calls. A null world is ignored here, so the callers need no test
	// and the map never holds a null key.
	static void Record(const UWorld* InWorld, FDebugShape Shape)
	{
		if (InWorld == nullptr)
		{
			return;
		}
		Shape.DrawTime = InWorld->GetTimeSeconds();
		Shape.DrawFrame = InWorld->GetFrameCounter();
		ShapesOf(InWorld).Add(Shape);
	}

	static FDebugShape MakeShape(EDebugShapeKind Kind, FColor const& Color, bool bPersistentLines, float LifeTime,
		uint8 DepthPriority, float Thickness)
	{
		FDebugShape Shape;
		Shape.Kind = Kind;
		Shape.Color = Color;
		Shape.bPersistentLines = bPersistentLines;
		Shape.LifeTime = LifeTime;
		Shape.DepthPriority = DepthPriority;
		Shape.Thickness = Thickness;
		return Shape;
	}
}

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color,
	bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	// A line keeps its start in Location, the field the other shapes use for their position or
	// centre.
	FDebugShape Shape = DrawDebugHelpers::MakeShape(EDebugShapeKind::Line, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Shape.Location = LineStart;
	Shape.End = LineEnd;
	DrawDebugHelpers::Record(InWorld, Shape);
}

void DrawDebugPoint(const UWorld* InWorld, FVector const& Position, float Size, FColor const& PointColor,
	bool bPersistentLines, float LifeTime, uint8 DepthPriority)
{
	FDebugShape Shape = DrawDebugHelpers::MakeShape(EDebugShapeKind::Point, PointColor, bPersistentLines, LifeTime, DepthPriority, 0.f);
	Shape.Location = Position;
	// A point has no radius of its own, so this field carries its size.
	Shape.Radius = Size;
	DrawDebugHelpers::Record(InWorld, Shape);
}

void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, FColor const& Color,
	bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	// An axis-aligned box is a rotated one with the identity rotation, so both overloads record
	// the same kind of shape.
	DrawDebugBox(InWorld, Center, Extent, FQuat::Identity, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
}

void DrawDebugBox(const UWorld* InWorld, FVector const& Center, FVector const& Extent, const FQuat& Rotation,
	FColor const& Color, bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	FDebugShape Shape = DrawDebugHelpers::MakeShape(EDebugShapeKind::Box, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Shape.Location = Center;
	Shape.Extent = Extent;
	Shape.Rotation = Rotation;
	DrawDebugHelpers::Record(InWorld, Shape);
}

void DrawDebugSphere(const UWorld* InWorld, FVector const& Center, float Radius, int32 Segments, FColor const& Color,
	bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	FDebugShape Shape = DrawDebugHelpers::MakeShape(EDebugShapeKind::Sphere, Color, bPersistentLines, LifeTime, DepthPriority, Thickness);
	Shape.Location = Center;
	Shape.Radius = Radius;
	Shape.Segments = Segments;
	DrawDebugHelpers::Record(InWorld, Shape);
}

// Removes persistent and timed shapes before they expire. Single-frame shapes are left to the
// end-of-frame check.
void FlushPersistentDebugLines(const UWorld* InWorld)
{
	if (TArray<FDebugShape>* Shapes = DrawDebugHelpers::WorldShapes().Find(InWorld))
	{
		Shapes->RemoveAll([](const FDebugShape& Shape)
		{
			return Shape.bPersistentLines || Shape.LifeTime > 0.f;
		});
	}
}

// Returns the live list, not a snapshot: later draws, flushes and expiry change it. An unknown or
// null world gets a shared empty list, and asking does not start any upkeep.
const TArray<FDebugShape>& GetDebugShapes(const UWorld* InWorld)
{
	static const TArray<FDebugShape> None;
	const TArray<FDebugShape>* Shapes = DrawDebugHelpers::WorldShapes().Find(InWorld);
	return Shapes != nullptr ? *Shapes : None;
}
