/*
 * Tests how plug-ins are found, enabled and have their modules loaded, using descriptor files
 * written to a temporary folder. SetUpTestSuite writes the files first and then registers the
 * folder once, after which the fixture's tests work on the process-wide plug-in, project and
 * module managers. What one test changes there is seen by the next, so tests that load a project,
 * move the project path or add a plug-in with an unmet dependency undo the effect before they end.
 * The tests at the bottom use descriptor objects and name conversions alone, without the managers.
 */
#include "CoreServicesTestHelpers.h"
#include "Dom/JsonObject.h"
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "PluginDescriptor.h"
#include "ProjectDescriptor.h"
#include "StandInTestModuleEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	// Has no EnabledByDefault field, so the default applies and the plug-in is enabled. The second
	// module has no library here, but its platform list keeps it from being loaded and so from
	// failing the Default phase. The reference at the end is what enables StandInLibraryPlugin.
	const TCHAR* const DiscoveredPluginJson = TEXT(R"({
	"FileVersion": 3,
	"Version": 7,
	"VersionName": "1.2",
	"FriendlyName": "测试插件",
	"Description": "用于测试",
	"Category": "Editor",
	"CreatedBy": "青石",
	"CreatedByURL": "https://example.com",
	"EngineVersion": "5.5.0",
	"CanContainContent": true,
	"Installed": true,
	"Modules": [
		{ "Name": "StandInTestPluginModule", "Type": "Editor", "LoadingPhase": "Default" },
		{ "Name": "StandInWindowsOnlyModule", "Type": "Editor", "LoadingPhase": "Default", "PlatformAllowList": [ "Win64" ] }
	],
	"Plugins": [ { "Name": "StandInLibraryPlugin", "Enabled": true } ]
})");

	// Disabled by default, with a module that has no library. If the plug-in were enabled by
	// mistake, loading the PreDefault phase would fail.
	const TCHAR* const Utf16PluginJson = TEXT(R"({
	"FileVersion": 3,
	"FriendlyName": "宽字符插件",
	"EnabledByDefault": false,
	"Modules": [ { "Name": "StandInNoSuchModule", "Type": "Runtime", "LoadingPhase": "PreDefault" } ]
})");

	// Off by its own default, so it can only be enabled through a reference from another plug-in.
	const TCHAR* const LibraryPluginJson = TEXT(R"({ "FileVersion": 3, "EnabledByDefault": false })");

	// Enabled by default and without a library for its module, which makes the PostEngineInit
	// phase report failure.
	const TCHAR* const MissingModulePluginJson = TEXT(R"({
	"FileVersion": 3,
	"Modules": [ { "Name": "StandInAlsoMissingModule", "Type": "Runtime", "LoadingPhase": "PostEngineInit" } ]
})");

	bool Contains(const TArray<TSharedRef<IPlugin>>& Plugins, const TCHAR* Name)
	{
		for (const TSharedRef<IPlugin>& Plugin : Plugins)
		{
			// FString's == ignores case, so this search does too.
			if (Plugin->GetName() == Name)
			{
				return true;
			}
		}
		return false;
	}

	/** A folder of plug-ins, written once for the whole suite and found through AddPluginSearchPath(). */
	class PluginManagerTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			// The fixture object is created anew for each test, so the folder is held by a static
			// pointer from here until TearDownTestSuite.
			Temp = new FScopedTempDir();
			using EEncoding = FFileHelper::EEncodingOptions;
			ASSERT_TRUE(FFileHelper::SaveStringToFile(DiscoveredPluginJson, *(*Temp / TEXT("StandInDiscoveredPlugin/StandInDiscoveredPlugin.uplugin")), EEncoding::ForceUTF8WithoutBOM));
			// Copy takes the destination first and returns a result code, not a bool. The library
			// goes below the plug-in's own folder, where the manager is expected to look for it.
			ASSERT_EQ(IFileManager::Get().Copy(*(*Temp / TEXT("StandInDiscoveredPlugin/Binaries/Linux/libUnrealEditor-StandInTestPluginModule.so")), TEXT(STANDIN_TEST_PLUGIN_MODULE_FILE)), uint32(COPY_OK));
			// The files differ in encoding on purpose: UTF-8 without a byte order mark, UTF-16
			// here, and UTF-8 with the mark for the next one. This one also lies two folders
			// deeper, to show that the search descends.
			ASSERT_TRUE(FFileHelper::SaveStringToFile(Utf16PluginJson, *(*Temp / TEXT("Nested/Deeper/StandInUtf16Plugin/StandInUtf16Plugin.uplugin")), EEncoding::ForceUnicode));
			ASSERT_TRUE(FFileHelper::SaveStringToFile(LibraryPluginJson, *(*Temp / TEXT("StandInLibraryPlugin/StandInLibraryPlugin.uplugin")), EEncoding::ForceUTF8));
			ASSERT_TRUE(FFileHelper::SaveStringToFile(MissingModulePluginJson, *(*Temp / TEXT("StandInMissingModulePlugin/StandInMissingModulePlugin.uplugin"))));
			// The text breaks off after a comma, so it cannot be parsed. The other plug-ins must
			// still be found.
			ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{ \"FileVersion\": 3, "), *(*Temp / TEXT("StandInBrokenPlugin/StandInBrokenPlugin.uplugin"))));
			// Has to follow the writes above, because the tests look plug-ins up without
			// refreshing the list themselves.
			EXPECT_TRUE(IPluginManager::Get().AddPluginSearchPath(Temp->Path));
			EXPECT_FALSE(IPluginManager::Get().AddPluginSearchPath(Temp->Path + TEXT("/"))) << "the same folder again";
		}

		static void TearDownTestSuite()
		{
			// The loading test unloads this module itself, but a failed assertion can end that
			// test earlier. It is unloaded before its folder is deleted.
			FModuleManager::Get().UnloadModule(FName(TEXT("StandInTestPluginModule")));
			delete Temp;
			Temp = nullptr;
		}

		static FScopedTempDir* Temp;
	};

	FScopedTempDir* PluginManagerTest::Temp = nullptr;
}

