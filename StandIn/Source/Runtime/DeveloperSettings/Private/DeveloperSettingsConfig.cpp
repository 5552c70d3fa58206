/*
 * Moves config property values between a settings object and .ini files. Loading parses a file
 * into sections, finds the one named after the object's class and imports its lines as property
 * text, first from the default file and then from the saved one, so saved values win. Saving goes
 * the other way: the file is read again, this class's section is replaced with freshly exported
 * lines, and the whole file is written back. That read before the write is what preserves sections
 * belonging to other classes in the same file.
 */
#include "DeveloperSettingsConfig.h"

#include "Engine/DeveloperSettings.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

FDeveloperSettingsIniFile FDeveloperSettingsIniFile::Load(const FString& InFilename)
{
	FDeveloperSettingsIniFile File;
	TArray<FString> Lines;
	// A file that cannot be read gives the same empty result as one with no content, so callers
	// need no separate check.
	if (!FFileHelper::LoadFileToStringArray(Lines, *InFilename))
	{
		return File;
	}
	FSection* Current = nullptr;
	for (const FString& RawLine : Lines)
	{
		const FString Line = RawLine.TrimStartAndEnd();
		if (Line.StartsWith(TEXT("[")) && Line.EndsWith(TEXT("]")))
		{
			File.Sections.Add({ Line.Mid(1, Line.Len() - 2), {} });
			// Adding to Sections can move its elements, so Current is taken again after each Add
			// and never kept across one.
			Current = &File.Sections.Last();
		}
		else if (Current)
		{
			// Blank lines and ; comments are kept only in the preamble; inside a section just the
			// value lines are stored.
			if (!Line.IsEmpty() && !Line.StartsWith(TEXT(";")))
			{
				Current->Lines.Add(Line);
			}
		}
		else
		{
			File.Preamble.Add(RawLine);
		}
	}
	return File;
}

const TArray<FString>* FDeveloperSettingsIniFile::FindSection(const FString& InSection) const
{
	for (const FSection& Section : Sections)
	{
		// FString's == ignores case. If a name occurs twice, the first section is used, here and
		// in SetSection. The returned pointer refers into this object and must not outlive it.
		if (Section.Name == InSection)
		{
			return &Section.Lines;
		}
	}
	return nullptr;
}

void FDeveloperSettingsIniFile::SetSection(const FString& InSection, const TArray<FString>& InLines)
{
	for (FSection& Section : Sections)
	{
		if (Section.Name == InSection)
		{
			Section.Lines = InLines;
			return;
		}
	}
	Sections.Add({ InSection, InLines });
}

