// UMG's web browser: a widget whose Slate widget is an SWebBrowser (a placeholder in the designer).
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "WebBrowser.generated.h"

class SWebBrowser;

UCLASS()
class WEBBROWSERWIDGET_API UWebBrowser : public UWidget
{
	GENERATED_BODY()

public:
	/** The address the browser opens with. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FString InitialURL = TEXT("https://www.google.com");

	/** Whether the page may show its own controls. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bSupportsTransparency = false;

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual TSharedRef<SWidget> RebuildWidget() override;

	TSharedPtr<SWebBrowser> WebBrowserWidget;
};