TEST_F(PluginManagerTest, DiscoversPluginsBelowASearchPath)
{
	IPluginManager& Manager = IPluginManager::Get();
	// The look-up ignores case, and the name that comes back has the spelling of the descriptor
	// file.
	const TSharedPtr<IPlugin> Plugin = Manager.FindPlugin(TEXT("standindiscoveredplugin"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_EQ(Utf8(Plugin->GetName()), "StandInDiscoveredPlugin");
	EXPECT_EQ(Utf8(Plugin->GetFriendlyName()), "测试插件");
	EXPECT_EQ(Utf8(Plugin->GetBaseDir()), Utf8(*Temp / TEXT("StandInDiscoveredPlugin")));
	EXPECT_EQ(Utf8(Plugin->GetContentDir()), Utf8(*Temp / TEXT("StandInDiscoveredPlugin/Content")));
	EXPECT_EQ(Utf8(Plugin->GetDescriptorFileName()), Utf8(*Temp / TEXT("StandInDiscoveredPlugin/StandInDiscoveredPlugin.uplugin")));
	EXPECT_EQ(Utf8(Plugin->GetMountedAssetPath()), "/StandInDiscoveredPlugin/");
	// A plug-in found through an added search path has the type External, yet counts as loaded
	// from the project.
	EXPECT_EQ(Plugin->GetType(), EPluginType::External);
	EXPECT_EQ(Plugin->GetLoadedFrom(), EPluginLoadedFrom::Project);
	EXPECT_TRUE(Plugin->IsEnabled());
	EXPECT_TRUE(Plugin->CanContainContent());

	const TSharedPtr<IPlugin> Utf16 = Manager.FindPlugin(TEXT("StandInUtf16Plugin"));
	ASSERT_TRUE(Utf16.IsValid()) << "found two folders down, read from UTF-16";
	EXPECT_EQ(Utf8(Utf16->GetFriendlyName()), "宽字符插件");

	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInBrokenPlugin")).IsValid()) << "an unreadable descriptor is skipped";
	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInNeverWritten")).IsValid());
	// The first segment of an asset path names the plug-in that owns it.
	EXPECT_EQ(Manager.FindPluginFromPath(TEXT("/StandInDiscoveredPlugin/Maps/Level")), Plugin);

	const TArray<TSharedRef<IPlugin>> Discovered = Manager.GetDiscoveredPlugins();
	EXPECT_TRUE(Contains(Discovered, TEXT("StandInDiscoveredPlugin")));
	EXPECT_TRUE(Contains(Discovered, TEXT("StandInUtf16Plugin")));
	EXPECT_TRUE(Contains(Discovered, TEXT("StandInLibraryPlugin")));
	EXPECT_TRUE(Manager.GetAdditionalPluginSearchPaths().Contains(Temp->Path));

	IPluginManager::Get().RefreshPluginsList();
	// Compares pointers, so code that holds a plug-in across a refresh keeps the same object that
	// the manager uses.
	EXPECT_EQ(Manager.FindPlugin(TEXT("StandInDiscoveredPlugin")), Plugin) << "refreshing keeps the plug-in objects";
}

TEST_F(PluginManagerTest, DescriptorFieldsAreRead)
{
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("StandInDiscoveredPlugin"));
	ASSERT_TRUE(Plugin.IsValid());
	const FPluginDescriptor& Descriptor = Plugin->GetDescriptor();
	EXPECT_EQ(Descriptor.FileVersion, 3);
	EXPECT_EQ(Descriptor.Version, 7);
	EXPECT_EQ(Utf8(Descriptor.VersionName), "1.2");
	EXPECT_EQ(Utf8(Descriptor.Description), "用于测试");
	EXPECT_EQ(Utf8(Descriptor.Category), "Editor");
	EXPECT_EQ(Utf8(Descriptor.CreatedBy), "青石");
	EXPECT_EQ(Utf8(Descriptor.CreatedByURL), "https://example.com");
	EXPECT_EQ(Utf8(Descriptor.EngineVersion), "5.5.0");
	EXPECT_TRUE(Descriptor.bCanContainContent);
	EXPECT_TRUE(Descriptor.bInstalled);
	EXPECT_FALSE(Descriptor.bIsBetaVersion);
	// A missing field is kept apart from an explicit false, which the reader stores as Disabled.
	EXPECT_EQ(Descriptor.EnabledByDefault, EPluginEnabledByDefault::Unspecified);
	ASSERT_EQ(Descriptor.Modules.Num(), 2);
	EXPECT_EQ(Descriptor.Modules[0].Name, FName(TEXT("StandInTestPluginModule")));
	EXPECT_EQ(Descriptor.Modules[0].Type, EHostType::Editor);
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::Default);
	EXPECT_TRUE(Descriptor.Modules[0].IsLoadedInCurrentConfiguration());
	// The entry stays in the list of modules; the platform is only applied when this is asked.
	EXPECT_FALSE(Descriptor.Modules[1].IsLoadedInCurrentConfiguration()) << "allowed on Win64 only";
	ASSERT_EQ(Descriptor.Plugins.Num(), 1);
	EXPECT_EQ(Utf8(Descriptor.Plugins[0].Name), "StandInLibraryPlugin");
	EXPECT_TRUE(Descriptor.Plugins[0].bEnabled);
	ASSERT_TRUE(Plugin->GetDescriptorJson().IsValid());
	// The JSON object stays available beside the parsed fields.
	EXPECT_EQ(Utf8(Plugin->GetDescriptorJson()->GetStringField(TEXT("FriendlyName"))), "测试插件");
}

