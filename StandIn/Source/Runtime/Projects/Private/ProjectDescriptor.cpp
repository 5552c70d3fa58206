/*
 * Converts a project descriptor between its JSON file and memory. Load() parses the text and
 * passes the object to Read(), while Save() lets Write() build the text before it touches the
 * file. Both pass on the folder of the project file, because plug-in directories are relative to
 * it in the file but held as full paths in memory. AddPluginDirectory() keeps that list free of
 * duplicates.
 */
#include "ProjectDescriptor.h"

#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ProjectsGlobals.h"
#include "Serialization/JsonSerializer.h"

FProjectDescriptor::FProjectDescriptor() = default;

bool FProjectDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("Failed to open descriptor file '%s'"), *FileName));
		return false;
	}
	TSharedPtr<FJsonObject> Object;
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	if (!FJsonSerializer::Deserialize(Reader, Object) || !Object.IsValid())
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("Failed to read file. %s"), *Reader->GetErrorMessage()));
		return false;
	}
	return Read(*Object, FPaths::GetPath(FileName), OutFailReason);
}

// Stops at the first mandatory part that fails and doesn't undo what it has already assigned, so a
// descriptor should be discarded after a false result.
bool FProjectDescriptor::Read(const FJsonObject& Object, const FString& PathToProject, FText& OutFailReason)
{
	// Either key is accepted, and 'ProjectFileVersion' is looked up only when 'FileVersion' can't
	// be read.
	if (!Object.TryGetNumberField(TEXT("FileVersion"), FileVersion) && !Object.TryGetNumberField(TEXT("ProjectFileVersion"), FileVersion))
	{
		OutFailReason = FText::FromString(TEXT("File is missing a 'FileVersion' field."));
		return false;
	}
	// Accepts versions 1 to 3, since Latest is 3; both 0 and 4 end the read here, before the
	// remaining fields are touched.
	if (FileVersion <= EProjectDescriptorVersion::Invalid || FileVersion > EProjectDescriptorVersion::Latest)
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("File appears to be in a newer version (%d) of the file format that we can load (max version: %d)."),
			FileVersion, int32(EProjectDescriptorVersion::Latest)));
		return false;
	}

	Object.TryGetStringField(TEXT("EngineAssociation"), EngineAssociation);
	Object.TryGetStringField(TEXT("Category"), Category);
	Object.TryGetStringField(TEXT("Description"), Description);
	Object.TryGetBoolField(TEXT("Enterprise"), bIsEnterpriseProject);
	Object.TryGetBoolField(TEXT("DisableEnginePluginsByDefault"), bDisableEnginePluginsByDefault);
	Object.TryGetStringArrayField(TEXT("TargetPlatforms"), TargetPlatforms);
	Object.TryGetNumberField(TEXT("EpicSampleNameHash"), EpicSampleNameHash);

	FText* FailReason = &OutFailReason;
	Modules.Empty();
	if (!FModuleDescriptor::ReadArray(Object, TEXT("Modules"), Modules, FailReason))
	{
		return false;
	}
	// ReadArray() appends, so without this a second Read() on the same object would keep the old
	// references as well.
	Plugins.Empty();
	if (!FPluginReferenceDescriptor::ReadArray(Object, TEXT("Plugins"), Plugins, FailReason))
	{
		return false;
	}

	AdditionalPluginDirectories.Empty();
	TArray<FString> Directories;
	if (Object.TryGetStringArrayField(TEXT("AdditionalPluginDirectories"), Directories))
	{
		for (const FString& Directory : Directories)
		{
			// Relative entries are resolved against the project's folder: with the project in
			// /Work/Game, "../Shared" becomes /Work/Shared. Entries that lead to the same folder
			// are added once.
			AddPluginDirectory(FPaths::ConvertRelativePathToFull(PathToProject, Directory));
		}
	}
	return true;
}

bool FProjectDescriptor::Save(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	Write(*Writer, FPaths::GetPath(FileName));
	// The writer must be closed before Text is used, since its output is complete only then.
	Writer->Close();
	if (!FFileHelper::SaveStringToFile(Text, *FileName, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("Failed to write project file '%s'. Perhaps the file is Read-Only?"), *FileName));
		return false;
	}
	return true;
}

// Writes the latest version number whatever FileVersion holds, so a file read as version 1 is
// saved as version 3. Flags that are false and lists that are empty are left out.
void FProjectDescriptor::Write(TJsonWriter<>& Writer, const FString& PathToProject) const
{
	Writer.WriteObjectStart();
	Writer.WriteValue(TEXT("FileVersion"), int32(EProjectDescriptorVersion::Latest));
	Writer.WriteValue(TEXT("EngineAssociation"), EngineAssociation);
	Writer.WriteValue(TEXT("Category"), Category);
	Writer.WriteValue(TEXT("Description"), Description);
	if (bIsEnterpriseProject)
	{
		Writer.WriteValue(TEXT("Enterprise"), true);
	}
	if (bDisableEnginePluginsByDefault)
	{
		Writer.WriteValue(TEXT("DisableEnginePluginsByDefault"), true);
	}
	FModuleDescriptor::WriteArray(Writer, TEXT("Modules"), Modules);
	FPluginReferenceDescriptor::WriteArray(Writer, TEXT("Plugins"), Plugins);
	if (AdditionalPluginDirectories.Num() > 0)
	{
		Writer.WriteArrayStart(TEXT("AdditionalPluginDirectories"));
		for (const FString& Directory : AdditionalPluginDirectories)
		{
			FString Relative = Directory;
			// The path is changed in place, hence the copy. The added slash marks PathToProject as
			// a folder; without it the last part would be taken for a file name, and /Work/Shared
			// seen from /Work/Game would become "Shared" instead of "../Shared".
			FPaths::MakePathRelativeTo(Relative, *(PathToProject + TEXT("/")));
			Writer.WriteValue(Relative);
		}
		Writer.WriteArrayEnd();
	}
	if (TargetPlatforms.Num() > 0)
	{
		Writer.WriteValue(TEXT("TargetPlatforms"), TargetPlatforms);
	}
	if (EpicSampleNameHash != 0)
	{
		Writer.WriteValue(TEXT("EpicSampleNameHash"), EpicSampleNameHash);
	}
	Writer.WriteObjectEnd();
}

// Returns false and leaves the list alone when the folder is already in it. Dir is stored as
// given, so callers have to pass a full path.
bool FProjectDescriptor::AddPluginDirectory(const FString& Dir)
{
	for (const FString& Existing : AdditionalPluginDirectories)
	{
		if (FPaths::IsSamePath(Existing, Dir))
		{
			return false;
		}
	}
	AdditionalPluginDirectories.Add(Dir);
	return true;
}
