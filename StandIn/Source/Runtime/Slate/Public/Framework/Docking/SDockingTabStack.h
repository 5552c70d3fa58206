// The docking framework's widgets: an area (the root of a window's docked tabs) and a stack of tabs
// whose well shows the tab handles and whose content area shows the foreground tab's content.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SPanel.h"

class SDockTab;
class SWindow;

/** The row of tab handles. */
class SLATE_API SDockingTabWell : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SDockingTabWell)
		{
		}
	SLATE_END_ARGS()

	SDockingTabWell();

	void Construct(const FArguments& InArgs) {}

	FChildren* GetChildren() override { return &Tabs; }

	void AddTab(const TSharedRef<SDockTab>& InTab);
	void RemoveTab(const TSharedRef<SDockTab>& InTab);
	int32 GetNumTabs() const { return Tabs.Num(); }
	TSharedRef<SDockTab> GetTab(int32 Index) const;

private:
	FSlotlessChildren Tabs;
};

/** Tabs docked together: the well with their handles above the foreground tab's content. */
class SLATE_API SDockingTabStack : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SDockingTabStack)
		{
		}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void AddTab(const TSharedRef<SDockTab>& InTab);
	void RemoveTab(const TSharedRef<SDockTab>& InTab);
	void BringToFront(const TSharedRef<SDockTab>& InTab);

	TArray<TSharedRef<SDockTab>> GetTabs() const;
	TSharedPtr<SDockTab> GetForegroundTab() const { return ForegroundTab.Pin(); }
	int32 GetNumTabs() const;

	/** The content area's widget for the foreground tab (the tab's content). */
	TSharedRef<SWidget> GetContentArea() const { return ContentArea->GetContent(); }

private:
	TSharedPtr<SDockingTabWell> TabWell;
	TSharedPtr<SBorder> ContentArea;
	TWeakPtr<SDockTab> ForegroundTab;
};

/** The root of the docked tabs in a window. */
class SLATE_API SDockingArea : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SDockingArea)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** The window the area fills, when it was made for one. */
	TSharedPtr<SWindow> GetParentWindow() const { return ParentWindow.Pin(); }
	void SetParentWindow(const TSharedRef<SWindow>& InWindow) { ParentWindow = InWindow; }

private:
	TWeakPtr<SWindow> ParentWindow;
};
