// FArrangedWidget: a widget together with the geometry it was arranged in.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

// Holds the widget by shared reference, so it stays alive as long as the entry does.
struct FArrangedWidget
{
	FArrangedWidget(TSharedRef<SWidget> InWidget, const FGeometry& InGeometry) : Geometry(InGeometry), Widget(MoveTemp(InWidget)) {}

	SWidget* GetWidgetPtr() const { return &Widget.Get(); }
	FString ToString() const;

	// Compares only the widget, so two entries for one widget are equal even when their geometries
	// differ.
	bool operator==(const FArrangedWidget& Other) const { return Widget == Other.Widget; }

	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
};

// Defined here because it needs the complete FArrangedWidget, which in turn needs FGeometry. Being
// inline allows several source files to include it.
inline FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale) const
{
	return FArrangedWidget(ChildWidget, MakeChild(ChildOffset, InLocalSize, ChildScale));
}
