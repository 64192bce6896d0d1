/*
 * Checks which SQLSTATEs count as a lost connection: 08006 does, while 08001, of the same class,
 * does not.
 */
#include "platform/odbc/DBException.h"

#include <gtest/gtest.h>

TEST(DBExceptionTest, LostConnectionStates) {
    for (const char* state : {"40003", "08S01", "08003", "57P01", "57P02", "57P03", "08006"})
        EXPECT_TRUE(IsConnectionLostState(state)) << state;
    for (const char* state : {"", "23000", "42S02", "08001", "HY000"})
        EXPECT_FALSE(IsConnectionLostState(state)) << state;
}
