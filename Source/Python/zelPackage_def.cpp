// Copyright 青石鹤. All Rights Reserved.

// zelPackage_def: starts the plug-in's packaging script, or its verification mode, in a new
// console with the engine's own Python interpreter.

#include "ZelPythonModule.h"
#include "zelPackage_def/ConsoleCommand.h"
#include "../Native/ZelNativeOs.h"

#include <initializer_list>
#include <string>

namespace py = pybind11;
using namespace py::literals;

namespace
{
	const char* const BoxTitle = "青石鹤 打包";

	// Looks Name up in the loaded module at each call, so a global that Python code has rebound
	// takes effect at once. ModuleBody must have set the name first; otherwise the lookup raises
	// AttributeError.
	py::object ModuleGlobal(const char* Name)
	{
		return py::module_::import("zelPackage_def").attr(Name);
	}

	py::object Unreal()
	{
		return ModuleGlobal("unreal");
	}

	py::object OsPath()
	{
		return ModuleGlobal("os").attr("path");
	}

	// normpath turns "" into ".", which would pass for a chosen folder, so a dialog's answer is
	// tested for empty before it comes here.
	py::object Normalised(const py::object& Path)
	{
		return OsPath().attr("normpath")(Path);
	}

	bool IsWindows()
	{
		return py::object(ModuleGlobal("os").attr("name")).equal(py::str("nt"));
	}

	void Log(const py::object& Line)
	{
		Unreal().attr("log")(Line);
	}

	void LogError(const py::object& Line)
	{
		Unreal().attr("log_error")(Line);
	}

	void ShowMessage(const py::object& Text)
	{
		const py::object UnrealModule = Unreal();
		UnrealModule.attr("EditorDialog").attr("show_message")(BoxTitle, Text, UnrealModule.attr("AppMsgType").attr("OK"));
	}

	// Formatting accepts a Value of whatever type, where joining with + would raise for anything
	// but a str.
	py::object Concat(const char* Prefix, const py::object& Value)
	{
		return py::str("{0}{1}").format(Prefix, Value);
	}

	py::list PathList(std::initializer_list<py::object> Paths)
	{
		py::list List;
		for (const py::object& Path : Paths)
		{
			List.append(Path);
		}
		return List;
	}

	// The path is made full because the console starts in PLUGIN_ROOT, where a relative engine
	// folder would point somewhere else.
	py::object EngineDir()
	{
		const py::object Paths = Unreal().attr("Paths");
		return Paths.attr("convert_relative_path_to_full")(Paths.attr("engine_dir")());
	}

	/** The module's own functions are called through its globals, as module-level Python functions call each other. */
	py::object CallGlobal(const char* Name)
	{
		return ModuleGlobal(Name)();
	}

	// Absence is reported as "" and not as an exception, so callers test the result for truth
	// before they use it.
	py::object EnginePython()
	{
		const py::object Python = Normalised(OsPath().attr("join")(CallGlobal("engineDir"), "Binaries", "ThirdParty", "Python3", "Win64", "python.exe"));
		return OsPath().attr("isfile")(Python).cast<bool>() ? Python : py::str("");
	}

	/** <Project>/Saved/PluginPackage, absolute and normalised. */
	py::object DefaultOutputDir()
	{
		const py::object Paths = Unreal().attr("Paths");
		return Normalised(OsPath().attr("join")(Paths.attr("convert_relative_path_to_full")(Paths.attr("project_saved_dir")()), "PluginPackage"));
	}

	py::object AskForFolder(const char* Title, const py::object& StartFolder)
	{
		// A normalised Windows path has backslashes, so the start folder is rewritten with forward
		// slashes for the dialog. Callers normalise the answer again.
		return Unreal().attr("ZelDirectoryDialog").attr("open_directory_dialog")(Title, StartFolder.attr("replace")("\\", "/"));
	}

