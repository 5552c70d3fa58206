#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DeveloperSettings.generated.h"

/**
 * The base class of auto-discovered settings objects: the Project Settings ("Project" container) or
 * the Editor Preferences ("Editor" container) show one section per subclass, and the class's
 * config=... file holds the values.
 */
UCLASS(Abstract)
class DEVELOPERSETTINGS_API UDeveloperSettings : public UObject
{
	GENERATED_BODY()

public:
	UDeveloperSettings();

	/** Gets the settings container name for the settings, either Project or Editor */
	virtual FName GetContainerName() const;
	/** Gets the category for the settings, some high level grouping like, Editor, Engine, Game...etc. */
	virtual FName GetCategoryName() const;
	/** The unique name for your section of settings, uses the class's FName. */
	virtual FName GetSectionName() const;

#if WITH_EDITOR
	/** Gets the section text, uses the classes DisplayName by default. */
	virtual FText GetSectionText() const;
	/** Gets the description for the section, uses the classes ToolTip by default. */
	virtual FText GetSectionDescription() const;
	/** Whether or not this class supports auto registration or if the settings have a custom setup */
	virtual bool SupportsAutoRegistration() const { return true; }
#endif

	//~ UObject interface
	virtual void PostInitProperties() override;

	/** Reads the config properties of this object from the class's config files (the default file, then the saved one). */
	void LoadConfig();

	/** Writes the config properties to the class's saved config file (<Project>/Saved/Config/<Platform>Editor/<Config>.ini). */
	void SaveConfig();

	/** Writes the config properties to the class's default config file (<Project>/Config/Default<Config>.ini). */
	bool TryUpdateDefaultConfigFile(const FString& SpecificFileLocation = TEXT(""), bool bWarnIfFail = true);

	/** <Project>/Config/Default<Config>.ini for this class. */
	FString GetDefaultConfigFilename() const;

	/** <Project>/Saved/Config/<Platform>Editor/<Config>.ini for this class. */
	FString GetSavedConfigFilename() const;

protected:
	/**
	 * The category name to use, overrides the one detected by looking at the config=... class metadata.
	 * Arbitrary category names are not supported, this must map to an existing category we support in the settings
	 * viewer.
	 */
	FName CategoryName;

	/** The Section name, is the short name for the settings.  If not filled in, will be the FName of the class. */
	FName SectionName;
};
