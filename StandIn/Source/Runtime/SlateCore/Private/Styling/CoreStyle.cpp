/*
 * Builds the built-in "CoreStyle" set of brushes, icons, fonts and widget styles and keeps it in
 * the style registry. The set is created on the first call to Get and lives in one shared pointer
 * that the other methods test, replace or clear. ResetToDefault and Shutdown keep that pointer and
 * the registry in step, because the registry holds only a raw pointer. A reference obtained from
 * Get must therefore not be kept across either of them.
 */
#include "Styling/CoreStyle.h"

#include "Brushes/SlateBoxBrush.h"
#include "Brushes/SlateColorBrush.h"
#include "Brushes/SlateImageBrush.h"
#include "Brushes/SlateNoResource.h"
#include "Misc/Paths.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"

namespace
{
	// A static inside a function is built on first use, so the pointer is ready even for code that
	// runs during static initialisation.
	TSharedPtr<FSlateStyleSet>& GetCoreStyleInstance()
	{
		static TSharedPtr<FSlateStyleSet> Instance;
		return Instance;
	}

	// Must not call FCoreStyle::Get, directly or through a helper. The instance is stored only
	// after this function returns, so such a call would start building the style again without
	// end.
	TSharedRef<FSlateStyleSet> CreateCoreStyle()
	{
		TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>(FCoreStyle::GetStyleSetName());
		// The roots have to be set before the first brush, because RootToContentDir builds its
		// paths from them immediately.
		Style->SetContentRoot(FPaths::EngineContentDir() / TEXT("Slate"));
		Style->SetCoreContentRoot(FPaths::EngineContentDir() / TEXT("Slate"));

		const FVector2D Icon16x16(16.0, 16.0);
		const FLinearColor Foreground(0.72f, 0.72f, 0.72f, 1.0f);
		// The editor's dark theme: the panel behind windows' content, the title bar and the inside of text fields.
		const FLinearColor Panel = FLinearColor::FromSRGBColor(FColor(0x24, 0x24, 0x24));
		// These hex values are display colours, and FromSRGBColor turns them into linear ones.
		// Panel's 0x24 is 36 of 255, about 0.14 in sRGB, but only about 0.018 in linear space.
		// Typing the display fraction straight into an FLinearColor would give a much lighter
		// grey.
		const FLinearColor Title = FLinearColor::FromSRGBColor(FColor(0x15, 0x15, 0x15));
		const FLinearColor Input = FLinearColor::FromSRGBColor(FColor(0x0F, 0x0F, 0x0F));

		// Set takes ownership of the brushes allocated here, so each name needs a brush of its
		// own.
		Style->Set(TEXT("Checkerboard"), new FSlateImageBrush(Style->RootToContentDir(TEXT("Starship/Common/Checker"), TEXT(".png")), Icon16x16, FLinearColor::White, ESlateBrushTileType::Both));
		// Registering brushes that draw nothing lets GetBrush find these names. Otherwise it would
		// log a missing resource and return the visible default brush.
		Style->Set(TEXT("NoBorder"), new FSlateNoResource());
		Style->Set(TEXT("NoBrush"), new FSlateNoResource());
		Style->Set(TEXT("WhiteBrush"), new FSlateColorBrush(FLinearColor::White));
		Style->Set(TEXT("GenericWhiteBox"), new FSlateImageBrush(Style->RootToContentDir(TEXT("Old/White"), TEXT(".png")), Icon16x16));
		// Box brush margins are fractions of the image, not pixels. 4/16 is 0.25, so a quarter of
		// the image at each side keeps its shape while the middle stretches.
		Style->Set(TEXT("Border"), new FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/GroupBorder"), TEXT(".png")), FMargin(4.0f / 16.0f)));
		Style->Set(TEXT("ToolPanel.GroupBorder"), new FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/GroupBorder"), TEXT(".png")), FMargin(4.0f / 16.0f)));
		Style->Set(TEXT("ToolPanel.DarkGroupBorder"), new FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/DarkGroupBorder"), TEXT(".png")), FMargin(4.0f / 16.0f)));

		// Pairs a style name with its file, relative to the content root and without the
		// extension, which the loop below adds.
		struct FIconEntry { const TCHAR* Name; const TCHAR* File; };
		const FIconEntry Icons[] = {
			{ TEXT("Icons.Package"), TEXT("Starship/Common/ProjectPackage") },
			{ TEXT("Icons.Error"), TEXT("Starship/Common/alert-circle") },
			{ TEXT("Icons.Warning"), TEXT("Starship/Common/alert-triangle") },
			{ TEXT("Icons.Info"), TEXT("Starship/Common/info") },
			{ TEXT("Icons.Help"), TEXT("Starship/Common/help") },
			{ TEXT("Icons.Plus"), TEXT("Starship/Common/plus") },
			{ TEXT("Icons.Delete"), TEXT("Starship/Common/Delete") },
			{ TEXT("Icons.Edit"), TEXT("Starship/Common/edit") },
			{ TEXT("Icons.Search"), TEXT("Starship/Common/search") },
			{ TEXT("Icons.Refresh"), TEXT("Starship/Common/Update") },
			{ TEXT("Icons.FolderClosed"), TEXT("Starship/Common/folder-closed") },
			{ TEXT("Icons.FolderOpen"), TEXT("Starship/Common/folder-open") },
			{ TEXT("Icons.Settings"), TEXT("Starship/Common/settings") },
		};
		for (const FIconEntry& Icon : Icons)
		{
			// "Icons.Plus" thus gets the file Starship/Common/plus.svg below the content root, at
			// 16 by 16 units.
			Style->Set(Icon.Name, new FSlateVectorImageBrush(Style->RootToContentDir(Icon.File, TEXT(".svg")), Icon16x16));
		}

		// Later styles copy this one, so it has to be complete before them. UseForeground leaves
		// the colour to the surroundings, so the same text style suits differently coloured
		// parents.
		const FTextBlockStyle NormalText = FTextBlockStyle()
			.SetFont(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::RegularTextSize))
			.SetColorAndOpacity(FSlateColor::UseForeground());
		Style->Set(TEXT("NormalFont"), NormalText.Font);
		Style->Set(TEXT("NormalText"), NormalText);
		// Copies NormalText and replaces only the font, so the colour rule stays the same.
		Style->Set(TEXT("SmallText"), FTextBlockStyle(NormalText).SetFont(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), FCoreStyle::SmallTextSize)));
		Style->Set(TEXT("Foreground"), Foreground);

		// The pressed padding moves the content down by one unit without resizing the button: top
		// and bottom are 2 + 2 normally and 3 + 1 when pressed. Any change should keep the two
		// sums equal, or the layout will jump on a click.
		const FButtonStyle Button = FButtonStyle()
			.SetNormal(FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/Button"), TEXT(".png")), FMargin(8.0f / 32.0f)))
			.SetHovered(FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/Button_Hovered"), TEXT(".png")), FMargin(8.0f / 32.0f)))
			.SetPressed(FSlateBoxBrush(Style->RootToContentDir(TEXT("Common/Button_Pressed"), TEXT(".png")), FMargin(8.0f / 32.0f)))
			.SetNormalPadding(FMargin(2, 2, 2, 2))
			.SetPressedPadding(FMargin(2, 3, 2, 1));
		Style->Set(TEXT("Button"), Button);

		// Only the bottom margin is set, to 3/16 or 0.1875 of the image. The strip with the line
		// keeps its thickness while the rest stretches with the text.
		const FButtonStyle HyperlinkUnderline = FButtonStyle()
			.SetNormal(FSlateBoxBrush(Style->RootToContentDir(TEXT("Old/HyperlinkDotted"), TEXT(".png")), FMargin(0, 0, 0, 3.0f / 16.0f)))
			.SetHovered(FSlateBoxBrush(Style->RootToContentDir(TEXT("Old/HyperlinkUnderline"), TEXT(".png")), FMargin(0, 0, 0, 3.0f / 16.0f)))
			.SetPressed(FSlateBoxBrush(Style->RootToContentDir(TEXT("Old/HyperlinkDotted"), TEXT(".png")), FMargin(0, 0, 0, 3.0f / 16.0f)));
		Style->Set(TEXT("Hyperlink"), FHyperlinkStyle().SetUnderlineStyle(HyperlinkUnderline).SetTextStyle(NormalText).SetPadding(FMargin(0.0f)));

		// Differs from the style above in its normal state, which draws nothing, so the line
		// appears only on hover or press.
		const FButtonStyle HoverOnlyUnderline = FButtonStyle()
			.SetNormal(FSlateNoResource())
			.SetHovered(FSlateBoxBrush(Style->RootToContentDir(TEXT("Old/HyperlinkUnderline"), TEXT(".png")), FMargin(0, 0, 0, 3.0f / 16.0f)))
			.SetPressed(FSlateBoxBrush(Style->RootToContentDir(TEXT("Old/HyperlinkUnderline"), TEXT(".png")), FMargin(0, 0, 0, 3.0f / 16.0f)));
		Style->Set(TEXT("HoverOnlyHyperlink"), FHyperlinkStyle().SetUnderlineStyle(HoverOnlyUnderline).SetTextStyle(NormalText).SetPadding(FMargin(0.0f)));

		FCheckBoxStyle CheckBox;
		CheckBox.UncheckedImage = FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/CoreWidgets/CheckBox/CheckBox"), TEXT(".svg")), Icon16x16);
		CheckBox.CheckedImage = FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/CoreWidgets/CheckBox/check"), TEXT(".svg")), Icon16x16);
		CheckBox.UndeterminedImage = FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/CoreWidgets/CheckBox/indeterminate"), TEXT(".svg")), Icon16x16);
		CheckBox.Padding = FMargin(2.0f);
		Style->Set(TEXT("Checkbox"), CheckBox);

		FEditableTextBoxStyle EditableTextBox;
		EditableTextBox.BackgroundImageNormal = FSlateColorBrush(Input);
		EditableTextBox.TextStyle = NormalText;
		Style->Set(TEXT("NormalEditableTextBox"), EditableTextBox);

		// Builds on the finished Button, and ComboBox below builds on this style in turn. The
		// order matters because the assignments take the values as they are at that moment.
		FComboButtonStyle ComboButton;
		ComboButton.ButtonStyle = Button;
		ComboButton.DownArrowImage = FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/Common/chevron-down"), TEXT(".svg")), Icon16x16);
		Style->Set(TEXT("ComboButton"), ComboButton);

		FComboBoxStyle ComboBox;
		ComboBox.ComboButtonStyle = ComboButton;
		ComboBox.ContentPadding = FMargin(4.0f, 2.0f);
		Style->Set(TEXT("ComboBox"), ComboBox);

		// Registered with default values so that a lookup of this name succeeds.
		Style->Set(TEXT("TableView.Row"), FTableRowStyle());

		FWindowStyle Window;
		Window.TitleTextStyle = NormalText;
		Window.BackgroundBrush = FSlateColorBrush(Panel);
		Window.ActiveTitleBrush = FSlateColorBrush(Title);
		Style->Set(TEXT("Window"), Window);
		return Style;
	}
}

const ISlateStyle& FCoreStyle::Get()
{
	// Also covers use after Shutdown: the next call simply builds the style again.
	if (!GetCoreStyleInstance().IsValid())
	{
		ResetToDefault();
	}
	return *GetCoreStyleInstance();
}

bool FCoreStyle::IsInitialized()
{
	return GetCoreStyleInstance().IsValid();
}

void FCoreStyle::ResetToDefault()
{
	// The old set has to leave the registry first, since RegisterSlateStyle refuses a second set
	// with the same name.
	Shutdown();
	GetCoreStyleInstance() = CreateCoreStyle();
	FSlateStyleRegistry::RegisterSlateStyle(*GetCoreStyleInstance());
}

// May be called repeatedly or before the style exists, in which case it does nothing.
void FCoreStyle::Shutdown()
{
	if (TSharedPtr<FSlateStyleSet>& Instance = GetCoreStyleInstance())
	{
		// Unregistering comes before the release. In the other order the registry would be left
		// with a pointer to a destroyed set.
		FSlateStyleRegistry::UnRegisterSlateStyle(*Instance);
		Instance.Reset();
	}
}

const FName& FCoreStyle::GetStyleSetName()
{
	static const FName StyleSetName(TEXT("CoreStyle"));
	return StyleSetName;
}

// The typeface name picks the variant within the Roboto family, such as "Regular". The size is
// passed on unchanged.
FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FName TypefaceFontName, const float Size)
{
	return FSlateFontInfo(FName(TEXT("Roboto")), Size, TypefaceFontName);
}
