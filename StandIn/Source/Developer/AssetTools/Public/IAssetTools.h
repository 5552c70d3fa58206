// The asset tools interface: operations on assets for the editor and its tools.
#pragma once

#include "CoreMinimal.h"

class IAssetTools
{
public:
	virtual ~IAssetTools() = default;

	/**
	 * A package and asset name made from a base package name and a suffix that no package in memory
	 * or on disk has yet: the base itself when free, else it with a number raised past the taken ones.
	 */
	virtual void CreateUniqueAssetName(const FString& InBasePackageName, const FString& InSuffix, FString& OutPackageName, FString& OutAssetName) = 0;
};
