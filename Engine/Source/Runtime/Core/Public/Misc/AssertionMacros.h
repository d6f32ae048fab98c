#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

/** Failure paths of the assertion macros and the report hook of the non-fatal ones. */
struct CORE_API FDebug
{
	/** Receives every failed ensure: the expression text, the formatted message (may be empty), file and line. */
	using FEnsureHandler = TFunction<void(const TCHAR* Expression, const TCHAR* Message, const TCHAR* File, int32 Line)>;

	/** Prints "Assertion failed: ..." to stderr and aborts. */
	[[noreturn]] static void AssertFailed(const TCHAR* Expression, const TCHAR* File, int32 Line);

	/** As AssertFailed, with a printf-style message on the following line. */
	[[noreturn]] static void AssertFailedf(const TCHAR* Expression, const TCHAR* File, int32 Line, const TCHAR* Format, ...)
		PRINTF_FORMAT_CHECK(4, 5);

	/** Reports a failed ensure to the handler; always returns false. */
	static bool EnsureFailed(const TCHAR* Expression, const TCHAR* File, int32 Line);

	/** As EnsureFailed, with a printf-style message. */
	static bool EnsureFailedf(const TCHAR* Expression, const TCHAR* File, int32 Line, const TCHAR* Format, ...)
		PRINTF_FORMAT_CHECK(4, 5);

	/**
	 * Replaces the ensure handler and returns the previous one. An empty handler restores the default,
	 * which prints "Ensure condition failed: ..." to stderr.
	 */
	static FEnsureHandler SetEnsureHandler(FEnsureHandler Handler);
};

#define check(Expr) \
	do \
	{ \
		if (__builtin_expect(!(Expr), 0)) \
		{ \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__); \
		} \
	} while (false)

#define checkf(Expr, Format, ...) \
	do \
	{ \
		if (__builtin_expect(!(Expr), 0)) \
		{ \
			FDebug::AssertFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__); \
		} \
	} while (false)

#define verify(Expr) check(Expr)
#define verifyf(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)

#define checkSlow(Expr) check(Expr)
#define checkfSlow(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#define verifySlow(Expr) check(Expr)

#define checkCode(Code) \
	do \
	{ \
		Code; \
	} while (false)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

// Non-fatal: report every failure and evaluate to the truth of the expression.
#define ensure(Expr) (__builtin_expect(!!(Expr), 1) || FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define ensureMsgf(Expr, Format, ...) \
	(__builtin_expect(!!(Expr), 1) || FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
#define ensureAlways(Expr) ensure(Expr)
#define ensureAlwaysMsgf(Expr, Format, ...) ensureMsgf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
