// The Plugins browser's content: a card per plug-in.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SVerticalBox;

class SPluginBrowser : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SPluginBrowser) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Makes the cards again from the plug-in manager's plug-ins (sorted by their names). */
	void RebuildPluginTiles();

private:
	TSharedPtr<SVerticalBox> TileList;
};
