// UPackage::Save: writes a package's objects and their reflected properties to its file.
#include "UObject/SavePackage.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "PackageStoreFormat.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogSavePackage, Log, All);

namespace UE::PackageStore
{
	namespace
	{
		/** The object flags a package file keeps. */
		const TPair<EObjectFlags, const TCHAR*> GSavedObjectFlags[] = {
			{ RF_Public, TEXT("Public") },
			{ RF_Standalone, TEXT("Standalone") },
			{ RF_Transactional, TEXT("Transactional") },
		};

		// Tests the object and its outers up to, but not including, the package. One transient
		// link drops everything below it; otherwise an export could name an outer that is not in
		// the file.
		bool IsInTransientOuter(const UObject* Object, const UPackage* Package)
		{
			for (const UObject* Current = Object; Current && Current != Package; Current = Current->GetOuter())
			{
				if (Current->HasAnyFlags(RF_Transient | RF_ClassDefaultObject | RF_ArchetypeObject) || Current->HasBegunDestroy())
				{
					return true;
				}
			}
			return false;
		}

		// Counts the outers between the object and the package: 0 for an object directly in the
		// package, 1 for one inside that. CollectExports sorts by this number.
		int32 DepthInPackage(const UObject* Object, const UPackage* Package)
		{
			int32 Depth = 0;
			for (const UObject* Current = Object->GetOuter(); Current && Current != Package; Current = Current->GetOuter())
			{
				++Depth;
			}
			return Depth;
		}

		/** The objects to write: the asset, the top-level objects and everything inside them, outers first. */
		TArray<UObject*> CollectExports(UPackage* Package, UObject* Asset, EObjectFlags TopLevelFlags)
		{
			TArray<UObject*> Inners;
			GetObjectsWithOuter(Package, Inners, /*bIncludeNestedObjects*/ true);

			auto IsTopLevel = [Asset, TopLevelFlags](const UObject* Object)
			{
				// With flags given, the asset and every object carrying one of the flags qualify.
				// With RF_NoFlags the asset alone qualifies, or, if there is no asset either,
				// every object does.
				return Object == Asset || (TopLevelFlags != RF_NoFlags && Object->HasAnyFlags(TopLevelFlags)) || (TopLevelFlags == RF_NoFlags && !Asset);
			};

			TArray<UObject*> Exports;
			for (UObject* Object : Inners)
			{
				if (IsInTransientOuter(Object, Package))
				{
					continue;
				}
				bool bSaved = false;
				// Looks up the outer chain, so a subobject is saved along with a top-level owner
				// even when it carries none of the flags itself.
				for (const UObject* Current = Object; Current && Current != Package; Current = Current->GetOuter())
				{
					bSaved |= IsTopLevel(Current);
				}
				if (bSaved)
				{
					Exports.Add(Object);
				}
			}
			// Sorting by depth puts each outer ahead of its inners, the order FPackageRecord
			// promises. The stable sort leaves objects of equal depth in the order they were
			// gathered.
			Exports.StableSort([Package](const UObject& A, const UObject& B) { return DepthInPackage(&A, Package) < DepthInPackage(&B, Package); });
			return Exports;
		}

		/** Whether a property's value is, or holds, object references (structs are not looked into). */
		bool HoldsObjectReferences(const FProperty* Property)
		{
			// Decides whose exported text gets the package token. A plain string property that
			// happens to contain the package name answers false and is written as it is.
			if (CastField<FObjectPropertyBase>(Property))
			{
				return true;
			}
			if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
			{
				return HoldsObjectReferences(Array->Inner);
			}
			if (const FSetProperty* Set = CastField<FSetProperty>(Property))
			{
				return HoldsObjectReferences(Set->ElementProp);
			}
			if (const FMapProperty* Map = CastField<FMapProperty>(Property))
			{
				return HoldsObjectReferences(Map->KeyProp) || HoldsObjectReferences(Map->ValueProp);
			}
			return false;
		}

