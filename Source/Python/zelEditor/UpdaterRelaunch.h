// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Restarting the editor after an update: ask, save, start a detached relauncher that waits for
// this editor's process to end and then starts the editor again on the same project, then quit.
// What is started is decided by RelaunchPlan from plain values; StartDetached only starts it.

#include "UpdaterDialogs.h"

#include "ZelDetachedStart.h"

#include <string>
#include <vector>

namespace ZelUpdater
{
	/**
	 * The relauncher, run by the engine's windowless interpreter. Its values arrive as arguments, never
	 * inside the program text: pid, wait in ms, log file, editor (empty: open the project with its
	 * associated program), project. It waits at most wait_ms for the editor to end (not at all at 0)
	 * and then starts the editor, also when the wait timed out.
	 */
	inline constexpr const char* RelauncherScript =
		"import os, subprocess, sys, time\n"
		"pid, wait_ms, log, exe, project = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]\n"
		"def note(text):\n"
		"    with open(log, 'a', encoding='utf-8', errors='surrogateescape') as f:\n"
		"        f.write(time.strftime('%Y-%m-%d %H:%M:%S ') + text + '\\n')\n"
		"def ended():\n"
		"    if os.name == 'nt':\n"
		"        import ctypes\n"
		"        kernel = ctypes.windll.kernel32\n"
		"        handle = kernel.OpenProcess(0x00100000, False, pid)\n"
		"        if not handle:\n"
		"            return True\n"
		"        try:\n"
		"            return kernel.WaitForSingleObject(handle, wait_ms) == 0\n"
		"        finally:\n"
		"            kernel.CloseHandle(handle)\n"
		"    deadline = time.monotonic() + wait_ms / 1000.0\n"
		"    while True:\n"
		"        try:\n"
		"            os.kill(pid, 0)\n"
		"        except ProcessLookupError:\n"
		"            return True\n"
		"        except PermissionError:\n"
		"            pass\n"
		"        if time.monotonic() >= deadline:\n"
		"            return False\n"
		"        time.sleep(0.05)\n"
		"if wait_ms <= 0:\n"
		"    note('not waiting for editor process %d' % pid)\n"
		"else:\n"
		"    note('waiting for editor process %d (at most %d ms)' % (pid, wait_ms))\n"
		"    if not ended():\n"
		"        note('editor process %d still running after %d ms: starting the editor anyway' % (pid, wait_ms))\n"
		"try:\n"
		"    if exe:\n"
		"        subprocess.Popen([exe, project], close_fds=True, stdin=subprocess.DEVNULL,\n"
		"                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)\n"
		"    else:\n"
		"        os.startfile(project)\n"
		"    note('started %s %s' % (exe or '(associated program)', project))\n"
		"except Exception as error:\n"
		"    note('start failed: %r' % (error,))\n"
		"    sys.exit(2)\n";

	/** Everything that decides a relaunch. */
	struct FRelaunchInputs
	{
		py::str Executable;
		py::str Project;
		py::str EngineDir;
		py::str LogFile;
		long long EditorPid = 0;
		long long WaitMs = 60000;
		bool bWindows = true;
	};

	/** The engine's own interpreter for the relauncher, windowless on Windows. */
	inline py::object RelauncherInterpreter(const FRelaunchInputs& Inputs)
	{
		const py::object Path = Inputs.bWindows ? Std("ntpath") : Std("posixpath");
		return Inputs.bWindows
			? Path.attr("join")(Inputs.EngineDir, "Binaries", "ThirdParty", "Python3", "Win64", "pythonw.exe")
			: Path.attr("join")(Inputs.EngineDir, "Binaries", "ThirdParty", "Python3", "Linux", "bin", "python3");
	}

