// The widget of a built menu or toolbar: shows the blocks of its multi-box.
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBox.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SMultiBoxWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SMultiBoxWidget) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Shows this menu or toolbar: a text per heading and entry. */
	void SetMultiBox(const TSharedRef<FMultiBox>& InMultiBox);
	/** The menu or toolbar shown; null before SetMultiBox. */
	TSharedPtr<const FMultiBox> GetMultiBox() const { return MultiBox; }

private:
	TSharedPtr<FMultiBox> MultiBox;
};
