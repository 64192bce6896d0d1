// A report's rows as an outline: marker rows say where the hierarchy goes and are not printed, an owner
// is printed once, and every row printed is indented by its depth, also after several lists end at once.
#include "platform/report/ReportOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Rows = std::vector<std::vector<std::string>>;
const ReportOutline kOutline{"MARK", "0", "1", {"NAME", "KIND"}};

ReportRows Read(const Rows& rows) {
    ReportRows read;
    read.columns = {"NAME", "KIND", "MARK"};
    read.rows = rows;
    return read;
}

// The printed rows as "indent-name kind", a dot for each level.
std::vector<std::string> Printed(const ReportRows& rows) {
    std::vector<std::string> printed;
    for (const std::vector<std::string>& row : rows.rows) {
        std::string name = row[0];
        std::string dots;
        while (name.rfind("\xC2\xA0\xC2\xA0", 0) == 0) {
            dots += '.';
            name.erase(0, 4);
        }
        printed.push_back(dots + name + " " + row[1]);
    }
    return printed;
}

TEST(ReportOutline, MembersStandUnderTheirOwnerWhichIsPrintedOnce) {
    ReportRows rows = Read({{"F", "format", "0"}, // the object itself: printed, opens its members
                            {"L", "loop", ""},    //
                            {"L", "loop", "0"},   // opens the loop's members: not printed
                            {"R", "record", ""},  //
                            {"R", "record", "0"}, //
                            {"S", "struct", ""},  //
                            {"S", "struct", "0"}, //
                            {"A", "field", ""},   //
                            {"R", "record", "1"}, // the record named again: back to its members
                            {"B", "field", ""},   //
                            {"L", "loop", "1"},   // two lists ended at once: back to the loop's members
                            {"R2", "record", ""}, //
                            {"F", "format", "1"}, // back to the format's members
                            {"T", "record", ""},  //
                            {"T", "record", "0"}, //
                            {"C", "field", ""}});
    std::string error;
    ASSERT_TRUE(ApplyReportOutline(kOutline, "NAME", rows, error)) << error;
    EXPECT_EQ(Printed(rows),
              (std::vector<std::string>{"F format", ".L loop", "..R record", "...S struct", "....A field",
                                        "...B field", "..R2 record", ".T record", "..C field"}));
}

TEST(ReportOutline, AReturnToARowOfTheSameNameButAnotherKindGoesToTheRightOwner) {
    // A structure named as its record: returning to the record leaves the structure's members.
    ReportRows rows = Read({{"X", "record", "0"},
                            {"X", "struct", ""},
                            {"X", "struct", "0"},
                            {"A", "field", ""},
                            {"X", "record", "1"},
                            {"B", "field", ""}});
    std::string error;
    ASSERT_TRUE(ApplyReportOutline(kOutline, "NAME", rows, error)) << error;
    EXPECT_EQ(Printed(rows), (std::vector<std::string>{"X record", ".X struct", "..A field", ".B field"}));
}

TEST(ReportOutline, AColumnTheRowsDoNotHaveIsReported) {
    ReportRows rows = Read({{"F", "format", "0"}});
    std::string error;
    const ReportOutline outline{"LEVEL", "0", "1", {"NAME"}};
    EXPECT_FALSE(ApplyReportOutline(outline, "NAME", rows, error));
    EXPECT_NE(error.find("LEVEL"), std::string::npos) << error;
    EXPECT_EQ(rows.rows.size(), 1u);
}
} // namespace
