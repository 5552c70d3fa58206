// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "WebBrowser.h"
#include "WebBrowserZhCn.generated.h"

/**
 */
UCLASS()
class ZELTOOLSUE_API UWebBrowserZhCn : public UWebBrowser
{
	GENERATED_BODY()

protected:
	// UMG calls this whenever it needs a new Slate widget, so it can run more than once.
	virtual TSharedRef<SWidget> RebuildWidget() override;
};
