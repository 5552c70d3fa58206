// The part of the Slate application that SlateCore's widgets (windows) talk to.
#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"

class FSlateRenderer;
class GenericApplication;
class SWidget;
class SWindow;

class SLATECORE_API FSlateApplicationBase
{
public:
	FSlateApplicationBase();
	virtual ~FSlateApplicationBase();

	/** Whether the application exists (it does once the editor has started). */
	static bool IsInitialized() { return CurrentBaseApplication.IsValid(); }
	static FSlateApplicationBase& Get()
	{
		check(IsInitialized());
		return *CurrentBaseApplication;
	}

	FSlateRenderer* GetRenderer() const { return Renderer.Get(); }
	static TSharedPtr<GenericApplication> GetPlatformApplication() { return PlatformApplication; }

	virtual TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true) = 0;
	virtual void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy) = 0;
	virtual const TArray<TSharedRef<SWindow>> GetTopLevelWindows() const = 0;
	virtual TSharedPtr<SWindow> GetActiveTopLevelWindow() const = 0;
	virtual TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const = 0;
	/** Makes the window the active one (it comes to the front). */
	virtual void ActivateWindow(const TSharedRef<SWindow>& InWindow) = 0;

	/** The work area (the desktop without the task bar) of the display the user works on. */
	virtual FSlateRect GetPreferredWorkArea() const = 0;
	/** The work area of the display that holds most of the rectangle. */
	virtual FSlateRect GetWorkArea(const FSlateRect& InRect) const = 0;

protected:
	static TSharedPtr<FSlateApplicationBase> CurrentBaseApplication;
	static TSharedPtr<GenericApplication> PlatformApplication;

	TSharedPtr<FSlateRenderer> Renderer;
};
