/*
 * Pins how EDI data type codes map to one-letter classes and which of them count as numeric or as
 * text. The tests walk small tables of codes through free functions and share no state.
 */
#include "core/DataType.h"

#include <gtest/gtest.h>

namespace {

// The second character can change the class: B and B0 give X but B2 gives R, and ID gives C but IV
// gives R. The empty code falls into C.
TEST(DataTypeTest, ClassOfEachCode) {
    const struct {
        const char* code;
        char cls;
    } cases[] = {{"N0", 'R'}, {"B", 'X'},  {"B2", 'R'}, {"B0", 'X'}, {"ID", 'C'}, {"IV", 'R'}, {"I", 'N'},
                 {"IX", 'N'}, {"I5", 'R'}, {"H", 'C'},  {"H1", 'R'}, {"AN", 'C'}, {"TM", 'C'}, {"TX", 'R'},
                 {"DT", 'C'}, {"CH", 'C'}, {"CX", 'R'}, {"LV", 'C'}, {"L", 'R'},  {"Z", 'R'},  {"PW", 'C'},
                 {"P", 'R'},  {"RS", 'C'}, {"R", 'R'},  {"", 'C'}};
    for (const auto& c : cases)
        EXPECT_EQ(GetDataTypeClass(c.code), c.cls) << c.code;
}

TEST(DataTypeTest, NumericTests) {
    const struct {
        const char* code;
        BOOL numeric;
        BOOL numericNotId;
    } cases[] = {{"ID", TRUE, FALSE}, {"IN", TRUE, TRUE}, {"N0", TRUE, FALSE},  {"PW", TRUE, FALSE},
                 {"P", TRUE, TRUE},   {"B", TRUE, TRUE},  {"AN", FALSE, FALSE}, {"", FALSE, FALSE}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumericEdiType(c.code), c.numeric) << c.code;
        EXPECT_EQ(IsNumericEdiTypeNotId(c.code), c.numericNotId) << c.code;
    }
    EXPECT_TRUE(IsAlphanumericOrIdType("AN"));
    EXPECT_TRUE(IsAlphanumericOrIdType("ID"));
    // IDX shows that the whole code counts, not a leading ID.
    EXPECT_FALSE(IsAlphanumericOrIdType("IDX"));
}

} // namespace
