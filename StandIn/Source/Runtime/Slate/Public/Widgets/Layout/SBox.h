// SBox: one child with padding, alignment and size overrides (width, height, minimum and maximum).
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateStructs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// Lets a parent see a different desired size than the single child asks for. Unlike a compound
// widget it derives from SPanel, so it owns its child slot, exposes it through GetChildren, and
// keeps padding and alignment in members of its own. The size limits are optional attributes,
// where an unset value means no limit. The setters store a new value and invalidate Layout, so
// that the desired size and the child's placement are worked out again.
class SLATE_API SBox : public SPanel
{
public:
	// Without arguments the box has no padding and no limits, so its desired size is simply that
	// of its content.
	SLATE_BEGIN_ARGS(SBox)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(0.0f))
		, _Content()
		, _WidthOverride(FOptionalSize())
		, _HeightOverride(FOptionalSize())
		, _MinDesiredWidth(FOptionalSize())
		, _MinDesiredHeight(FOptionalSize())
		, _MaxDesiredWidth(FOptionalSize())
		, _MaxDesiredHeight(FOptionalSize())
		{
		}
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MinAspectRatio)
		SLATE_ATTRIBUTE(FOptionalSize, MaxAspectRatio)
	SLATE_END_ARGS()

	SBox();

	void Construct(const FArguments& InArgs);

	// The slot is a member of this class, so it has to be handed out here for the child to be
	// reached through the general panel interface.
	FChildren* GetChildren() override { return &ChildSlot; }

	void SetContent(const TSharedRef<SWidget>& InContent);
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }

	// Alignment is stored in the box and not in ChildSlot, so code that places the child has to
	// read this member.
	void SetHAlign(EHorizontalAlignment HAlign) { HorizontalAlignment = HAlign; Invalidate(EInvalidateWidgetReason::Layout); }
	void SetVAlign(EVerticalAlignment VAlign) { VerticalAlignment = VAlign; Invalidate(EInvalidateWidgetReason::Layout); }
	void SetPadding(TAttribute<FMargin> InPadding) { Padding = MoveTemp(InPadding); Invalidate(EInvalidateWidgetReason::Layout); }
	// Pass an unset FOptionalSize to drop the override; the width then follows the content and the
	// minimum and maximum again.
	void SetWidthOverride(TAttribute<FOptionalSize> InWidthOverride) { WidthOverride = MoveTemp(InWidthOverride); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetHeightOverride(TAttribute<FOptionalSize> InHeightOverride) { HeightOverride = MoveTemp(InHeightOverride); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetMinDesiredWidth(TAttribute<FOptionalSize> InMinDesiredWidth) { MinDesiredWidth = MoveTemp(InMinDesiredWidth); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetMinDesiredHeight(TAttribute<FOptionalSize> InMinDesiredHeight) { MinDesiredHeight = MoveTemp(InMinDesiredHeight); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetMaxDesiredWidth(TAttribute<FOptionalSize> InMaxDesiredWidth) { MaxDesiredWidth = MoveTemp(InMaxDesiredWidth); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetMaxDesiredHeight(TAttribute<FOptionalSize> InMaxDesiredHeight) { MaxDesiredHeight = MoveTemp(InMaxDesiredHeight); Invalidate(EInvalidateWidgetReason::Layout); }

	EHorizontalAlignment GetHAlign() const { return HorizontalAlignment; }
	EVerticalAlignment GetVAlign() const { return VerticalAlignment; }
	FMargin GetPadding() const { return Padding.Get(); }
	// The result may be unset, so check IsSet before using it as a number.
	FOptionalSize GetWidthOverride() const { return WidthOverride.Get(); }
	FOptionalSize GetHeightOverride() const { return HeightOverride.Get(); }
	FOptionalSize GetMinDesiredWidth() const { return MinDesiredWidth.Get(); }
	FOptionalSize GetMinDesiredHeight() const { return MinDesiredHeight.Get(); }
	FOptionalSize GetMaxDesiredWidth() const { return MaxDesiredWidth.Get(); }
	FOptionalSize GetMaxDesiredHeight() const { return MaxDesiredHeight.Get(); }

protected:
	/** The content's desired size and padding; a width or height override replaces it, otherwise it is clamped to the minimum, then the maximum. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	FSingleWidgetChildrenWithSlot ChildSlot;
	EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
	EVerticalAlignment VerticalAlignment = VAlign_Fill;
	TAttribute<FMargin> Padding;
	// With content 30 wide and padding 5 on both sides the width starts at 40. A minimum of 50
	// raises it to 50, and a maximum of 45 then lowers it to 45, because the maximum is applied
	// last. A width override of 80 gives 80 whatever the other two say.
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
	TAttribute<FOptionalSize> MinDesiredWidth;
	TAttribute<FOptionalSize> MinDesiredHeight;
	TAttribute<FOptionalSize> MaxDesiredWidth;
	TAttribute<FOptionalSize> MaxDesiredHeight;
	TAttribute<FOptionalSize> MinAspectRatio;
	TAttribute<FOptionalSize> MaxAspectRatio;
};
