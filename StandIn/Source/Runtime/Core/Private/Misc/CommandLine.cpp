/*
 * Holds the process command line in two copies: a current one that Append can extend, and the
 * original as the last Set left it.
 */
#include "Misc/CommandLine.h"

#include "CoreMinimal.h"

namespace
{
	struct FCommandLineState
	{
		FString Current;
		FString Original;
		bool bInitialized = false;
	};

	FCommandLineState& GetState()
	{
		static FCommandLineState State;
		return State;
	}
}

const TCHAR* FCommandLine::Get()
{
	// The pointer refers to the stored string, so a later Set or Append can invalidate it.
	return *GetState().Current;
}

bool FCommandLine::IsInitialized()
{
	return GetState().bInitialized;
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	FCommandLineState& State = GetState();
	// Null counts as an empty command line and still marks the state as initialised.
	State.Current = NewCommandLine ? NewCommandLine : TEXT("");
	if (State.Current.Len() > MaxCommandLineSize)
	{
		State.Current = State.Current.Left(MaxCommandLineSize);
	}
	State.Original = State.Current;
	State.bInitialized = true;
	return true;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	if (AppendString)
	{
		GetState().Current += AppendString;
	}
}

const TCHAR* FCommandLine::GetOriginal()
{
	return *GetState().Original;
}
