#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	/** A wavy ribbon of NumTriangles triangles, as a drawn stroke is; Phase moves its points. */
	void MakeRibbon(int32 NumTriangles, float Phase, TArray<FVector>& OutVertices, TArray<int32>& OutTriangles)
	{
		const int32 NumPoints = NumTriangles / 2 + 1;
		OutVertices.Reset();
		OutTriangles.Reset();
		for (int32 Point = 0; Point < NumPoints; ++Point)
		{
			const float X = 0.5f * Point;
			const float Y = 10.f * FMath::Sin(0.05f * Point + Phase);
			OutVertices.Add(FVector(X, Y - 0.5f, 0.f));
			OutVertices.Add(FVector(X, Y + 0.5f, 0.f));
			if (Point > 0)
			{
				const int32 Base = 2 * (Point - 1);
				OutTriangles.Append({Base, Base + 1, Base + 3, Base, Base + 3, Base + 2});
			}
		}
	}

	/** A procedural mesh section of NumTriangles triangles (argument) made again with collision, as a stroke grows. */
	void RebuildSectionWithCollision(benchmark::State& State)
	{
		const int32 NumTriangles = static_cast<int32>(State.range(0));
		FTestWorld Level;
		AActor* Owner = Level.Spawn<AActor>(FVector(0.f, 0.f, 100.f));
		UProceduralMeshComponent* Mesh = NewObject<UProceduralMeshComponent>(Owner);
		Owner->SetRootComponent(Mesh);
		Mesh->RegisterComponent();

		// Two shapes in turn, so that every rebuild changes the geometry.
		TArray<FVector> Vertices[2];
		TArray<int32> Triangles[2];
		MakeRibbon(NumTriangles, 0.f, Vertices[0], Triangles[0]);
		MakeRibbon(NumTriangles, 1.f, Vertices[1], Triangles[1]);
		const TArray<FVector> Normals{FVector(0.f, 0.f, 1.f)};
		int32 Shape = 0;
		for (auto _ : State)
		{
			Mesh->CreateMeshSection(0, Vertices[Shape], Triangles[Shape], Normals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>(),
				true);
			Shape = 1 - Shape;
		}
		State.SetItemsProcessed(State.iterations() * NumTriangles);
	}
	BENCHMARK(RebuildSectionWithCollision)->Arg(1000)->Arg(2000)->ArgName("Triangles")->Unit(benchmark::kMicrosecond);
}
