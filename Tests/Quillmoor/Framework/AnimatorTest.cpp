/*
 * Exercises the fog and sky light animators both as plain C++ actors and as script subclasses that
 * implement their events. Calls are made from C++ and through a script context, and the recording
 * subclasses copy each call's arguments into an array owned by the test.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "EnsureCatcher.h"
#include "Components/ExponentialHeightFogComponent.h"
#include "FogAnimator.h"
#include "SkyLightAnimator.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"

#include <gtest/gtest.h>

namespace
{
	struct FAnimateCall
	{
		FLinearColor Color;
		float Duration;
	};

	// Builds a subclass of Parent whose Event appends its parameters to Calls. The handler holds
	// Calls by reference, so the array must outlive every call made on instances of the class.
	UClass* RecordingAnimator(const TCHAR* Name, UClass* Parent, const TCHAR* Event, TArray<FAnimateCall>& Calls)
	{
		FScriptClassBuilder Builder(Name, Parent);
		Builder.Implement(Event, [&Calls](FScriptFrame& Frame)
		{
			Calls.Add({ Frame.GetParam<FLinearColor>(TEXT("Color")), Frame.GetParam<float>(TEXT("Duration")) });
		});
		return Builder.Build();
	}
}

TEST(Animators, PlainAnimatorsIgnoreTheirEventsAndHaveNoComponent)
{
	FTestWorld Level;
	AFogAnimator* Fog = Level.Spawn<AFogAnimator>();
	ASkyLightAnimator* Light = Level.Spawn<ASkyLightAnimator>();
	const FScriptContext Script(TEXT("BP_Level"));
	// Created before the events are called, so that the count below covers reports raised by those
	// calls.
	FEnsureCatcher Reports;

	Fog->AnimateFogTo(FLinearColor::Red, 2.f);
	Light->AnimateLightTo(FLinearColor::Blue, 2.f);
	EXPECT_TRUE(Script.CallFunction(Fog, TEXT("AnimateFogTo"), FLinearColor::Red, 2.f));
	EXPECT_EQ(Reports.Num(), 0);
	EXPECT_FALSE(Script.GetProperty<UObject*>(Fog, TEXT("Fog")).GetValue());
	EXPECT_FALSE(Script.GetProperty<UObject*>(Light, TEXT("SkyLight")).GetValue());
	EXPECT_FALSE(Fog->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Light->PrimaryActorTick.bCanEverTick);
}

TEST(Animators, ScriptedAnimatorsReceiveColourThenDuration)
{
	FTestWorld Level;
	TArray<FAnimateCall> FogCalls;
	TArray<FAnimateCall> LightCalls;
	AFogAnimator* Fog = Level.Spawn<AFogAnimator>(
		RecordingAnimator(TEXT("BP_FogAnimator"), AFogAnimator::StaticClass(), TEXT("AnimateFogTo"), FogCalls));
	ASkyLightAnimator* Light = Level.Spawn<ASkyLightAnimator>(
		RecordingAnimator(TEXT("BP_LightAnimator"), ASkyLightAnimator::StaticClass(), TEXT("AnimateLightTo"), LightCalls));
	ASSERT_NE(Fog, nullptr);
	ASSERT_NE(Light, nullptr);

	// One event is raised from C++ and the other by name through the script context, so both ways
	// in are shown to reach a script implementation. Separate arrays keep the two logs apart.
	Fog->AnimateFogTo(FLinearColor(0.1f, 0.2f, 0.3f, 1.f), 4.f);
	const FScriptContext Script(TEXT("BP_Level"));
	EXPECT_TRUE(Script.CallFunction(Light, TEXT("AnimateLightTo"), FLinearColor::White, 0.5f));

	ASSERT_EQ(FogCalls.Num(), 1);
	EXPECT_EQ(FogCalls[0].Color, FLinearColor(0.1f, 0.2f, 0.3f, 1.f));
	EXPECT_EQ(FogCalls[0].Duration, 4.f);
	ASSERT_EQ(LightCalls.Num(), 1);
	EXPECT_EQ(LightCalls[0].Color, FLinearColor::White);
	EXPECT_EQ(LightCalls[0].Duration, 0.5f);
}

TEST(Animators, ScriptsMaySetTheDrivenComponent)
{
	FTestWorld Level;
	AFogAnimator* Fog = Level.Spawn<AFogAnimator>();
	const FScriptContext Script(TEXT("BP_Level"));
	FEnsureCatcher Reports;
	// The cast gives the null a component type for the property write. The test is about the write
	// being permitted, as the value was null before.
	EXPECT_TRUE(Script.SetProperty(Fog, TEXT("Fog"), static_cast<UExponentialHeightFogComponent*>(nullptr)));
	EXPECT_EQ(Reports.Num(), 0);
}
