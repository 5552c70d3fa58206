// check / verify / ensure, as the engine's development build has them.
#pragma once

#include "CoreTypes.h"

struct CORE_API FDebug
{
	// Logs "Assertion failed" with the expression, file, line and message, flushes the log and aborts.
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);

	// Logs "Ensure condition failed" as an error and returns false (the caller continues).
	static bool OptionallyLogFormattedEnsureMessageReturningFalse(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message);

	// Out-of-range index on an engine container.
	[[noreturn]] static void IndexOutOfRange(int32 Index, int32 Num, const ANSICHAR* File, int32 Line);

	// Counts ensures that fired since start-up (for tests and diagnostics).
	static int32 GetNumEnsureFailures();

	// checkf / ensureMsgf: a message without arguments needs nothing more than this header.
	[[noreturn]] static void CheckfFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format);
	static bool EnsureFailedf(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format);
	// With arguments the message is formatted by FString::Printf (defined in Containers/UnrealString.h).
	template <typename FmtType, typename... Types>
	[[noreturn]] static void CheckfFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FmtType& Format, Types... Args);
	template <typename FmtType, typename... Types>
	static bool EnsureFailedf(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FmtType& Format, Types... Args);
};

#define UE_CHECK_IMPL(expr) \
	do { if (UNLIKELY(!(expr))) { FDebug::AssertFailed(#expr, __FILE__, __LINE__); } } while (false)

#define UE_CHECKF_IMPL(expr, format, ...) \
	do { if (UNLIKELY(!(expr))) { FDebug::CheckfFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); } } while (false)

#define check(expr) UE_CHECK_IMPL(expr)
#define checkf(expr, format, ...) UE_CHECKF_IMPL(expr, format, ##__VA_ARGS__)
#define verify(expr) UE_CHECK_IMPL(expr)
#define verifyf(expr, format, ...) UE_CHECKF_IMPL(expr, format, ##__VA_ARGS__)
#define checkCode(Code) do { Code; } while (false)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define checkNoReentry() do { static bool s_bBeenHere##__LINE__ = false; checkf(!s_bBeenHere##__LINE__, TEXT("Enclosing block was called more than once")); s_bBeenHere##__LINE__ = true; } while (false)
#define checkNoRecursion() do { } while (false)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

// Slow checks are compiled out (DO_GUARD_SLOW == 0): the expression is not evaluated.
#define checkSlow(expr) do { if (false) { (void)(expr); } } while (false)
#define checkfSlow(expr, format, ...) do { } while (false)
#define verifySlow(expr) do { (void)(expr); } while (false)

// ensure: evaluates to the condition; on failure logs an error (once per call site unless "Always").
#define UE_ENSURE_IMPL(Always, InExpression, InFormat, ...) \
	(LIKELY(!!(InExpression)) || ([&]() -> bool { \
		static bool bExecuted = false; \
		const bool bLog = (Always) || !bExecuted; \
		bExecuted = true; \
		return FDebug::EnsureFailedf(bLog, #InExpression, __FILE__, __LINE__, InFormat, ##__VA_ARGS__); \
	}()))

#define ensure(InExpression) UE_ENSURE_IMPL(false, InExpression, TEXT(""))
#define ensureMsgf(InExpression, InFormat, ...) UE_ENSURE_IMPL(false, InExpression, InFormat, ##__VA_ARGS__)
#define ensureAlways(InExpression) UE_ENSURE_IMPL(true, InExpression, TEXT(""))
#define ensureAlwaysMsgf(InExpression, InFormat, ...) UE_ENSURE_IMPL(true, InExpression, InFormat, ##__VA_ARGS__)
