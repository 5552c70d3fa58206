// SSpacer: empty space of a given size.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

// Reserves room in a layout by reporting a fixed or bound size as its desired size; it has no
// child to measure.
class SLATE_API SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer)
		: _Size(FVector2D(0.0, 0.0))
		{
		}
		SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { SpacerSize = InArgs._Size; }

	FVector2D GetSize() const { return SpacerSize.Get(); }
	void SetSize(TAttribute<FVector2D> InSpacerSize) { SpacerSize = MoveTemp(InSpacerSize); Invalidate(EInvalidateWidgetReason::Layout); }

protected:
	// The scale multiplier plays no part: a size of 10 by 4 is reported unchanged.
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return SpacerSize.Get(); }

private:
	TAttribute<FVector2D> SpacerSize;
};
