// Copyright 青石鹤. All Rights Reserved.

#include "ZelSettingsConfigLibrary.h"

#include "Engine/DeveloperSettings.h"
#include "UObject/Class.h"

// Saves a settings object where its class flags direct: default-config classes update the default
// ini and return that outcome, others call SaveConfig and return true, and null returns false.
bool UZelSettingsConfigLibrary::SaveSettingsConfig(UDeveloperSettings* Settings)
{
	if (!Settings)
	{
		return false;
	}
	if (Settings->GetClass()->HasAnyClassFlags(CLASS_DefaultConfig))
	{
		return Settings->TryUpdateDefaultConfigFile();
	}
	Settings->SaveConfig();
	return true;
}
