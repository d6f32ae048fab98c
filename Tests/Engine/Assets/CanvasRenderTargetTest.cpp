/*
 * Checks when a canvas render target paints and what its listeners receive. Each repaint reaches
 * the script class through ReceiveUpdate and bound objects through OnCanvasRenderTargetUpdate.
 * Both bodies read the same three parameters and append them to separate static lists, which the
 * fixture empties before each test. Comparing the lists shows who was told of which repaint.
 */
#include "ContentKit/TestWorld.h"
#include "CoreMinimal.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasRenderTarget2D.h"
#include "UObject/ScriptClassBuilder.h"
#include "UObject/ScriptContext.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	/** One repaint as a script saw it. */
	struct FPaint
	{
		const UObject* Canvas;
		int32 Width;
		int32 Height;
	};

	// A static list, because the script class outlives a single test and its body captures
	// nothing.
	TArray<FPaint>& ScriptPaints()
	{
		static TArray<FPaint> Paints;
		return Paints;
	}

	TArray<FPaint>& HandlerPaints()
	{
		static TArray<FPaint> Paints;
		return Paints;
	}

	// Serves both the event and the delegate handler, so both must name their parameters Canvas,
	// Width and Height.
	FPaint ReadPaint(FScriptFrame& Frame)
	{
		return FPaint{ Frame.GetParam<UCanvas*>(TEXT("Canvas")), Frame.GetParam<int32>(TEXT("Width")), Frame.GetParam<int32>(TEXT("Height")) };
	}

	/** A script render target that records its ReceiveUpdate events. */
	UClass* PaintingTargetClass()
	{
		static UClass* Class = []()
		{
			FScriptClassBuilder Builder(TEXT("BP_PaintingTarget"), UCanvasRenderTarget2D::StaticClass());
			Builder.Implement(TEXT("ReceiveUpdate"), [](FScriptFrame& Frame) { ScriptPaints().Add(ReadPaint(Frame)); });
			return Builder.Build();
		}();
		return Class;
	}

	/** A script object with the handler "Painted" for OnCanvasRenderTargetUpdate. */
	UClass* PaintWatcherClass()
	{
		static UClass* Class = []()
		{
			const FMulticastDelegateProperty* OnUpdate = CastField<FMulticastDelegateProperty>(
				UCanvasRenderTarget2D::StaticClass()->FindPropertyByName(TEXT("OnCanvasRenderTargetUpdate")));
			// The signature is read from this property below, so a missing one must stop here.
			check(OnUpdate != nullptr);
			FScriptClassBuilder Builder(TEXT("BP_PaintWatcher"), UObject::StaticClass());
			Builder.AddCustomEvent(TEXT("Painted"), OnUpdate->SignatureFunction, [](FScriptFrame& Frame) { HandlerPaints().Add(ReadPaint(Frame)); });
			return Builder.Build();
		}();
		return Class;
	}

	class FCanvasRenderTargetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The lists last as long as the program, and entries from an earlier test would spoil
			// the counts.
			ScriptPaints().Reset();
			HandlerPaints().Reset();
			Context = Level.Spawn<AActor>();
		}

		FTestWorld Level;
		AActor* Context = nullptr;
	};
}

TEST_F(FCanvasRenderTargetTest, ATargetIsPaintedWhenMadeAndOnEveryUpdate)
{
	UCanvasRenderTarget2D* Target = UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Context, PaintingTargetClass(), 256, 128);
	ASSERT_NE(Target, nullptr);
	UObject* Watcher = NewObject<UObject>(nullptr, PaintWatcherClass());
	// Bound only after creation has painted once, so the handler misses that repaint: two entries
	// for the script, one for the handler.
	ASSERT_TRUE(FScriptContext(TEXT("Level")).BindDelegate(Target, TEXT("OnCanvasRenderTargetUpdate"), Watcher, TEXT("Painted")));

	Target->UpdateResource();

	int32 Width = 0;
	int32 Height = 0;
	Target->GetSize(Width, Height);
	EXPECT_EQ(Width, 256);
	EXPECT_EQ(Height, 128);
	EXPECT_EQ(Target->GetWorld(), Level.GetWorld());
	EXPECT_EQ(Target->GetResourceUpdateCount(), 2);
	ASSERT_EQ(ScriptPaints().Num(), 2);
	ASSERT_EQ(HandlerPaints().Num(), 1);
	const UCanvas* Canvas = Cast<UCanvas>(HandlerPaints()[0].Canvas);
	ASSERT_NE(Canvas, nullptr);
	EXPECT_EQ(HandlerPaints()[0].Width, 256);
	EXPECT_EQ(HandlerPaints()[0].Height, 128);
	// Index 1 is the script's second repaint, the one the handler also saw, and both must have
	// been given the same canvas.
	EXPECT_EQ(ScriptPaints()[1].Canvas, Canvas);
	EXPECT_EQ(Canvas->SizeX, 256);
	EXPECT_EQ(Canvas->ClipY, 128.f);
}

TEST_F(FCanvasRenderTargetTest, NoTargetForABadSizeOrClass)
{
	EXPECT_EQ(UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Context, PaintingTargetClass(), 0, 64), nullptr);
	EXPECT_EQ(UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Context, PaintingTargetClass(), 64, -1), nullptr);
	EXPECT_EQ(UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(Context, nullptr, 64, 64), nullptr);
	// A refused request must not paint either: no script event may run for a zero width, a
	// negative height or a missing class.
	EXPECT_TRUE(ScriptPaints().IsEmpty());
}

TEST_F(FCanvasRenderTargetTest, ATargetWithoutHandlersStillUpdates)
{
	// Neither a context object nor a script class is given. The target then has no world but is
	// still made and updated once.
	UCanvasRenderTarget2D* Target = UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(nullptr, UCanvasRenderTarget2D::StaticClass(), 32, 16);

	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->GetWorld(), nullptr);
	EXPECT_EQ(Target->SizeX, 32);
	EXPECT_EQ(Target->GetResourceUpdateCount(), 1);
}
