/*
 * Builds a stroke as a flat ribbon mesh in the stroke actor's own space. BeginStroke lays down a
 * starting vertex pair, UpdateStroke either slides the newest pair to the tip or adds a quad, and
 * EndStroke drops the buffers and tells the paper. Locations holds the fixed points from which
 * distance and turn are measured, while Vertices holds two entries for each of them, so both must
 * grow together.
 */
#include "Actors/Strokes/Stroke.h"

#include "Actors/Paper/PaperActor.h"
#include "Actors/Paper/PaperProceduralMeshComponent.h"

namespace
{
	// A squared length of 1e-8 is a length of 0.0001; anything shorter counts as no direction,
	// which also avoids dividing by zero.
	constexpr float ZeroDirectionSquared = 1e-8f;
	constexpr float DegreesPerRadian = 57.295776f;

	/** Unit vector of V, or zero when V is (nearly) zero. */
	FVector UnitOrZero(const FVector& V)
	{
		const float SizeSquared = V.SizeSquared();
		return SizeSquared < ZeroDirectionSquared ? FVector::ZeroVector : V / FMath::Sqrt(SizeSquared);
	}
}

bool AStroke::BeginStroke(APaperActor* InDrawnOnActor, const FVector& WorldLocation, const FVector& WorldNormal)
{
	if (InDrawnOnActor == nullptr)
	{
		return false;
	}
	SetDrawnOnActor(InDrawnOnActor);
	const FVector Point = GetActorTransform().InverseTransformPosition(WorldLocation);
	// UnrotateVector leaves out scale and translation, so the normal keeps its length.
	const FVector Normal = GetActorRotation().UnrotateVector(WorldNormal);
	const FVector Start = Point + StrokeOffset * Normal;
	Vertices.Add(Start);
	Vertices.Add(Start);
	DrawnOnActor = InDrawnOnActor;
	Locations.Add(Point);
	Normals.Add(Normal);
	return true;
}

// Returns true only when a segment was added; false covers both a moved tip and a refused update.
bool AStroke::UpdateStroke(const FVector& WorldLocation, const FVector& WorldNormal)
{
	// An ended stroke has no open segment to move or extend: its vertex buffer is gone.
	if (Locations.Num() == 0 || Vertices.Num() < 2)
	{
		return false;
	}
	const FVector Point = GetActorTransform().InverseTransformPosition(WorldLocation);
	const FVector Normal = GetActorRotation().UnrotateVector(WorldNormal);
	// Last refers into Locations, so it must not be read after the Add below, which may reallocate
	// the array.
	const FVector& Last = Locations.Last();
	const FVector Direction = UnitOrZero(Point - Last);
	// Thickness is a half width: direction (1,0,0), normal (0,0,1) and thickness 0.5 give a side
	// of (0,-0.5,0), hence a ribbon 1 wide.
	const FVector Side = FVector::CrossProduct(Direction, Normal) * Thickness;
	const FVector VertexA = Point + Side + StrokeOffset * Normal;
	const FVector VertexB = Point - Side + StrokeOffset * Normal;

	const float Distance = FVector::Dist(Last, Point);
	// With one location there is no earlier direction, so 180 makes the first update add a segment
	// for any DeviationAngle below 180.
	float TurnAngle = 180.f;
	if (Locations.Num() >= 2)
	{
		const FVector Before = UnitOrZero(Last - Locations[Locations.Num() - 2]);
		// A tip standing still has not turned.
		TurnAngle = Direction.IsZero()
			? 0.f
			: FMath::Acos(FMath::Clamp(FVector::DotProduct(Before, Direction), -1.f, 1.f)) * DegreesPerRadian;
	}

	if (Distance > DeviationDistance || TurnAngle > DeviationAngle)
	{
		Vertices.Add(VertexA);
		Vertices.Add(VertexB);
		const int32 NumVertices = Vertices.Num();
		// The quad joins the previous pair to the new one: with four vertices the triangles are
		// 3,2,1 and 0,1,2, sharing edge 1-2.
		Triangles.Add(NumVertices - 1);
		Triangles.Add(NumVertices - 2);
		Triangles.Add(NumVertices - 3);
		Triangles.Add(NumVertices - 4);
		Triangles.Add(NumVertices - 3);
		Triangles.Add(NumVertices - 2);
		Locations.Add(Point);
		Normals.Add(Normal);
		ProceduralMesh->CreateMeshSection(0, Vertices, Triangles, Normals, TArray<FVector2D>(), TArray<FColor>(),
			TArray<FProcMeshTangent>(), true);
		StrokeSegmentAdded(VertexA, VertexB, Normal);
		return true;
	}

	// Locations stays unchanged here, so small moves add up: with DeviationDistance 1, a straight
	// tip at 0.6 slides the pair and at 1.2 adds a segment.
	Vertices[Vertices.Num() - 2] = VertexA;
	Vertices[Vertices.Num() - 1] = VertexB;
	Normals.Last() = Normal;
	ProceduralMesh->UpdateMeshSection(0, Vertices, Normals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>());
	StrokeSegmentUpdated(VertexA, VertexB, Normal);
	return false;
}

void AStroke::EndStroke()
{
	// Emptied before the broadcast, so listeners already see a stroke that refuses updates. The
	// mesh section itself is not touched.
	Vertices.Empty();
	Triangles.Empty();
	if (DrawnOnActor != nullptr)
	{
		DrawnOnActor->OnDrawingEnded.Broadcast(DrawnOnActor, this);
	}
}
