// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/Commands.h"
#include "zelToolsUeStyle.h"

// Holds the plug-in's command set, with icons taken from its style set. Register creates the
// instance and runs RegisterCommands, which fills PluginAction; only then can it be mapped or put
// in a menu.
class ZELTOOLSUE_API FzelToolsUeCommands : public TCommands<FzelToolsUeCommands>
{
public:
	FzelToolsUeCommands()
		: TCommands<FzelToolsUeCommands>(
			TEXT("zelToolsUe"),
			NSLOCTEXT("Contexts", "zelToolsUe", "zelToolsUe Plugin"),
			NAME_None,
			FzelToolsUeStyle::GetStyleSetName())
	{
	}

	virtual void RegisterCommands() override;

	TSharedPtr<FUICommandInfo> PluginAction;
};