	bool IsExistingFile(const py::object& Path)
	{
		return OsPath().attr("isfile")(Path).cast<bool>();
	}

	/** Starts Command from the plug-in root through the module's console starter, after the path check. */
	void Start(const py::object& Command, const py::list& Paths)
	{
		// The check looks only at Paths, not at Command, so every path formatted into the command
		// must also be in the list. It raises before the starter is called, so a refused path
		// opens no console.
		ConsoleCommand::RefuseUnsafePaths(Paths);
		ModuleGlobal("_start_in_new_console")(Command, ModuleGlobal("PLUGIN_ROOT"));
	}

	/** Runs Start; on an Exception returns its text, else None. */
	py::object TryStart(const py::object& Command, const py::list& Paths)
	{
		try
		{
			Start(Command, Paths);
			return py::none();
		}
		catch (py::error_already_set& Error)
		{
			// KeyboardInterrupt and SystemExit do not derive from Exception, so they travel on to
			// the caller instead of becoming a message.
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			return py::str(Error.value());
		}
		catch (const py::builtin_exception& Error)
		{
			// The ValueError of the path check is thrown as a pybind11 C++ exception and has not
			// become a Python error yet, so the handler above does not catch it.
			return py::str(Error.what());
		}
	}

	// Checks the platform, script and interpreter in turn, then asks for the folder, builds the
	// command and starts it. Each failed check logs and returns before the dialog opens. Success
	// means only that the console was started; the result of the packaging itself is not awaited.
	void PackagePlugin()
	{
		if (!IsWindows())
		{
			LogError(py::str("[zelPackage] 打包只支持 Windows"));
			return;
		}
		const py::object Script = ModuleGlobal("PACKAGE_SCRIPT");
		if (!IsExistingFile(Script))
		{
			LogError(Concat("[zelPackage] 找不到打包脚本: ", Script));
			ShowMessage(py::str("找不到打包脚本：\n{0}\n\n请确认插件 Tools 目录完整。").format(Script));
			return;
		}
		const py::object Python = CallGlobal("enginePython");
		if (!py::bool_(Python))
		{
			LogError(Concat("[zelPackage] 引擎目录里找不到 python.exe: ", CallGlobal("engineDir")));
			ShowMessage(py::str("在当前引擎里找不到 Python 解释器：\n{0}\n\n预期位置：Engine/Binaries/ThirdParty/Python3/Win64/python.exe").format(CallGlobal("engineDir")));
			return;
		}

		const py::object DefaultOut = DefaultOutputDir();
		try
		{
			// makedirs raises FileExistsError, an OSError, when the folder is already there, as on
			// a second run. Other OSErrors are passed over too, since the folder is only the
			// dialog's starting point.
			ModuleGlobal("os").attr("makedirs")(DefaultOut);
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_OSError))
			{
				throw;
			}
		}

		py::object OutDir = AskForFolder("选择插件打包输出目录（插件会输出到 <目录>/zelToolsUe）", DefaultOut);
		if (!py::bool_(OutDir))
		{
			Log(py::str("[zelPackage] 已取消打包"));
			return;
		}
		OutDir = Normalised(OutDir);
		const py::object EngineFolder = Normalised(CallGlobal("engineDir"));
		// With paths P, S, O and E this gives cmd /k ""P" "S" --output "O" --engine-dir "E"". cmd
		// strips the outermost pair of quotes, which leaves each path in its own, and /k keeps the
		// console open after the script ends.
		const py::object Command = py::str(ConsoleCommand::PackagingTemplate).format(
			"py"_a = Python, "script"_a = Script, "out"_a = OutDir, "engine"_a = EngineFolder);

		Log(Concat("[zelPackage] 引擎: ", EngineFolder));
		Log(Concat("[zelPackage] Python: ", Python));
		Log(Concat("[zelPackage] 输出: ", OutDir));

		// These are the same four paths that went into the template. A % in the output folder, for
		// example, comes back here as the refusal text and is shown in the message box.
		const py::object Failure = TryStart(Command, PathList({ Python, Script, OutDir, EngineFolder }));
		if (!Failure.is_none())
		{
			LogError(py::str("[zelPackage] 启动打包失败: {0}").format(Failure));
			ShowMessage(py::str("启动打包失败：\n{0}").format(Failure));
			return;
		}
		Log(py::str("[zelPackage] 已启动打包，请看新弹出的控制台窗口"));
	}

	// Follows the same path as PackagePlugin but reports less: another platform or a cancelled
	// dialog returns silently, and a failed start is logged without a message box. The default
	// folder is not created here.
	void VerifyPackage()
	{
		if (!IsWindows())
		{
			return;
		}
		const py::object Python = CallGlobal("enginePython");
		const py::object Script = ModuleGlobal("PACKAGE_SCRIPT");
		if (!py::bool_(Python) || !IsExistingFile(Script))
		{
			LogError(py::str("[zelPackage] 缺少 python.exe 或打包脚本，无法校验"));
			return;
		}
		const py::object Package = AskForFolder("选择要校验的插件包目录（选中 zelToolsUe 本身）", DefaultOutputDir());
		if (!py::bool_(Package))
		{
			return;
		}
		const py::object PackageDir = Normalised(Package);
		const py::object Command = py::str(ConsoleCommand::VerificationTemplate).format(
			"py"_a = Python, "script"_a = Script, "pkg"_a = PackageDir);

		const py::object Failure = TryStart(Command, PathList({ Python, Script, PackageDir }));
		if (!Failure.is_none())
		{
			LogError(py::str("[zelPackage] 启动校验失败: {0}").format(Failure));
		}
	}

	// Start reaches this through the module global _start_in_new_console. A native failure becomes
	// an OSError, which TryStart turns into text for the log.
	void StartInNewConsole(const std::string& Command, const std::string& WorkingDir)
	{
		std::string Error;
		if (!ZelNative::StartInNewConsole(Command, WorkingDir, Error))
		{
			// The Python error must be set before the throw, because error_already_set takes over
			// whichever error is pending.
			PyErr_SetString(PyExc_OSError, Error.c_str());
			throw py::error_already_set();
		}
	}

	void ModuleBody(py::module_& Module)
	{
		// The helpers read os and unreal back as module globals, so these are bound before any
		// function can be called.
		for (const char* Name : { "os", "subprocess", "unreal" })
		{
			Module.attr(Name) = py::module_::import(Name);
		}
		const py::object Path = Module.attr("os").attr("path");
		// Three dirname calls climb from the module file to the plug-in root: /A/B/C/m.py gives
		// /A/B/C, then /A/B, then /A. Moving the module to another depth changes PLUGIN_ROOT and
		// PACKAGE_SCRIPT with it.
		const py::object PluginRoot = Path.attr("dirname")(Path.attr("dirname")(Path.attr("dirname")(Path.attr("abspath")(Module.attr("__file__")))));
		Module.attr("PLUGIN_ROOT") = PluginRoot;
		Module.attr("PACKAGE_SCRIPT") = Path.attr("join")(PluginRoot, "Tools", "package_plugin.py");

		Module.def("engineDir", &EngineDir, "The running engine's folder as a full path.");
		Module.def("enginePython", &EnginePython, "The engine's own python.exe, normalised, or \"\" when it is absent.");
		Module.def("packagePlugin", &PackagePlugin, "Asks for an output folder and starts the packaging script in a new console.");
		Module.def("verifyPackage", &VerifyPackage, "Asks for a package folder and starts the script's verification in a new console.");
		Module.def("_start_in_new_console", &StartInNewConsole, py::arg("command"), py::arg("cwd"),
			"Starts command unchanged as the command line of a new process with its own console, in cwd.");
	}
}

ZEL_PYTHON_MODULE(zelPackage_def, ModuleBody)