TEST_F(PluginManagerTest, EnablingFollowsDefaultsAndReferences)
{
	IPluginManager& Manager = IPluginManager::Get();
	EXPECT_TRUE(Manager.FindPlugin(TEXT("StandInDiscoveredPlugin"))->IsEnabled());
	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInUtf16Plugin"))->IsEnabled()) << "EnabledByDefault is false";
	// Its own descriptor says false, but StandInDiscoveredPlugin is enabled and references it, and
	// the reference wins.
	EXPECT_TRUE(Manager.FindPlugin(TEXT("StandInLibraryPlugin"))->IsEnabled()) << "an enabled plug-in enables what it references";

	const TArray<TSharedRef<IPlugin>> Enabled = Manager.GetEnabledPlugins();
	EXPECT_TRUE(Contains(Enabled, TEXT("StandInDiscoveredPlugin")));
	EXPECT_FALSE(Contains(Enabled, TEXT("StandInUtf16Plugin")));
	EXPECT_TRUE(Contains(Manager.GetEnabledPluginsWithContent(), TEXT("StandInDiscoveredPlugin")));
	// This plug-in is enabled, but its descriptor does not declare content.
	EXPECT_FALSE(Contains(Manager.GetEnabledPluginsWithContent(), TEXT("StandInLibraryPlugin")));

	std::vector<std::pair<std::string, std::string>> Mounted;
	// Setting the delegate is what triggers the reports: no other call is made before the delegate
	// is taken away again, yet Mounted must already hold the plug-in.
	Manager.SetRegisterMountPointDelegate(IPluginManager::FRegisterMountPointDelegate::CreateLambda(
		[&Mounted](const FString& Root, const FString& ContentPath) { Mounted.emplace_back(Utf8(Root), Utf8(ContentPath)); }));
	// The lambda refers to the local Mounted, so an unbound delegate replaces it before the test
	// ends.
	Manager.SetRegisterMountPointDelegate(IPluginManager::FRegisterMountPointDelegate());
	const auto Found = std::find(Mounted.begin(), Mounted.end(),
		std::make_pair(std::string("/StandInDiscoveredPlugin/"), Utf8(*Temp / TEXT("StandInDiscoveredPlugin/Content/"))));
	EXPECT_NE(Found, Mounted.end()) << "content plug-ins are reported to the mount-point delegate";
}

