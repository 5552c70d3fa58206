// A small reader and writer for the engine's .ini files: sections of Key=Value lines.
#pragma once

#include "CoreMinimal.h"

/** One .ini file, its sections and lines kept in file order. */
class FDeveloperSettingsIniFile
{
public:
	/** Reads a file; a missing file reads as empty. */
	static FDeveloperSettingsIniFile Load(const FString& InFilename);

	/** The lines of a section (each "Key=Value", "+Key=Value", "-Key=Value" or ".Key=Value"); null when absent. */
	const TArray<FString>* FindSection(const FString& InSection) const;

	/** Replaces a section's lines, adding the section at the end when absent. */
	void SetSection(const FString& InSection, const TArray<FString>& InLines);

	/** Writes the file (UTF-8), creating its folder; false on failure. */
	bool Save(const FString& InFilename) const;

private:
	struct FSection
	{
		FString Name;
		TArray<FString> Lines;
	};
	/** Lines before the first section, then each section. */
	TArray<FString> Preamble;
	TArray<FSection> Sections;
};
