// SWidget: the base of every Slate widget, a node of the live widget tree.
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Types/SlateEnums.h"
#include "Widgets/InvalidateWidgetReason.h"

class FArrangedChildren;
class FChildren;
class FPaintArgs;
class FSlateWindowElementList;
class FWidgetStyle;
struct FSlateBaseNamedArgs;
struct FSlateRect;

class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;
	virtual ~SWidget();

	/** Applies the arguments every widget takes (tool tip, enabled state, visibility, tag...). */
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	/** Called by SNew/SAssignNew: the type token as written there, and where the widget was made. */
	void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize);

	/** The type as written in SNew/SAssignNew, template arguments included (e.g. "SListView<TSharedPtr<FItem>>"). */
	FName GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }

	/** "File(Line)" of the SNew that made the widget. */
	FString GetReadableLocation() const;
	FName GetCreatedInLocation() const { return CreatedInLocation; }

	/** Type and place of creation, for logs. */
	virtual FString ToString() const;

	/** The widgets that are laid out inside this one; never null. */
	virtual FChildren* GetChildren() = 0;
	/** Every child, including ones not laid out (for example, the collapsed pages of a switcher). */
	virtual FChildren* GetAllChildren() { return GetChildren(); }

	/** The widget this one is a child of; null for a root (a window) or a widget not in a tree. */
	TSharedPtr<SWidget> GetParentWidget() const { return ParentWidgetPtr.Pin(); }
	bool IsParentValid() const { return ParentWidgetPtr.IsValid(); }
	void AssignParentWidget(TSharedPtr<SWidget> InParent);
	/** Forgets the parent when it is the expected one; true when it was. */
	bool ConditionallyDetatchParentWidget(SWidget* InExpectedParent);

	/** Asks for layout, paint or other work again. */
	void Invalidate(EInvalidateWidgetReason InvalidateReason);
	/** How often Invalidate was called, and the reasons so far (observable by tests). */
	int32 GetInvalidationCount() const { return InvalidationCount; }
	EInvalidateWidgetReason GetInvalidationReasons() const { return InvalidationReasons; }

	EVisibility GetVisibility() const { return Visibility.Get(); }
	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);

	/** The widget's own enabled state. */
	bool IsEnabled() const { return EnabledState.Get(); }
	virtual void SetEnabled(const TAttribute<bool>& InEnabledState);
	/** Enabled, and every ancestor enabled too. */
	bool IsInteractable() const;

	FName GetTag() const { return Tag; }
	void SetTag(FName InTag) { Tag = InTag; }

	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }

	virtual void SetToolTipText(const TAttribute<FText>& InToolTipText);
	void SetToolTipText(const FText& InToolTipText) { SetToolTipText(TAttribute<FText>(InToolTipText)); }
	/** The tool tip's text; empty when the widget has none. */
	FText GetToolTipText() const;
	bool HasToolTip() const { return ToolTipText.IsSet(); }

	/** Events. The default implementations leave the event unhandled. */
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) { return FReply::Unhandled(); }
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const struct FCharacterEvent& InCharacterEvent) { return FReply::Unhandled(); }
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) { return FReply::Unhandled(); }
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) {}
	virtual bool SupportsKeyboardFocus() const { return false; }

	/** Called once per frame by the application for widgets that need it. */
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) {}

	// Layout

	/** Computes the desired sizes of this widget and of everything below it, children first; a collapsed widget desires nothing. */
	void SlatePrepass();
	void SlatePrepass(float InLayoutScaleMultiplier);
	/** The desired size cached by the last prepass. */
	FVector2D GetDesiredSize() const { return DesiredSize; }
	float GetPrepassLayoutScaleMultiplier() const { return PrepassLayoutScaleMultiplier; }

	/** Places the children that pass the list's visibility filter in the allotted geometry (collapsed children are never placed). */
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, bool bUpdateAttributes = false) const;

	/** Draws the widget and its children into the element list unless it is hidden or collapsed; returns the highest layer used. */
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
	/** The geometry of the last paint. */
	const FGeometry& GetPaintSpaceGeometry() const { return PaintSpaceGeometry; }
	const FGeometry& GetTickSpaceGeometry() const { return PaintSpaceGeometry; }
	const FGeometry& GetCachedGeometry() const { return PaintSpaceGeometry; }

protected:
	/** The size the widget would like, from its children's desired sizes; by default the largest child's (children on top of each other). */
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const;
	/** By default every child that is not collapsed fills the allotted geometry. */
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const;
	/** By default paints the arranged visible children. */
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	void CacheDesiredSize(float InLayoutScaleMultiplier);
	/** Arranges the visible children and paints each one above this widget's layer. */
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

private:
	void Prepass_Internal(float InLayoutScaleMultiplier);

	FVector2D DesiredSize = FVector2D(0.0, 0.0);
	float PrepassLayoutScaleMultiplier = 1.0f;
	mutable FGeometry PaintSpaceGeometry;

	FName TypeOfWidget;
	FName CreatedInLocation;
	TWeakPtr<SWidget> ParentWidgetPtr;
	TAttribute<EVisibility> Visibility = EVisibility::Visible;
	TAttribute<bool> EnabledState = true;
	TAttribute<FText> ToolTipText;
	FName Tag;
	float RenderOpacity = 1.0f;
	int32 InvalidationCount = 0;
	EInvalidateWidgetReason InvalidationReasons = EInvalidateWidgetReason::None;
};