TEST_F(PluginManagerTest, ModulesOfEnabledPluginsLoadInTheirPhase)
{
	IPluginManager& Manager = IPluginManager::Get();
	const FName PluginModule(TEXT("StandInTestPluginModule"));
	// The log is shared with the module manager tests, and the count of one below needs it to
	// start empty.
	GetStandInTestModuleEvents().Empty();

	EXPECT_TRUE(Manager.LoadModulesForEnabledPlugins(ELoadingPhase::PreDefault)) << "the PreDefault module belongs to a disabled plug-in";
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(PluginModule));
	// A phase counts as completed even when it had no module to load.
	EXPECT_EQ(Manager.GetLastCompletedLoadingPhase(), ELoadingPhase::PreDefault);

	// Two modules name this phase, but the Win64 one is filtered out on this platform and does not
	// turn the result into a failure.
	EXPECT_TRUE(Manager.LoadModulesForEnabledPlugins(ELoadingPhase::Default));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(PluginModule)) << "loaded from the plug-in's Binaries/Linux";
	EXPECT_EQ(Utf8(FModuleManager::Get().GetModuleFilename(PluginModule)),
		Utf8(*Temp / TEXT("StandInDiscoveredPlugin/Binaries/Linux/libUnrealEditor-StandInTestPluginModule.so")));
	ASSERT_EQ(GetStandInTestModuleEvents().Num(), 1);
	EXPECT_EQ(Utf8(GetStandInTestModuleEvents()[0]), "StandInTestPluginModule.StartupModule");
	EXPECT_EQ(Manager.GetLastCompletedLoadingPhase(), ELoadingPhase::Default);

	EXPECT_FALSE(Manager.LoadModulesForEnabledPlugins(ELoadingPhase::PostEngineInit)) << "an enabled plug-in's module is missing";
	// The failed phase still counts as completed, so this value says how far loading went and not
	// whether it succeeded.
	EXPECT_EQ(Manager.GetLastCompletedLoadingPhase(), ELoadingPhase::PostEngineInit);

	// Unloading logs ShutdownModule and then Destroyed, so the last entry shows that the object is
	// gone.
	EXPECT_TRUE(FModuleManager::Get().UnloadModule(PluginModule));
	EXPECT_EQ(Utf8(GetStandInTestModuleEvents().Last()), "StandInTestPluginModule.Destroyed");
}

