/*
 * Checks how a paper render target sets up its dynamic material and its update callback. Each test
 * gets a target created from a freshly built scripted class, whose script paints one box whenever
 * the canvas is updated. Creation alone already paints, while the material instance and the
 * binding appear only after InitializeDynamicMaterial. The canvas's draw records show what a
 * repaint drew.
 */
#include "Actors/Paper/PaperRenderTarget2D.h"
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/Canvas.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "ReflectedDeclaration.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A scripted paper render target asset whose material is Material and whose script draws one box. */
	UClass* MakeTargetAsset(UMaterialInterface* Material)
	{
		// The counter gives each built class a name of its own, since the fixture builds one for
		// every test.
		static int32 Made = 0;
		FScriptClassBuilder Builder(*FString::Printf(TEXT("BP_PaperTarget_%d"), Made++), UPaperRenderTarget2D::StaticClass());
		Builder.SetDefault(TEXT("Material"), Material);
		Builder.Implement(TEXT("ReceiveUpdate"), [](FScriptFrame& Frame)
		{
			FScriptContext(TEXT("BP_PaperTarget")).CallFunction(Frame.GetParam<UCanvas*>(TEXT("Canvas")), TEXT("K2_DrawBox"),
				FVector2D(1.f, 1.f), FVector2D(4.f, 4.f), 1.f, FLinearColor::Black);
		});
		return Builder.Build();
	}

	class FPaperRenderTargetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Paper = NewObject<UMaterial>(GetTransientPackage());
			Target = Cast<UPaperRenderTarget2D>(
				UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Level.Spawn<AActor>(), MakeTargetAsset(Paper), 128, 64));
			// A fatal failure in SetUp keeps the test body from running, so the tests use Target
			// without checking it.
			ASSERT_NE(Target, nullptr);
		}

		bool IsUpdateBound() const
		{
			return Target->OnCanvasRenderTargetUpdate.Contains(Target, TEXT("Update"));
		}

		FTestWorld Level;
		UMaterial* Paper = nullptr;
		UPaperRenderTarget2D* Target = nullptr;
	};
}

TEST(PaperRenderTargetDeclaration, MaterialIsEditableAndTheInstanceAndUpdateAreNativeOnly)
{
	using namespace ReflectedDeclaration;
	UClass* Class = UPaperRenderTarget2D::StaticClass();
	ExpectDeclaredProperties(Class, {
		{ TEXT("Material"), EAccess::Edit },
		{ TEXT("DynamicMaterial"), EAccess::None },
	});
	EXPECT_EQ(Class->GetSuperClass(), UCanvasRenderTarget2D::StaticClass());
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));

	// A dynamic delegate finds its function by name, so Update must be known to reflection even
	// though scripts may neither call nor override it.
	const UFunction* Update = Class->FindFunctionByName(TEXT("Update"));
	ASSERT_NE(Update, nullptr);
	EXPECT_TRUE(Update->HasAnyFunctionFlags(FUNC_Native));
	EXPECT_FALSE(Update->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintEvent));
}

TEST_F(FPaperRenderTargetTest, UntilInitialisedNothingIsBoundOrInstanced)
{
	EXPECT_EQ(Target->GetDynamicMaterial(), nullptr);
	EXPECT_FALSE(IsUpdateBound());
	// The one record is the script's box, painted while the target was created.
	EXPECT_EQ(Target->GetCanvas()->GetDrawRecords().Num(), 1);
}

TEST_F(FPaperRenderTargetTest, InitialisingBindsUpdateOnceAndInstancesTheMaterialInsideTheTarget)
{
	Target->InitializeDynamicMaterial();
	// The second call must not add a second binding, or Update would run twice for each repaint.
	Target->InitializeDynamicMaterial();

	UMaterialInstanceDynamic* Instance = Target->GetDynamicMaterial();
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Parent, Paper);
	EXPECT_EQ(Instance->GetOuter(), Target);
	EXPECT_TRUE(IsUpdateBound());
	EXPECT_EQ(Target->OnCanvasRenderTargetUpdate.NumBindings(), 1);

	// The bound Update draws nothing: the repaint holds the script's box alone.
	Target->UpdateResource();
	const TArray<FCanvasDrawRecord>& Records = Target->GetCanvas()->GetDrawRecords();
	// The box painted at creation is not counted again, so a repaint starts with an empty record.
	ASSERT_EQ(Records.Num(), 1);
	EXPECT_EQ(Records[0].Kind, ECanvasDrawKind::Box);
}
