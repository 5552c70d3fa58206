/*
 * Looks up the application's style set by a changeable name. The lookup runs on each call to Get,
 * so a new name or a later registration takes effect at once.
 */
#include "Styling/AppStyle.h"

#include "Brushes/SlateNoResource.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyleRegistry.h"

namespace
{
	// Starts as the core style's name, so the lookup works before SetAppStyleSetName has been
	// called.
	FName& GetAppStyleName()
	{
		static FName Name = FCoreStyle::GetStyleSetName();
		return Name;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	if (const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(GetAppStyleName()))
	{
		return *Style;
	}
	// The core style stands in until the application's own style set is registered.
	return FCoreStyle::Get();
}

const FName FAppStyle::GetAppStyleSetName()
{
	return GetAppStyleName();
}

void FAppStyle::SetAppStyleSetName(const FName& InName)
{
	GetAppStyleName() = InName;
}

// Returns one shared brush, which callers must not delete.
const FSlateBrush* FAppStyle::GetNoBrush()
{
	static const FSlateNoResource NoBrush;
	return &NoBrush;
}
