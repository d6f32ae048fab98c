#include "Math/Box.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "NavMeshBuildInput.h"
#include "RecastNavMesh.h"

#include <benchmark/benchmark.h>

namespace
{
	// A walled 20 m by 20 m room with 50 boxes scattered on a jittered grid.
	constexpr float RoomHalf = 1000.f;
	constexpr int32 BoxCount = 50;

	FNavMeshBuildInput MakeRoom(float AgentRadius)
	{
		FNavMeshBuildInput Input;
		Input.Agent.Radius = AgentRadius;
		Input.AddBox(FBox(FVector(-RoomHalf, -RoomHalf, -10.f), FVector(RoomHalf, RoomHalf, 0.f)));
		Input.AddBox(FBox(FVector(-RoomHalf, -RoomHalf, 0.f), FVector(RoomHalf, -RoomHalf + 20.f, 250.f)));
		Input.AddBox(FBox(FVector(-RoomHalf, RoomHalf - 20.f, 0.f), FVector(RoomHalf, RoomHalf, 250.f)));
		Input.AddBox(FBox(FVector(-RoomHalf, -RoomHalf, 0.f), FVector(-RoomHalf + 20.f, RoomHalf, 250.f)));
		Input.AddBox(FBox(FVector(RoomHalf - 20.f, -RoomHalf, 0.f), FVector(RoomHalf, RoomHalf, 250.f)));

		FMath::RandInit(1234);
		constexpr int32 Columns = 8;
		constexpr float Spacing = 2.f * RoomHalf / Columns;
		for (int32 Box = 0; Box < BoxCount; ++Box)
		{
			const float CenterX = -RoomHalf + (Box % Columns + 0.5f) * Spacing + FMath::FRandRange(-40.f, 40.f);
			const float CenterY = -RoomHalf + (Box / Columns + 0.5f) * Spacing + FMath::FRandRange(-40.f, 40.f);
			const FVector Half(FMath::FRandRange(20.f, 60.f), FMath::FRandRange(20.f, 60.f), 0.f);
			const float Height = FMath::FRandRange(40.f, 150.f);
			Input.AddBox(FBox(FVector(CenterX, CenterY, 0.f) - Half, FVector(CenterX, CenterY, Height) + Half));
		}
		Input.Bounds.Add(FBox(FVector(-RoomHalf, -RoomHalf, -100.f), FVector(RoomHalf, RoomHalf, 300.f)));
		return Input;
	}

	const FRecastNavMesh& GetRoomMesh()
	{
		static const FRecastNavMesh Mesh = []
		{
			FRecastNavMesh Built;
			Built.Build(MakeRoom(35.f));
			return Built;
		}();
		return Mesh;
	}

	void BM_BuildRoom(benchmark::State& State)
	{
		const FNavMeshBuildInput Input = MakeRoom(static_cast<float>(State.range(0)));
		FRecastNavMesh Mesh;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Mesh.Build(Input));
		}
		State.counters["Polys"] = static_cast<double>(Mesh.GetPolyCount());
	}
	BENCHMARK(BM_BuildRoom)->Arg(35)->Arg(10)->Unit(benchmark::kMillisecond);

	/** Points over the room from a fixed seed: X and Y anywhere inside its walls, Z from the floor to 1 m up. */
	TArray<FVector> MakeRoomPoints(int32 Count)
	{
		FMath::RandInit(4321);
		TArray<FVector> Points;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Points.Add(FVector(FMath::FRandRange(-RoomHalf + 20.f, RoomHalf - 20.f), FMath::FRandRange(-RoomHalf + 20.f, RoomHalf - 20.f),
				FMath::FRandRange(0.f, 100.f)));
		}
		return Points;
	}

	constexpr int32 NumPoints = 512;

	/** Projections of varied points with the agent's default extent; FoundRate is the share that found the mesh. */
	void BM_ProjectPoint(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const TArray<FVector> Points = MakeRoomPoints(NumPoints);
		const FVector Extent(State.range(0) == 0 ? Mesh.GetAgent().DefaultQueryExtent : FVector(1e8f));
		int32 Index = 0;
		int64 Found = 0;
		FVector Location;
		for (auto _ : State)
		{
			Found += Mesh.ProjectPoint(Points[Index], Location, Extent) ? 1 : 0;
			Index = (Index + 1) % NumPoints;
		}
		State.counters["FoundRate"] = static_cast<double>(Found) / static_cast<double>(State.iterations());
	}
	// Argument 0: the default extent; 1: an extent of 1e8 cm on every axis.
	BENCHMARK(BM_ProjectPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

	/** Path tests between pairs of varied points; FoundRate is the share with a complete path. */
	void BM_TestPath(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const TArray<FVector> Points = MakeRoomPoints(NumPoints);
		int32 Index = 0;
		int64 Found = 0;
		for (auto _ : State)
		{
			Found += Mesh.TestPath(Points[Index], Points[Index + 1]) ? 1 : 0;
			Index = (Index + 2) % NumPoints;
		}
		State.counters["FoundRate"] = static_cast<double>(Found) / static_cast<double>(State.iterations());
	}
	BENCHMARK(BM_TestPath)->Unit(benchmark::kMicrosecond);

	/** Paths (corridor and corners) between pairs of varied points; FoundRate is the share with a complete path. */
	void BM_FindPath(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const TArray<FVector> Points = MakeRoomPoints(NumPoints);
		int32 Index = 0;
		int64 Found = 0;
		int64 Corners = 0;
		for (auto _ : State)
		{
			const FNavMeshPath Path = Mesh.FindPath(Points[Index], Points[Index + 1]);
			Found += Path.bComplete ? 1 : 0;
			Corners += Path.Points.Num();
			Index = (Index + 2) % NumPoints;
		}
		State.counters["FoundRate"] = static_cast<double>(Found) / static_cast<double>(State.iterations());
		State.counters["Corners"] = static_cast<double>(Corners) / static_cast<double>(State.iterations());
	}
	BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond);
}
