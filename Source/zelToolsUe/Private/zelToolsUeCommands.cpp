// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeCommands.h"

// Defines the plug-in's one UI command, a plain button with no default key chord.
#define LOCTEXT_NAMESPACE "FzelToolsUeModule"

void FzelToolsUeCommands::RegisterCommands()
{
	UI_COMMAND(PluginAction, "zelToolsUe", "Execute zelToolsUe action", EUserInterfaceActionType::Button, FInputChord());
}

#undef LOCTEXT_NAMESPACE
