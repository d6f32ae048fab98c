/*
 * Collects drawing requests as a list of records instead of drawing them. Each draw call appends
 * one record, so the list keeps call order. Init sets the size and Clear starts a new picture, so
 * both belong before the draw calls.
 */
#include "Engine/Canvas.h"

#include "Engine/Texture.h"
#include "Materials/MaterialInterface.h"

UCanvas::UCanvas()
	: SizeX(0)
	, SizeY(0)
	, ClipX(0.f)
	, ClipY(0.f)
	, ClearColor(0.f, 0.f, 0.f, 0.f)
{
}

// Sets the clip limits to the full size, discarding narrower ones. Records already collected are
// kept; dropping them is up to Clear.
void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
	SizeX = InSizeX;
	SizeY = InSizeY;
	ClipX = static_cast<float>(InSizeX);
	ClipY = static_cast<float>(InSizeY);
}

void UCanvas::Clear(const FLinearColor& Color)
{
	ClearColor = Color;
	// Whatever was drawn earlier would be covered by the clear colour, so its records are dropped.
	DrawRecords.Reset();
}

void UCanvas::K2_DrawLine(FVector2D ScreenPositionA, FVector2D ScreenPositionB, float Thickness, FLinearColor RenderColor)
{
	// The reference points into DrawRecords and is valid only until the next record is added.
	// Fields not assigned below keep the record's defaults.
	FCanvasDrawRecord& Record = DrawRecords.AddDefaulted_GetRef();
	Record.Kind = ECanvasDrawKind::Line;
	Record.Position = ScreenPositionA;
	Record.EndPosition = ScreenPositionB;
	Record.Thickness = Thickness;
	Record.Color = RenderColor;
}

void UCanvas::K2_DrawBox(FVector2D ScreenPosition, FVector2D ScreenSize, float Thickness, FLinearColor RenderColor)
{
	FCanvasDrawRecord& Record = DrawRecords.AddDefaulted_GetRef();
	Record.Kind = ECanvasDrawKind::Box;
	Record.Position = ScreenPosition;
	Record.Size = ScreenSize;
	Record.Thickness = Thickness;
	Record.Color = RenderColor;
}

void UCanvas::K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition,
	FVector2D CoordinateSize, FLinearColor RenderColor)
{
	// Tested before a record is added, so a null texture leaves no half-filled entry in the list.
	if (RenderTexture == nullptr)
	{
		return;
	}
	FCanvasDrawRecord& Record = DrawRecords.AddDefaulted_GetRef();
	Record.Kind = ECanvasDrawKind::Texture;
	Record.Position = ScreenPosition;
	Record.Size = ScreenSize;
	Record.CoordinatePosition = CoordinatePosition;
	Record.CoordinateSize = CoordinateSize;
	Record.Color = RenderColor;
	Record.Texture = RenderTexture;
}

void UCanvas::K2_DrawMaterial(UMaterialInterface* RenderMaterial, FVector2D ScreenPosition, FVector2D ScreenSize,
	FVector2D CoordinatePosition, FVector2D CoordinateSize)
{
	if (RenderMaterial == nullptr)
	{
		return;
	}
	// Unlike a texture record, this one sets no colour and keeps the default.
	FCanvasDrawRecord& Record = DrawRecords.AddDefaulted_GetRef();
	Record.Kind = ECanvasDrawKind::Material;
	Record.Position = ScreenPosition;
	Record.Size = ScreenSize;
	Record.CoordinatePosition = CoordinatePosition;
	Record.CoordinateSize = CoordinateSize;
	Record.Material = RenderMaterial;
}
