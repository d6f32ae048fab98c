#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Texture.generated.h"

/** An image materials sample. Nothing is uploaded; resource updates are counted. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture();

	/** Rebuilds the texture's render resource from its settings. */
	virtual void UpdateResource();

	/** How often the render resource was rebuilt. */
	int32 GetResourceUpdateCount() const
	{
		return ResourceUpdateCount;
	}

private:
	int32 ResourceUpdateCount;
};
