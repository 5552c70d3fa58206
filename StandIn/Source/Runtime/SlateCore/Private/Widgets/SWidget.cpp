#include "Widgets/SWidget.h"

#include "Layout/Children.h"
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
