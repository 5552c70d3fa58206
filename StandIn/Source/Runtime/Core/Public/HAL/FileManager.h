// The engine's file-system interface.
#pragma once

#include "CoreMinimal.h"

enum ECopyResult
{
	COPY_OK = 0x00,
	COPY_Fail = 0x01,
	COPY_Canceled = 0x02,
};

/**
 * File and directory operations. Relative paths are taken from the working directory, which the engine
 * sets to the base directory.
 */
class CORE_API IFileManager
{
public:
	static IFileManager& Get();

	virtual ~IFileManager() = default;

	/** Creates a directory (and its missing parents when Tree); true when it exists afterwards. */
	virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) = 0;
	virtual bool DirectoryExists(const TCHAR* InDirectory) = 0;
	virtual bool FileExists(const TCHAR* Filename) = 0;
	/** Size in bytes; -1 when the file does not exist. */
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	virtual bool IsReadOnly(const TCHAR* Filename) = 0;

	/** Deletes a file; a missing file counts as success unless RequireExists. */
	virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) = 0;
	/** Deletes a directory, with everything inside it when Tree; an empty one otherwise. */
	virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) = 0;

	/** Copies a file, creating the destination's folder; returns an ECopyResult. */
	virtual uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false) = 0;
	/** Moves a file or directory, creating the destination's folder. */
	virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false, bool bDoNotRetryOrError = false) = 0;

	/** Appends the clean names of the entries matching a wildcard path: a folder, then a pattern with * and ?. */
	virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) = 0;
	/** Appends the clean names of the files in Directory with the given extension (".txt" or "txt"; null for all). */
	virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) = 0;
	/** Collects the paths (StartDirectory/...) of the entries matching Filename below StartDirectory. */
	virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true) = 0;

	/** Full paths for handing to other programs. */
	virtual FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename) = 0;
	virtual FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename) = 0;
};
