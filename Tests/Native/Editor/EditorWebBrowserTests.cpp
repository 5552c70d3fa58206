// Copyright 青石鹤. All Rights Reserved.

#include "WebBrowserZhCn.h"

#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"
#include "Linux/LinuxApplication.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

namespace
{
	// Checks that each build of the browser widget registers one context with the platform's input
	// method system, that releasing the widget removes it, and that the design-time placeholder
	// registers none. The count comes from the Slate application's platform layer, and the cast
	// holds only where that layer is the Linux one.
	int32 RegisteredImeContexts()
	{
		ITextInputMethodSystem* Ime = FSlateApplication::Get().GetPlatformApplication()->GetTextInputMethodSystem();
		return static_cast<FLinuxTextInputMethodSystem*>(Ime)->GetNumRegisteredContexts();
	}
}

TEST(EditorWebBrowser, EveryBuildOfTheBrowserIsBoundToTheIme)
{
	// Later counts are relative to this one, so contexts that already exist do not matter.
	const int32 Before = RegisteredImeContexts();
	UWebBrowserZhCn* Browser = NewObject<UWebBrowserZhCn>();

	TSharedPtr<SWidget> First = Browser->TakeWidget();
	EXPECT_EQ(First->GetType(), FName(TEXT("SWebBrowser")));
	EXPECT_EQ(RegisteredImeContexts(), Before + 1);

	Browser->ReleaseSlateResources(true);
	// First is a shared pointer of the test's own; until it is reset the widget stays alive even
	// though the browser has let go.
	First.Reset();
	EXPECT_EQ(RegisteredImeContexts(), Before);

	TSharedRef<SWidget> Second = Browser->TakeWidget();
	EXPECT_EQ(Second->GetType(), FName(TEXT("SWebBrowser")));
	EXPECT_EQ(RegisteredImeContexts(), Before + 1);
}

TEST(EditorWebBrowser, TheDesignerPlaceholderIsLeftUnbound)
{
	const int32 Before = RegisteredImeContexts();
	UWebBrowserZhCn* Browser = NewObject<UWebBrowserZhCn>();
	// Must be set before TakeWidget, which builds the widget.
	Browser->SetDesignerFlags(EWidgetDesignFlags::Designing);

	TSharedRef<SWidget> Placeholder = Browser->TakeWidget();
	EXPECT_NE(Placeholder->GetType(), FName(TEXT("SWebBrowser")));
	EXPECT_EQ(RegisteredImeContexts(), Before);
}
