#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Canvas.generated.h"

/** What a render target is drawn with while it repaints: a surface of a size in pixels. Nothing is drawn. */
UCLASS(Transient, BlueprintType)
class ENGINE_API UCanvas : public UObject
{
	GENERATED_BODY()

public:
	UCanvas();

	/** Prepares the canvas for a surface of the size, in pixels. */
	void Init(int32 InSizeX, int32 InSizeY);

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
};