bool FDeveloperSettingsIniFile::Save(const FString& InFilename) const
{
	FString Text;
	for (const FString& Line : Preamble)
	{
		Text += Line + TEXT("\n");
	}
	for (int32 Index = 0; Index < Sections.Num(); ++Index)
	{
		if (Index > 0 || !Preamble.IsEmpty())
		{
			Text += TEXT("\n");
		}
		Text += TEXT("[") + Sections[Index].Name + TEXT("]\n");
		for (const FString& Line : Sections[Index].Lines)
		{
			Text += Line + TEXT("\n");
		}
	}
	// Saved/Config may not exist yet, so missing parent folders are created too. The result is not
	// checked, as the write below reports failure.
	IFileManager::Get().MakeDirectory(*FPaths::GetPath(InFilename), /*Tree*/true);
	return FFileHelper::SaveStringToFile(Text, *InFilename, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
}

namespace
{
	/** "Key=Value" lines of every config property of an object, arrays as one "Key=(...)" line. */
	TArray<FString> ExportConfigLines(UObject* InObject)
	{
		TArray<FString> Lines;
		// The iterator also visits inherited properties, so config values declared in a base class
		// are written to the subclass's section.
		for (TFieldIterator<FProperty> It(InObject->GetClass()); It; ++It)
		{
			FProperty* Property = *It;
			if (!Property->HasAnyPropertyFlags(CPF_Config))
			{
				continue;
			}
			FString Value;
			Property->ExportText_Direct(Value, Property->ContainerPtrToValuePtr<void>(InObject), nullptr, InObject, PPF_None);
			Lines.Add(Property->GetName() + TEXT("=") + Value);
		}
		return Lines;
	}

	FString QuoteArrayElement(const FString& InValue)
	{
		// Quoted strings and parenthesized structs are already valid list elements. Other text is
		// quoted so that a comma in it does not split it: a,b becomes "a,b" and stays one element.
		if (InValue.StartsWith(TEXT("\"")) || InValue.StartsWith(TEXT("(")))
		{
			return InValue;
		}
		return TEXT("\"") + InValue.ReplaceQuotesWithEscapedQuotes() + TEXT("\"");
	}

	/** Applies a section's lines to the object's config properties; "+Key=" lines add to an array property. */
	void ImportConfigLines(UObject* InObject, const TArray<FString>& InLines, const FString& InFilename)
	{
		TMap<FString, TArray<FString>> ArrayAdditions;
		for (const FString& Line : InLines)
		{
			FString Key, Value;
			// Split cuts at the first =, so Pos=(X=1,Y=2) gives the key Pos and the value
			// (X=1,Y=2). Lines without = are skipped.
			if (!Line.Split(TEXT("="), &Key, &Value))
			{
				continue;
			}
			Key.TrimStartAndEndInline();
			Value.TrimStartAndEndInline();
			const bool bAdd = Key.RemoveFromStart(TEXT("+"));
			FProperty* Property = FindFProperty<FProperty>(InObject->GetClass(), *Key);
			// Unknown keys are ignored, and so are properties not marked as config. Keys starting
			// with - or . match no property and end here as well.
			if (!Property || !Property->HasAnyPropertyFlags(CPF_Config))
			{
				continue;
			}
			if (bAdd)
			{
				// Additions are collected instead of imported one by one, because the importer
				// takes an array as a single text.
				ArrayAdditions.FindOrAdd(Key).Add(QuoteArrayElement(Value));
				continue;
			}
			if (!Property->ImportText_Direct(*Value, Property->ContainerPtrToValuePtr<void>(InObject), InObject, PPF_None))
			{
				UE_LOG(LogConfig, Warning, TEXT("%s: could not read %s=%s"), *InFilename, *Key, *Value);
			}
		}
		for (const TPair<FString, TArray<FString>>& Addition : ArrayAdditions)
		{
			// No null check is needed: a key enters the map only after its property was found on
			// this same class. The lines +Key=a and +Key=b arrive here as ("a","b").
			FProperty* Property = FindFProperty<FProperty>(InObject->GetClass(), *Addition.Key);
			const FString Value = TEXT("(") + FString::Join(Addition.Value, TEXT(",")) + TEXT(")");
			if (!Property->ImportText_Direct(*Value, Property->ContainerPtrToValuePtr<void>(InObject), InObject, PPF_None))
			{
				UE_LOG(LogConfig, Warning, TEXT("%s: could not read +%s entries"), *InFilename, *Addition.Key);
			}
		}
	}

	FString GetConfigSectionName(const UObject* InObject)
	{
		return InObject->GetClass()->GetPathName();
	}
}

FString UDeveloperSettings::GetDefaultConfigFilename() const
{
	// The / operator binds tighter than +, so the config name is joined to Default without a
	// separator: Game gives DefaultGame.ini.
	return FPaths::ProjectConfigDir() / TEXT("Default") + GetClass()->ClassConfigName.ToString() + TEXT(".ini");
}

FString UDeveloperSettings::GetSavedConfigFilename() const
{
	return FPaths::ProjectSavedDir() / TEXT("Config/LinuxEditor") / GetClass()->ClassConfigName.ToString() + TEXT(".ini");
}

void UDeveloperSettings::LoadConfig()
{
	// Both file names depend on the project directory and the config name, so without either one
	// the object keeps its current values.
	if (!FPaths::IsProjectFilePathSet() || GetClass()->ClassConfigName.IsNone())
	{
		return;
	}
	// Order matters: a key present in both files ends with the value from the saved file.
	for (const FString& Filename : { GetDefaultConfigFilename(), GetSavedConfigFilename() })
	{
		const FDeveloperSettingsIniFile File = FDeveloperSettingsIniFile::Load(Filename);
		if (const TArray<FString>* Lines = File.FindSection(GetConfigSectionName(this)))
		{
			ImportConfigLines(this, *Lines, Filename);
		}
	}
}

void UDeveloperSettings::SaveConfig()
{
	const FString Filename = GetSavedConfigFilename();
	FDeveloperSettingsIniFile File = FDeveloperSettingsIniFile::Load(Filename);
	File.SetSection(GetConfigSectionName(this), ExportConfigLines(this));
	if (!File.Save(Filename))
	{
		UE_LOG(LogConfig, Warning, TEXT("Could not write the config file '%s'"), *Filename);
	}
}

bool UDeveloperSettings::TryUpdateDefaultConfigFile(const FString& SpecificFileLocation, bool bWarnIfFail)
{
	const FString Filename = SpecificFileLocation.IsEmpty() ? GetDefaultConfigFilename() : SpecificFileLocation;
	FDeveloperSettingsIniFile File = FDeveloperSettingsIniFile::Load(Filename);
	File.SetSection(GetConfigSectionName(this), ExportConfigLines(this));
	const bool bSaved = File.Save(Filename);
	// bWarnIfFail affects only the log; the caller gets the result either way.
	if (!bSaved && bWarnIfFail)
	{
		UE_LOG(LogConfig, Warning, TEXT("Could not update the default config file '%s'"), *Filename);
	}
	return bSaved;
}
