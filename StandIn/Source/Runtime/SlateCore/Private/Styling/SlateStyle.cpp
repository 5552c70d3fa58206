/*
 * Stores named brushes, colours, numbers, margins, fonts and widget styles, and answers lookups by
 * name. Getters join the name with an optional specifier, search the matching map and fall back to
 * a default, and most report the miss through LogMissingResource. Brushes are owned as raw
 * pointers by the set, while BrushOrder remembers the order in which their names were first added.
 * The two brush containers must hold the same names.
 */
#include "Styling/SlateStyle.h"

#include "SlateGlobals.h"

// The fallback brush is a private copy, because the destructor deletes it and the shared original
// must survive.
FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
	: StyleSetName(InStyleSetName)
	, DefaultBrush(new FSlateBrush(*FSlateBrush::GetDefaultBrush()))
{
}

// Deletes one brush per map entry, so the same pointer must not be registered under two names.
// Brush pointers handed out by the getters end with the set.
FSlateStyleSet::~FSlateStyleSet()
{
	for (TPair<FName, FSlateBrush*>& Pair : BrushResources)
	{
		delete Pair.Value;
	}
	delete DefaultBrush;
}

// The narrow and wide overloads convert to FString and share the version below, so that the path
// rule exists only once.
FString FSlateStyleSet::RootToContentDir(const ANSICHAR* RelativePath, const TCHAR* Extension) const
{
	return RootToContentDir(FString(RelativePath), Extension);
}

FString FSlateStyleSet::RootToContentDir(const WIDECHAR* RelativePath, const TCHAR* Extension) const
{
	return RootToContentDir(FString(RelativePath), Extension);
}

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	// The extension is appended as it stands and must include its dot: "Common/Button" and ".png"
	// give "Common/Button.png" below the content root.
	return (ContentRootDir / RelativePath) + Extension;
}

FString FSlateStyleSet::RootToContentDir(const TCHAR* RelativePath) const
{
	return ContentRootDir / RelativePath;
}

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath) const
{
	return ContentRootDir / RelativePath;
}

FString FSlateStyleSet::RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	return (CoreContentRootDir / RelativePath) + Extension;
}

// Takes ownership of InBrush. Replacing an entry deletes the old brush, so pointers fetched
// earlier for that name become invalid.
void FSlateStyleSet::Set(const FName PropertyName, FSlateBrush* InBrush)
{
	if (FSlateBrush** Existing = BrushResources.Find(PropertyName))
	{
		// Setting the same pointer again must not delete it, as it is about to be stored once
		// more.
		if (*Existing != InBrush)
		{
			delete *Existing;
		}
		*Existing = InBrush;
		// A replaced brush keeps its name's place in BrushOrder, so nothing is added there.
		return;
	}
	BrushResources.Add(PropertyName, InBrush);
	BrushOrder.Add(PropertyName);
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName, const ANSICHAR* Specifier, const ISlateStyle* RequestingStyle) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (FSlateBrush* const* Found = BrushResources.Find(StyleName))
	{
		return *Found;
	}
	// The miss is logged under the joined name, which is the one that was searched for.
	LogMissingResource(StyleName, TEXT("brush"));
	return DefaultBrush;
}

// Does not log a miss, which makes it the right call for entries that may be absent. The caller's
// default is returned as given.
const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier, const FSlateBrush* const InDefaultBrush) const
{
	if (FSlateBrush* const* Found = BrushResources.Find(Join(PropertyName, Specifier)))
	{
		return *Found;
	}
	return InDefaultBrush;
}

const FSlateBrush* FSlateStyleSet::GetDefaultBrush() const
{
	return DefaultBrush;
}

float FSlateStyleSet::GetFloat(const FName PropertyName, const ANSICHAR* Specifier, float DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const float* Found = FloatValues.Find(StyleName))
	{
		return *Found;
	}
	LogMissingResource(StyleName, TEXT("float"));
	return DefaultValue;
}

// A miss returns the caller's own DefaultValue by reference. A temporary passed as the default is
// gone after the full expression, so the result must then be copied at once.
const FLinearColor& FSlateStyleSet::GetColor(const FName PropertyName, const ANSICHAR* Specifier, const FLinearColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const FLinearColor* Found = ColorValues.Find(StyleName))
	{
		return *Found;
	}
	LogMissingResource(StyleName, TEXT("color"));
	return DefaultValue;
}

const FSlateColor FSlateStyleSet::GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier, const FSlateColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const FSlateColor* Found = SlateColorValues.Find(StyleName))
	{
		return *Found;
	}
	// Falls back to the plain linear colours, so a value stored as one of those can be read as a
	// slate color too. Only a miss in both maps is reported.
	if (const FLinearColor* Found = ColorValues.Find(StyleName))
	{
		return FSlateColor(*Found);
	}
	LogMissingResource(StyleName, TEXT("slate color"));
	return DefaultValue;
}

const FMargin& FSlateStyleSet::GetMargin(const FName PropertyName, const ANSICHAR* Specifier, const FMargin& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const FMargin* Found = MarginValues.Find(StyleName))
	{
		return *Found;
	}
	LogMissingResource(StyleName, TEXT("margin"));
	return DefaultValue;
}

FSlateFontInfo FSlateStyleSet::GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const FSlateFontInfo* Found = FontInfoValues.Find(StyleName))
	{
		return *Found;
	}
	LogMissingResource(StyleName, TEXT("font"));
	return FSlateFontInfo();
}

// Appends to the array without clearing it, so that several sets can be gathered into one. The
// order is that of first registration.
void FSlateStyleSet::GetResources(TArray<const FSlateBrush*>& OutResources) const
{
	for (const FName& Name : BrushOrder)
	{
		// FindChecked relies on Set adding each new name to both containers.
		OutResources.Add(BrushResources.FindChecked(Name));
	}
}

TArray<FName> FSlateStyleSet::GetBrushNames() const
{
	return BrushOrder;
}

// Checks the stored type name before returning the base pointer, because a caller expecting
// another style type would misread the object.
const FSlateWidgetStyle* FSlateStyleSet::GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName, const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const
{
	const TSharedRef<FSlateWidgetStyle>* Found = WidgetStyleValues.Find(StyleName);
	if (Found == nullptr)
	{
		if (bWarnIfNotFound)
		{
			LogMissingResource(StyleName, TEXT("widget style"));
		}
		return DefaultStyle;
	}
	// For example, asking for "Button" as an FHyperlinkStyle ends here if an FButtonStyle is
	// stored. Unlike a missing name, this warning is repeated on every such request.
	if ((*Found)->GetTypeName() != DesiredTypeName)
	{
		UE_LOG(LogSlateStyles, Warning, TEXT("The widget style '%s' in style set '%s' is a %s, not a %s."),
			*StyleName.ToString(), *StyleSetName.ToString(), *(*Found)->GetTypeName().ToString(), *DesiredTypeName.ToString());
		return DefaultStyle;
	}
	return &Found->Get();
}

void FSlateStyleSet::LogMissingResource(const FName& StyleName, const TCHAR* Kind) const
{
	// Lookups may run every frame, so a name is reported once per set. The kind is not part of the
	// key: a name reported as a missing brush is not reported again as a missing float.
	if (!MissingResources.Contains(StyleName))
	{
		MissingResources.Add(StyleName);
		UE_LOG(LogSlateStyles, Warning, TEXT("Missing %s '%s' in style set '%s'"), Kind, *StyleName.ToString(), *StyleSetName.ToString());
	}
}
