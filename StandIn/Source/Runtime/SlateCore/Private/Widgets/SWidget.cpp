/*
 * Base behaviour of widgets: sizes are gathered from the leaves up, then geometry and painting go
 * from the root down. SlatePrepass fills DesiredSize for a whole subtree. Paint then checks
 * visibility and calls OnPaint, which arranges the children and calls Paint on each of them.
 * Setters whose change affects the picture record it through Invalidate.
 */
#include "Widgets/SWidget.h"

#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"
#include "Misc/Paths.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

SWidget::SWidget() = default;

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	ToolTipText = Args._ToolTipText;
	EnabledState = Args._IsEnabled;
	Visibility = Args._Visibility;
	RenderOpacity = Args._RenderOpacity;
	Tag = Args._Tag;
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize)
{
	TypeOfWidget = FName(InType);
	CreatedInLocation = FName(*FPaths::GetCleanFilename(FString(InFile)), OnLine);
}

FString SWidget::GetReadableLocation() const
{
	return FString::Printf(TEXT("%s(%d)"), *CreatedInLocation.GetPlainNameString(), CreatedInLocation.GetNumber());
}

FString SWidget::ToString() const
{
	return FString::Printf(TEXT("%s [%s]"), *GetTypeAsString(), *GetReadableLocation());
}

void SWidget::AssignParentWidget(TSharedPtr<SWidget> InParent)
{
	ParentWidgetPtr = InParent;
	Invalidate(EInvalidateWidgetReason::Layout);
}

// Clears the parent link only while it still points to the expected widget, so a former parent
// cannot undo a later AssignParentWidget. The return value tells whether the link was cleared.
bool SWidget::ConditionallyDetatchParentWidget(SWidget* InExpectedParent)
{
	const TSharedPtr<SWidget> Parent = ParentWidgetPtr.Pin();
	if (Parent.Get() == InExpectedParent)
	{
		ParentWidgetPtr.Reset();
		return true;
	}
	return false;
}

void SWidget::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	// Only records the request: the counter grows and the reason joins those already collected. No
	// layout or painting runs from here.
	++InvalidationCount;
	InvalidationReasons |= InvalidateReason;
}

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = MoveTemp(InVisibility);
	Invalidate(EInvalidateWidgetReason::Visibility);
}

void SWidget::SetEnabled(const TAttribute<bool>& InEnabledState)
{
	EnabledState = InEnabledState;
	Invalidate(EInvalidateWidgetReason::Paint);
}

// Climbs from this widget to the root and stops at the first disabled one, so a widget that is
// enabled itself still gives false under a disabled ancestor.
bool SWidget::IsInteractable() const
{
	for (const SWidget* Widget = this; Widget != nullptr; )
	{
		if (!Widget->IsEnabled())
		{
			return false;
		}
		const TSharedPtr<SWidget> Parent = Widget->GetParentWidget();
		Widget = Parent.Get();
	}
	return true;
}

void SWidget::SetToolTipText(const TAttribute<FText>& InToolTipText)
{
	ToolTipText = InToolTipText;
}

FText SWidget::GetToolTipText() const
{
	return ToolTipText.IsSet() ? ToolTipText.Get() : FText::GetEmpty();
}

void SWidget::SlatePrepass()
{
	SlatePrepass(1.0f);
}

void SWidget::SlatePrepass(float InLayoutScaleMultiplier)
{
	Prepass_Internal(InLayoutScaleMultiplier);
}

void SWidget::Prepass_Internal(float InLayoutScaleMultiplier)
{
	PrepassLayoutScaleMultiplier = InLayoutScaleMultiplier;
	if (GetVisibility() == EVisibility::Collapsed)
	{
		// A collapsed widget takes no room. Its subtree is skipped, so the descendants keep the
		// sizes of their last prepass.
		DesiredSize = FVector2D(0.0, 0.0);
		return;
	}
	FChildren* Children = GetChildren();
	for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
	{
		// Children come first, because the parent's ComputeDesiredSize below builds on their
		// sizes.
		Children->GetChildAt(Index)->Prepass_Internal(InLayoutScaleMultiplier);
	}
	CacheDesiredSize(InLayoutScaleMultiplier);
}

void SWidget::CacheDesiredSize(float InLayoutScaleMultiplier)
{
	DesiredSize = ComputeDesiredSize(InLayoutScaleMultiplier);
}

FVector2D SWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Width and height are maximised separately, since the default arrangement lays children over
	// each other. Child sizes of 100 x 20 and 40 x 50 give 100 x 50, which matches neither child.
	FVector2D Largest(0.0, 0.0);
	FChildren* Children = const_cast<SWidget*>(this)->GetChildren();
	for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
	{
		const FVector2D ChildSize = GetSlotDesiredSize(Children->GetChildAt(Index).Get(), FMargin(0.0f));
		Largest = FVector2D(FMath::Max(Largest.X, ChildSize.X), FMath::Max(Largest.Y, ChildSize.Y));
	}
	return Largest;
}

void SWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, bool bUpdateAttributes) const
{
	OnArrangeChildren(AllottedGeometry, ArrangedChildren);
}

void SWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	FChildren* Children = const_cast<SWidget*>(this)->GetChildren();
	for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
	{
		// Every child is offered the whole area without padding, so several children overlap.
		ArrangeSingleChild(AllottedGeometry, ArrangedChildren, Children->GetChildAt(Index), FMargin(0.0f), HAlign_Fill, VAlign_Fill);
	}
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Stored before the visibility test, so the geometry stays current for a widget that is not
	// drawn.
	PaintSpaceGeometry = AllottedGeometry;
	if (!GetVisibility().IsVisible())
	{
		// Hands back the layer it was given. In PaintArrangedChildren a widget that returns here
		// therefore still uses up one layer number.
		return LayerId;
	}
	FWidgetStyle ContentStyle(InWidgetStyle);
	ContentStyle.BlendOpacity(RenderOpacity);
	// The enabled state is combined on the way down, so one disabled ancestor makes everything
	// below it paint as disabled.
	return OnPaint(Args.WithNewParent(this), AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, ContentStyle, bParentEnabled && IsEnabled());
}

int32 SWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

int32 SWidget::PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren Arranged(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, Arranged);
	int32 MaxLayerId = LayerId;
	for (const FArrangedWidget& Child : Arranged)
	{
		// Each child starts one layer above the highest used so far, which puts later siblings
		// over earlier ones. With LayerId 5 the first child gets 6; if it returns 8, the second
		// starts at 9. Without children LayerId comes back unchanged.
		MaxLayerId = FMath::Max(MaxLayerId, Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, MaxLayerId + 1, InWidgetStyle, bParentEnabled));
	}
	return MaxLayerId;
}
