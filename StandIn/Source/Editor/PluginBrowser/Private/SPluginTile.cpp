/*
 * Builds one plug-in's card: a header with its name and version, its description, and a row of
 * icon links. Construct reads the plug-in's descriptor once to fill the texts, and MakeLinkCell
 * wraps each action's delegate in an icon and a hyperlink. Clicking a link runs the matching
 * handler, which works from the Plugin pointer stored at construction, so that pointer has to be
 * set before a link can fire.
 */
#include "SPluginTile.h"

#include "DesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/Paths.h"
#include "Styling/AppStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#define LOCTEXT_NAMESPACE "PluginListTile"

DEFINE_LOG_CATEGORY_STATIC(LogPluginBrowser, Log, All);

void SPluginTile::Construct(const FArguments& InArgs, const TSharedRef<IPlugin>& InPlugin)
{
	Plugin = InPlugin;
	// The texts below are built from these values once, so a later change to the descriptor shows
	// only when the card is made again.
	const FPluginDescriptor& Descriptor = InPlugin->GetDescriptor();

	// The row is filled before the layout below, which then takes it in as a finished widget.
	TSharedRef<SHorizontalBox> LinkRow = SNew(SHorizontalBox);
	// CreateSP holds the tile weakly, so a link doesn't keep its own card alive. It needs the tile
	// to be owned by a shared pointer already, which SNew sees to before it calls Construct.
	LinkRow->AddSlot().AutoWidth().Padding(0.0f, 0.0f, 8.0f, 0.0f)
	[
		MakeLinkCell(TEXT("Icons.Edit"), LOCTEXT("EditPlugin", "Edit"), LOCTEXT("EditPluginToolTip", "Edit the plug-in's properties"),
			FSimpleDelegate::CreateSP(this, &SPluginTile::OnEditPlugin))
	];
	LinkRow->AddSlot().AutoWidth().Padding(0.0f, 0.0f, 8.0f, 0.0f)
	[
		MakeLinkCell(TEXT("Icons.Package"), LOCTEXT("PackagePlugin", "Package..."), LOCTEXT("PackagePluginToolTip", "Package the plug-in for distribution"),
			FSimpleDelegate::CreateSP(this, &SPluginTile::OnPackagePlugin))
	];

	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush("Border"))
		.Padding(8.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot()
				.FillWidth(1.0f)
				[
					SNew(STextBlock).Text(FText::FromString(InPlugin->GetFriendlyName()))
				]
				+ SHorizontalBox::Slot()
				.AutoWidth()
				[
					SNew(STextBlock).Text(FText::FromString(Descriptor.VersionName))
				]
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				SNew(STextBlock).Text(FText::FromString(Descriptor.Description))
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				LinkRow
			]
		]
	];
}

TSharedRef<SWidget> SPluginTile::MakeLinkCell(const FName IconName, const FText& Label, const FText& ToolTip, const FSimpleDelegate& OnNavigate)
{
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		[
			SNew(SImage).Image(FAppStyle::GetBrush(IconName))
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(2.0f, 0.0f, 0.0f, 0.0f)
		[
			SNew(SHyperlink)
			.Text(Label)
			.ToolTipText(ToolTip)
			.OnNavigate(OnNavigate)
		];
}

void SPluginTile::OnEditPlugin()
{
	UE_LOG(LogPluginBrowser, Display, TEXT("Editing the plug-in '%s'"), *Plugin->GetName());
}

void SPluginTile::OnPackagePlugin()
{
	IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get();
	// Without a desktop platform there is no folder dialog to show, so the click does nothing.
	if (!DesktopPlatform)
	{
		return;
	}
	// The parent window keeps the dialog in front of the browser; a null handle opens it without a
	// parent.
	const void* ParentWindowHandle = FSlateApplication::IsInitialized() ? FSlateApplication::Get().FindBestParentWindowHandleForDialogs(AsShared()) : nullptr;
	FString OutputDirectory;
	// The dialog starts in the project's folder and returns false when the user cancels, which
	// leaves OutputDirectory unused.
	if (DesktopPlatform->OpenDirectoryDialog(ParentWindowHandle, LOCTEXT("PackagePluginDialogTitle", "Package Plugin...").ToString(), FPaths::ProjectDir(), OutputDirectory))
	{
		UE_LOG(LogPluginBrowser, Display, TEXT("Packaging the plug-in '%s' into '%s'"), *Plugin->GetName(), *OutputDirectory);
	}
}

#undef LOCTEXT_NAMESPACE
