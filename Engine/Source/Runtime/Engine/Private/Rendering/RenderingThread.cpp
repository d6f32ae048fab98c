/*
 * Carries out resource commands immediately on the calling thread and logs each one for later
 * reading. Nothing is ever queued, so a flush has nothing to wait for.
 */
#include "RenderingThread.h"

#include "RenderResource.h"

namespace
{
	TArray<FRecordedRenderResourceCommand>& RenderResourceCommandLog()
	{
		// Being local, the log is built at its first use, even if that comes during static
		// initialisation.
		static TArray<FRecordedRenderResourceCommand> Log;
		return Log;
	}

	void RecordRenderResourceCommand(ERenderResourceCommand Command, const FRenderResource* Resource)
	{
		FRecordedRenderResourceCommand& Entry = RenderResourceCommandLog().AddDefaulted_GetRef();
		Entry.Command = Command;
		Entry.Resource = Resource;
	}
}

void BeginInitResource(FRenderResource* Resource)
{
	check(Resource != nullptr);
	// Logged before the call, so commands issued from within InitResource appear after this one.
	RecordRenderResourceCommand(ERenderResourceCommand::Init, Resource);
	Resource->InitResource();
}

void BeginReleaseResource(FRenderResource* Resource)
{
	check(Resource != nullptr);
	RecordRenderResourceCommand(ERenderResourceCommand::Release, Resource);
	Resource->ReleaseResource();
}

void FlushRenderingCommands()
{
}

const TArray<FRecordedRenderResourceCommand>& GetRecordedRenderResourceCommands()
{
	return RenderResourceCommandLog();
}

void ClearRecordedRenderResourceCommands()
{
	RenderResourceCommandLog().Empty();
}
