// LoadPackage: creates a package's objects from its file and sets their reflected properties.
#include "UObject/PackageStore.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "PackageStoreFormat.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

// Loads a package from its text file. LoadPackage resolves the name to a file, returns a package
// already in memory where it can, and otherwise parses the file into records. It then makes three
// passes: create the objects, import their properties, and call PostLoad. Problems found before
// the passes return null, while a bad object or property is logged and skipped.
DEFINE_LOG_CATEGORY_STATIC(LogStreaming, Log, All);

namespace UE::PackageStore
{
	namespace
	{
		// Names other than these three are ignored without a message.
		EObjectFlags ParseObjectFlags(const TArray<FString>& Names)
		{
			EObjectFlags Flags = RF_NoFlags;
			for (const FString& Name : Names)
			{
				if (Name == TEXT("Public"))
				{
					Flags |= RF_Public;
				}
				else if (Name == TEXT("Standalone"))
				{
					Flags |= RF_Standalone;
				}
				else if (Name == TEXT("Transactional"))
				{
					Flags |= RF_Transactional;
				}
			}
			return Flags;
		}

		/** The object at a path inside the package ("Asset", "Asset.Sub" or "Asset:Sub"). */
		UObject* FindInPackage(UPackage* Package, const FString& PathInPackage)
		{
			// Starting at the package means that an empty path returns the package itself.
			UObject* Current = Package;
			TArray<FString> Parts;
			PathInPackage.Replace(TEXT(":"), TEXT(".")).ParseIntoArray(Parts, TEXT("."), true);
			for (const FString& Part : Parts)
			{
				// Each object found becomes the outer for the next part, so "Asset:Sub" looks up
				// Asset in the package, then Sub in Asset.
				Current = StaticFindObjectFast(UObject::StaticClass(), Current, FName(*Part));
				if (!Current)
				{
					return nullptr;
				}
			}
			return Current;
		}

		/** "Name" or "Name(2)": the property name and the element index. */
		void SplitPropertyKey(const FString& Key, FString& OutName, int32& OutIndex)
		{
			OutName = Key;
			OutIndex = 0;
			int32 Open = INDEX_NONE;
			// For "Tags(2)" the length is 7 and Open is 4, so the name is the first 4 characters
			// and the index text is 7 - 4 - 2 = 1 character long. A key without both brackets
			// keeps its full text and index 0.
			if (Key.EndsWith(TEXT(")")) && Key.FindChar(TEXT('('), Open))
			{
				OutName = Key.Left(Open);
				LexFromString(OutIndex, *Key.Mid(Open + 1, Key.Len() - Open - 2));
			}
		}

		void ImportProperties(UObject* Object, const FExportRecord& Export, const FString& PackageName)
		{
			UClass* Class = Object->GetClass();
			for (const FPropertyRecord& Record : Export.Properties)
			{
				FString Name;
				int32 Index = 0;
				SplitPropertyKey(Record.Name, Name, Index);
				FProperty* Property = Class->FindPropertyByName(FName(*Name));
				// ArrayDim is 1 for a property that is not a fixed-size array, so only index 0
				// passes for it.
				if (!Property || Index < 0 || Index >= Property->ArrayDim)
				{
					UE_LOG(LogStreaming, Warning, TEXT("%s: property '%s' of '%s' no longer exists; its value is dropped"), *PackageName, *Record.Name, *Object->GetName());
					continue;
				}
				void* Value = Property->ContainerPtrToValuePtr<void>(Object, Index);
				// Stored text refers to its own package by a token. Putting the current name in
				// its place keeps such references inside this package, even when it is loaded
				// under another name.
				const FString Text = Record.Value.Replace(OwnPackageToken(), *PackageName, ESearchCase::CaseSensitive);
				if (!Property->ImportText_Direct(*Text, Value, Object, PPF_Delimited))
				{
					UE_LOG(LogStreaming, Warning, TEXT("%s: the value of property '%s' of '%s' could not be read: %s"), *PackageName, *Record.Name, *Object->GetName(), *Record.Value);
				}
			}
		}

		/** The long package name and file of a name or file name; false when neither resolves. */
		bool ResolvePackage(UPackage* InOuter, const FString& InName, FString& OutLongName, FString& OutFilename)
		{
			// Success means that the name was resolved, not that a file exists; OutFilename may
			// stay empty, which LoadPackage checks later.
			if (FPackageName::IsValidLongPackageName(InName, /*bIncludeReadOnlyRoots*/ true))
			{
				OutLongName = InName;
				FPackageName::DoesPackageExist(InName, &OutFilename);
			}
			else if (FPackageName::TryConvertFilenameToLongPackageName(InName, OutLongName))
			{
				if (IFileManager::Get().FileExists(*InName))
				{
					OutFilename = FPaths::ConvertRelativePathToFull(InName);
				}
				else
				{
					FPackageName::DoesPackageExist(OutLongName, &OutFilename);
				}
			}
			else
			{
				return false;
			}
			// Replaces the name only after the file is chosen, so one package's file can fill
			// another package.
			if (InOuter)
			{
				OutLongName = InOuter->GetName();
			}
			return true;
		}
	}
}

UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageNameOrFilename, uint32 LoadFlags, FArchive* InReaderOverride)
{
	using namespace UE::PackageStore;

	// Silences the failures that return null; warnings about skipped objects and properties are
	// logged regardless.
	const bool bQuiet = (LoadFlags & (LOAD_NoWarn | LOAD_Quiet)) != 0;
	const FString Name = InLongPackageNameOrFilename ? FString(InLongPackageNameOrFilename) : FString();
	FString LongName;
	FString Filename;
	if (!ResolvePackage(InOuter, Name, LongName, Filename))
	{
		if (!bQuiet)
		{
			UE_LOG(LogStreaming, Warning, TEXT("LoadPackage: '%s' is neither a valid package name nor a file under a mounted content folder"), *Name);
		}
		return nullptr;
	}

	// A package in memory is complete (loaded before, or created in this session): it is not read again.
	// A package handed in as InOuter is filled from the file unless it was loaded already.
	if (UPackage* Existing = InOuter ? InOuter : FindPackage(nullptr, *LongName))
	{
		if (!InOuter || Existing->HasAnyFlags(RF_WasLoaded))
		{
			return Existing;
		}
	}

	// Checked after the search in memory, so a package created in this session is found even if it
	// was never saved.
	if (Filename.IsEmpty())
	{
		if (!bQuiet)
		{
			UE_LOG(LogStreaming, Warning, TEXT("LoadPackage: SkipPackage: %s - The package to load does not exist on disk or in the loader"), *LongName);
		}
		return nullptr;
	}

	FString Text;
	FPackageRecord Record;
	FString Error;
	// Parsing is attempted only if the file was read, so an empty Error below is reported as a
	// file that cannot be opened.
	if (!FFileHelper::LoadFileToString(Text, *Filename) || !ParsePackageText(Text, Record, Error))
	{
		if (!bQuiet)
		{
			UE_LOG(LogStreaming, Error, TEXT("LoadPackage: '%s' could not be read from '%s': %s"), *LongName, *Filename, Error.IsEmpty() ? TEXT("the file cannot be opened") : *Error);
		}
		return nullptr;
	}

	// Created only after a successful parse, so an unreadable file leaves no empty package behind.
	UPackage* Package = InOuter ? InOuter : CreatePackage(*LongName);
	Package->SetPackageFlagsTo(Record.PackageFlags);

	// Objects first (outers come before their inners), so that properties can refer to any of them.
	TArray<TPair<UObject*, const FExportRecord*>> Loaded;
	for (const FExportRecord& Export : Record.Exports)
	{
		// Only finds a class that is already in memory; it does not load one.
		UClass* Class = FindObject<UClass>(nullptr, *Export.ClassPath);
		// An object whose outer was skipped is normally skipped too, since the outer cannot be
		// found.
		UObject* Outer = Export.OuterPath.IsEmpty() ? Package : FindInPackage(Package, Export.OuterPath);
		if (!Class || !Outer)
		{
			UE_LOG(LogStreaming, Warning, TEXT("%s: '%s' is skipped: %s"), *LongName, *Export.ObjectName,
				!Class ? *FString::Printf(TEXT("class '%s' is unknown"), *Export.ClassPath) : *FString::Printf(TEXT("its outer '%s' was not loaded"), *Export.OuterPath));
			continue;
		}
		// An object already there, such as one made by its outer's constructor, is reused if its
		// class fits. The recorded flags are applied only to newly created objects.
		UObject* Object = StaticFindObjectFast(UObject::StaticClass(), Outer, FName(*Export.ObjectName));
		if (!Object || !Object->IsA(Class))
		{
			Object = NewObject<UObject>(Outer, Class, FName(*Export.ObjectName), ParseObjectFlags(Export.Flags) | RF_WasLoaded);
		}
		// Points into Record.Exports, which must not change until the passes below are done.
		Loaded.Add({ Object, &Export });
	}
	for (const TPair<UObject*, const FExportRecord*>& Entry : Loaded)
	{
		ImportProperties(Entry.Key, *Entry.Value, LongName);
	}
	// A separate pass, so PostLoad can rely on the imported properties of the other objects as
	// well.
	for (const TPair<UObject*, const FExportRecord*>& Entry : Loaded)
	{
		Entry.Key->PostLoad();
		Entry.Key->SetFlags(RF_LoadCompleted);
	}

	// RF_WasLoaded makes a later call with this package as InOuter return early instead of
	// importing again.
	Package->SetFlags(RF_WasLoaded | RF_LoadCompleted | RF_Public);
	Package->FileName = Package->GetFName();
	// Cleared last, so that loading alone does not mark the package as changed.
	Package->SetDirtyFlag(false);
	return Package;
}
