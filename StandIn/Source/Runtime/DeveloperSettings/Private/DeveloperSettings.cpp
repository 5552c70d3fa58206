/*
 * Works out where a settings class is listed and when its values are read. Container and category
 * follow from the class's ClassConfigName, and the section from the class's own name. A non-None
 * CategoryName or SectionName replaces the derived category or section, but nothing here overrides
 * the container. Values are loaded once the class default object's properties are initialized.
 */
#include "Engine/DeveloperSettings.h"

#include "UObject/Class.h"

UDeveloperSettings::UDeveloperSettings()
{
	CategoryName = NAME_None;
	SectionName = NAME_None;
}

FName UDeveloperSettings::GetContainerName() const
{
	static const FName ProjectName(TEXT("Project"));
	static const FName EditorName(TEXT("Editor"));
	static const FName EditorSettingsName(TEXT("EditorSettings"));
	static const FName EditorPerProjectUserSettingsName(TEXT("EditorPerProjectUserSettings"));

	const FName ConfigName = GetClass()->ClassConfigName;
	if (ConfigName == EditorSettingsName || ConfigName == EditorPerProjectUserSettingsName)
	{
		return EditorName;
	}
	return ProjectName;
}

FName UDeveloperSettings::GetCategoryName() const
{
	static const FName GeneralName(TEXT("General"));
	static const FName EngineName(TEXT("Engine"));
	static const FName InputName(TEXT("Input"));
	static const FName EditorName(TEXT("Editor"));
	static const FName GameName(TEXT("Game"));
	static const FName EditorSettingsName(TEXT("EditorSettings"));
	static const FName EditorPerProjectUserSettingsName(TEXT("EditorPerProjectUserSettings"));
	static const FName EditorLayoutName(TEXT("EditorLayout"));
	static const FName EditorKeyBindingsName(TEXT("EditorKeyBindings"));

	if (CategoryName != NAME_None)
	{
		return CategoryName;
	}

	const FName ConfigName = GetClass()->ClassConfigName;
	if (ConfigName == EngineName || ConfigName == InputName)
	{
		return EngineName;
	}
	// Here the container is already Editor, so the category is General. A class with config=Editor
	// stays in the Project container and gets the category Editor instead.
	if (ConfigName == EditorSettingsName || ConfigName == EditorPerProjectUserSettingsName)
	{
		return GeneralName;
	}
	if (ConfigName == EditorName || ConfigName == EditorLayoutName || ConfigName == EditorKeyBindingsName)
	{
		return EditorName;
	}
	if (ConfigName == GameName)
	{
		return GameName;
	}
	return EngineName;
}

FName UDeveloperSettings::GetSectionName() const
{
	if (SectionName != NAME_None)
	{
		return SectionName;
	}
	return GetClass()->GetFName();
}

#if WITH_EDITOR
FText UDeveloperSettings::GetSectionText() const
{
	return FText::FromString(GetSectionName().ToString());
}

FText UDeveloperSettings::GetSectionDescription() const
{
	return FText::GetEmpty();
}
#endif

void UDeveloperSettings::PostInitProperties()
{
	Super::PostInitProperties();
	// Only the class default object reads the files, and only for a class declared with config=.
	// Super runs first so that loaded values are not overwritten by property initialization.
	if (HasAnyFlags(RF_ClassDefaultObject) && GetClass()->HasAnyClassFlags(CLASS_Config))
	{
		LoadConfig();
	}
}
