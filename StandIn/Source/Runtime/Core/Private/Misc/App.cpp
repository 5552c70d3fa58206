/*
 * Keeps the project name and clock values in one shared state object and answers questions about
 * the run mode, some with fixed values and some from the command line.
 */
#include "Misc/App.h"

#include "CoreGlobals.h"
#include "CoreMinimal.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

namespace
{
	struct FAppState
	{
		FString ProjectName;
		double CurrentTime = 0.0;
		double DeltaTime = 1.0 / 30.0;
	};

	FAppState& GetAppState()
	{
		// Built on first use, so static initialisers elsewhere can already call the accessors.
		static FAppState State;
		return State;
	}
}

const TCHAR* FApp::GetProjectName()
{
	// Points into the stored string, so the pointer must not be kept across a call to
	// SetProjectName.
	return *GetAppState().ProjectName;
}

bool FApp::HasProjectName()
{
	return !GetAppState().ProjectName.IsEmpty();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	GetAppState().ProjectName = InProjectName ? InProjectName : TEXT("");
}

const TCHAR* FApp::GetBuildVersion()
{
	return TEXT("++UE5+Release-5.5-CL-0");
}

const TCHAR* FApp::GetBuildConfigurationName()
{
	return TEXT("Development");
}

bool FApp::IsUnattended()
{
	// Parsed again on each call, so a switch appended to the command line later still takes
	// effect.
	return FParse::Param(FCommandLine::Get(), TEXT("UNATTENDED")) || GIsAutomationTesting;
}

bool FApp::IsGame()
{
	return false;
}

bool FApp::CanEverRender()
{
	return !FParse::Param(FCommandLine::Get(), TEXT("nullrhi"));
}

bool FApp::IsInstalled()
{
	return false;
}

double FApp::GetCurrentTime()
{
	return GetAppState().CurrentTime;
}

void FApp::SetCurrentTime(double Seconds)
{
	GetAppState().CurrentTime = Seconds;
}

double FApp::GetDeltaTime()
{
	return GetAppState().DeltaTime;
}

void FApp::SetDeltaTime(double Seconds)
{
	GetAppState().DeltaTime = Seconds;
}
