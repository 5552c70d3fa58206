// The Slate web browser. The stand-in loads no pages; it keeps its address and its binding to
// the platform's input method system, through which IME text reaches the page.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class ITextInputMethodContext;
class ITextInputMethodSystem;

class WEBBROWSER_API SWebBrowser : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWebBrowser)
		: _InitialURL(TEXT("https://www.google.com"))
		, _ShowControls(true)
	{
	}
		SLATE_ARGUMENT(FString, InitialURL)
		SLATE_ARGUMENT(bool, ShowControls)
	SLATE_END_ARGS()

	virtual ~SWebBrowser() override;

	void Construct(const FArguments& InArgs);

	void LoadURL(FString NewURL) { CurrentURL = MoveTemp(NewURL); }
	FString GetUrl() const { return CurrentURL; }

	/** Lets the page receive text composed with the platform's IME. */
	void BindInputMethodSystem(ITextInputMethodSystem* TextInputMethodSystem);
	void UnbindInputMethodSystem();

private:
	FString CurrentURL;
	ITextInputMethodSystem* BoundInputMethodSystem = nullptr;
	TSharedPtr<ITextInputMethodContext> TextInputMethodContext;
};
