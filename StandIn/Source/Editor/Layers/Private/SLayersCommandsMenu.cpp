/*
 * Builds the panel's context menu once, at construction, from its own section and the extender
 * passed in.
 */
#include "SLayersCommandsMenu.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"

#define LOCTEXT_NAMESPACE "LayersCommands"

void SLayersCommandsMenu::Construct(const FArguments& InArgs, const TSharedRef<FUICommandList>& InCommandList)
{
	FMenuBuilder MenuBuilder(InArgs._CloseWindowAfterMenuSelection, InCommandList, InArgs._Extender);
	// The section name doubles as the extension hook: an extender must use "LayersCreate" to place
	// entries around it.
	MenuBuilder.BeginSection(TEXT("LayersCreate"), LOCTEXT("MenuHeader", "Layers"));
	MenuBuilder.AddMenuEntry(LOCTEXT("CreateEmptyLayer", "Create Empty Layer"), LOCTEXT("CreateEmptyLayer_ToolTip", "Creates a new empty layer"), FSlateIcon(), FUIAction());
	MenuBuilder.EndSection();
	ChildSlot
	[
		MenuBuilder.MakeWidget()
	];
}

#undef LOCTEXT_NAMESPACE
