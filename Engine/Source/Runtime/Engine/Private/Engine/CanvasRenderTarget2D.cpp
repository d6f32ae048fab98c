/*
 * A render target whose content is recorded on a canvas that it owns. Updating the resource
 * repaints: the canvas is sized and cleared, then ReceiveUpdate and the delegate's listeners draw
 * on it.
 */
#include "Engine/CanvasRenderTarget2D.h"

#include "Engine/Canvas.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UCanvasRenderTarget2D::UCanvasRenderTarget2D()
	: Canvas(nullptr)
{
}

UCanvasRenderTarget2D* UCanvasRenderTarget2D::CreateCanvasRenderTarget2D(UObject* WorldContextObject,
	TSubclassOf<UCanvasRenderTarget2D> CanvasRenderTarget2DClass, int32 Width, int32 Height)
{
	// Sizes must be positive before the casts below, as a negative one would become a huge
	// unsigned value.
	if (Width <= 0 || Height <= 0 || CanvasRenderTarget2DClass.Get() == nullptr)
	{
		return nullptr;
	}
	UCanvasRenderTarget2D* Target = NewObject<UCanvasRenderTarget2D>(GetTransientPackage(), CanvasRenderTarget2DClass.Get());
	if (Target != nullptr)
	{
		// Set before InitAutoFormat, so GetWorld can already answer should anything ask for it
		// during initialisation.
		Target->World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
		Target->InitAutoFormat(static_cast<uint32>(Width), static_cast<uint32>(Height));
	}
	return Target;
}

UWorld* UCanvasRenderTarget2D::GetWorld() const
{
	return World.Get();
}

void UCanvasRenderTarget2D::UpdateResource()
{
	Super::UpdateResource();
	RepaintCanvas();
}

void UCanvasRenderTarget2D::UpdateResourceImmediate()
{
	UpdateResource();
}

void UCanvasRenderTarget2D::GetSize(int32& Width, int32& Height) const
{
	Width = SizeX;
	Height = SizeY;
}

void UCanvasRenderTarget2D::RepaintCanvas()
{
	// The canvas is created on the first repaint and reused afterwards.
	if (Canvas == nullptr)
	{
		Canvas = NewObject<UCanvas>(this);
	}
	Canvas->Init(SizeX, SizeY);
	Canvas->Clear(ClearColor);
	ReceiveUpdate(Canvas, SizeX, SizeY);
	// Listeners come after ReceiveUpdate, so their records follow its own in the canvas's list.
	OnCanvasRenderTargetUpdate.Broadcast(Canvas, SizeX, SizeY);
}
