// UnrealEditor-Cmd: the editor as a command-line process. Boots the project, runs -ExecutePythonScript,
// ticks a few frames and shuts down; the exit code is non-zero when boot or the script failed.
#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "LaunchEngineLoop.h"

#include <Python.h>

namespace
{
	/** Frames ticked after start-up before the editor closes by itself. */
	constexpr int32 FramesBeforeExit = 3;

	/** Rebuilds the command line from argv as the engine does: a value holding spaces is quoted after its '='. */
	FString BuildCommandLine(int ArgC, char* ArgV[])
	{
		FString CmdLine;
		for (int Index = 1; Index < ArgC; ++Index)
		{
			FString Arg(ArgV[Index]);
			if (Arg.Contains(TEXT(" ")) && !Arg.Contains(TEXT("\"")))
			{
				const int32 EqualsAt = Arg.Find(TEXT("="));
				if (EqualsAt > 0 && Arg.Find(TEXT(" ")) > EqualsAt)
				{
					Arg = Arg.Left(EqualsAt + 1) + TEXT("\"") + Arg.Mid(EqualsAt + 1) + TEXT("\"");
				}
				else
				{
					Arg = TEXT("\"") + Arg + TEXT("\"");
				}
			}
			if (!CmdLine.IsEmpty())
			{
				CmdLine += TEXT(" ");
			}
			CmdLine += Arg;
		}
		return CmdLine;
	}
}

int main(int ArgC, char* ArgV[])
{
	// The interpreter lives in this executable; PythonScriptPlugin initialises and finalises it.
	static_cast<void>(Py_IsInitialized());

	const FString CmdLine = BuildCommandLine(ArgC, ArgV);
	int32 ErrorLevel = GEngineLoop.PreInit(*CmdLine);
	if (ErrorLevel == 0)
	{
		ErrorLevel = GEngineLoop.Init();
		for (int32 Frame = 0; Frame < FramesBeforeExit && !IsEngineExitRequested(); ++Frame)
		{
			GEngineLoop.Tick();
		}
	}
	GEngineLoop.Exit();
	return ErrorLevel;
}
