/*
 * Replaces every &HLQ. placeholder in a statement with the qualifier and a dot, or with nothing at
 * all when the qualifier is empty.
 */
#include "core/Qualifier.h"

#include <gtest/gtest.h>

namespace {

TEST(QualifierTest, PlaceholderBecomesQualifierOrNothing) {
    const struct {
        const char* qualifier;
        const char* sql;
        const char* result;
    } cases[] = {
        {"EDI", "DELETE FROM &HLQ.EDITPRU WHERE TPTID = ?", "DELETE FROM EDI.EDITPRU WHERE TPTID = ?"},
        {"", "DELETE FROM &HLQ.EDITPRU WHERE TPTID = ?", "DELETE FROM EDITPRU WHERE TPTID = ?"},
        {"Q", "SELECT * FROM &HLQ.A, &HLQ.B", "SELECT * FROM Q.A, Q.B"},
        {"Q", "", ""},
        {"Q", "SELECT 1", "SELECT 1"},
    };
    for (const auto& c : cases) {
        std::string sql = c.sql;
        // The old text shows that the result is overwritten, not appended to. The input string is
        // emptied by the call, hence the copy made for each case.
        std::string result = "stale";
        ASSERT_TRUE(SubstituteQualifier(c.qualifier, sql, result));
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(sql.empty());
    }
}

} // namespace
