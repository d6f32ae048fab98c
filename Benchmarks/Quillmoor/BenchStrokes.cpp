#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/StaticPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/Drawer.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Interfaces/Carryable.h"
#include "StaticMeshBuilder.h"
#include "UObject/ScriptClassBuilder.h"

#include <benchmark/benchmark.h>

namespace
{
	const FVector Up(0.f, 0.f, 1.f);

	/** A sheet of 10 m by 10 m lying still at the origin, its top at z = 1. */
	AStaticPaperActor* PlaceSheet(FTestWorld& Level)
	{
		AStaticPaperActor* Sheet = Level.Spawn<AStaticPaperActor>();
		Sheet->SetIsDynamic(false);
		FStaticMeshBuilder Builder;
		Builder.AddBox(FVector::ZeroVector, FVector(500.f, 500.f, 1.f));
		Builder.AddBoxConvexElement(FVector::ZeroVector, FVector(500.f, 500.f, 1.f));
		Sheet->GetStaticMesh()->SetStaticMesh(Builder.Build(Sheet));
		return Sheet;
	}

	/** Point Index of a line that runs to and fro across the sheet, 6 cm apart: every point adds a segment. */
	FVector LinePoint(int32 Index)
	{
		return FVector(-450.f + 6.f * (Index % 150), -450.f + 10.f * (Index / 150), 1.f);
	}

	/** Adds one segment to a stroke of Points points; the stroke is put back to Points points between runs. */
	void AddSegmentToLongStroke(benchmark::State& State)
	{
		const int32 Points = static_cast<int32>(State.range(0));
		FTestWorld Level;
		AStaticPaperActor* Sheet = PlaceSheet(Level);
		AStroke* Stroke = Level.Spawn<AStroke>();
		Stroke->BeginStroke(Sheet, LinePoint(0), Up);
		for (int32 Index = 1; Index < Points; ++Index)
		{
			Stroke->UpdateStroke(LinePoint(Index), Up);
		}
		const FVector Far = Stroke->Locations.Last() + FVector(0.f, 20.f, 0.f);
		for (auto _ : State)
		{
			const bool bAdded = Stroke->UpdateStroke(Far, Up);
			benchmark::DoNotOptimize(bAdded);
			State.PauseTiming();
			Stroke->Locations.Pop();
			Stroke->Normals.Pop();
			Stroke->Vertices.SetNum(Stroke->Vertices.Num() - 2);
			Stroke->Triangles.SetNum(Stroke->Triangles.Num() - 6);
			State.ResumeTiming();
		}
		State.counters["points"] = static_cast<double>(Stroke->Locations.Num());
	}
	BENCHMARK(AddSegmentToLongStroke)->Arg(1000)->Unit(benchmark::kMicrosecond);

	/**
	 * One pressed frame of a drawer whose stroke has Points points: the tip trace, the draw, and a move of the open
	 * segment (the tip rests 1 cm beyond the last point, so no segment is added).
	 */
	void DrawingFrame(benchmark::State& State)
	{
		const int32 Points = static_cast<int32>(State.range(0));
		FTestWorld Level;
		PlaceSheet(Level);
		static UClass* const DrawerClass = []
		{
			FScriptClassBuilder Builder(TEXT("BP_BenchDrawer"), ADrawer::StaticClass());
			Builder.SetDefault(TEXT("StrokeClass"), AStroke::StaticClass());
			return static_cast<UClass*>(Builder.Build());
		}();
		ADrawer* Drawer = Level.Spawn<ADrawer>(DrawerClass);
		Drawer->SetIsDynamic(false);
		Drawer->GetTraceDirectionArrow()->SetRelativeRotation(FRotator(-90.f, 0.f, 0.f));
		auto MoveTip = [Drawer](const FVector& Surface)
		{
			Drawer->SetActorLocation(Surface + FVector(0.f, 0.f, 10.f));
		};

		// A first gesture leaves the last normal up; the second draws the stroke point by point.
		MoveTip(LinePoint(0));
		ICarryable::Execute_Press(Drawer, nullptr);
		ICarryable::Execute_PressedTick(Drawer, 1.f / 64.f);
		ICarryable::Execute_Release(Drawer, nullptr);
		ICarryable::Execute_Press(Drawer, nullptr);
		AStroke* Stroke = Drawer->GetCurrentStroke();
		// The content's strokes do not block the tip trace.
		Stroke->GetProceduralMesh()->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
		for (int32 Index = 1; Index < Points; ++Index)
		{
			MoveTip(LinePoint(Index));
			ICarryable::Execute_PressedTick(Drawer, 1.f / 64.f);
		}
		const int32 Before = Stroke->Locations.Num();
		const FVector Last = Stroke->GetActorTransform().TransformPosition(Stroke->Locations.Last());
		const FVector Previous = Stroke->GetActorTransform().TransformPosition(Stroke->Locations[Before - 2]);
		MoveTip(Last + (Last - Previous).GetSafeNormal());
		for (auto _ : State)
		{
			ICarryable::Execute_PressedTick(Drawer, 1.f / 64.f);
		}
		if (Drawer->GetCurrentStroke() != Stroke || Stroke->Locations.Num() != Before)
		{
			State.SkipWithError("the frame split the stroke or added a segment");
		}
		State.counters["points"] = static_cast<double>(Stroke->Locations.Num());
	}
	BENCHMARK(DrawingFrame)->Arg(2)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
}

namespace
{
	/** The drawer's tip trace alone, onto the sheet: the part of a drawing frame that does not grow with the stroke. */
	void TipTrace(benchmark::State& State)
	{
		FTestWorld Level;
		PlaceSheet(Level);
		ADrawer* Drawer = Level.Spawn<ADrawer>();
		Drawer->SetIsDynamic(false);
		Drawer->GetTraceDirectionArrow()->SetRelativeRotation(FRotator(-90.f, 0.f, 0.f));
		Drawer->SetActorLocation(FVector(0.f, 0.f, 11.f));
		for (auto _ : State)
		{
			FHitResult Hit(1.f);
			benchmark::DoNotOptimize(Drawer->GetTraceHit(Hit));
		}
	}
	BENCHMARK(TipTrace)->Unit(benchmark::kMicrosecond);
}