		/** References to the package's own objects in exported text, with the package name replaced by its token. */
		FString WithOwnPackageToken(const FString& Text, const UPackage* Package)
		{
			// For the package "/Game/A", a reference to "/Game/A.A:Sub" becomes
			// "${Package}.A:Sub". The scan copies the text piece by piece and continues after each
			// hit, so replaced text is not searched again.
			const FString PackageName = Package->GetName();
			FString Result;
			int32 Start = 0;
			while (Start < Text.Len())
			{
				const int32 Found = Text.Find(*PackageName, ESearchCase::CaseSensitive, ESearchDir::FromStart, Start);
				if (Found == INDEX_NONE)
				{
					break;
				}
				const int32 End = Found + PackageName.Len();
				// Both ends of a hit are checked, because the name can be part of a longer path.
				// For "/Game/A", the hit in "/Other/Game/A.A" follows a letter, and the one in
				// "/Game/AB.AB" is followed by 'B' instead of a dot; both stay as they are.
				const bool bStartsPath = Found == 0 || !FChar::IsAlnum(Text[Found - 1]);
				const bool bEndsPackage = End < Text.Len() && Text[End] == TEXT('.');
				Result += Text.Mid(Start, Found - Start);
				Result += (bStartsPath && bEndsPackage) ? FString(OwnPackageToken()) : PackageName;
				Start = End;
			}
			Result += Text.Mid(Start);
			return Result;
		}

		FExportRecord MakeExportRecord(UObject* Object, UPackage* Package)
		{
			FExportRecord Export;
			Export.ClassPath = Object->GetClass()->GetPathName();
			Export.ObjectName = Object->GetName();
			// An object directly in the package keeps an empty OuterPath. Otherwise the path stops
			// at the package, so the record does not depend on the package's name.
			if (Object->GetOuter() != Package)
			{
				Export.OuterPath = Object->GetOuter()->GetPathName(Package);
			}
			for (const TPair<EObjectFlags, const TCHAR*>& Flag : GSavedObjectFlags)
			{
				if (Object->HasAnyFlags(Flag.Key))
				{
					Export.Flags.Add(Flag.Value);
				}
			}

			// Like tagged property serialisation: only what differs from the archetype is written.
			const UObject* Archetype = Object->GetArchetype();
			// The iterator also visits the properties of the super classes, so inherited values
			// are written as well.
			for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
			{
				const FProperty* Property = *It;
				if (Property->HasAnyPropertyFlags(CPF_Transient | CPF_Deprecated | CPF_SkipSerialization))
				{
					continue;
				}
				// Each element of a fixed-size array is compared and written on its own: if just
				// element 2 of 3 differs, the record holds a single "Name(2)" entry.
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					const void* Value = Property->ContainerPtrToValuePtr<void>(Object, Index);
					// The archetype is read with this property's offset, so it must be of the
					// class that owns the property. If it is not, or there is no separate
					// archetype, the value is written without a comparison.
					if (Archetype && Archetype != Object && Archetype->IsA(Property->GetOwnerClass())
						&& Property->Identical(Value, Property->ContainerPtrToValuePtr<void>(Archetype, Index), PPF_None))
					{
						continue;
					}
					FString Text;
					Property->ExportTextItem_Direct(Text, Value, nullptr, Object, PPF_Delimited);
					if (HoldsObjectReferences(Property))
					{
						Text = WithOwnPackageToken(Text, Package);
					}
					const FString Name = Property->ArrayDim > 1 ? FString::Printf(TEXT("%s(%d)"), *Property->GetName(), Index) : Property->GetName();
					Export.Properties.Add({ Name, Text });
				}
			}
			return Export;
		}

