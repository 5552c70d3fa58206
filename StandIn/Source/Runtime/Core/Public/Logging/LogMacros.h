// UE_LOG and the log category macros.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

// Turns a log statement into a filtered, formatted line. UE_LOG sends fatal statements straight to
// FatalV; others are discarded at compile time when above the category's ceiling, then tested
// against its runtime verbosity, and formatted only if they pass. Each category macro that creates
// a category gives it its own struct type, so the ceiling can be read from the variable's type.
struct CORE_API FMsg
{
	// Sends one formatted line to GLog (GWarn for warnings and errors, which forwards to GLog).
	// Fatal lines are logged, the log is flushed, and the process aborts.
	static void LogV(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message);
	[[noreturn]] static void FatalV(const ANSICHAR* File, int32 Line, const FName& Category, const FString& Message);

	template <typename FmtType, typename... Types>
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const FmtType& Fmt, Types... Args)
	{
		// No category is tested here, so a caller that wants filtering must check IsSuppressed
		// before calling.
		LogV(File, Line, Category, Verbosity, FString::Printf(Fmt, Args...));
	}

	template <typename FmtType, typename... Types>
	static void Logf_Internal(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const FmtType& Fmt, Types... Args)
	{
		LogV(File, Line, Category, Verbosity, FString::Printf(Fmt, Args...));
	}
};

// The argument is placed after ELogVerbosity::, so it must be a bare enumerator name such as
// Warning, not a variable.
#define UE_LOG_EXPAND_IS_FATAL(Verbosity) ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)

// The do/while wrapper makes this one statement, so it works under an unbraced if. Format
// arguments are evaluated only when the line is sent, so they must not carry side effects the
// program relies on.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		static_assert(std::is_convertible_v<decltype(Format), const TCHAR*> || std::is_same_v<std::decay_t<decltype(Format)>, FString>, "UE_LOG formats must be TEXT() literals"); \
		if constexpr (UE_LOG_EXPAND_IS_FATAL(Verbosity)) \
		{ \
			FMsg::FatalV(__FILE__, __LINE__, CategoryName.GetCategoryName(), FString::Printf(Format, ##__VA_ARGS__)); \
		} \
		else if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= decltype(CategoryName)::CompileTimeVerbosity) \
		{ \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				FMsg::Logf_Internal(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__); \
			} \
		} \
	} while (false)

// Condition is evaluated even when the category's ceiling compiles the log line out, so its cost
// and side effects remain.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (false)

// An expression, useful for guarding costly work that only feeds a log line. It has no exception
// for Fatal: at NoLogging it is false, while UE_LOG still takes the FatalV path.
#define UE_LOG_ACTIVE(CategoryName, Verbosity) \
	((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= decltype(CategoryName)::CompileTimeVerbosity && !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))
#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)
#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteCodeWithSuppression) \
	do { if (UE_LOG_ACTIVE(CategoryName, Verbosity)) { ExecuteCodeWithSuppression; } } while (false)

// The constructor turns the identifier into the runtime name, so LogTemp registers as "LogTemp".
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

// Needs the struct from DECLARE_LOG_CATEGORY_EXTERN in view, and belongs in one source file, since
// a second definition would clash at link time.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Internal linkage gives each source file using this its own category object, with its own runtime
// verbosity.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName)

#include <type_traits>

// Core's shared categories.
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
// Starts at Warning (3), so Display (4) and Log (5) lines stay hidden until the verbosity is
// raised; the All ceiling permits that at run time.
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExec, Warning, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
