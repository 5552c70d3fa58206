#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	// Death tests fork; "threadsafe" re-runs the binary so the child starts clean.
	::testing::GTEST_FLAG(death_test_style) = "threadsafe";
	return RUN_ALL_TESTS();
}
