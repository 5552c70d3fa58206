// STableViewBase: what list and tree views share regardless of their item type.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SPanel.h"

/** The panel that holds a view's generated rows, in item order. */
class SLATE_API SListPanel : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SListPanel)
		{
		}
	SLATE_END_ARGS()

	SListPanel();

	void Construct(const FArguments& InArgs) {}

	FChildren* GetChildren() override { return &Children; }

	void AddSlot(const TSharedRef<SWidget>& InRow) { Children.Add(InRow); Invalidate(EInvalidateWidgetReason::ChildOrder); }
	void ClearItems() { Children.Empty(); Invalidate(EInvalidateWidgetReason::ChildOrder); }
	int32 GetNumRows() const { return Children.Num(); }

protected:
	/** The rows one below the other: the widest row's width by the sum of the heights. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** Each row takes the panel's width and its desired height. */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	FSlotlessChildren Children;
};

class SLATE_API STableViewBase : public SCompoundWidget
{
public:
	/** Generates the rows again from the items source (the stand-in does it at once, not on the next frame). */
	void RequestListRefresh();

	/** Generates every row again now. */
	virtual void RebuildList() = 0;

	/** How many items the view currently shows rows for. */
	virtual int32 GetNumItemsBeingObserved() const = 0;

	int32 GetNumGeneratedChildren() const { return ItemsPanel.IsValid() ? ItemsPanel->GetNumRows() : 0; }
	const TSharedPtr<SListPanel>& GetItemsPanel() const { return ItemsPanel; }

	ETableViewMode GetTableViewMode() const { return TableViewMode; }

	/** Scrolling has no effect in the stand-in: every row is generated. */
	void ScrollToTop() {}
	void ScrollToBottom() {}

	/** A right click on the view (or a row) opens the context menu the view's owner makes. */
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

	/** The menu content made by the last right click (shown through the application's menus when it exists). */
	TSharedPtr<SWidget> GetLastContextMenu() const { return LastContextMenu; }

protected:
	explicit STableViewBase(ETableViewMode InTableViewMode);

	/** Makes the view's own widgets: the panel its rows go into. */
	void ConstructChildren();

	/** Opens the context menu of OnContextMenuOpening, when bound; true when a menu was made. */
	bool OpenContextMenuFromEvent(const FPointerEvent& MouseEvent);

	TSharedPtr<SListPanel> ItemsPanel;
	FOnContextMenuOpening OnContextMenuOpening;
	TSharedPtr<SWidget> LastContextMenu;
	ETableViewMode TableViewMode;
};
