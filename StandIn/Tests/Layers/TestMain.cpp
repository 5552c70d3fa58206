#include "Framework/Application/SlateApplication.h"
#include "UObject/UObjectBase.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	// As when the modules are loaded by the module manager, with the editor's UI running.
	ProcessNewlyLoadedUObjects();
	FSlateApplication::Create();
	const int Result = RUN_ALL_TESTS();
	FSlateApplication::Shutdown();
	return Result;
}
