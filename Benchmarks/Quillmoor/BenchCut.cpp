#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "Actors/Strokes/Stroke.h"
#include "Actors/Tools/GlueBlop.h"
#include "Components/BoxComponent.h"
#include "ContentKit/TestMeshShapes.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PhysicsEngine/ConvexElem.h"
#include "ProceduralMeshComponent.h"
#include "UObject/ScriptClassBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
	/** A glue blob asset of 2 cm half extent. */
	UClass* SmallBlobClass()
	{
		static UClass* Class = []
		{
			FScriptClassBuilder Builder(TEXT("BP_BenchCutGlueBlop"), AGlueBlop::StaticClass());
			Builder.SetSubobjectDefault(TEXT("BLOP_COLLISION"), TEXT("BoxExtent"), FVector(2.f));
			return static_cast<UClass*>(Builder.Build());
		}();
		return Class;
	}

	/**
	 * A procedural sheet of 100 x 100 x 2 cm lying still at the origin with NumStrokes strokes drawn across the cut
	 * line x = 0 and NumBlobs blobs on its top, each gluing a card onto it, half of them on each side.
	 */
	struct FCutScene
	{
		FCutScene(int32 NumStrokes, int32 NumBlobs, bool bRibbonCollision)
		{
			const FVector HalfExtent(50.f, 50.f, 1.f);
			Sheet = Level.Spawn<AProceduralPaperActor>(FVector::ZeroVector);
			Sheet->SetIsDynamic(false);
			const FTestMeshShape Box = FTestMeshShape::MakeBox(HalfExtent);
			UProceduralMeshComponent* Mesh = Sheet->GetProceduralMesh();
			Mesh->CreateMeshSection(0, Box.Vertices, Box.Triangles, Box.Normals, TArray<FVector2D>(), TArray<FColor>(),
				TArray<FProcMeshTangent>(), true);
			Mesh->AddCollisionConvexMesh(FKConvexElem::MakeBox(HalfExtent).VertexData);
			Sheet->SetAnchorPoints({ FVector(30.f, 30.f, 0.f) });

			FActorSpawnParameters Parameters;
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			const FVector Up(0.f, 0.f, 1.f);
			for (int32 Index = 0; Index < NumStrokes; ++Index)
			{
				const float Y = -45.f + 90.f * Index / FMath::Max(1, NumStrokes - 1);
				AStroke* Stroke = Level.Spawn<AStroke>(FTransform::Identity, Parameters);
				if (!bRibbonCollision)
				{
					Stroke->GetProceduralMesh()->SetGenerateOverlapEvents(false);
					Stroke->GetProceduralMesh()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
				}
				Stroke->BeginStroke(Sheet, FVector(-35.f, Y, 1.f), Up);
				for (float X = -25.f; X <= 35.f; X += 10.f)
				{
					Stroke->UpdateStroke(FVector(X, Y, 1.f), Up);
				}
				Stroke->EndStroke();
			}
			for (int32 Index = 0; Index < NumBlobs; ++Index)
			{
				const FVector Location((Index % 2 == 0 ? -25.f : 25.f), -30.f + 20.f * Index, 2.f);
				FActorSpawnParameters BlobParameters = Parameters;
				BlobParameters.Owner = Sheet;
				AGlueBlop* Blop = Level.Spawn<AGlueBlop>(SmallBlobClass(), FTransform(Location), BlobParameters);
				Blop->SetGluedTo(Sheet, Sheet->GetMesh());
				AProceduralPaperActor* Card = Level.Spawn<AProceduralPaperActor>(FVector(0.f, 500.f + 50.f * Index, 50.f));
				Card->SetIsDynamic(false);
				const FTestMeshShape CardBox = FTestMeshShape::MakeBox(FVector(5.f, 5.f, 1.f));
				Card->GetProceduralMesh()->CreateMeshSection(0, CardBox.Vertices, CardBox.Triangles, CardBox.Normals, TArray<FVector2D>(),
					TArray<FColor>(), TArray<FProcMeshTangent>(), true);
				Card->GetProceduralMesh()->AddCollisionConvexMesh(FKConvexElem::MakeBox(FVector(5.f, 5.f, 1.f)).VertexData);
				Card->SetActorLocation(Location + FVector(0.f, 0.f, 2.f));
			}
		}

		FTestWorld Level;
		AProceduralPaperActor* Sheet = nullptr;
	};

	/**
	 * One cut of a procedural sheet carrying 10 strokes and 4 glued blobs: slice, strokes split, glue and anchors
	 * handed over. Argument 1: the ribbons collide and report overlaps, as in the game; 0: they have no collision,
	 * which leaves out the overlap tests against their triangles that each change of a mesh or attachment makes.
	 */
	void CutRoadOfAProceduralSheet(benchmark::State& State)
	{
		const bool bRibbonCollision = State.range(0) != 0;
		const int32 NumStrokes = 10;
		const int32 NumBlobs = 4;
		int64 BackStrokes = 0;
		int64 BackBlobs = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			auto Scene = std::make_unique<FCutScene>(NumStrokes, NumBlobs, bRibbonCollision);
			State.ResumeTiming();

			AProceduralPaperActor* Back = nullptr;
			UPaperFunctionLibrary::SliceProceduralPaperActor(Scene->Sheet, FVector::ZeroVector, FVector(1.f, 0.f, 0.f), Back, true, nullptr);
			benchmark::DoNotOptimize(Back);

			State.PauseTiming();
			check(Back != nullptr);
			BackStrokes = Back->GetDrawStrokes().Num();
			BackBlobs = Back->GetGlueConnections().Num();
			Scene.reset();
			State.ResumeTiming();
		}
		State.counters["BackStrokes"] = static_cast<double>(BackStrokes);
		State.counters["BackBlobs"] = static_cast<double>(BackBlobs);
	}
	BENCHMARK(CutRoadOfAProceduralSheet)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
}