TEST_F(PluginManagerTest, ProjectReferencesEnableAndDisablePlugins)
{
	const FString ProjectFile = *Temp / TEXT("Project/Project.uproject");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(R"({
	"FileVersion": 3,
	"EngineAssociation": "5.5",
	"Description": "项目",
	"Plugins": [
		{ "Name": "StandInUtf16Plugin", "Enabled": true },
		{ "Name": "StandInMissingModulePlugin", "Enabled": false },
		{ "Name": "StandInOptionalAbsentPlugin", "Enabled": true, "Optional": true }
	]
})"), *ProjectFile, FFileHelper::EEncodingOptions::ForceUTF8));

	// The loaded project becomes the current one for the whole process. The enabled states checked
	// below follow it without a refresh of the plug-in list.
	ASSERT_TRUE(IProjectManager::Get().LoadProjectFile(ProjectFile));
	const FProjectDescriptor* Project = IProjectManager::Get().GetCurrentProject();
	ASSERT_NE(Project, nullptr);
	EXPECT_EQ(Utf8(Project->EngineAssociation), "5.5");
	EXPECT_EQ(Utf8(Project->Description), "项目");
	ASSERT_EQ(Project->Plugins.Num(), 3);
	EXPECT_TRUE(IProjectManager::Get().IsPluginReferencedAndEnabled(TEXT("standinutf16plugin")));

	IPluginManager& Manager = IPluginManager::Get();
	// The project's entry overrides the descriptor in both directions: this plug-in is off by
	// default and the next one is on.
	EXPECT_TRUE(Manager.FindPlugin(TEXT("StandInUtf16Plugin"))->IsEnabled());
	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInMissingModulePlugin"))->IsEnabled());
	EXPECT_TRUE(Manager.FindPlugin(TEXT("StandInDiscoveredPlugin"))->IsEnabled()) << "not named by the project: its default";
	EXPECT_TRUE(Manager.AreRequiredPluginsAvailable()) << "the absent reference is optional";

	// Loading a project without references drops the overrides, so this plug-in is off again and
	// later tests see the descriptor defaults.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(R"({ "FileVersion": 3, "Plugins": [] })"), *ProjectFile));
	ASSERT_TRUE(IProjectManager::Get().LoadProjectFile(ProjectFile));
	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInUtf16Plugin"))->IsEnabled());
	EXPECT_FALSE(IProjectManager::Get().LoadProjectFile(*Temp / TEXT("Project/Missing.uproject")));
}

TEST_F(PluginManagerTest, ProjectPluginsFolderHoldsProjectPlugins)
{
	const FString SavedProjectFile = FPaths::GetProjectFilePath();
	const FString ProjectDir = *Temp / TEXT("OtherProject");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(R"({ "FileVersion": 3 })"),
		*(ProjectDir / TEXT("Plugins/Tools/StandInProjectPlugin/StandInProjectPlugin.uplugin"))));
	// Only the path is set and no project file is written: the search needs just the Plugins
	// folder beside that path. The refresh afterwards is what makes the manager look there.
	FPaths::SetProjectFilePath(ProjectDir / TEXT("OtherProject.uproject"));
	IPluginManager::Get().RefreshPluginsList();

	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("StandInProjectPlugin"));
	// Restored before the first assertion on the result, so that a failure which ends the test
	// cannot leave the changed path behind. The shared pointer keeps the plug-in usable for the
	// checks.
	FPaths::SetProjectFilePath(SavedProjectFile);
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_EQ(Plugin->GetType(), EPluginType::Project);
	EXPECT_EQ(Plugin->GetLoadedFrom(), EPluginLoadedFrom::Project);
	EXPECT_TRUE(Plugin->IsEnabled()) << "project plug-ins are enabled unless disabled";
	EXPECT_EQ(Utf8(Plugin->GetBaseDir()), Utf8(ProjectDir / TEXT("Plugins/Tools/StandInProjectPlugin")));
}

