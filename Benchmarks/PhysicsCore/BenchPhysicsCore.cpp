#include "Physics/PhysScene.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 GridSide = 32;
	constexpr float GridSpacing = 100.f;

	/** 1,000 static 40 cm boxes on a grid of 100 cm cells, a few heights apart. */
	void AddBoxField(FPhysScene& Scene)
	{
		for (int32 Index = 0; Index < 1000; ++Index)
		{
			FPhysicsBodyDesc Desc;
			Desc.AggGeom.BoxElems.Add(FKBoxElem(40.f, 40.f, 40.f));
			Desc.Transform = FTransform(FVector((Index % GridSide) * GridSpacing, (Index / GridSide) * GridSpacing, (Index % 3) * 30.f));
			Scene.CreateBody(Desc);
		}
	}

	/** Points spread over the field by a fixed sequence. */
	FVector FieldPoint(int32 Index, float Z)
	{
		const uint32 Hash = static_cast<uint32>(Index) * 2654435761u;
		return FVector(static_cast<float>(Hash % 3100u), static_cast<float>((Hash >> 12) % 3100u), Z);
	}

	void BM_LineTraceIn1000Boxes(benchmark::State& State)
	{
		FPhysScene Scene;
		AddBoxField(Scene);
		const FPhysicsQueryFilter Filter(0);
		int32 Index = 0;
		int64 NumHits = 0;
		for (auto _ : State)
		{
			const FVector Start = FieldPoint(Index++, 200.f);
			FPhysicsHit Hit;
			NumHits += Scene.LineTraceSingle(Hit, Start, Start - FVector(0.f, 0.f, 400.f), Filter) ? 1 : 0;
			benchmark::DoNotOptimize(Hit);
		}
		State.counters["HitRate"] = benchmark::Counter(static_cast<double>(NumHits), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_LineTraceIn1000Boxes);

	void BM_LongLineTraceIn1000Boxes(benchmark::State& State)
	{
		FPhysScene Scene;
		AddBoxField(Scene);
		const FPhysicsQueryFilter Filter(0);
		int32 Index = 0;
		int64 NumHits = 0;
		for (auto _ : State)
		{
			// Diagonal across the field, from a point to its mirror through the field's centre, above the lowest
			// boxes' tops (z 40) and through the higher ones.
			const FVector Start = FieldPoint(Index++, 50.f);
			const FVector End(3100.f - Start.X, 3100.f - Start.Y, Start.Z);
			FPhysicsHit Hit;
			NumHits += Scene.LineTraceSingle(Hit, Start, End, Filter) ? 1 : 0;
			benchmark::DoNotOptimize(Hit);
		}
		State.counters["HitRate"] = benchmark::Counter(static_cast<double>(NumHits), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_LongLineTraceIn1000Boxes);

	void BM_SphereOverlapIn1000Boxes(benchmark::State& State)
	{
		FPhysScene Scene;
		AddBoxField(Scene);
		const FPhysicsQueryFilter Filter(0);
		const FCollisionShape Sphere = FCollisionShape::MakeSphere(60.f);
		int32 Index = 0;
		int64 NumHits = 0;
		TArray<FPhysicsOverlap> Overlaps;
		for (auto _ : State)
		{
			Scene.OverlapMulti(Overlaps, FieldPoint(Index++, 20.f), FQuat::Identity, Sphere, Filter);
			NumHits += Overlaps.Num() > 0 ? 1 : 0;
		}
		State.counters["HitRate"] = benchmark::Counter(static_cast<double>(NumHits), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_SphereOverlapIn1000Boxes);

	/** A 1,000-triangle height field of 20 x 25 quads, each split along one diagonal or the other. */
	FTriMeshCollisionData MakeTerrainMesh(float Phase, bool bOtherDiagonal)
	{
		FTriMeshCollisionData Mesh;
		constexpr int32 NumX = 20;
		constexpr int32 NumY = 25;
		for (int32 Y = 0; Y <= NumY; ++Y)
		{
			for (int32 X = 0; X <= NumX; ++X)
			{
				Mesh.Vertices.Add(FVector(X * 50.f, Y * 50.f, 20.f * FMath::Sin(X * 0.7f + Phase) * FMath::Cos(Y * 0.5f)));
			}
		}
		for (int32 Y = 0; Y < NumY; ++Y)
		{
			for (int32 X = 0; X < NumX; ++X)
			{
				const int32 Corner = Y * (NumX + 1) + X;
				if (bOtherDiagonal)
				{
					Mesh.Indices.Add(FTriIndices(Corner, Corner + 1, Corner + NumX + 1));
					Mesh.Indices.Add(FTriIndices(Corner + 1, Corner + NumX + 2, Corner + NumX + 1));
				}
				else
				{
					Mesh.Indices.Add(FTriIndices(Corner, Corner + 1, Corner + NumX + 2));
					Mesh.Indices.Add(FTriIndices(Corner, Corner + NumX + 2, Corner + NumX + 1));
				}
			}
		}
		return Mesh;
	}

	/**
	 * Rebuilding a body's mesh of 1,000 triangles among 1,000 boxes. Arguments: whether the mesh is also the simple
	 * collision, and whether its triangles change (a new tree) or only its vertices move (the tree is refitted).
	 */
	void BM_RebuildTriMesh1000(benchmark::State& State)
	{
		FPhysScene Scene;
		AddBoxField(Scene);
		const bool bNewTriangles = State.range(1) != 0;
		FPhysicsBodyDesc Desc;
		Desc.AggGeom.BoxElems.Add(FKBoxElem(1000.f, 1250.f, 40.f, FVector(500.f, 625.f, 0.f)));
		Desc.TriMesh = MakeTerrainMesh(0.f, false);
		Desc.bUseComplexAsSimple = State.range(0) != 0;
		const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
		const FTriMeshCollisionData Meshes[2] = {MakeTerrainMesh(0.5f, bNewTriangles), MakeTerrainMesh(1.f, false)};
		int32 Index = 0;
		for (auto _ : State)
		{
			Scene.SetBodyTriMesh(Body, Meshes[Index++ & 1]);
		}
	}
	BENCHMARK(BM_RebuildTriMesh1000)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"ComplexAsSimple", "NewTriangles"});

	/**
	 * Overlaps of a 60 cm box, moved over a 1,000-triangle terrain that is its own simple collision, with the
	 * terrain: each contact clips the box's faces against the triangles under it.
	 */
	void BM_BoxOverlapsOnTerrain(benchmark::State& State)
	{
		FPhysScene Scene;
		FPhysicsBodyDesc TerrainDesc;
		TerrainDesc.TriMesh = MakeTerrainMesh(0.f, false);
		TerrainDesc.bUseComplexAsSimple = true;
		TerrainDesc.Filter.bGenerateOverlapEvents = true;
		Scene.CreateBody(TerrainDesc);
		FPhysicsBodyDesc BoxDesc;
		BoxDesc.AggGeom.BoxElems.Add(FKBoxElem(60.f, 60.f, 60.f));
		BoxDesc.Filter.bGenerateOverlapEvents = true;
		const FPhysicsBodyHandle Box = Scene.CreateBody(BoxDesc);
		TArray<FPhysicsOverlap> Overlaps;
		int32 Index = 0;
		int64 NumHits = 0;
		for (auto _ : State)
		{
			const FVector Point = FieldPoint(Index++, 0.f) * (950.f / 3100.f);
			Scene.SetBodyTransform(Box, FTransform(FVector(Point.X + 25.f, Point.Y * 1.3f + 25.f, 0.f)));
			Scene.GetOverlappingBodies(Box, Overlaps);
			NumHits += Overlaps.Num();
		}
		State.counters["HitRate"] = benchmark::Counter(static_cast<double>(NumHits), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_BoxOverlapsOnTerrain);
}
