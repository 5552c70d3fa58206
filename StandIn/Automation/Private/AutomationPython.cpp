// Python commands through the editor's PythonScriptPlugin, as editor code runs them.
#include "AutomationAreas.h"

#include "IPythonScriptPlugin.h"

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Runs Python code through the editor's PythonScriptPlugin and hands the outcome back as a
		// tuple. ExecPython translates the mode and scope words with ParseMode and ParseScope,
		// fills an FPythonCommandEx, and passes it to the plugin, which writes its result and log
		// output into the same struct. Unknown words raise ValueError before the plugin is looked
		// up.
		EPythonCommandExecutionMode ParseMode(const std::u16string& InMode)
		{
			// FString's == ignores case, so 'File' is accepted like 'file'.
			const FString Mode = ToUE(InMode);
			// Short names, or the enumerator names as LexToString(EPythonCommandExecutionMode) writes them.
			if (Mode == TEXT("file") || Mode == TEXT("ExecuteFile"))
			{
				return EPythonCommandExecutionMode::ExecuteFile;
			}
			if (Mode == TEXT("statement") || Mode == TEXT("ExecuteStatement"))
			{
				return EPythonCommandExecutionMode::ExecuteStatement;
			}
			if (Mode == TEXT("evaluate") || Mode == TEXT("EvaluateStatement"))
			{
				return EPythonCommandExecutionMode::EvaluateStatement;
			}
			throw py::value_error("exec_python: mode must be 'file', 'statement' or 'evaluate', got '" + std::string(TCHAR_TO_UTF8(*Mode)) + "'");
		}

		EPythonFileExecutionScope ParseScope(const std::u16string& InScope)
		{
			const FString Scope = ToUE(InScope);
			if (Scope == TEXT("private"))
			{
				return EPythonFileExecutionScope::Private;
			}
			if (Scope == TEXT("public"))
			{
				return EPythonFileExecutionScope::Public;
			}
			throw py::value_error("exec_python: scope must be 'private' or 'public', got '" + std::string(TCHAR_TO_UTF8(*Scope)) + "'");
		}

		// Types other than Warning and Error are reported as "Info", so the caller always gets a
		// name.
		const char* LogOutputTypeName(EPythonLogOutputType InType)
		{
			switch (InType)
			{
			case EPythonLogOutputType::Warning:
				return "Warning";
			case EPythonLogOutputType::Error:
				return "Error";
			default:
				return "Info";
			}
		}

		py::tuple ExecPython(const std::u16string& Command, const std::u16string& Mode, const std::u16string& Scope, bool bUnattended, bool bWithLogOutput)
		{
			RequireBooted("exec_python");
			FPythonCommandEx PythonCommand;
			// Parsed first, so a misspelt mode or scope is reported even when the plugin is not
			// loaded.
			PythonCommand.ExecutionMode = ParseMode(Mode);
			PythonCommand.FileExecutionScope = ParseScope(Scope);
			PythonCommand.Flags = bUnattended ? EPythonCommandFlags::Unattended : EPythonCommandFlags::None;
			PythonCommand.Command = ToUE(Command);

			IPythonScriptPlugin* PythonScriptPlugin = IPythonScriptPlugin::Get();
			// Get() returns null while the plugin's module is not loaded, so this must come before
			// the call.
			if (!PythonScriptPlugin)
			{
				throw std::runtime_error("exec_python: the PythonScriptPlugin module is not loaded");
			}
			// A command that fails is no exception here: the caller sees False as the first item,
			// with CommandResult beside it.
			const bool bSucceeded = PythonScriptPlugin->ExecPythonCommandEx(PythonCommand);
			if (!bWithLogOutput)
			{
				// The tuple has two items here and three below, so callers that unpack it must
				// match the with_log_output they passed.
				return py::make_tuple(bSucceeded, ToPy(PythonCommand.CommandResult));
			}
			py::list LogOutput;
			for (const FPythonLogOutputEntry& Entry : PythonCommand.LogOutput)
			{
				LogOutput.append(py::make_tuple(LogOutputTypeName(Entry.Type), ToPy(Entry.Output)));
			}
			return py::make_tuple(bSucceeded, ToPy(PythonCommand.CommandResult), LogOutput);
		}
	}

	void RegisterPython(py::module_& Module)
	{
		// The text defaults are built as u16string to match ExecPython's parameters.
		Module.def("exec_python", &ExecPython, py::arg("command"), py::arg("mode") = std::u16string(u"file"),
			py::arg("scope") = std::u16string(u"private"), py::arg("unattended") = false, py::arg("with_log_output") = false,
			"exec_python(command: str, mode: str = 'file', scope: str = 'private', unattended: bool = False,\n"
			"            with_log_output: bool = False) -> tuple\n"
			"Runs a command through IPythonScriptPlugin::ExecPythonCommandEx; mode is 'file' (literal code or\n"
			"'<file.py> [args]'), 'statement' or 'evaluate'. Returns (succeeded, CommandResult), plus the\n"
			"LogOutput as a list of (type, text) with with_log_output.");
	}
}
