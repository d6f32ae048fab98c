/*
 * Checks that the game module is loaded and that its reflected classes agree with a hand-written
 * table. The classes are gathered from the module's script package and compared with the table in
 * both directions, so a class without a row fails as surely as a row without a class. Adding,
 * renaming or reparenting a class in the module therefore needs a matching change in the table.
 */
#include "CoreMinimal.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Casts.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// One expected class. Names are the reflected ones, without the A or U prefix of the C++ type.
	struct FClassRow
	{
		const TCHAR* Name;
		const TCHAR* Super;
		// Must list just flags that are in ComparedFlags; another one could never match the masked
		// value.
		EClassFlags Flags;
		const TCHAR* ConfigName;
	};

	// The module's classes: super, the flags content relies on, config name.
	const FClassRow ClassTable[] = {
	{ TEXT("PaperGamemode"), TEXT("GameModeBase"), CLASS_NotPlaceable | CLASS_Transient, TEXT("Game") },
	{ TEXT("PaperGameState"), TEXT("GameStateBase"), CLASS_NotPlaceable, TEXT("Game") },
	{ TEXT("RoomActor"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("FogAnimator"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("SkyLightAnimator"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("DebugWidget"), TEXT("UserWidget"), CLASS_EditInlineNew | CLASS_DefaultToInstanced, TEXT("Engine") },
	{ TEXT("Grabable"), TEXT("Interface"), CLASS_Interface | CLASS_Abstract, TEXT("Engine") },
	{ TEXT("Carryable"), TEXT("Interface"), CLASS_Interface | CLASS_Abstract, TEXT("Engine") },
	{ TEXT("PaperActor"), TEXT("Actor"), CLASS_Abstract, TEXT("Engine") },
	{ TEXT("StaticPaperActor"), TEXT("PaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("SkeletalPaperActor"), TEXT("PaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("ProceduralPaperActor"), TEXT("PaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("VegetationActor"), TEXT("StaticPaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("PaperProceduralMeshComponent"), TEXT("ProceduralMeshComponent"), CLASS_DefaultToInstanced, TEXT("Engine") },
	{ TEXT("VertexColorReplacementComponent"), TEXT("ActorComponent"), CLASS_DefaultToInstanced, TEXT("Engine") },
	{ TEXT("SleepCollisionResponseComponent"), TEXT("ActorComponent"), CLASS_DefaultToInstanced, TEXT("Engine") },
	{ TEXT("PaperRenderTarget2D"), TEXT("CanvasRenderTarget2D"), CLASS_None, TEXT("Engine") },
	{ TEXT("PaperFunctionLibrary"), TEXT("BlueprintFunctionLibrary"), CLASS_None, TEXT("Engine") },
	{ TEXT("PaperPawn"), TEXT("Pawn"), CLASS_None, TEXT("Game") },
	{ TEXT("NativeMotionController"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("HMDLocomotionPawn"), TEXT("Pawn"), CLASS_None, TEXT("Game") },
	{ TEXT("TeleportationPortalActor"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("TeleportBlocker"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("HandAnimationInstance"), TEXT("AnimInstance"), CLASS_Transient, TEXT("Engine") },
	{ TEXT("Tool"), TEXT("StaticPaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("Drawer"), TEXT("Tool"), CLASS_None, TEXT("Engine") },
	{ TEXT("Stroke"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("ColorStroke"), TEXT("Stroke"), CLASS_None, TEXT("Engine") },
	{ TEXT("Pencil"), TEXT("Drawer"), CLASS_None, TEXT("Engine") },
	{ TEXT("Palette"), TEXT("StaticPaperActor"), CLASS_None, TEXT("Engine") },
	{ TEXT("PaletteColor"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("StrokeDetector"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("Glue"), TEXT("Drawer"), CLASS_None, TEXT("Engine") },
	{ TEXT("GlueBlop"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("Eraser"), TEXT("Tool"), CLASS_None, TEXT("Engine") },
	{ TEXT("Scissors"), TEXT("Tool"), CLASS_None, TEXT("Engine") },
	{ TEXT("Scrap"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("CarrierScrap"), TEXT("Scrap"), CLASS_None, TEXT("Engine") },
	{ TEXT("ScrapSwarm"), TEXT("Actor"), CLASS_None, TEXT("Engine") },
	{ TEXT("ScrapMovementComponent"), TEXT("ActorComponent"), CLASS_DefaultToInstanced, TEXT("Engine") },
	{ TEXT("GenericScrap"), TEXT("Scrap"), CLASS_None, TEXT("Engine") },
	{ TEXT("GenericScrapPartAnimInstance"), TEXT("AnimInstance"), CLASS_Transient, TEXT("Engine") },
	{ TEXT("ToolScrap"), TEXT("Scrap"), CLASS_None, TEXT("Engine") },
	{ TEXT("ToolScrapAnimationInstance"), TEXT("AnimInstance"), CLASS_Transient, TEXT("Engine") },
	{ TEXT("StrokeFollowMovementComponent"), TEXT("ActorComponent"), CLASS_DefaultToInstanced, TEXT("Engine") },
	};

	// The flags a row has to state in full. Others are masked out before the comparison, so a flag
	// set by the engine outside this list does not fail a class.
	constexpr EClassFlags ComparedFlags = CLASS_Abstract | CLASS_NotPlaceable | CLASS_Transient | CLASS_EditInlineNew
		| CLASS_DefaultToInstanced | CLASS_Interface;

	// Compares with case, so a class whose name differs from its row in case alone counts as
	// missing. The result points into the static table and is null when no row matches.
	const FClassRow* FindRow(const FString& Name)
	{
		for (const FClassRow& Row : ClassTable)
		{
			if (Name.Equals(Row.Name, ESearchCase::CaseSensitive))
			{
				return &Row;
			}
		}
		return nullptr;
	}

	// Looks the package up among those in memory and loads nothing; null means the module has not
	// registered it.
	UPackage* GetModulePackage()
	{
		return FindPackage(nullptr, TEXT("/Script/Quillmoor"));
	}

	// The package must exist. The order of the result carries no meaning, and the tests look
	// classes up by name.
	TArray<UClass*> GetModuleClasses()
	{
		TArray<UObject*> Objects;
		// The last argument leaves out nested objects, so just the direct children of the package
		// are listed.
		GetObjectsWithOuter(GetModulePackage(), Objects, false);
		TArray<UClass*> Classes;
		for (UObject* Object : Objects)
		{
			// The package can also own structs, enums and delegate signatures, which the cast
			// filters out.
			if (UClass* Class = Cast<UClass>(Object))
			{
				Classes.Add(Class);
			}
		}
		return Classes;
	}
}

TEST(ModuleRegistration, RegistersThePrimaryGameModule)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("Quillmoor"));
	// The pointer is used right after, so a failed load has to end the test here.
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_STREQ(FApp::GetProjectName(), TEXT("Quillmoor"));
}

TEST(ModuleRegistration, PackageIsCompiledIn)
{
	UPackage* Package = GetModulePackage();
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}

// Goes from the registered classes to the table. The test after the next comparison helper-free
// loop, EveryClassOfTheTableIsRegistered, covers the other direction.
TEST(ModuleRegistration, EveryClassMatchesTheTable)
{
	const TArray<UClass*> Classes = GetModuleClasses();
	// With no classes the loop would not run and the test would pass without checking anything.
	ASSERT_GT(Classes.Num(), 0);
	for (UClass* Class : Classes)
	{
		const FString Name = Class->GetName();
		SCOPED_TRACE(*Name);
		const FClassRow* Row = FindRow(Name);
		// Ends the whole test at the first class without a row, so classes after it go unchecked
		// until the row is added.
		ASSERT_NE(Row, nullptr) << "class missing from the table";
		ASSERT_NE(Class->GetSuperClass(), nullptr);
		EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Row->Super));
		// Equality, not inclusion: a compared flag that the class has but the row leaves out fails
		// as well. PaperActor is abstract, for example, while the row of its child
		// StaticPaperActor demands that the flag is off.
		EXPECT_EQ(Class->ClassFlags & ComparedFlags, Row->Flags);
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
		EXPECT_EQ(Class->ClassConfigName, FName(Row->ConfigName));
		EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/Quillmoor.")) + Name);
	}
}

TEST(ModuleRegistration, EveryClassOfTheTableIsRegistered)
{
	const TArray<UClass*> Classes = GetModuleClasses();
	for (const FClassRow& Row : ClassTable)
	{
		// An expectation rather than an assertion, so one run names every row that has no class.
		EXPECT_TRUE(Classes.ContainsByPredicate([&Row](const UClass* Class) { return Class->GetName().Equals(Row.Name, ESearchCase::CaseSensitive); }))
			<< Row.Name;
	}
}

TEST(ModuleRegistration, ClassesAreFoundByPathWithoutPrefix)
{
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/Quillmoor.PaperActor")), nullptr);
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/Quillmoor.StaticPaperActor")), nullptr);
	// The C++ name with its prefix must not resolve, which shows that content paths have to use
	// the bare name.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Quillmoor.APaperActor")), nullptr);
}
