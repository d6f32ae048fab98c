#pragma once

#include "CoreMinimal.h"

/**
 * Data the renderer would upload: vertex and index buffers. Nothing is drawn here; a resource only knows whether
 * it was initialised, and BeginInitResource / BeginReleaseResource record the calls.
 */
class ENGINE_API FRenderResource
{
public:
	FRenderResource() = default;
	virtual ~FRenderResource() = default;

	/** A copy has the data of its source but is not initialised. */
	FRenderResource(const FRenderResource&)
	{
	}

	/** Assignment copies data only: the target keeps its own initialised state. */
	FRenderResource& operator=(const FRenderResource&)
	{
		return *this;
	}

	/** Makes the resource ready for drawing. */
	virtual void InitResource();

	/** Frees what InitResource made; the data stays. */
	virtual void ReleaseResource();

	/** Releases and initialises again, for data that changed. */
	void UpdateRHI();

	/** Whether InitResource ran since the last ReleaseResource. */
	bool IsInitialized() const
	{
		return bInitialized;
	}

	/** A name for diagnostics. */
	virtual FString GetFriendlyName() const;

private:
	bool bInitialized = false;
};
