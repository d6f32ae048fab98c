/*
 * Counts resource updates; UpdateResource does nothing beyond raising the counter.
 */
#include "Engine/Texture.h"

UTexture::UTexture()
	: ResourceUpdateCount(0)
{
}

void UTexture::UpdateResource()
{
	++ResourceUpdateCount;
}
