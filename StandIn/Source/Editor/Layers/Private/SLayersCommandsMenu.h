// The context menu of the Layers panel: the "LayersCreate" section and whatever the extenders add.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLayersCommandsMenu : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLayersCommandsMenu)
		: _CloseWindowAfterMenuSelection(true)
	{}
		SLATE_ARGUMENT(bool, CloseWindowAfterMenuSelection)
		/** The extensions of the menu. */
		SLATE_ARGUMENT(TSharedPtr<FExtender>, Extender)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<FUICommandList>& InCommandList);
};
