#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Canvas.generated.h"

class UMaterialInterface;
class UTexture;

/** What a canvas draw call drew. */
enum class ECanvasDrawKind : uint8
{
	Line,
	Box,
	Texture,
	Material,
};

/** One draw call on a canvas, as it was made: positions and sizes in pixels, texture coordinates from 0 to 1. */
struct FCanvasDrawRecord
{
	ECanvasDrawKind Kind = ECanvasDrawKind::Line;
	/** A line's start; the top-left corner of a box, texture or material. */
	FVector2D Position = FVector2D(0.f, 0.f);
	/** A line's end. */
	FVector2D EndPosition = FVector2D(0.f, 0.f);
	/** The size of a box, texture or material. */
	FVector2D Size = FVector2D(0.f, 0.f);
	/** Where a texture or material is read from, and how much of it. */
	FVector2D CoordinatePosition = FVector2D(0.f, 0.f);
	FVector2D CoordinateSize = FVector2D(0.f, 0.f);
	/** A line's or a box's width, in pixels. */
	float Thickness = 0.f;
	FLinearColor Color = FLinearColor::White;
	UTexture* Texture = nullptr;
	UMaterialInterface* Material = nullptr;
};

/**
 * What a render target is drawn with while it repaints: a surface of a size in pixels, cleared to a colour, then
 * drawn on. Nothing is rasterised: the clear colour and every draw call since the last clear are recorded.
 */
UCLASS(Transient, BlueprintType)
class ENGINE_API UCanvas : public UObject
{
	GENERATED_BODY()

public:
	UCanvas();

	/** Prepares the canvas for a surface of the size, in pixels. */
	void Init(int32 InSizeX, int32 InSizeY);

	/** Clears the surface to a colour: what was drawn before is gone. */
	void Clear(const FLinearColor& Color);

	/** Draws a line from A to B, Thickness pixels wide. */
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Line"))
	void K2_DrawLine(FVector2D ScreenPositionA, FVector2D ScreenPositionB, float Thickness, FLinearColor RenderColor);

	/** Draws the outline of a box at ScreenPosition of ScreenSize, Thickness pixels wide. */
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Box"))
	void K2_DrawBox(FVector2D ScreenPosition, FVector2D ScreenSize, float Thickness, FLinearColor RenderColor);

	/** Draws part of a texture into a rectangle, tinted by RenderColor; nothing without a texture. */
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Texture"))
	void K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition,
		FVector2D CoordinateSize, FLinearColor RenderColor);

	/** Draws part of a material into a rectangle; nothing without a material. */
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Material"))
	void K2_DrawMaterial(UMaterialInterface* RenderMaterial, FVector2D ScreenPosition, FVector2D ScreenSize,
		FVector2D CoordinatePosition, FVector2D CoordinateSize);

	/** The colour of the last clear (transparent black before any). */
	const FLinearColor& GetClearColor() const
	{
		return ClearColor;
	}

	/** The draw calls since the last clear, in order. */
	const TArray<FCanvasDrawRecord>& GetDrawRecords() const
	{
		return DrawRecords;
	}

	/** Width of the surface, in pixels. */
	UPROPERTY(BlueprintReadOnly, Category = "Canvas")
	int32 SizeX;

	/** Height of the surface, in pixels. */
	UPROPERTY(BlueprintReadOnly, Category = "Canvas")
	int32 SizeY;

	/** Right edge drawing is clipped to, in pixels. */
	UPROPERTY(BlueprintReadOnly, Category = "Canvas")
	float ClipX;

	/** Bottom edge drawing is clipped to, in pixels. */
	UPROPERTY(BlueprintReadOnly, Category = "Canvas")
	float ClipY;

private:
	FLinearColor ClearColor;
	TArray<FCanvasDrawRecord> DrawRecords;
};
