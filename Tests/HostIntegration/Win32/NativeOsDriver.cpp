// Copyright 青石鹤. All Rights Reserved.

// Windows driver of the native OS calls: prints the running processes' image paths, one a line;
// with a command line as its argument, starts it in a new console from the current folder.

#include "ZelNativeOs.h"
#include "ZelWin32Text.h"

#include <cstdio>

int wmain(int ArgumentCount, wchar_t** Arguments)
{
	if (ArgumentCount > 1)
	{
		std::string Error;
		if (!ZelNative::StartInNewConsole(ZelNative::Utf8FromWide(Arguments[1]), std::string(), Error))
		{
			std::fprintf(stderr, "%s\n", Error.c_str());
			return 1;
		}
		return 0;
	}
	const bool bEnumerated = ZelNative::ForEachProcessImage([](const std::string& ImagePath)
	{
		std::printf("%s\n", ImagePath.c_str());
		return false;
	});
	return bEnumerated ? 0 : 2;
}
