#include "CoreUObject.h"
#include "TestEvents.h"

#include <benchmark/benchmark.h>

namespace
{
	void NativeEventWithoutScript(benchmark::State& State)
	{
		UTestEventObject* Object = NewObject<UTestEventDerived>();
		FTestPayload Payload;
		int32 Value = 0;
		for (auto _ : State)
		{
			Value = Object->Compute(Value, Payload);
			benchmark::DoNotOptimize(Value);
		}
	}
	BENCHMARK(NativeEventWithoutScript);

	void DirectVirtualCall(benchmark::State& State)
	{
		UTestEventObject* Object = NewObject<UTestEventDerived>();
		benchmark::DoNotOptimize(Object);
		FTestPayload Payload;
		int32 Value = 0;
		for (auto _ : State)
		{
			Value = Object->Compute_Implementation(Value, Payload);
			benchmark::DoNotOptimize(Value);
		}
	}
	BENCHMARK(DirectVirtualCall);

	void MulticastBroadcastToEight(benchmark::State& State)
	{
		UTestListener* Sender = NewObject<UTestListener>();
		TArray<UTestEventObject*> Handlers;
		for (int32 Index = 0; Index < 8; ++Index)
		{
			UTestEventObject* Handler = NewObject<UTestEventObject>();
			Sender->Signal.AddDynamic(Handler, &UTestEventObject::OnSignal);
			Handlers.Add(Handler);
		}
		FTestPayload Payload;
		for (auto _ : State)
		{
			Sender->Signal.Broadcast(Sender, Payload);
			for (UTestEventObject* Handler : Handlers)
			{
				Handler->Seen.Reset();
			}
		}
	}
	BENCHMARK(MulticastBroadcastToEight);
}
