/*
 * Hooks an empty handler to the target's repaints and creates the dynamic material; a repeated
 * call binds once but replaces the instance.
 */
#include "Actors/Paper/PaperRenderTarget2D.h"

#include "Engine/Canvas.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"

void UPaperRenderTarget2D::InitializeDynamicMaterial()
{
	OnCanvasRenderTargetUpdate.AddUniqueDynamic(this, &UPaperRenderTarget2D::Update);
	DynamicMaterial = UMaterialInstanceDynamic::Create(Material, this);
}

void UPaperRenderTarget2D::Update(UCanvas*, int32, int32)
{
}
