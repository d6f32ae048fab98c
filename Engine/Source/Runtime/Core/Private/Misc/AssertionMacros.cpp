/*
 * Reports failed checks. Assert failures are printed to stderr and abort the process; ensure
 * failures go to a replaceable handler and then return false, so the caller can carry on. The
 * handler sits in one mutex-guarded state object shared by Report and SetEnsureHandler.
 */
#include "Misc/AssertionMacros.h"

#include "Templates/UnrealTemplate.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace
{
	std::string FormatMessage(const TCHAR* Format, va_list Args)
	{
		va_list Copy;
		// The first vsnprintf only measures, but it uses up its argument list, so it gets a copy
		// and Args stays usable for the real pass.
		va_copy(Copy, Args);
		const int Length = std::vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		if (Length <= 0)
		{
			return std::string();
		}
		// The extra char is room for the terminator that vsnprintf writes; the resize below drops
		// it again.
		std::string Result(static_cast<SIZE_T>(Length) + 1, '\0');
		std::vsnprintf(Result.data(), Result.size(), Format, Args);
		Result.resize(static_cast<SIZE_T>(Length));
		return Result;
	}

	[[noreturn]] void PrintAndAbort(const TCHAR* Expression, const TCHAR* File, int32 Line, const std::string* Message)
	{
		std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expression, File, static_cast<int>(Line));
		if (Message)
		{
			std::fprintf(stderr, "%s\n", Message->c_str());
		}
		// abort need not flush streams, so the text is pushed out first.
		std::fflush(stderr);
		std::abort();
	}

	void PrintEnsure(const TCHAR* Expression, const TCHAR* Message, const TCHAR* File, int32 Line)
	{
		std::fprintf(stderr, "Ensure condition failed: %s [File:%s] [Line: %d]\n", Expression, File, static_cast<int>(Line));
		if (Message && *Message)
		{
			std::fprintf(stderr, "%s\n", Message);
		}
		std::fflush(stderr);
	}

	struct FEnsureState
	{
		std::mutex Mutex;
		FDebug::FEnsureHandler Handler = &PrintEnsure;
	};

	FEnsureState& GetEnsureState()
	{
		static FEnsureState State;
		return State;
	}

	void Report(const TCHAR* Expression, const TCHAR* Message, const TCHAR* File, int32 Line)
	{
		FEnsureState& State = GetEnsureState();
		FDebug::FEnsureHandler Handler;
		{
			// Only the copy is made under the lock. The handler runs after its release, so it may
			// itself call SetEnsureHandler or fail an ensure without deadlocking on this
			// non-recursive mutex.
			std::lock_guard<std::mutex> Lock(State.Mutex);
			Handler = State.Handler;
		}
		Handler(Expression, Message, File, Line);
	}
}

void FDebug::AssertFailed(const TCHAR* Expression, const TCHAR* File, int32 Line)
{
	PrintAndAbort(Expression, File, Line, nullptr);
}

void FDebug::AssertFailedf(const TCHAR* Expression, const TCHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatMessage(Format, Args);
	va_end(Args);
	PrintAndAbort(Expression, File, Line, &Message);
}

bool FDebug::EnsureFailed(const TCHAR* Expression, const TCHAR* File, int32 Line)
{
	Report(Expression, TEXT(""), File, Line);
	return false;
}

bool FDebug::EnsureFailedf(const TCHAR* Expression, const TCHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatMessage(Format, Args);
	va_end(Args);
	// Message is a local, so the handler's pointer to it is valid only during the call.
	Report(Expression, Message.c_str(), File, Line);
	return false;
}

FDebug::FEnsureHandler FDebug::SetEnsureHandler(FEnsureHandler Handler)
{
	FEnsureState& State = GetEnsureState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	FEnsureHandler Previous = MoveTemp(State.Handler);
	// An unset handler restores PrintEnsure, so Report always has something to call.
	State.Handler = Handler.IsSet() ? MoveTemp(Handler) : FEnsureHandler(&PrintEnsure);
	return Previous;
}