TEST_F(PluginManagerTest, MissingRequiredDependencyIsReported)
{
	IPluginManager& Manager = IPluginManager::Get();
	// Makes sure nothing else is unmet, so the false further down can only come from the plug-in
	// added here.
	ASSERT_TRUE(Manager.AreRequiredPluginsAvailable());

	// This folder is not registered as a search path, so the plug-in reaches the manager only
	// through AddToPluginsList.
	FScopedTempDir Elsewhere;
	const FString File = Elsewhere / TEXT("StandInNeedyPlugin/StandInNeedyPlugin.uplugin");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(R"({ "FileVersion": 3, "Plugins": [
		{ "Name": "StandInAbsentDependency", "Enabled": true },
		{ "Name": "StandInAbsentButOptional", "Enabled": true, "Optional": true } ] })"), *File));
	FText FailReason;
	ASSERT_TRUE(Manager.AddToPluginsList(File, &FailReason)) << Utf8(FailReason.ToString());
	ASSERT_TRUE(Manager.FindPlugin(TEXT("StandInNeedyPlugin")).IsValid());
	EXPECT_TRUE(Manager.FindPlugin(TEXT("StandInNeedyPlugin"))->IsEnabled());
	// One of the two absent references is optional and does not count; the other one alone makes
	// this false.
	EXPECT_FALSE(Manager.AreRequiredPluginsAvailable());

	// Writes the same file again, now disabled by default. Adding it a second time must replace
	// the known descriptor, and it leaves the manager without an unmet requirement for tests that
	// follow.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(R"({ "FileVersion": 3, "EnabledByDefault": false, "Plugins": [
		{ "Name": "StandInAbsentDependency", "Enabled": true } ] })"), *File));
	ASSERT_TRUE(Manager.AddToPluginsList(File));
	EXPECT_FALSE(Manager.FindPlugin(TEXT("StandInNeedyPlugin"))->IsEnabled());
	EXPECT_TRUE(Manager.AreRequiredPluginsAvailable()) << "a disabled plug-in requires nothing";
}

TEST(FPluginDescriptor, LoadReportsWhyItFailed)
{
	FScopedTempDir Temp;
	// One object goes through four failing loads and then a good one, so the single module
	// expected at the end also shows that earlier attempts leave no entries behind.
	FPluginDescriptor Descriptor;
	FText FailReason;

	EXPECT_FALSE(Descriptor.Load(Temp / TEXT("Missing.uplugin"), FailReason));
	EXPECT_NE(Utf8(FailReason.ToString()).find("Failed to open descriptor file"), std::string::npos) << Utf8(FailReason.ToString());

	const FString Newer = Temp / TEXT("Newer.uplugin");
	// The other descriptors use version 3. A higher one is refused rather than read as far as
	// possible, and the reason names the number found.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{ \"FileVersion\": 4 }"), *Newer));
	EXPECT_FALSE(Descriptor.Load(Newer, FailReason));
	EXPECT_NE(Utf8(FailReason.ToString()).find("newer version (4)"), std::string::npos) << Utf8(FailReason.ToString());

	const FString BadType = Temp / TEXT("BadType.uplugin");
	// An unknown host type fails the whole descriptor instead of skipping that one module.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{ \"FileVersion\": 3, \"Modules\": [ { \"Name\": \"M\", \"Type\": \"Sometimes\" } ] }"), *BadType));
	EXPECT_FALSE(Descriptor.Load(BadType, FailReason));

	const FString NoEnabled = Temp / TEXT("NoEnabled.uplugin");
	// A plug-in reference has to say whether it enables or disables; leaving Enabled out is an
	// error and not a default.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{ \"FileVersion\": 3, \"Plugins\": [ { \"Name\": \"Other\" } ] }"), *NoEnabled));
	EXPECT_FALSE(Descriptor.Load(NoEnabled, FailReason));

	const FString Bom = Temp / TEXT("Bom.uplugin");
	// ForceUTF8 puts a byte order mark in front, which must be gone before the JSON reader sees
	// the text. The module names no loading phase, unlike those in the suite's files.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{ \"FileVersion\": 3, \"FriendlyName\": \"带BOM\", \"Modules\": [ { \"Name\": \"M\", \"Type\": \"Runtime\" } ] }"),
		*Bom, FFileHelper::EEncodingOptions::ForceUTF8));
	ASSERT_TRUE(Descriptor.Load(Bom, FailReason)) << Utf8(FailReason.ToString());
	EXPECT_EQ(Utf8(Descriptor.FriendlyName), "带BOM");
	ASSERT_EQ(Descriptor.Modules.Num(), 1);
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::Default) << "the default phase";
}

