// One card of the Plugins browser: the plug-in's name, version and description, and its row of links.
#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IPluginManager.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SPluginTile : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SPluginTile) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<IPlugin>& InPlugin);

	TSharedRef<IPlugin> GetPlugin() const { return Plugin.ToSharedRef(); }

private:
	/** A link cell: an icon and a hyperlink side by side. */
	TSharedRef<SWidget> MakeLinkCell(const FName IconName, const FText& Label, const FText& ToolTip, const FSimpleDelegate& OnNavigate);

	void OnEditPlugin();
	void OnPackagePlugin();

	TSharedPtr<IPlugin> Plugin;
};
