/*
 * Sets a render target's size, raising a zero width or height to 1 before it updates the resource.
 */
#include "Engine/TextureRenderTarget2D.h"

UTextureRenderTarget2D::UTextureRenderTarget2D()
	: SizeX(1)
	, SizeY(1)
	, ClearColor(0.f, 1.f, 0.f, 1.f)
{
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
	SizeX = FMath::Max(1, static_cast<int32>(InSizeX));
	SizeY = FMath::Max(1, static_cast<int32>(InSizeY));
	UpdateResource();
}