	/** The argument list that starts the relauncher; the interpreter comes first. */
	inline py::list RelaunchPlan(const FRelaunchInputs& Inputs, const py::object& Interpreter)
	{
		const bool bEditor = py::str(Std(Inputs.bWindows ? "ntpath" : "posixpath").attr("basename")(Inputs.Executable))
								 .attr("lower")().attr("__contains__")("unrealeditor").cast<bool>();
		py::list Arguments;
		Arguments.append(Interpreter);
		Arguments.append(py::str("-c"));
		Arguments.append(py::str(RelauncherScript));
		Arguments.append(py::str(py::int_(Inputs.EditorPid)));
		Arguments.append(py::str(py::int_(Inputs.WaitMs)));
		Arguments.append(Inputs.LogFile);
		Arguments.append(bEditor ? Inputs.Executable : py::str(""));
		Arguments.append(Inputs.Project);
		return Arguments;
	}

	/** Starts a detached process from an argument list; raises OSError with the system's text on failure. */
	inline void StartDetached(const py::list& Arguments)
	{
		std::vector<std::string> Native;
		for (const py::handle Argument : Arguments)
		{
			// Lone surrogates (undecodable bytes of a POSIX path) go back to their bytes.
			Native.push_back(py::str(Argument).attr("encode")("utf-8", "surrogateescape").cast<std::string>());
		}
		std::string Error;
		if (!ZelNative::StartDetached(Native, Error))
		{
			Raise(PyExc_OSError, py::str(py::bytes(Error).attr("decode")("utf-8", "replace")));
		}
	}

	/** The running editor's values for a relaunch. */
	inline FRelaunchInputs CurrentRelaunchInputs(const py::object& WorkFolder, int RestartWait)
	{
		const py::object Paths = Unreal().attr("Paths");
		FRelaunchInputs Inputs;
		Inputs.Project = py::str(Paths.attr("convert_relative_path_to_full")(Paths.attr("get_project_file_path")()));
		Inputs.Executable = TextOf(Std("sys").attr("executable"));
		// The engine reports its folder relative to the editor's binaries; made absolute the engine's way.
		Inputs.EngineDir = py::str(Paths.attr("convert_relative_path_to_full")(Paths.attr("engine_dir")()));
		Inputs.LogFile = py::str(OsPath().attr("join")(WorkFolder, "relauncher.log"));
		Inputs.EditorPid = Std("os").attr("getpid")().cast<long long>();
		Inputs.WaitMs = static_cast<long long>(RestartWait < 0 ? 0 : RestartWait) * 1000;
		Inputs.bWindows = py::object(Std("os").attr("name")).equal(py::str("nt"));
		return Inputs;
	}

	/** Asks for a restart, saves, starts the relauncher and asks the editor to quit; true when it did. */
	inline bool Restart(const py::object& WorkFolder, int RestartWait)
	{
		const py::object UnrealModule = Unreal();
		const py::object Answer = UnrealModule.attr("EditorDialog").attr("show_message")(
			py::arg("title") = "Confirmation Dialog",
			py::arg("message") = "是否重启项目并保存所有未保存资产?",
			py::arg("message_type") = UnrealModule.attr("AppMsgType").attr("OK_CANCEL"),
			py::arg("message_category") = UnrealModule.attr("AppMsgCategory").attr("INFO"));
		if (!Answer.equal(UnrealModule.attr("AppReturnType").attr("OK")))
		{
			Log("取消重启");
			return false;
		}
		if (!py::bool_(UnrealModule.attr("EditorLoadingAndSavingUtils").attr("save_dirty_packages_with_dialog")(true, true)))
		{
			Log("资产未保存完（用户取消），请手动重启编辑器");
			return false;
		}
		const FRelaunchInputs Inputs = CurrentRelaunchInputs(WorkFolder, RestartWait);
		const py::object Interpreter = RelauncherInterpreter(Inputs);
		try
		{
			if (!OsPath().attr("isfile")(Interpreter).cast<bool>())
			{
				Raise(PyExc_OSError, py::str("找不到引擎的 Python 解释器: {0}").format(Interpreter));
			}
			StartDetached(RelaunchPlan(Inputs, Interpreter));
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			LogErr(py::str("启动新编辑器失败，请手动重启: {0}").format(Error.value()));
			return false;
		}
		Log(py::str("已启动重启程序，日志: {0}").format(Inputs.LogFile));
		UnrealModule.attr("SystemLibrary").attr("quit_editor")();
		return true;
	}
}
