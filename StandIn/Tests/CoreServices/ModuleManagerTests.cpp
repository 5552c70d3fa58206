/*
 * Tests the module manager on two small shared libraries whose modules log their lifecycle calls
 * to one process-wide list. A test loads or unloads a module and then calls TakeEvents, which also
 * clears the list, so each comparison covers only what happened since the last one. The fixture
 * empties the list before a test and unloads both modules after it. Libraries stay mapped after
 * their module is unloaded, which is why the test that expects an unmapped library has to come
 * first.
 */
#include "CoreServicesTestHelpers.h"
#include "Modules/ModuleManager.h"
#include "StandInTestModuleEvents.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	const FName ModuleA(TEXT("StandInTestModuleA"));
	const FName ModuleB(TEXT("StandInTestModuleB"));

	// The base directory is joined without a separator, so it must end in a slash. ModuleA gives
	// that folder followed by libUnrealEditor-StandInTestModuleA.so.
	std::string LibraryPath(const FName& ModuleName)
	{
		return Utf8(FString(FPlatformProcess::BaseDir()) + TEXT("libUnrealEditor-") + ModuleName.ToString() + TEXT(".so"));
	}

	bool IsLibraryMapped(const FName& ModuleName)
	{
		// RTLD_NOLOAD yields a handle only if the library is already in the process, so asking
		// does not load it. A successful call adds a reference, which the dlclose below gives
		// back.
		void* Handle = dlopen(LibraryPath(ModuleName).c_str(), RTLD_NOW | RTLD_NOLOAD);
		if (Handle)
		{
			dlclose(Handle);
		}
		return Handle != nullptr;
	}

	// Copies the log and then empties it, so a second call straight afterwards returns nothing.
	std::vector<std::string> TakeEvents()
	{
		std::vector<std::string> Result;
		for (const FString& Event : GetStandInTestModuleEvents())
		{
			Result.push_back(Utf8(Event));
		}
		GetStandInTestModuleEvents().Empty();
		return Result;
	}

	class ModuleManagerTest : public ::testing::Test
	{
	protected:
		void SetUp() override { GetStandInTestModuleEvents().Empty(); }
		// Unloading a module that is not loaded just returns false, so this works after any test.
		// Events logged here are dropped by the next SetUp.
		void TearDown() override
		{
			FModuleManager::Get().UnloadModule(ModuleA);
			FModuleManager::Get().UnloadModule(ModuleB);
		}
	};
}

// Runs first in this suite: nothing else in the test program loads StandInTestModuleA's library.
TEST_F(ModuleManagerTest, LoadsAModuleByNameFromTheBinariesDirectory)
{
	ASSERT_FALSE(IsLibraryMapped(ModuleA)) << "the library must not be in the process before the test";
	// No entry exists yet because the library's static initialisers have not run, while
	// ModuleExists already finds it without loading.
	EXPECT_EQ(FModuleInitializerEntry::FindModule(TEXT("StandInTestModuleA")), nullptr);
	EXPECT_TRUE(FModuleManager::Get().ModuleExists(TEXT("StandInTestModuleA")));

	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(ModuleA), nullptr);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(ModuleA));
	EXPECT_FALSE(IsLibraryMapped(ModuleA)) << "GetModulePtr must not load";

	IModuleInterface* Module = FModuleManager::Get().LoadModule(ModuleA);
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(IsLibraryMapped(ModuleA));
	EXPECT_NE(FModuleInitializerEntry::FindModule(TEXT("standintestmodulea")), nullptr) << "the library's static entry registers it";
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(ModuleA));
	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(ModuleA), Module);
	EXPECT_EQ(&FModuleManager::GetModuleChecked<IModuleInterface>(ModuleA), Module);
	EXPECT_EQ(FModuleManager::Get().LoadModule(ModuleA), Module) << "a second load returns the loaded module";
	// LoadModule ran twice, yet only one start is logged.
	EXPECT_EQ(TakeEvents(), std::vector<std::string>{ "StandInTestModuleA.StartupModule" });
	EXPECT_EQ(Utf8(FModuleManager::Get().GetModuleFilename(ModuleA)), LibraryPath(ModuleA));

	EXPECT_TRUE(FModuleManager::Get().UnloadModule(ModuleA));
	EXPECT_EQ(TakeEvents(), (std::vector<std::string>{ "StandInTestModuleA.ShutdownModule", "StandInTestModuleA.Destroyed" }));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(ModuleA));
	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(ModuleA), nullptr);
	EXPECT_TRUE(IsLibraryMapped(ModuleA)) << "unloading keeps the library mapped";
	EXPECT_FALSE(FModuleManager::Get().UnloadModule(ModuleA));

	ASSERT_NE(FModuleManager::LoadModulePtr<IModuleInterface>(ModuleA), nullptr);
	EXPECT_EQ(TakeEvents(), std::vector<std::string>{ "StandInTestModuleA.StartupModule" }) << "loading again starts a new object";
}

