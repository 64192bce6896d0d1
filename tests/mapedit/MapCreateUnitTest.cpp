// The Create a Map wizard's pure parts: the summary of each map type, the radio button of each map type and
// syntax, and where the list of existing map names first appears.
#include "mapedit/MapCreateChoicePages.h"
#include "mapedit/MapCreateSummary.h"
#include "mapedit/MapListNamesPlacement.h"

#include <gtest/gtest.h>

namespace {

// The whole text is compared, so each tab and line break counts. The last argument, the compliance
// choice, is 1 here, yet nothing about compliance is expected in the text: a data transformation
// map does not show it. The name of each side's document line follows its syntax, "Data Format
// Name" for F and "DTD Name" for X.
TEST(MapCreateSummary, ADataTransformationMapListsBothSyntaxRows) {
    EXPECT_EQ(BuildMapSummary(2, "MAP1", "D", {"F", "DICT1", "FMT1"}, {"X", "XD", "ORDERS"}, 1),
              "Name:\t\tMAP1\r\nDescription:\tD\r\nType:\t\tData Transformation Map\r\n\r\nSource Document "
              "Definition:\r\n\tSyntax Type:\tData Format\r\n\tDictionary Name:\tDICT1\r\n\tData Format "
              "Name:\tFMT1\r\n\r\nTarget Document Definition:\r\n\tSyntax Type:\tXML\r\n\tDictionary "
              "Name:\tXD\r\n\tDTD Name:\tORDERS\r\n");
}

TEST(MapCreateSummary, SendAndReceiveMapsNameTheirTypeAndOnlyReceiveMapsTheirChecking) {
    struct Case {
        LONG type;
        LONG compliance;
        const char* typeLine;
        const char* ending;
    };
    const Case cases[] = {
        {0, 1, "Type:\t\tSend Map\r\n", "\tTransaction:\t850\r\n"},
        {1, 0, "Type:\t\tReceive Map\r\n", "\r\n\r\nCompliance Checking:\tMapped EDI Data Only\r\n"},
        {1, 1, "Type:\t\tReceive Map\r\n", "\r\n\r\nCompliance Checking:\tAll EDI Data\r\n"},
    };
    // Type 0 runs with compliance 1 and still has to end on its transaction line, which shows that
    // the choice is left out for send maps and not merely empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeLine);
        const std::string text = BuildMapSummary(c.type, "M", "", {"F", "SAMPLE", "ORDERS"},
                                                 {"E", "X12V4010", "850"}, c.compliance);
        EXPECT_NE(text.find(c.typeLine), std::string::npos) << text;
        // Compares the tail only. A text shorter than the expected ending would make the start
        // position wrap round and substr throw.
        EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending) << text;
        EXPECT_NE(text.find("Syntax Type:\tEDI Standard\r\n\tDictionary Name:\tX12V4010"), std::string::npos);
    }
}

// Both directions are checked, so a page can be filled from a stored type and read back. The
// button index is 2 minus the type: 0 gives 2, 2 gives 0.
TEST(MapCreateChoices, MapTypesAndSyntaxesHaveTheirRadioButtons) {
    // The map type's radio buttons run data transformation, receive, send.
    const std::pair<LONG, int> types[] = {{0, 2}, {1, 1}, {2, 0}};
    for (const auto& [type, index] : types) {
        EXPECT_EQ(CMapCreatePageMapType::IndexOfMapType(type), index);
        EXPECT_EQ(CMapCreatePageMapType::MapTypeOfIndex(index), type);
    }
    // Only exactly "F" and "E" have buttons of their own. Any other text tried, the empty one and
    // "FE" included, falls to button 2.
    const std::pair<const char*, int> syntaxes[] = {{"F", 0}, {"E", 1}, {"X", 2}, {"", 2}, {"FE", 2}};
    for (const auto& [syntax, index] : syntaxes)
        EXPECT_EQ(CMapCreatePageSyntax::IndexOfSyntax(syntax), index) << syntax;
}

TEST(MapListNamesPlacement, BesideTheParentOnTheScreen) {
    const CSize screen{1000, 800};
    const CSize dialog{300, 200};
    struct Case {
        const char* what;
        CRect parent;
        CPoint expected;
    };
    // A parent ending at 698 takes the dialog (698 + 300 = 998), one ending at 699 does not. Then
    // the left side is tried, 400 - 300 = 100, and when that is negative, as 250 - 300, the dialog
    // goes to the right edge, 1000 - 300 = 700. The top is held between 0 and 800 - 200 = 600.
    const Case cases[] = {
        {"room on the right", {100, 50, 600, 400}, {600, 50}},
        {"just room on the right", {100, 50, 698, 400}, {698, 50}},
        {"one pixel short on the right, none on the left", {100, 50, 699, 400}, {700, 50}},
        {"room on the left only", {400, 50, 900, 400}, {100, 50}},
        {"no room on either side", {250, 50, 900, 400}, {700, 50}},
        {"parent too low for the dialog", {100, 650, 600, 790}, {600, 600}},
        {"parent above the screen", {100, -30, 600, 400}, {600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CPoint at = PlaceBesideParent(c.parent, dialog, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

} // namespace
