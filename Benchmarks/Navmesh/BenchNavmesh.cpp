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

	// Grid crossings near opposite corners, between the boxes.
	const FVector Start(-750.f, -750.f, 0.f);
	const FVector End(750.f, 750.f, 0.f);

	void BM_ProjectPoint(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const FVector Point(130.f, -270.f, 40.f);
		FVector Location;
		if (!Mesh.ProjectPoint(Point, Location))
		{
			State.SkipWithError("point is not on the mesh");
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Mesh.ProjectPoint(Point, Location));
		}
	}
	BENCHMARK(BM_ProjectPoint)->Unit(benchmark::kMicrosecond);

	void BM_TestPath(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		if (!Path.bComplete)
		{
			State.SkipWithError("corners are not joined");
		}
		State.counters["Corners"] = static_cast<double>(Path.Points.Num());
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Mesh.TestPath(Start, End));
		}
	}
	BENCHMARK(BM_TestPath)->Unit(benchmark::kMicrosecond);

	void BM_FindPath(benchmark::State& State)
	{
		const FRecastNavMesh& Mesh = GetRoomMesh();
		const FNavMeshPath Path = Mesh.FindPath(Start, End);
		if (!Path.bComplete)
		{
			State.SkipWithError("corners are not joined");
		}
		State.counters["Corners"] = static_cast<double>(Path.Points.Num());
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Mesh.FindPath(Start, End));
		}
	}
	BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond);
}
