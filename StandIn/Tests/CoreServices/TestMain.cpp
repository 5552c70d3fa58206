#include "HAL/PlatformProcess.h"

#include <gtest/gtest.h>

// Relative paths resolve against the base directory, as in the editor process.
int main(int ArgC, char** ArgV)
{
	::testing::InitGoogleTest(&ArgC, ArgV);
	FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();
	return RUN_ALL_TESTS();
}
