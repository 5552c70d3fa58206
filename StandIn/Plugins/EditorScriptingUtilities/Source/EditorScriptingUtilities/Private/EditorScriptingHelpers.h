// Content path conversions shared by the editor scripting libraries.
#pragma once

#include "CoreMinimal.h"

class UObject;

DECLARE_LOG_CATEGORY_EXTERN(LogEditorScripting, Log, All);

namespace EditorScriptingHelpers
{
	/**
	 * "/Game/A/B", "/Game/A/B.B" or "Class'/Game/A/B.B'" as the object path "/Game/A/B.B"; false
	 * with a reason when the path is empty, a folder or not under a mounted root.
	 */
	bool ConvertAnyPathToObjectPath(const FString& AnyAssetPath, FString& OutObjectPath, FString& OutFailureReason);

	/** A content folder "/Game/A" or "/Game/A/" as the long package path "/Game/A". */
	bool ConvertAnyPathToLongPackagePath(const FString& AnyPath, FString& OutLongPackagePath, FString& OutFailureReason);

	/** The folder on disk of a long package path, with a trailing "/". */
	bool ConvertLongPackagePathToDirectory(const FString& LongPackagePath, FString& OutDirectory);

	/** The asset at an object path: in memory, else loaded from its package file; null when there is none. */
	UObject* FindOrLoadAsset(const FString& ObjectPath);
}