TEST_F(ModuleManagerTest, EachLibraryExportsItsOwnEngineModuleSymbols)
{
	for (const FName& Name : { ModuleA, ModuleB })
	{
		// RTLD_GLOBAL puts the symbols of both libraries in the global scope. Both export
		// InitializeModule, and looking it up through the handle must still find the library's own
		// one.
		void* Handle = dlopen(LibraryPath(Name).c_str(), RTLD_NOW | RTLD_GLOBAL);
		ASSERT_NE(Handle, nullptr) << dlerror();
		EXPECT_NE(dlsym(Handle, "ThisIsAnUnrealEngineModule"), nullptr);
		EXPECT_NE(dlsym(Handle, ("IMPLEMENT_MODULE_" + Utf8(Name.ToString())).c_str()), nullptr);

		using FInitialize = IModuleInterface* (*)();
		FInitialize Initialize = reinterpret_cast<FInitialize>(dlsym(Handle, "InitializeModule"));
		ASSERT_NE(Initialize, nullptr);
		// The manager does not know an object made this way, so the test deletes it. StartupModule
		// was not called, which leaves Destroyed as the only event. The destructor's code lies in
		// the library, so the delete has to come before dlclose.
		delete Initialize();
		EXPECT_EQ(TakeEvents(), std::vector<std::string>{ Utf8(Name.ToString()) + ".Destroyed" })
			<< "InitializeModule of a library creates that library's module class";
		dlclose(Handle);
	}
}

TEST_F(ModuleManagerTest, ProcessLoadedObjectsIsBroadcastBeforeStartupModule)
{
	struct FSeen
	{
		FName Name;
		bool bCanProcess = false;
		size_t StartupsSoFar = 0;
	};
	std::vector<FSeen> Seen;
	const FDelegateHandle Handle = FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda(
		[&Seen](FName Name, bool bCanProcessNewlyLoadedObjects)
		{
			// Stores the length of the event log at the moment of the broadcast; zero means that
			// StartupModule had not been logged yet.
			Seen.push_back({ Name, bCanProcessNewlyLoadedObjects, size_t(GetStandInTestModuleEvents().Num()) });
		});

	ASSERT_NE(FModuleManager::Get().LoadModule(ModuleB), nullptr);
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Remove(Handle);

	ASSERT_EQ(Seen.size(), 1u);
	EXPECT_EQ(Seen[0].Name, ModuleB);
	EXPECT_TRUE(Seen[0].bCanProcess);
	EXPECT_EQ(Seen[0].StartupsSoFar, 0u) << "StartupModule ran before the broadcast";
	EXPECT_EQ(TakeEvents(), std::vector<std::string>{ "StandInTestModuleB.StartupModule" });
}

TEST_F(ModuleManagerTest, ModulesChangedReportsLoadsAndUnloads)
{
	std::vector<std::pair<FName, EModuleChangeReason>> Changes;
	const FDelegateHandle Handle = FModuleManager::Get().OnModulesChanged().AddLambda(
		[&Changes](FName Name, EModuleChangeReason Reason) { Changes.emplace_back(Name, Reason); });

	FModuleManager::Get().LoadModule(ModuleA);
	FModuleManager::Get().UnloadModule(ModuleA);
	// The lambda refers to the local Changes, and TearDown unloads modules after that vector is
	// gone, so the handler must be removed here.
	FModuleManager::Get().OnModulesChanged().Remove(Handle);

	ASSERT_EQ(Changes.size(), 2u);
	EXPECT_EQ(Changes[0].first, ModuleA);
	EXPECT_EQ(Changes[0].second, EModuleChangeReason::ModuleLoaded);
	EXPECT_EQ(Changes[1].first, ModuleA);
	EXPECT_EQ(Changes[1].second, EModuleChangeReason::ModuleUnloaded);
}

TEST_F(ModuleManagerTest, ShutdownUnloadsInReverseLoadOrder)
{
	ASSERT_NE(FModuleManager::Get().LoadModule(ModuleA), nullptr);
	ASSERT_NE(FModuleManager::Get().LoadModule(ModuleB), nullptr);
	// Drops the two start events, so the list below holds shutdown calls only.
	TakeEvents();

	FModuleManager::Get().UnloadModulesAtShutdown();

	// Shutdown makes two passes, both with the last loaded module first: PreUnloadCallback on both
	// modules, then ShutdownModule and destruction one module at a time. A module can therefore
	// still reach the others during PreUnloadCallback.
	EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
		"StandInTestModuleB.PreUnloadCallback", "StandInTestModuleA.PreUnloadCallback",
		"StandInTestModuleB.ShutdownModule", "StandInTestModuleB.Destroyed",
		"StandInTestModuleA.ShutdownModule", "StandInTestModuleA.Destroyed" }));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(ModuleA));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(ModuleB));
}

TEST_F(ModuleManagerTest, ModulesOfLinkedLibrariesAreRegisteredWithoutLoading)
{
	// Json and Projects are linked into this program: their entries exist, their modules are not started.
	EXPECT_NE(FModuleInitializerEntry::FindModule(TEXT("Json")), nullptr);
	EXPECT_NE(FModuleInitializerEntry::FindModule(TEXT("Projects")), nullptr);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Json"))));
	EXPECT_NE(FModuleManager::Get().LoadModule(FName(TEXT("Json"))), nullptr);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Json"))));
	// TearDown covers only the two test modules, so Json is unloaded here.
	FModuleManager::Get().UnloadModule(FName(TEXT("Json")));
}

TEST_F(ModuleManagerTest, MissingModuleFailsAndCheckedLoadIsFatal)
{
	const FName Missing(TEXT("StandInNoSuchModule"));
	// Starts as Success, so FileNotFound can only come from the call.
	EModuleLoadResult Result = EModuleLoadResult::Success;
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(Missing, Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FileNotFound);
	EXPECT_FALSE(FModuleManager::Get().ModuleExists(TEXT("StandInNoSuchModule")));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Missing));

	// The threadsafe style runs the test program again for the child process instead of only
	// forking. The empty pattern matches any output, so just the death itself is checked.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(FModuleManager::LoadModuleChecked<IModuleInterface>(Missing), "");
}
