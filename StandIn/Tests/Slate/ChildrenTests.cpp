/*
 * Checks that a panel's children can be reached by index or by ForEachWidget, in slot order, and
 * that a reference from GetChildRefAt leaves the widget's shared reference count unchanged.
 */
#include <gtest/gtest.h>

#include "Layout/Children.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

// Children by reference: the same widget as GetChildAt, without taking a reference on it.
TEST(Children, ChildRefAtNamesTheChildWithoutAReference)
{
	const TSharedRef<STextBlock> First = SNew(STextBlock);
	const TSharedRef<STextBlock> Second = SNew(STextBlock);
	const TSharedRef<SVerticalBox> Panel = SNew(SVerticalBox) + SVerticalBox::Slot()[First] + SVerticalBox::Slot()[Second];
	const TSharedRef<SBorder> Border = SNew(SBorder)[Panel];

	struct FCase
	{
		FChildren* Children;
		int32 Index;
		TSharedRef<SWidget> Expected;
	};
	// The vertical box holds two slots and the border one, so both kinds of child container are
	// covered.
	const FCase Cases[] = {
		{Panel->GetChildren(), 0, First},
		{Panel->GetChildren(), 1, Second},
		{Border->GetChildren(), 0, Panel},
	};
	for (const FCase& Case : Cases)
	{
		const int32 ReferencesBefore = Case.Expected.GetSharedReferenceCount();
		const FChildren::FWidgetRef Ref = Case.Children->GetChildRefAt(Case.Index);
		EXPECT_EQ(&Ref.GetWidget(), &Case.Expected.Get());
		// Ref is still in scope here, so a reference held by it would show up as a higher count.
		EXPECT_EQ(Case.Expected.GetSharedReferenceCount(), ReferencesBefore);
	}

	TArray<const SWidget*> Visited;
	Panel->GetChildren()->ForEachWidget([&Visited](SWidget& Child) { Visited.Add(&Child); });
	EXPECT_EQ(Visited, (TArray<const SWidget*>{&First.Get(), &Second.Get()}));
}
