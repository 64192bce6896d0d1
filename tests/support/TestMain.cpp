#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#ifdef VL_TEST_CLIENT
#include "resources/strings/StringTables.h"
#endif

int main(int argc, char** argv) {
    testenv::Isolate();
#ifdef VL_TEST_CLIENT
    InstallClientStrings();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
