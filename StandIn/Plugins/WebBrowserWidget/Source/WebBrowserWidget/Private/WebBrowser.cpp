/*
 * Builds the Slate side of the browser widget: a text placeholder in the designer, otherwise an
 * SWebBrowser kept until Slate resources are released.
 */
#include "WebBrowser.h"

#include "Modules/ModuleManager.h"
#include "SWebBrowser.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> UWebBrowser::RebuildWidget()
{
	if (IsDesignTime())
	{
		return SNew(SBox)
			[
				SNew(STextBlock)
				.Text(FText::FromString(TEXT("Web Browser")))
			];
	}

	WebBrowserWidget = SNew(SWebBrowser)
		.InitialURL(InitialURL)
		.ShowControls(false);
	return WebBrowserWidget.ToSharedRef();
}

void UWebBrowser::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// Lets go of this object's own reference so it no longer keeps the browser alive.
	WebBrowserWidget.Reset();
}

IMPLEMENT_MODULE(FDefaultModuleImpl, WebBrowserWidget)
