/*
 * Measures a native event call against a direct virtual call, a dynamic multicast to eight
 * listeners, and object creation with garbage collection. The first two use the same derived class
 * and payload, so the gap between them is what Compute adds on top of Compute_Implementation.
 */
#include "CoreUObject.h"
#include "TestEvents.h"
#include "TestTypes.h"
#include "UObject/Package.h"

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
			// Feeding each result into the next call chains the iterations, so no call can be
			// hoisted out of the loop.
			Value = Object->Compute(Value, Payload);
			benchmark::DoNotOptimize(Value);
		}
	}
	BENCHMARK(NativeEventWithoutScript);

	void DirectVirtualCall(benchmark::State& State)
	{
		UTestEventObject* Object = NewObject<UTestEventDerived>();
		// Hides the object's concrete type from the optimiser, which could otherwise turn the
		// virtual call into a direct or inlined one.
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
				// Stops what one broadcast recorded from carrying over into the next; this reset
				// is part of the measured time.
				Handler->Seen.Reset();
			}
		}
	}
	BENCHMARK(MulticastBroadcastToEight);

	/**
	 * Creating 1,000 objects that each make a default subobject named "Part", destroying them and collecting. The
	 * argument is the number of other live objects of the class (each with its own "Part"): the cost must not grow with it.
	 */
	void CreateAndCollectObjects(benchmark::State& State)
	{
		constexpr int32 NumObjects = 1000;
		TArray<UTestOwner*> Others;
		for (int32 Index = 0; Index < State.range(0); ++Index)
		{
			Others.Add(NewObject<UTestOwner>(GetTransientPackage()));
		}
		UPackage* Package = CreatePackage(TEXT("/Temp/BenchObjects"));
		TArray<UTestOwner*> Objects;
		Objects.Reserve(NumObjects);
		for (auto _ : State)
		{
			for (int32 Index = 0; Index < NumObjects; ++Index)
			{
				Objects.Add(NewObject<UTestOwner>(Package));
			}
			for (UTestOwner* Object : Objects)
			{
				Object->MarkPendingKill();
			}
			// The raw pointers are dropped before the collection frees their objects, so the next
			// iteration starts from an empty array.
			Objects.Reset();
			CollectGarbage();
		}
		State.SetItemsProcessed(State.iterations() * NumObjects);
		for (UTestOwner* Other : Others)
		{
			Other->MarkPendingKill();
		}
		CollectGarbage();
	}
	BENCHMARK(CreateAndCollectObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
}
