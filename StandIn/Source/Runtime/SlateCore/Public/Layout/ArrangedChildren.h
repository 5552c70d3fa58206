// FArrangedChildren: the children a widget arranged, each with its geometry, filtered by visibility.
#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

class SLATECORE_API FArrangedChildren
{
public:
	/** Keeps only children whose visibility passes the filter (EVisibility::All keeps hidden ones too). */
	explicit FArrangedChildren(EVisibility InVisibilityFilter, bool bInAllow3DWidgets = false) : VisibilityFilter(InVisibilityFilter) {}

	/** Whether a child of that visibility belongs in this list. */
	bool Accepts(EVisibility InVisibility) const;

	/** Adds the widget when its visibility passes the filter. */
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry);
	void AddWidget(const FArrangedWidget& InWidgetGeometry);

	EVisibility GetFilter() const { return VisibilityFilter; }
	int32 Num() const { return Array.Num(); }
	bool IsValidIndex(int32 Index) const { return Array.IsValidIndex(Index); }
	FArrangedWidget& operator[](int32 Index) { return Array[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	FArrangedWidget& Last() { return Array.Last(); }
	const TArray<FArrangedWidget>& GetInternalArray() const { return Array; }
	void Empty() { Array.Reset(); }

	auto begin() { return Array.begin(); }
	auto end() { return Array.end(); }
	auto begin() const { return Array.begin(); }
	auto end() const { return Array.end(); }

private:
	EVisibility VisibilityFilter;
	TArray<FArrangedWidget> Array;
};
