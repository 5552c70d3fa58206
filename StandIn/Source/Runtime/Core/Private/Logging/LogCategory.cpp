/*
 * Keeps a process-wide list of the live log categories so that their verbosity can be looked up or
 * changed by name. A category adds itself when constructed and removes itself when destroyed, and
 * one mutex guards the list. Changes by name end in SetVerbosity, which applies the category's
 * compile-time limit.
 */
#include "Logging/LogCategory.h"

#include <mutex>
#include <vector>

namespace
{
	struct FCategoryRegistry
	{
		std::mutex Mutex;
		std::vector<FLogCategoryBase*> Categories;

		static FCategoryRegistry& Get()
		{
			// Created on first use and never deleted, because categories are often static objects
			// that register before main and unregister during exit, in no fixed order across
			// files.
			static FCategoryRegistry* Registry = new FCategoryRegistry();
			return *Registry;
		}
	};
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: FLogCategoryBase(FName(InCategoryName), InDefaultVerbosity, InCompileTimeVerbosity)
{
}

FLogCategoryBase::FLogCategoryBase(const FName& InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::Log)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryName(InCategoryName)
{
	// Runs before registration, so it cannot undo a change made by name from another thread.
	ResetToDefault();
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.Categories.push_back(this);
}

FLogCategoryBase::~FLogCategoryBase()
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	for (size_t I = 0; I < Registry.Categories.size(); ++I)
	{
		if (Registry.Categories[I] == this)
		{
			Registry.Categories.erase(Registry.Categories.begin() + std::ptrdiff_t(I));
			break;
		}
	}
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	// Separates the level from the flag bits that share the value; the break flag is read from the
	// full value below.
	const ELogVerbosity::Type Requested = ELogVerbosity::Type(NewVerbosity & ELogVerbosity::VerbosityMask);
	// Higher values are more verbose, so a request above the compile-time limit is lowered to it:
	// VeryVerbose on a category limited to Log gives Log.
	Verbosity = Requested > CompileTimeVerbosity ? CompileTimeVerbosity : Requested;
	DebugBreakOnLog = (NewVerbosity & ELogVerbosity::BreakOnLog) != 0;
}

// Returns the first match, or null. The lock ends with the call, so the pointer is good only while
// the category itself exists.
FLogCategoryBase* FLogCategoryBase::FindCategory(const FName& Name)
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	for (FLogCategoryBase* Category : Registry.Categories)
	{
		if (Category->GetCategoryName() == Name)
		{
			return Category;
		}
	}
	return nullptr;
}

void FLogCategoryBase::SetVerbosityByName(const FName& Name, ELogVerbosity::Type NewVerbosity)
{
	const bool bAll = Name == TEXT("All") || Name == TEXT("Global");
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	// Does not stop at the first match, so categories sharing a name all change. SetVerbosity runs
	// under the lock and must not call back into the registry, as std::mutex is not recursive.
	for (FLogCategoryBase* Category : Registry.Categories)
	{
		if (bAll || Category->GetCategoryName() == Name)
		{
			Category->SetVerbosity(NewVerbosity);
		}
	}
}
