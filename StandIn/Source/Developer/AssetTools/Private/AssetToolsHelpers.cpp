/*
 * Gives scripts UAssetToolsImpl's class default object, so no instance is made.
 */
#include "AssetToolsModule.h"

#include "AssetToolsImpl.h"

UObject* UAssetToolsHelpers::GetAssetTools()
{
	return GetMutableDefault<UAssetToolsImpl>();
}