TEST(FPluginDescriptor, WriteReadsBackTheSameFields)
{
	FPluginDescriptor Descriptor;
	Descriptor.Version = 2;
	Descriptor.VersionName = TEXT("2.0");
	Descriptor.FriendlyName = TEXT("写入");
	Descriptor.bCanContainContent = true;
	// Disabled rather than Unspecified, because a missing field reads back as Unspecified and a
	// value that was not written would go unnoticed.
	Descriptor.EnabledByDefault = EPluginEnabledByDefault::Disabled;
	Descriptor.Modules.Add(FModuleDescriptor(FName(TEXT("Mod")), EHostType::Editor, ELoadingPhase::PostEngineInit));
	Descriptor.Plugins.Add(FPluginReferenceDescriptor(TEXT("Dep"), true));

	FString Text;
	Descriptor.Write(Text);
	FPluginDescriptor ReadBack;
	FText FailReason;
	ASSERT_TRUE(ReadBack.Read(Text, &FailReason)) << Utf8(Text);
	EXPECT_EQ(ReadBack.Version, 2);
	EXPECT_EQ(Utf8(ReadBack.FriendlyName), "写入");
	EXPECT_TRUE(ReadBack.bCanContainContent);
	EXPECT_EQ(ReadBack.EnabledByDefault, EPluginEnabledByDefault::Disabled);
	ASSERT_EQ(ReadBack.Modules.Num(), 1);
	EXPECT_EQ(ReadBack.Modules[0].Type, EHostType::Editor);
	EXPECT_EQ(ReadBack.Modules[0].LoadingPhase, ELoadingPhase::PostEngineInit);
	ASSERT_EQ(ReadBack.Plugins.Num(), 1);
	EXPECT_EQ(Utf8(ReadBack.Plugins[0].Name), "Dep");
}

TEST(ELoadingPhase, NamesRoundTrip)
{
	// Max is left out of the loop because it is not a phase but the answer for an unknown name.
	for (int32 Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
	{
		EXPECT_EQ(ELoadingPhase::FromString(ELoadingPhase::ToString(ELoadingPhase::Type(Phase))), ELoadingPhase::Type(Phase));
	}
	EXPECT_EQ(ELoadingPhase::FromString(TEXT("postengineinit")), ELoadingPhase::PostEngineInit);
	// Unknown names give Max instead of an error, so code that converts a name has to compare the
	// result with Max before using it as a phase. The host types follow the same rule.
	EXPECT_EQ(ELoadingPhase::FromString(TEXT("Later")), ELoadingPhase::Max);
	EXPECT_EQ(EHostType::FromString(TEXT("Editor")), EHostType::Editor);
	EXPECT_EQ(EHostType::FromString(TEXT("Nope")), EHostType::Max);
}
