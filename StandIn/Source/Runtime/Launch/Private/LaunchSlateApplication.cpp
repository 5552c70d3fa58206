/*
 * Guards the Slate application's creation and ticking, so a repeated Initialize or a Tick without
 * an application does nothing.
 */
#include "LaunchSlateApplication.h"

#include "Framework/Application/SlateApplication.h"

namespace LaunchSlateApplication
{
	void Initialize()
	{
		if (!FSlateApplication::IsInitialized())
		{
			FSlateApplication::Create();
		}
	}

	void Tick()
	{
		if (FSlateApplication::IsInitialized())
		{
			FSlateApplication::Get().Tick();
		}
	}

	void Shutdown()
	{
		FSlateApplication::Shutdown();
	}
}
