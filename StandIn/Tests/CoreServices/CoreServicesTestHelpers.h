// Small helpers shared by the core-services tests: a scratch folder and readable strings.
#pragma once

#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

#include <string>

/** FString as UTF-8, for gtest messages and comparisons. */
inline std::string Utf8(const FString& String)
{
	return std::string(TCHAR_TO_UTF8(*String));
}

/** A fresh folder under the user's temp folder, deleted with everything in it at the end of the scope. */
class FScopedTempDir
{
public:
	FScopedTempDir()
		: Path(FPaths::CreateTempFilename(FPlatformProcess::UserTempDir(), TEXT("StandInCoreServices-"), TEXT("")))
	{
		IFileManager::Get().MakeDirectory(*Path, true);
	}

	~FScopedTempDir()
	{
		IFileManager::Get().DeleteDirectory(*Path, false, true);
	}

	FScopedTempDir(const FScopedTempDir&) = delete;
	FScopedTempDir& operator=(const FScopedTempDir&) = delete;

	FString operator/(const FString& Relative) const { return FPaths::Combine(Path, Relative); }

	const FString Path;
};
