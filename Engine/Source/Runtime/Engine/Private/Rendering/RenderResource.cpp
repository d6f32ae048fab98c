/*
 * Tracks whether a resource is initialised; UpdateRHI releases and initialises it again, but only
 * if it already was.
 */
#include "RenderResource.h"

void FRenderResource::InitResource()
{
	bInitialized = true;
}

void FRenderResource::ReleaseResource()
{
	bInitialized = false;
}

void FRenderResource::UpdateRHI()
{
	if (bInitialized)
	{
		ReleaseResource();
		InitResource();
	}
}

FString FRenderResource::GetFriendlyName() const
{
	return TEXT("undefined");
}
