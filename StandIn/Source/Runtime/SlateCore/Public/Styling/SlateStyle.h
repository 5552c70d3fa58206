// FSlateStyleSet: a style set filled in code, whose image files live under a content root folder.
#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

// Keeps style values by name, with a separate map for each kind, and answers the ISlateStyle
// lookups. Code fills the set through the Set overloads, where the value's type picks the map. The
// content root has to be set before RootToContentDir is used, because that returns a finished
// string which later root changes do not touch. Brushes are held by raw pointers that the set
// owns, while the other kinds are stored as copies.
class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	~FSlateStyleSet() override;

	const FName& GetStyleSetName() const override { return StyleSetName; }

	/** The folder RootToContentDir joins relative paths to. */
	void SetContentRoot(const FString& InContentRootDir) { ContentRootDir = InContentRootDir; }
	const FString& GetContentRootDir() const { return ContentRootDir; }
	void SetCoreContentRoot(const FString& InCoreContentRootDir) { CoreContentRootDir = InCoreContentRootDir; }

	/** ContentRoot / RelativePath + Extension. */
	FString RootToContentDir(const ANSICHAR* RelativePath, const TCHAR* Extension) const;
	FString RootToContentDir(const WIDECHAR* RelativePath, const TCHAR* Extension) const;
	FString RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const;
	FString RootToContentDir(const TCHAR* RelativePath) const;
	FString RootToContentDir(const FString& RelativePath) const;
	FString RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension) const;

	/** Stores a brush; the set owns it from now on (a brush already stored under that name is deleted). */
	void Set(const FName PropertyName, FSlateBrush* InBrush);
	// As in the other value overloads, Add replaces a value already stored under the name. The
	// maps are separate, so a float and a margin can share one name.
	void Set(const FName PropertyName, const float InFloat) { FloatValues.Add(PropertyName, InFloat); }
	void Set(const FName PropertyName, const FLinearColor& InColor) { ColorValues.Add(PropertyName, InColor); }
	// An FLinearColor argument matches the overload above exactly and goes to ColorValues; only a
	// real FSlateColor is stored here, with its rule intact.
	void Set(const FName PropertyName, const FSlateColor& InColor) { SlateColorValues.Add(PropertyName, InColor); }
	void Set(const FName PropertyName, const FMargin& InMargin) { MarginValues.Add(PropertyName, InMargin); }
	void Set(const FName PropertyName, const FSlateFontInfo& InFontInfo) { FontInfoValues.Add(PropertyName, InFontInfo); }

	/** Stores a copy of a widget style. */
	template <typename DefinitionType>
		requires std::is_base_of_v<FSlateWidgetStyle, DefinitionType>
	void Set(const FName PropertyName, const DefinitionType& InStyleDefinition)
	{
		// The copy is made as DefinitionType, so nothing is sliced off although the map holds
		// base-class references. Storing again under the same name drops the set's reference to
		// the previous copy, so a reference got earlier from GetWidgetStyle must not be kept
		// across that.
		WidgetStyleValues.Add(PropertyName, MakeShared<DefinitionType>(InStyleDefinition));
	}

	const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const ISlateStyle* RequestingStyle = nullptr) const override;
	const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = nullptr) const override;
	const FSlateBrush* GetDefaultBrush() const override;
	float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr, float DefaultValue = 0.0f, const ISlateStyle* RequestingStyle = nullptr) const override;
	const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FLinearColor& DefaultValue = FLinearColor::White, const ISlateStyle* RequestingStyle = nullptr) const override;
	const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateColor& DefaultValue = FSlateColor(FLinearColor::White), const ISlateStyle* RequestingStyle = nullptr) const override;
	const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FMargin& DefaultValue = FMargin(), const ISlateStyle* RequestingStyle = nullptr) const override;
	FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	void GetResources(TArray<const FSlateBrush*>& OutResources) const override;

	/** The names of the stored brushes, in the order they were first stored. */
	TArray<FName> GetBrushNames() const;

	/** Names asked for that the set does not hold (each reported once). */
	const TSet<FName>& GetMissingResources() const { return MissingResources; }

protected:
	// GetWidgetStyle casts the result to the requested type with static_cast and no further check.
	// Whatever this returns must therefore really be of the type named by DesiredTypeName, or be
	// null.
	const FSlateWidgetStyle* GetWidgetStyleInternal(const FName DesiredTypeName, const FName StyleName, const FSlateWidgetStyle* DefaultStyle, bool bWarnIfNotFound) const override;

	void LogMissingResource(const FName& StyleName, const TCHAR* Kind) const;

	FName StyleSetName;
	FString ContentRootDir;
	FString CoreContentRootDir;
	TMap<FName, FSlateBrush*> BrushResources;
	// Kept beside BrushResources to remember the order of first storing, so a change to one must
	// keep the other in step.
	TArray<FName> BrushOrder;
	TMap<FName, float> FloatValues;
	TMap<FName, FLinearColor> ColorValues;
	TMap<FName, FSlateColor> SlateColorValues;
	TMap<FName, FMargin> MarginValues;
	TMap<FName, FSlateFontInfo> FontInfoValues;
	TMap<FName, TSharedRef<FSlateWidgetStyle>> WidgetStyleValues;
	// Mutable because the const lookups record misses here; being a set, it holds a name once
	// however often it is asked for.
	mutable TSet<FName> MissingResources;
	FSlateBrush* DefaultBrush;
};
