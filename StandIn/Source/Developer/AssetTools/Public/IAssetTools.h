// The asset tools interface: operations on assets for the editor and its tools.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UFactory;
class UObject;

class IAssetTools
{
public:
	virtual ~IAssetTools() = default;

	/**
	 * A package and asset name made from a base package name and a suffix that no package in memory
	 * or on disk has yet: the base itself when free, else it with a number raised past the taken ones.
	 */
	/**
	 * Makes a new asset named AssetName of AssetClass (the factory's class when null) in a new package
	 * PackagePath/AssetName through Factory. Null, with the reason logged, when the name is not a valid
	 * package name, an asset of that name exists already, or the factory cannot make the class.
	 */
	virtual UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UFactory* Factory, FName CallingContext = NAME_None) = 0;

	virtual void CreateUniqueAssetName(const FString& InBasePackageName, const FString& InSuffix, FString& OutPackageName, FString& OutAssetName) = 0;
};
