// The text form of a package file: one export per object, its reflected properties as exported text.
#pragma once

#include "CoreMinimal.h"

namespace UE::PackageStore
{
	/** The first line of every package file. */
	inline const TCHAR* FileSignature() { return TEXT("StandInPackage 1"); }

	/**
	 * Stands for the package's own name in references to its objects, so that a copied file refers
	 * to the objects of the copy ("${Package}.Asset:Sub").
	 */
	inline const TCHAR* OwnPackageToken() { return TEXT("${Package}"); }

	struct FPropertyRecord
	{
		/** The property's name; "Name(2)" for an element of a fixed-size array. */
		FString Name;
		/** The value as the property exports it. */
		FString Value;
	};

	struct FExportRecord
	{
		/** "/Script/Module.Class". */
		FString ClassPath;
		FString ObjectName;
		/** The outer's path inside the package ("Asset" or "Asset.Sub"); empty for the package itself. */
		FString OuterPath;
		/** Names of the saved object flags ("Public", "Standalone", "Transactional"). */
		TArray<FString> Flags;
		TArray<FPropertyRecord> Properties;
	};

	struct FPackageRecord
	{
		FString PackageName;
		uint32 PackageFlags = 0;
		/** Outers come before the objects inside them. */
		TArray<FExportRecord> Exports;
	};

	/** The package as file text. */
	FString WritePackageText(const FPackageRecord& Package);

	/** Reads file text; false with a reason when it is not a package file. */
	bool ParsePackageText(const FString& Text, FPackageRecord& OutPackage, FString& OutError);

	/** One line of text with '\', line breaks and tabs escaped, and the reverse. */
	FString EscapeLine(const FString& Value);
	FString UnescapeLine(const FString& Value);
}
