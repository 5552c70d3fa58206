// Booting and shutting down the editor in this process, modules, frames and the unattended state.
#include "AutomationAreas.h"

#include "CoreGlobals.h"
#include "HAL/PlatformProcess.h"
#include "LaunchEngineLoop.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <vector>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		/** Whether boot() ran in this process; the engine boots once per process. */
		bool bEverBooted = false;

		/** Quotes a command-line argument that holds spaces (after its '=' for a switch with a value). */
		FString QuoteArgument(const FString& InSwitch, const FString& InValue)
		{
			// Only the value is quoted, so the switch name stays readable to the parser:
			// "-PluginDir=" with "D:/My Plugins" gives -PluginDir="D:/My Plugins". A value without
			// spaces is added bare.
			return InValue.Contains(TEXT(" ")) ? InSwitch + TEXT("\"") + InValue + TEXT("\"") : InSwitch + InValue;
		}

		// Checks the project and every plugin folder before touching the engine, so a call refused
		// for a bad path can be repeated with a corrected one.
		int Boot(const std::u16string& ProjectFile, const std::vector<std::u16string>& PluginDirs, const std::u16string& Args)
		{
			if (GEngineLoop.IsPreInitialized())
			{
				throw std::runtime_error("boot: an editor is booted already; call shutdown() first");
			}
			if (bEverBooted)
			{
				throw std::runtime_error("boot: the editor already ran in this process; boot it again in a new process");
			}
			// The working directory is passed explicitly because the one-argument form would
			// resolve relative paths against the engine's base directory.
			const FString Project = FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), ToUE(ProjectFile));
			if (FPaths::GetExtension(Project) != TEXT("uproject") || !FPaths::FileExists(Project))
			{
				throw py::value_error("boot: project_file must name an existing .uproject file, got '" + std::string(TCHAR_TO_UTF8(*Project)) + "'");
			}

			// The project path goes first and has no switch name, hence the empty one.
			FString CmdLine = QuoteArgument(TEXT(""), Project);
			for (const std::u16string& PluginDir : PluginDirs)
			{
				const FString Dir = FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), ToUE(PluginDir));
				if (!FPaths::DirectoryExists(Dir))
				{
					throw py::value_error("boot: plugin_dirs entry is not a folder: '" + std::string(TCHAR_TO_UTF8(*Dir)) + "'");
				}
				CmdLine += TEXT(" ") + QuoteArgument(TEXT("-PluginDir="), Dir);
			}
			if (!Args.empty())
			{
				// Added as given, so the caller must quote values that hold spaces.
				CmdLine += TEXT(" ") + ToUE(Args);
			}

			// Must come before PreInit so that start-up messages are captured; the failure error
			// below sends the reader to log_lines().
			AttachLogCapture();
			// Set before PreInit, so a failed start also uses up this process's single boot.
			bEverBooted = true;
			int32 ErrorLevel = GEngineLoop.PreInit(*CmdLine);
			if (ErrorLevel != 0)
			{
				// Shuts down whatever PreInit had started before the failure is raised.
				GEngineLoop.Exit();
				throw std::runtime_error("boot: the editor failed to start (error level " + std::to_string(ErrorLevel) + "); see log_lines()");
			}
			// An Init error level is returned, not raised, and the engine is not exited here, so
			// the caller decides what follows.
			return GEngineLoop.Init();
		}

		void Shutdown()
		{
			RequireBooted("shutdown");
			GEngineLoop.Exit();
		}

		// Shared by loading and unloading; Function only names the caller in the error text.
		FName CheckedModuleName(const char* Function, const std::u16string& Name)
		{
			if (Name.empty())
			{
				throw py::value_error(std::string(Function) + ": name must not be empty");
			}
			return FName(*ToUE(Name));
		}

		void UnloadModule(const std::u16string& Name)
		{
			RequireBooted("unload_module");
			const FName ModuleName = CheckedModuleName("unload_module", Name);
			if (!FModuleManager::Get().IsModuleLoaded(ModuleName))
			{
				throw py::value_error("unload_module: module '" + std::string(TCHAR_TO_UTF8(*ModuleName.ToString())) + "' is not loaded");
			}
			FModuleManager::Get().UnloadModule(ModuleName);
		}

		void LoadModule(const std::u16string& Name)
		{
			RequireBooted("load_module");
			const FName ModuleName = CheckedModuleName("load_module", Name);
			if (!FModuleManager::Get().LoadModule(ModuleName))
			{
				throw py::value_error("load_module: module '" + std::string(TCHAR_TO_UTF8(*ModuleName.ToString())) + "' could not be loaded");
			}
		}

		void Tick(double DeltaSeconds, long long Frames)
		{
			RequireBooted("tick");
			// NaN compares false with everything, so the sign test alone would let it through.
			if (!std::isfinite(DeltaSeconds) || DeltaSeconds < 0.0)
			{
				throw py::value_error("tick: delta_seconds must be a finite number >= 0");
			}
			if (Frames < 0)
			{
				throw py::value_error("tick: frames must be >= 0");
			}
			// Zero frames is valid and does nothing.
			for (long long Frame = 0; Frame < Frames; ++Frame)
			{
				GEngineLoop.Tick(DeltaSeconds);
			}
		}

		/** The command line before set_unattended changed its -unattended switch; reset() puts it back. */
		std::optional<FString>& GetCommandLineBeforeUnattended()
		{
			// Empty means that set_unattended has not changed the command line since the last
			// reset.
			static std::optional<FString> CommandLine;
			return CommandLine;
		}

		/** FApp::IsUnattended() reads the -unattended switch, so the switch is added to or removed from the command line. */
		void SetAppUnattended(bool bUnattended)
		{
			// Returning early also leaves the saved command line unset, so reset() has nothing to
			// put back.
			if (FApp::IsUnattended() == bUnattended)
			{
				return;
			}
			if (!GetCommandLineBeforeUnattended())
			{
				// Copied because Get() points into the engine's own buffer, which Set()
				// overwrites. Saved on the first change only, so switching on, off and on again
				// still restores the starting text.
				GetCommandLineBeforeUnattended() = FString(FCommandLine::Get());
			}
			// Only whole -unattended words are removed; the rest of the command line (quoted paths included) stays as it is.
			FString CommandLine = FCommandLine::Get();
			const FString Switch = TEXT("-unattended");
			// With "-unattended -unattendedlog", the match at 0 is a whole word and is removed,
			// leaving " -unattendedlog". The next match, at 1, ends before "l", so the search
			// moves on to 12 and finds no more.
			for (int32 At = CommandLine.Find(Switch); At != INDEX_NONE; At = CommandLine.Find(Switch, ESearchCase::IgnoreCase, ESearchDir::FromStart, At))
			{
				const int32 End = At + Switch.Len();
				const bool bWordStart = At == 0 || FChar::IsWhitespace(CommandLine[At - 1]);
				const bool bWordEnd = End == CommandLine.Len() || FChar::IsWhitespace(CommandLine[End]);
				if (bWordStart && bWordEnd)
				{
					// At stays where it is, because the text after the switch has moved into its
					// place. The spaces around it are left.
					CommandLine.RemoveAt(At, Switch.Len());
				}
				else
				{
					At = End;
				}
			}
			if (bUnattended)
			{
				// The space keeps the switch a word of its own; an empty command line needs none.
				CommandLine += CommandLine.IsEmpty() ? Switch : TEXT(" ") + Switch;
			}
			FCommandLine::Set(*CommandLine);
		}

		bool SetUnattendedScript(bool bUnattended)
		{
			// Read before the write so that the caller gets the old value and can restore it.
			const bool bPrevious = GIsRunningUnattendedScript;
			GIsRunningUnattendedScript = bUnattended;
			return bPrevious;
		}

		// Returns only the script flag's old value. Passing it back later would set both flags to
		// it, so reset() is the way to restore them when they differed.
		bool SetUnattended(bool bUnattended)
		{
			SetAppUnattended(bUnattended);
			return SetUnattendedScript(bUnattended);
		}
	}

	void RequireBooted(const char* Function)
	{
		if (!GEngineLoop.IsPreInitialized())
		{
			throw std::runtime_error(std::string(Function) + ": the editor is not booted");
		}
	}

	void RegisterEngine(py::module_& Module)
	{
		AddResetStep([]()
		{
			GIsRunningUnattendedScript = false;
			// The command line is rewritten only if set_unattended changed it. Clearing the saved
			// copy afterwards makes a second reset leave it alone.
			if (GetCommandLineBeforeUnattended())
			{
				FCommandLine::Set(**GetCommandLineBeforeUnattended());
				GetCommandLineBeforeUnattended().reset();
			}
		});

		Module.def("boot", &Boot, py::arg("project_file"), py::arg("plugin_dirs") = std::vector<std::u16string>(), py::arg("args") = std::u16string(),
			"boot(project_file: str, plugin_dirs: Sequence[str] = (), args: str = '') -> int\n"
			"Boots the editor in this process (joining this interpreter) as UnrealEditor-Cmd would with\n"
			"'<project_file> -PluginDir=<dir>... <args>'. Returns the error level of the engine's Init\n"
			"(non-zero when an -ExecutePythonScript script in args failed); raises RuntimeError when start-up failed.");
		// Has no RequireBooted check, so a script can ask before calling boot().
		Module.def("is_booted", []() { return GEngineLoop.IsPreInitialized(); },
			"is_booted() -> bool\nWhether an editor runs in this process.");
		Module.def("shutdown", &Shutdown,
			"shutdown() -> None\nExits the engine: requests engine exit, broadcasts the pre-exit events and shuts the modules down.");
		Module.def("unload_module", &UnloadModule, py::arg("name"),
			"unload_module(name: str) -> None\nShuts a loaded module down and unloads it while the engine keeps running.");
		Module.def("load_module", &LoadModule, py::arg("name"),
			"load_module(name: str) -> None\nLoads and starts a module.");
		// Called without arguments, it runs one frame with a time step of zero.
		Module.def("tick", &Tick, py::arg("delta_seconds") = 0.0, py::arg("frames") = 1,
			"tick(delta_seconds: float = 0.0, frames: int = 1) -> None\nAdvances the engine loop (the core ticker) by frames of delta_seconds each.");
		Module.def("set_unattended", &SetUnattended, py::arg("unattended"),
			"set_unattended(unattended: bool) -> bool\n"
			"Sets both unattended flags: GIsRunningUnattendedScript and FApp::IsUnattended() (the -unattended switch of the command\n"
			"line), so prompts are suppressed; returns the previous GIsRunningUnattendedScript. reset() restores both.");
		Module.def("set_unattended_script", &SetUnattendedScript, py::arg("unattended"),
			"set_unattended_script(unattended: bool) -> bool\n"
			"Sets GIsRunningUnattendedScript alone (as an unattended Python command does); returns the previous value.");
		Module.def("is_app_unattended", []() { return FApp::IsUnattended(); },
			"is_app_unattended() -> bool\nFApp::IsUnattended(): the -unattended switch (or automation testing).");
		Module.def("is_unattended", []() { return GIsRunningUnattendedScript; },
			"is_unattended() -> bool\nGIsRunningUnattendedScript: whether prompts are suppressed right now.");
		Module.def("is_engine_exit_requested", []() { return IsEngineExitRequested(); },
			"is_engine_exit_requested() -> bool\nThe engine exit flag (GIsRequestingExit).");
		// Runs the steps added through AddResetStep by other areas too, such as the one that
		// clears the scripted dialog answers.
		Module.def("reset", []() { RunResetSteps(); },
			"reset() -> None\nClears the captured log and puts the scripted state back to its defaults.");
	}
}
