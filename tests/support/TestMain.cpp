#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#ifdef VL_TEST_CLIENT
#include "shell/CompositionRoot.h"
#endif

int main(int argc, char** argv) {
    testenv::Isolate();
#ifdef VL_TEST_CLIENT
    // The client's parts as the program has them; a test substitutes its own stand-ins after this.
    ComposeClientParts();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
