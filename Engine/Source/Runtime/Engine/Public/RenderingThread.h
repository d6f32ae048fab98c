#pragma once

#include "CoreMinimal.h"

class FRenderResource;

/** What the game thread asked of the renderer for one resource. */
enum class ERenderResourceCommand : uint8
{
	Init,
	Release,
};

/** One recorded render resource command: what was asked, for which resource, in call order. */
struct FRecordedRenderResourceCommand
{
	ERenderResourceCommand Command = ERenderResourceCommand::Init;
	const FRenderResource* Resource = nullptr;
};

/** Initialises a resource for drawing (at once; there is no render thread) and records the call. */
ENGINE_API void BeginInitResource(FRenderResource* Resource);

/** Releases a resource (at once) and records the call; the caller may delete it afterwards. */
ENGINE_API void BeginReleaseResource(FRenderResource* Resource);

/** Waits for queued render commands: they all ran already, so this returns at once. */
ENGINE_API void FlushRenderingCommands();

/** Every BeginInitResource and BeginReleaseResource call since the log was last cleared, in call order. */
ENGINE_API const TArray<FRecordedRenderResourceCommand>& GetRecordedRenderResourceCommands();

/** Empties the log of render resource commands. */
ENGINE_API void ClearRecordedRenderResourceCommands();
