#include "UObject/UObjectBase.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	// As when the modules are loaded by the module manager.
	ProcessNewlyLoadedUObjects();
	return RUN_ALL_TESTS();
}
