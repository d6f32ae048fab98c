#include "Actors/Paper/PaperProceduralMeshComponent.h"
#include "Actors/Paper/ProceduralPaperActor.h"
#include "ContentKit/TestMeshShapes.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "Materials/Material.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	/** Where the two meshes of a cut live: on paper pieces in a level, or on components outside any world. */
	enum class EPlacement
	{
		PiecesInALevel,
		Unregistered,
	};

	/** Convex hulls round a torus: one wedge per step around it, each of eight corners. */
	TArray<TArray<FVector>> MakeTorusHulls(float MajorRadius, float MinorRadius, int32 NumHulls)
	{
		TArray<TArray<FVector>> Hulls;
		const float Step = 2.f * PI / NumHulls;
		const float OuterRadius = (MajorRadius + MinorRadius) / FMath::Cos(0.5f * Step);
		for (int32 Hull = 0; Hull < NumHulls; ++Hull)
		{
			TArray<FVector>& Corners = Hulls.AddDefaulted_GetRef();
			for (const float Angle : {Hull * Step, (Hull + 1) * Step})
			{
				const FVector Radial(FMath::Cos(Angle), FMath::Sin(Angle), 0.f);
				for (const float Radius : {MajorRadius - MinorRadius, OuterRadius})
				{
					for (const float Height : {-MinorRadius, MinorRadius})
					{
						Corners.Add(Radial * Radius + FVector(0.f, 0.f, Height));
					}
				}
			}
		}
		return Hulls;
	}

	/** Cuts one closed mesh with caps again and again, putting it back whole between cuts (untimed). */
	void RunCappedCut(benchmark::State& State, const FTestMeshShape& Shape, const TArray<TArray<FVector>>& Hulls, const FVector& PlaneNormal)
	{
		const EPlacement Placement = static_cast<EPlacement>(State.range(0));
		FTestWorld Level;
		UProceduralMeshComponent* Mesh = nullptr;
		UProceduralMeshComponent* Back = nullptr;
		if (Placement == EPlacement::PiecesInALevel)
		{
			AProceduralPaperActor* Piece = Level.Spawn<AProceduralPaperActor>(FVector(0.f, 0.f, 100.f));
			AProceduralPaperActor* BackPiece = Level.Spawn<AProceduralPaperActor>(FVector(0.f, 0.f, 100.f));
			Piece->SetIsDynamic(false);
			BackPiece->SetIsDynamic(false);
			Mesh = Piece->GetProceduralMesh();
			Back = BackPiece->GetProceduralMesh();
		}
		else
		{
			AActor* Owner = Level.Spawn<AActor>(FVector::ZeroVector);
			Mesh = NewObject<UPaperProceduralMeshComponent>(Owner);
			Back = NewObject<UPaperProceduralMeshComponent>(Owner);
		}
		UMaterial* Paper = NewObject<UMaterial>(Mesh);
		UMaterial* Cap = NewObject<UMaterial>(Mesh);
		Mesh->CreateMeshSection(0, Shape.Vertices, Shape.Triangles, Shape.Normals, TArray<FVector2D>(), TArray<FColor>(), TArray<FProcMeshTangent>(),
			true);
		const FProcMeshSection Whole = *Mesh->GetProcMeshSection(0);
		const FVector PlanePosition = Mesh->GetComponentLocation();

		int64 NumCapTriangles = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			Mesh->SetProcMeshSection(0, Whole);
			Mesh->SetMaterial(0, Paper);
			Mesh->SetCollisionConvexMeshes(Hulls);
			Back->ClearAllMeshSections();
			State.ResumeTiming();

			const bool bCut = UPaperFunctionLibrary::SlicePaperMesh(Mesh, Back, PlanePosition, PlaneNormal, true, Cap);
			benchmark::DoNotOptimize(bCut);

			State.PauseTiming();
			NumCapTriangles = Back->GetProcMeshSection(Back->GetNumSections() - 1)->ProcIndexBuffer.Num() / 3;
			State.ResumeTiming();
		}
		State.counters["Triangles"] = static_cast<double>(Shape.GetNumTriangles());
		State.counters["CapTriangles"] = static_cast<double>(NumCapTriangles);
		State.counters["Hulls"] = static_cast<double>(Hulls.Num());
	}

	/** A torus of 10,000 triangles with 16 hulls, cut nearly flat through its middle: the cap is a ring. */
	void CappedCutOfA10kTriangleTorus(benchmark::State& State)
	{
		const FTestMeshShape Torus = FTestMeshShape::MakeTorus(20.f, 6.f, 100, 50);
		RunCappedCut(State, Torus, MakeTorusHulls(20.f, 6.f, 16), FVector(0.15f, 0.1f, 1.f).GetSafeNormal());
	}
	BENCHMARK(CappedCutOfA10kTriangleTorus)
		->Arg(static_cast<int64>(EPlacement::PiecesInALevel))
		->Arg(static_cast<int64>(EPlacement::Unregistered))
		->Unit(benchmark::kMicrosecond);

	/** A sheet of paper, 30 x 20 cm and a millimetre thick (a box of 12 triangles and one hull), cut across. */
	void CappedCutOfASheetOfPaper(benchmark::State& State)
	{
		const FVector HalfExtent(15.f, 10.f, 0.05f);
		const FTestMeshShape Sheet = FTestMeshShape::MakeBox(HalfExtent);
		const TArray<TArray<FVector>> Hulls{FKConvexElem::MakeBox(HalfExtent).VertexData};
		RunCappedCut(State, Sheet, Hulls, FVector(1.f, 0.3f, 0.f).GetSafeNormal());
	}
	BENCHMARK(CappedCutOfASheetOfPaper)
		->Arg(static_cast<int64>(EPlacement::PiecesInALevel))
		->Arg(static_cast<int64>(EPlacement::Unregistered))
		->Unit(benchmark::kMicrosecond);
}
