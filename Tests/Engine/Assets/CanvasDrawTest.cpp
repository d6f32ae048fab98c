/*
 * Checks that a repaint of a canvas render target records the draws its script makes. A script
 * subclass implements ReceiveUpdate and calls the canvas functions by name, and the tests read the
 * draw records, the clear colour and the update count afterwards. The script takes its material
 * from a shared global, so a test that wants the material drawn must set it before the target is
 * created, because creation already paints.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasRenderTarget2D.h"
#include "Materials/Material.h"
#include "UObject/Package.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** The material a painting script draws; set by each test. */
	UMaterialInterface* GPaintMaterial = nullptr;

	/** A script render target that draws a frame, a diagonal and the paint material on every repaint. */
	UClass* FramedTargetClass()
	{
		// Built on first use and shared by both tests, so the class is made only once.
		static UClass* Class = []()
		{
			FScriptClassBuilder Builder(TEXT("BP_FramedTarget"), UCanvasRenderTarget2D::StaticClass());
			Builder.Implement(TEXT("ReceiveUpdate"), [](FScriptFrame& Frame)
			{
				UCanvas* Canvas = Frame.GetParam<UCanvas*>(TEXT("Canvas"));
				const FVector2D Size(static_cast<float>(Frame.GetParam<int32>(TEXT("Width"))),
					static_cast<float>(Frame.GetParam<int32>(TEXT("Height"))));
				const FScriptContext Script(TEXT("BP_FramedTarget"));
				Script.CallFunction(Canvas, TEXT("K2_DrawBox"), FVector2D(0.f, 0.f), Size, 2.f, FLinearColor::Red);
				Script.CallFunction(Canvas, TEXT("K2_DrawLine"), FVector2D(0.f, 0.f), Size, 1.f, FLinearColor::Blue);
				// With no material set this adds no record, which is why the second test counts
				// two draws and the first three.
				Script.CallFunction(Canvas, TEXT("K2_DrawMaterial"), GPaintMaterial, FVector2D(8.f, 8.f), FVector2D(16.f, 16.f),
					FVector2D(0.f, 0.f), FVector2D(1.f, 1.f));
				// The cast gives the null argument the type UTexture*, which a bare nullptr would
				// not have.
				Script.CallFunction(Canvas, TEXT("K2_DrawTexture"), static_cast<UTexture*>(nullptr), FVector2D(0.f, 0.f),
					Size, FVector2D(0.f, 0.f), FVector2D(1.f, 1.f), FLinearColor::White);
			});
			return Builder.Build();
		}();
		return Class;
	}
}

TEST(CanvasDraw, ARepaintClearsToTheTargetsColourAndRecordsWhatTheScriptDrew)
{
	FTestWorld Level;
	GPaintMaterial = NewObject<UMaterial>(GetTransientPackage());
	UCanvasRenderTarget2D* Target = UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Level.Spawn<AActor>(), FramedTargetClass(), 64, 32);
	ASSERT_NE(Target, nullptr);
	const UCanvas* Canvas = Target->GetCanvas();
	ASSERT_NE(Canvas, nullptr);

	EXPECT_EQ(Canvas->GetClearColor(), Target->ClearColor);
	const TArray<FCanvasDrawRecord>& Records = Canvas->GetDrawRecords();
	// The texture draw without a texture drew nothing.
	ASSERT_EQ(Records.Num(), 3);
	EXPECT_EQ(Records[0].Kind, ECanvasDrawKind::Box);
	// The script passes the target's width and height as the box size, so 64 by 32 also shows that
	// they arrived in the right order.
	EXPECT_EQ(Records[0].Size, FVector2D(64.f, 32.f));
	EXPECT_EQ(Records[0].Thickness, 2.f);
	EXPECT_EQ(Records[0].Color, FLinearColor::Red);
	EXPECT_EQ(Records[1].Kind, ECanvasDrawKind::Line);
	EXPECT_EQ(Records[1].EndPosition, FVector2D(64.f, 32.f));
	EXPECT_EQ(Records[1].Color, FLinearColor::Blue);
	EXPECT_EQ(Records[2].Kind, ECanvasDrawKind::Material);
	EXPECT_EQ(Records[2].Material, GPaintMaterial);
	EXPECT_EQ(Records[2].Position, FVector2D(8.f, 8.f));
	EXPECT_EQ(Records[2].CoordinateSize, FVector2D(1.f, 1.f));
	// Leaves no material behind for the next test, whose count depends on that.
	GPaintMaterial = nullptr;
}

TEST(CanvasDraw, AScriptUpdateRepaintsOverAClearedSurface)
{
	FTestWorld Level;
	UCanvasRenderTarget2D* Target = UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Level.Spawn<AActor>(), FramedTargetClass(), 16, 16);
	ASSERT_NE(Target, nullptr);
	// Set after the creation has painted, so only the repaint asked for below can bring this
	// colour to the canvas.
	Target->ClearColor = FLinearColor(0.f, 0.f, 0.f, 0.f);
	// Compared as a difference, so the test does not depend on how many updates creation makes.
	const int32 UpdatesBefore = Target->GetResourceUpdateCount();

	EXPECT_TRUE(static_cast<bool>(FScriptContext(TEXT("BP_Painter")).CallFunction(Target, TEXT("UpdateResourceImmediate"))));

	EXPECT_EQ(Target->GetResourceUpdateCount(), UpdatesBefore + 1);
	EXPECT_EQ(Target->GetCanvas()->GetClearColor(), FLinearColor(0.f, 0.f, 0.f, 0.f));
	// Two draws again, not four: the clear dropped the first repaint's.
	EXPECT_EQ(Target->GetCanvas()->GetDrawRecords().Num(), 2);
}
