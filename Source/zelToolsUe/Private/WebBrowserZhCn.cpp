// Copyright 青石鹤. All Rights Reserved.

#include "WebBrowserZhCn.h"

#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"
#include "SWebBrowser.h"

TSharedRef<SWidget> UWebBrowserZhCn::RebuildWidget()
{
	TSharedRef<SWidget> Widget = Super::RebuildWidget();

	// In the designer the base class returns a placeholder; only a live browser gets the IME.
	if (WebBrowserWidget.IsValid() && static_cast<SWidget*>(WebBrowserWidget.Get()) == &Widget.Get())
	{
		WebBrowserWidget->BindInputMethodSystem(FSlateApplication::Get().GetPlatformApplication()->GetTextInputMethodSystem());
	}
	return Widget;
}