		// SAVE_NoError changes the log level and nothing else; the caller still gets an Error
		// result.
		FSavePackageResultStruct Fail(const FSavePackageArgs& SaveArgs, const FString& Message)
		{
			if (SaveArgs.SaveFlags & SAVE_NoError)
			{
				UE_LOG(LogSavePackage, Log, TEXT("%s"), *Message);
			}
			else
			{
				UE_LOG(LogSavePackage, Error, TEXT("%s"), *Message);
			}
			return FSavePackageResultStruct(ESavePackageResult::Error);
		}
	}
}

// Checks the arguments, gathers the exports, renders the text in memory and then writes it. The
// package's flags and dirty state change after a successful write, so a failed save leaves the
// package marked as it was.
FSavePackageResultStruct UPackage::Save(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	using namespace UE::PackageStore;

	// Has to come first: the checks and messages below use both pointers.
	if (!InOuter || !Filename || !*Filename)
	{
		return Fail(SaveArgs, TEXT("SavePackage: no package or no file name given"));
	}
	// A null asset is allowed and leaves the choice of objects to TopLevelFlags.
	if (InAsset && InAsset->GetOutermost() != InOuter)
	{
		return Fail(SaveArgs, FString::Printf(TEXT("SavePackage: '%s' is not in the package '%s'"), *InAsset->GetPathName(), *InOuter->GetName()));
	}
	if (InOuter->HasAnyFlags(RF_Transient) || InOuter == GetTransientPackage())
	{
		return Fail(SaveArgs, FString::Printf(TEXT("SavePackage: the package '%s' is transient"), *InOuter->GetName()));
	}

	const FString FullFilename = FPaths::ConvertRelativePathToFull(Filename);
	IFileManager& FileManager = IFileManager::Get();
	if (FileManager.FileExists(*FullFilename) && FileManager.IsReadOnly(*FullFilename))
	{
		return Fail(SaveArgs, FString::Printf(TEXT("Error saving '%s': the file is read-only"), *FullFilename));
	}

	FPackageRecord Record;
	Record.PackageName = InOuter->GetName();
	// These two bits describe the package in memory at this moment, so they are masked out of what
	// the file records.
	Record.PackageFlags = InOuter->GetPackageFlags() & ~uint32(PKG_NewlyCreated | PKG_IsSaving);
	for (UObject* Object : CollectExports(InOuter, InAsset, SaveArgs.TopLevelFlags))
	{
		Record.Exports.Add(MakeExportRecord(Object, InOuter));
	}
	const FString Text = WritePackageText(Record);

	// Stops once the text has been built: no file is written, the dirty flag stays, and the result
	// carries no file size.
	if (SaveArgs.SaveFlags & SAVE_DiffOnly)
	{
		return FSavePackageResultStruct(ESavePackageResult::Success);
	}

	// Creates missing parent folders too. The return value is not tested because a missing folder
	// shows up as a failed write just below.
	FileManager.MakeDirectory(*FPaths::GetPath(FullFilename), /*Tree*/ true);
	if (!FFileHelper::SaveStringToFile(Text, *FullFilename, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		return Fail(SaveArgs, FString::Printf(TEXT("Error saving '%s': the file could not be written"), *FullFilename));
	}

	// From here on the file is on disk, so the package no longer counts as new.
	InOuter->ClearPackageFlags(PKG_NewlyCreated);
	InOuter->FileName = InOuter->GetFName();
	if (!(SaveArgs.SaveFlags & SAVE_KeepDirty))
	{
		InOuter->SetDirtyFlag(false);
	}
	UE_LOG(LogSavePackage, Log, TEXT("Saved package '%s' to '%s'"), *InOuter->GetName(), *FullFilename);
	return FSavePackageResultStruct(ESavePackageResult::Success, FileManager.FileSize(*FullFilename));
}

// Reduces the result to a bool; the cause of a failure is then found in the log.
bool UPackage::SavePackage(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	return Save(InOuter, InAsset, Filename, SaveArgs).IsSuccessful();
}
