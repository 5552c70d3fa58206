// FAppStyle: the application's style set (the editor's style in the editor), by name.
#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

// Answers style lookups from one application-wide style set, so callers need only a property name.
// The inline getters call Get() anew each time and pass the name and specifier on, so choosing
// another set changes what the next lookup returns. Pointers and references fetched earlier still
// belong to the set they came from.
class SLATECORE_API FAppStyle
{
public:
	/** The registered set named GetAppStyleSetName(); the core style until another is chosen. */
	static const ISlateStyle& Get();

	static const FName GetAppStyleSetName();
	static void SetAppStyleSetName(const FName& InName);
	// Passes on only the set's name, so the set must also be registered under that name for Get()
	// to find it.
	static void SetAppStyleSet(const ISlateStyle& InStyle) { SetAppStyleSetName(InStyle.GetStyleSetName()); }

	static const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetBrush(PropertyName, Specifier); }
	static const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = nullptr) { return Get().GetOptionalBrush(PropertyName, Specifier, DefaultBrush); }
	static const FSlateBrush* GetDefaultBrush() { return Get().GetDefaultBrush(); }
	static const FSlateBrush* GetNoBrush();
	static const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetColor(PropertyName, Specifier); }
	static const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetSlateColor(PropertyName, Specifier); }
	static const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetMargin(PropertyName, Specifier); }
	static float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetFloat(PropertyName, Specifier); }
	static FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetFontStyle(PropertyName, Specifier); }

	template <typename WidgetStyleType>
	static const WidgetStyleType& GetWidgetStyle(FName PropertyName, const ANSICHAR* Specifier = nullptr)
	{
		// No DefaultValue is given, so when the lookup finds nothing the caller gets
		// WidgetStyleType::GetDefault().
		return Get().template GetWidgetStyle<WidgetStyleType>(PropertyName, Specifier);
	}
};
