// Log categories: a name, a runtime verbosity and a compile-time verbosity.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// Filters log lines per category with a threshold that can change at run time and a ceiling fixed
// at compile time. A line passes when its level, stripped of flag bits, is numerically no greater
// than both. The derived template tests the ceiling first, then asks the base class, which
// compares against the stored Verbosity. Copying is deleted, so a category's settings live in one
// object.
struct CORE_API FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);
	FLogCategoryBase(const FName& CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);
	~FLogCategoryBase();
	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		// Masking drops SetColor and BreakOnLog before the comparison. With Verbosity at Log (5),
		// Warning (3) passes and Verbose (6) is suppressed.
		return !((VerbosityLevel & ELogVerbosity::VerbosityMask) <= Verbosity);
	}
	FORCEINLINE const FName& GetCategoryName() const { return CategoryName; }
	FORCEINLINE ELogVerbosity::Type GetVerbosity() const { return ELogVerbosity::Type(Verbosity); }
	FORCEINLINE ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }
	FORCEINLINE ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
	// Clamped to the compile-time verbosity.
	void SetVerbosity(ELogVerbosity::Type Verbosity);
	void ResetToDefault() { SetVerbosity(DefaultVerbosity); }

	// Every category alive, by name (case-insensitive); nullptr if none.
	static FLogCategoryBase* FindCategory(const FName& Name);
	// Sets the verbosity of the named category, or of all categories for "All"/"Global".
	static void SetVerbosityByName(const FName& Name, ELogVerbosity::Type Verbosity);

private:
	ELogVerbosity::Type Verbosity;
	bool DebugBreakOnLog = false;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
	FName CategoryName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	// The default is masked first, so it may carry flag bits; the compile-time value is not, so a
	// flag there fails its assert.
	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity, "Bogus default verbosity.");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Bogus compile time verbosity.");
	enum
	{
		// Hides the private base field of the same name and is a constant expression, which UE_LOG
		// needs for its "if constexpr".
		CompileTimeVerbosity = InCompileTimeVerbosity
	};

	// Hides the base version without being virtual, so a call through an FLogCategoryBase
	// reference skips the compile-time test.
	FORCEINLINE constexpr bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		if ((VerbosityLevel & ELogVerbosity::VerbosityMask) <= ELogVerbosity::Type(CompileTimeVerbosity))
		{
			return FLogCategoryBase::IsSuppressed(VerbosityLevel);
		}
		return true;
	}

	FORCEINLINE FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
