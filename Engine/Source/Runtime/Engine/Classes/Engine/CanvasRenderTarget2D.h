#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CanvasRenderTarget2D.generated.h"

class UCanvas;

/** The target repaints: the canvas to draw with and its size in pixels. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnCanvasRenderTargetUpdate, UCanvas*, Canvas, int32, Width, int32, Height);

/**
 * A render target game code paints with a canvas: every resource update repaints it, clearing the canvas to the
 * target's ClearColor and then raising ReceiveUpdate and OnCanvasRenderTargetUpdate with the canvas and the size.
 */
UCLASS(Blueprintable)
class ENGINE_API UCanvasRenderTarget2D : public UTextureRenderTarget2D
{
	GENERATED_BODY()

public:
	UCanvasRenderTarget2D();

	UWorld* GetWorld() const override;

	/** Rebuilds the resource and repaints. */
	void UpdateResource() override;

	/** Repaints: what the handlers draw replaces what was drawn before. */
	UFUNCTION(BlueprintCallable, Category = "Canvas Render Target 2D")
	void UpdateResourceImmediate();

	/** The canvas of the last repaint, with what was drawn on it; null before the first. */
	UCanvas* GetCanvas() const
	{
		return Canvas;
	}

	/** A new target of the class, Width × Height pixels, belonging to the world context's world; null for a bad size or class. */
	UFUNCTION(BlueprintCallable, Category = "Canvas Render Target 2D", meta = (WorldContext = "WorldContextObject"))
	static UCanvasRenderTarget2D* CreateCanvasRenderTarget2D(UObject* WorldContextObject, TSubclassOf<UCanvasRenderTarget2D> CanvasRenderTarget2DClass,
		int32 Width = 1024, int32 Height = 1024);

	/** The size in pixels. */
	UFUNCTION(BlueprintCallable, Category = "Canvas Render Target 2D")
	void GetSize(int32& Width, int32& Height) const;

	/** Script event raised when the target repaints. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Canvas Render Target 2D")
	void ReceiveUpdate(UCanvas* Canvas, int32 Width, int32 Height);

	/** Broadcast when the target repaints, after ReceiveUpdate. */
	UPROPERTY(BlueprintAssignable, Category = "Canvas Render Target 2D")
	FOnCanvasRenderTargetUpdate OnCanvasRenderTargetUpdate;

private:
	/** Prepares the canvas and tells the script and the handlers to paint. */
	void RepaintCanvas();

	/** The canvas painting happens with. */
	UPROPERTY(Transient)
	UCanvas* Canvas;

	/** The world the target was made for. */
	TWeakObjectPtr<UWorld> World;
};
