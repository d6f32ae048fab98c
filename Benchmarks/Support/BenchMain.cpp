#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

// The main of benchmark programs that need the object system: starts it before any benchmark runs.
int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	ProcessNewlyLoadedUObjects();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
