/*
 * Converts execution modes to and from their names; parsing compares with LexToString's own
 * output, so the spellings cannot drift apart.
 */
#include "PythonScriptTypes.h"

const TCHAR* LexToString(EPythonCommandExecutionMode InExecutionMode)
{
	switch (InExecutionMode)
	{
	case EPythonCommandExecutionMode::ExecuteFile:
		return TEXT("ExecuteFile");
	case EPythonCommandExecutionMode::ExecuteStatement:
		return TEXT("ExecuteStatement");
	case EPythonCommandExecutionMode::EvaluateStatement:
		return TEXT("EvaluateStatement");
	}
	return TEXT("<Unknown EPythonCommandExecutionMode>");
}

bool LexTryParseString(EPythonCommandExecutionMode& OutExecutionMode, const TCHAR* InBuffer)
{
	for (EPythonCommandExecutionMode Mode : { EPythonCommandExecutionMode::ExecuteFile, EPythonCommandExecutionMode::ExecuteStatement, EPythonCommandExecutionMode::EvaluateStatement })
	{
		// Ignores case but needs the whole name: `executefile` matches, `Execute` does not and
		// leaves the output untouched.
		if (FCString::Stricmp(InBuffer, LexToString(Mode)) == 0)
		{
			OutExecutionMode = Mode;
			return true;
		}
	}
	return false;
}
