// Loading packages from their files: the stand-in's package store (files in the text form of
// Private/PackageStore/README.md).
#pragma once

#include "CoreMinimal.h"

class UPackage;
class FArchive;

/** Flags of LoadPackage and LoadObject. */
enum ELoadFlags
{
	LOAD_None = 0x00000000,
	/** Do not warn when the package or object cannot be found. */
	LOAD_NoWarn = 0x00000002,
	/** Report nothing at all. */
	LOAD_Quiet = 0x00002000,
};

/**
 * Loads a package by long package name ("/Game/A/B") or by file name. A package that is in memory
 * already is returned as it is; otherwise its objects are created from the file, their reflected
 * properties set and PostLoad called. Null when there is no such package file.
 */
COREUOBJECT_API UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageNameOrFilename, uint32 LoadFlags, FArchive* InReaderOverride = nullptr);
