// The Content Browser as scripts and tools reach it: the folder it shows and the assets selected in it.
#pragma once

#include "CoreMinimal.h"

class UObject;

class IContentBrowserSingleton
{
public:
	virtual ~IContentBrowserSingleton() = default;

	/** The Content Browser, loading its module when needed. */
	static CONTENTBROWSER_API IContentBrowserSingleton& Get();

	/** Shows the folder of the first asset and selects the assets, in the order given (none: nothing selected). */
	virtual void SyncBrowserToAssets(const TArray<UObject*>& AssetList, bool bAllowLockedBrowsers = false, bool bFocusContentBrowser = true) = 0;

	/** Shows the first folder ("/Game/Folder"); no asset stays selected. */
	virtual void SyncBrowserToFolders(const TArray<FString>& FolderList, bool bAllowLockedBrowsers = false, bool bFocusContentBrowser = true) = 0;

	/** The selected assets that still exist, in selection order. */
	virtual TArray<UObject*> GetSelectedAssetObjects() const = 0;

	/** The content path of the folder shown ("/Game" when nothing was shown yet). */
	virtual FString GetCurrentPath() const = 0;
};
