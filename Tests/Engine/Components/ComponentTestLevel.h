#pragma once

#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** A level with one actor in play that components are added to, as game code adds them. */
class FComponentTestLevel : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Owner = Level.Spawn<AActor>();
	}

	/**
	 * A registered component of the owner: its root when it has none (the owner then stands at OwnerTransform),
	 * else attached to Parent (or the root).
	 */
	template<class T>
	T* AddComponent(const TCHAR* Name, USceneComponent* Parent = nullptr)
	{
		T* Component = NewObject<T>(Owner, FName(Name));
		if (Owner->GetRootComponent() == nullptr)
		{
			Owner->SetRootComponent(Component);
			Component->RegisterComponent();
			Owner->SetActorTransform(OwnerTransform);
			return Component;
		}
		Component->SetupAttachment(Parent != nullptr ? Parent : Owner->GetRootComponent());
		Component->RegisterComponent();
		return Component;
	}

	static ::testing::AssertionResult TransformsMatch(const FTransform& Actual, const FTransform& Expected, float Tolerance = 1e-3f)
	{
		if (Actual.GetTranslation().Equals(Expected.GetTranslation(), Tolerance) && Actual.GetScale3D().Equals(Expected.GetScale3D(), Tolerance)
			&& (Actual.GetRotation().Equals(Expected.GetRotation(), Tolerance)
				|| Actual.GetRotation().Equals(Expected.GetRotation() * -1.f, Tolerance)))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << *Actual.ToString() << " is not " << *Expected.ToString();
	}

	const FTransform OwnerTransform = FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f));
	FTestWorld Level;
	AActor* Owner = nullptr;
};
