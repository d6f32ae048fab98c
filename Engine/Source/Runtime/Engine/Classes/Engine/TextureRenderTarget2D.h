#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"

#include "TextureRenderTarget2D.generated.h"

/** A texture that is drawn into, of a size in pixels. */
UCLASS(BlueprintType)
class ENGINE_API UTextureRenderTarget2D : public UTexture
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D();

	/** Sets the size (pixels, at least 1 each way) and rebuilds the resource. */
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);

	/** Width in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D")
	int32 SizeX;

	/** Height in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D")
	int32 SizeY;

	/** The colour the target is cleared to before it is drawn into (linear). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D")
	FLinearColor ClearColor;
};
