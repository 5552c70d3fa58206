// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeStyle.h"

#include "Framework/Application/SlateApplication.h"
#include "Interfaces/IPluginManager.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/SlateStyleMacros.h"
#include "Styling/SlateStyleRegistry.h"

// Creates one Slate style set with SVG icon brushes, keeps it in the static StyleInstance and
// registers it so that widgets can find it by name. Initialize has to run before Get or Shutdown,
// as both dereference StyleInstance. The macro here is what IMAGE_BRUSH_SVG expands to for
// resolving icon paths, so it relies on a local variable called Style.
#define RootToContentDir Style->RootToContentDir

TSharedPtr<FSlateStyleSet> FzelToolsUeStyle::StyleInstance = nullptr;

void FzelToolsUeStyle::Initialize()
{
	// Makes repeated calls harmless: a second one neither rebuilds nor re-registers the set.
	if (!StyleInstance.IsValid())
	{
		StyleInstance = Create();
		FSlateStyleRegistry::RegisterSlateStyle(*StyleInstance);
	}
}

void FzelToolsUeStyle::Shutdown()
{
	// Unregistering comes before the reset because the registry doesn't own the style and would
	// otherwise keep a dangling pointer.
	FSlateStyleRegistry::UnRegisterSlateStyle(*StyleInstance);
	ensure(StyleInstance.IsUnique());
	StyleInstance.Reset();
}

FName FzelToolsUeStyle::GetStyleSetName()
{
	static FName StyleSetName(TEXT("zelToolsUeStyle"));
	return StyleSetName;
}

TSharedRef<FSlateStyleSet> FzelToolsUeStyle::Create()
{
	const FVector2D Icon20x20(20.0f, 20.0f);
	const FVector2D Icon40x40(40.0f, 40.0f);

	TSharedRef<FSlateStyleSet> Style = MakeShareable(new FSlateStyleSet(GetStyleSetName()));
	Style->SetContentRoot(IPluginManager::Get().FindPlugin(TEXT("zelToolsUe"))->GetBaseDir() / TEXT("Resources"));

	Style->Set("zelToolsUe.PluginAction", new IMAGE_BRUSH_SVG(TEXT("PlaceholderButtonIcon"), Icon20x20));
	Style->Set("zelToolsUe.ZhOnOff", new IMAGE_BRUSH_SVG(TEXT("Icon_ZhEn"), Icon40x40));
	Style->Set("zelToolsUe.ReStartProject", new IMAGE_BRUSH_SVG(TEXT("Icon_ReStartProject"), Icon40x40));
	Style->Set("zelToolsUe.Common", new IMAGE_BRUSH_SVG(TEXT("Icon128"), Icon40x40));

	return Style;
}

#undef RootToContentDir

void FzelToolsUeStyle::ReloadTextures()
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().GetRenderer()->ReloadTextureResources();
	}
}

const ISlateStyle& FzelToolsUeStyle::Get()
{
	return *StyleInstance;
}
