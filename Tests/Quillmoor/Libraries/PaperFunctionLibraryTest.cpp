/*
 * Checks the library's plain measurements, horizontal distance and bounding box volume, against
 * values worked out by hand. It also compares the functions registered on the class, by position,
 * name and flags, with a fixed table.
 */
#include "Actors/Paper/StaticPaperActor.h"
#include "Components/StaticMeshComponent.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Libraries/PaperFunctionLibrary.h"
#include "PaperTestMeshes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>

TEST(PaperFunctionLibrary, HorizontalDistanceIgnoresHeight)
{
	struct FDistanceRow
	{
		FVector A;
		FVector B;
		float Distance;
	};
	// The first row is a 3-4-5 triangle whose height difference of 100 must not count, the second
	// differs in height alone, and the third is 6-8-10 with negative coordinates.
	const FDistanceRow Rows[] = {
		{ FVector(0.f, 0.f, 0.f), FVector(3.f, 4.f, 100.f), 5.f },
		{ FVector(1.f, 1.f, -50.f), FVector(1.f, 1.f, 50.f), 0.f },
		{ FVector(-6.f, 2.f, 0.f), FVector(0.f, -6.f, 0.f), 10.f },
	};
	for (const FDistanceRow& Row : Rows)
	{
		EXPECT_FLOAT_EQ(UPaperFunctionLibrary::HorizontalDistance(Row.A, Row.B), Row.Distance);
	}
}

TEST(PaperFunctionLibrary, VolumeIsThatOfTheWorldBoundingBox)
{
	FTestWorld Level;
	// Placed away from the origin, so that a result depending on position would show.
	AStaticPaperActor* Crate = Level.Spawn<AStaticPaperActor>(FVector(400.f, -200.f, 300.f));
	Crate->SetIsDynamic(false);
	Crate->GetStaticMesh()->SetStaticMesh(PaperTestMeshes::MakeBox(Crate, FVector(10.f, 20.f, 30.f)));
	// The half sizes 10, 20 and 30 give a box of 20 * 40 * 60 = 48000.
	EXPECT_FLOAT_EQ(UPaperFunctionLibrary::GetVolume(Crate), 48000.f);

	// The scale factors multiply to 2 * 1 * 0.5 = 1, so the volume stays the same, while doubling
	// every side below gives 8 * 48000 = 384000.
	Crate->SetActorScale3D(FVector(2.f, 1.f, 0.5f));
	EXPECT_FLOAT_EQ(UPaperFunctionLibrary::GetVolume(Crate), 48000.f);
	Crate->SetActorScale3D(FVector(2.f));
	EXPECT_FLOAT_EQ(UPaperFunctionLibrary::GetVolume(Crate), 384000.f);

	EXPECT_EQ(UPaperFunctionLibrary::GetVolume(nullptr), 0.f);
}

TEST(PaperFunctionLibrary, FunctionsAreRegisteredInTheirTableOrder)
{
	struct FFunctionRow
	{
		const TCHAR* Name;
		bool bStatic;
	};
	// The order matters, as rows are matched to registered functions by index. A function added to
	// the library needs a row at its own place, here in alphabetical order.
	const FFunctionRow Rows[] = {
		{ TEXT("AddNavmeshVolumeToWorld"), false },
		{ TEXT("CopyCollision"), true },
		{ TEXT("CopyCollisionFromResponse"), true },
		{ TEXT("CopyProceduralMeshFromProceduralComponent"), true },
		{ TEXT("CopyProceduralMeshFromStaticPaperActor"), true },
		{ TEXT("DoesQueryPathExist"), true },
		{ TEXT("GetInstancedVertexColors"), true },
		{ TEXT("GetVolume"), true },
		{ TEXT("HorizontalDistance"), true },
		{ TEXT("PrintVR"), true },
		{ TEXT("RebuildNavmesh"), true },
		{ TEXT("RemoveNaveshVolumeFromWorld"), false },
		{ TEXT("ReplaceInstancedVertexColors"), true },
		{ TEXT("SetInstancedVertexColors"), true },
		{ TEXT("SliceProceduralPaperActor"), true },
		{ TEXT("SliceStaticPaperActor"), true },
		{ TEXT("SliceStaticPaperActorDelayed"), true },
		{ TEXT("SliceStrokeActor"), true },
		{ TEXT("UpdateNavmeshVolume"), false },
	};
	TArray<FString> Registered;
	// Inherited functions are left out, so the count covers just those the library declares.
	for (TFieldIterator<UFunction> It(UPaperFunctionLibrary::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Registered.Add(It->GetName());
	}
	// Must be fatal: with more functions than rows, the loop below would read past the end of
	// Rows.
	ASSERT_EQ(Registered.Num(), static_cast<int32>(std::size(Rows)));
	for (int32 Index = 0; Index < Registered.Num(); ++Index)
	{
		const FFunctionRow& Row = Rows[Index];
		SCOPED_TRACE(Row.Name);
		EXPECT_EQ(Registered[Index], FString(Row.Name));
		const UFunction* Function = UPaperFunctionLibrary::StaticClass()->FindFunctionByName(Row.Name);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable));
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure));
		EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_Static), Row.bStatic);
	}
}
