#include "HAL/PlatformProcess.h"

#include "Misc/UnicodeTranscode.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogLinux, Log, All);

namespace
{
	FString DirectoryOf(const FString& FilePath)
	{
		FString Result = FilePath;
		for (int32 Index = Result.Len() - 1; Index >= 0; --Index)
		{
			if (Result[Index] == TEXT('/'))
			{
				return Result.Left(Index + 1);
			}
		}
		return FString(TEXT("./"));
	}

	FString ResolveSymlinks(const char* Path)
	{
		char Resolved[PATH_MAX];
		if (realpath(Path, Resolved))
		{
			return UE::Core::Private::FromNativePath(Resolved);
		}
		return UE::Core::Private::FromNativePath(Path);
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	static const FString Dir = []()
	{
		Dl_info Info{};
		if (dladdr(reinterpret_cast<void*>(&FPlatformProcess::BaseDir), &Info) && Info.dli_fname)
		{
			return DirectoryOf(ResolveSymlinks(Info.dli_fname));
		}
		return DirectoryOf(FString(ExecutablePath()));
	}();
	return *Dir;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	static const FString Path = ResolveSymlinks("/proc/self/exe");
	return *Path;
}

const TCHAR* FPlatformProcess::ExecutableName(bool bRemoveExtension)
{
	static const FString Name = [ ]()
	{
		const FString Path = ExecutablePath();
		const FString Dir = DirectoryOf(Path);
		return Path.Mid(Dir.Len());
	}();
	static const FString NameWithoutExtension = [ ]()
	{
		int32 DotIndex = INDEX_NONE;
		for (int32 Index = Name.Len() - 1; Index >= 0; --Index)
		{
			if (Name[Index] == TEXT('.'))
			{
				DotIndex = Index;
				break;
			}
		}
		return DotIndex > 0 ? Name.Left(DotIndex) : Name;
	}();
	return bRemoveExtension ? *NameWithoutExtension : *Name;
}

const TCHAR* FPlatformProcess::UserTempDir()
{
	static const FString Dir = []()
	{
		const char* Env = std::getenv("TMPDIR");
		FString Result = UE::Core::Private::FromNativePath(Env && *Env ? Env : "/tmp");
		if (!Result.EndsWith(TEXT("/")))
		{
			Result += TEXT("/");
		}
		return Result;
	}();
	return *Dir;
}

FString FPlatformProcess::GetCurrentWorkingDirectory()
{
	char Buffer[PATH_MAX];
	if (getcwd(Buffer, sizeof(Buffer)))
	{
		return UE::Core::Private::FromNativePath(Buffer);
	}
	return FString();
}

bool FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir()
{
	return chdir(UE::Core::Private::ToNativePath(BaseDir()).c_str()) == 0;
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
	return uint32(getpid());
}

void FPlatformProcess::Sleep(float Seconds)
{
	if (Seconds > 0.0f)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
	}
	else
	{
		std::this_thread::yield();
	}
}

const TCHAR* FPlatformProcess::GetModulePrefix()
{
	return TEXT("lib");
}

const TCHAR* FPlatformProcess::GetModuleExtension()
{
	return TEXT("so");
}

void* FPlatformProcess::GetDllHandle(const TCHAR* Filename)
{
	void* Handle = dlopen(UE::Core::Private::ToNativePath(Filename).c_str(), RTLD_NOW | RTLD_GLOBAL);
	if (!Handle)
	{
		const char* Error = dlerror();
		UE_LOG(LogLinux, Warning, TEXT("dlopen failed: %s"), *UE::Core::Private::FromNativePath(Error ? Error : "unknown error"));
	}
	return Handle;
}

void FPlatformProcess::FreeDllHandle(void* DllHandle)
{
	if (DllHandle)
	{
		dlclose(DllHandle);
	}
}

void* FPlatformProcess::GetDllExport(void* DllHandle, const TCHAR* ProcName)
{
	return DllHandle ? dlsym(DllHandle, UE::Core::Private::ToNativePath(ProcName).c_str()) : nullptr;
}
