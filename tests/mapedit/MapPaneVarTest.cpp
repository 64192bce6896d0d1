// The variable panes and the Variable Properties dialog without a map: which dragged items a variable list
// takes onto a line, which commands each list offers, and the initial values each data type allows.
#include "mapedit/MapPaneVar.h"
#include "editor/DocumentItem.h"
#include "mapedit/MapDlgVarPropsValue.h"
#include "mapedit/MapPaneVarList.h"

#include <gtest/gtest.h>

namespace {

TEST(MapPaneVarDrops, EachListTakesTheItemsItsTableAllows) {
    struct Case {
        const char* what;
        int kind;
        int itemType;
        const char* name; // the item's upper-case name
        // taken by the global (8), local (9) and special (10) list, onto the line "COUNT"
        const char* taken;
    };
    const Case cases[] = {
        {"a source field", 4, 6, "", "YYY"},
        {"a source attribute", 4, 15, "", "YYY"},
        {"a source simple element", 4, 17, "", "YYY"},
        {"a source record", 4, 4, "", "NNN"},
        {"a target field: not onto the special list", 5, 6, "", "YYN"},
        {"a target loop", 5, 3, "", "NNN"},
        {"a local variable onto its own line", 9, 0, "COUNT", "YNY"},
        {"another local variable", 9, 0, "TOTAL", "YYY"},
        {"a global variable onto a line of its name", 8, 0, "COUNT", "NYY"},
        {"a special variable: not onto the special list", 10, 0, "DATE", "YYN"},
        {"a node of the command tree", 7, 10, "", "NNN"},
        {"an item of an unknown kind", 6, 6, "", "NNN"},
    };
    for (const Case& c : cases) {
        CDocumentItem item;
        item.SetOrigin(c.kind, nullptr, nullptr);
        item.SetElementInfo(c.itemType, c.name, c.name, c.name, FALSE);
        for (int pane = 8; pane <= 10; ++pane)
            EXPECT_EQ(CMapPaneVar::AcceptsItem(pane, item, "COUNT"), c.taken[pane - 8] == 'Y')
                << c.what << " on list " << pane;
    }
}

TEST(MapPaneVarCommands, EachListOffersItsCommandsOnALineOrOffTheLines) {
    using L = CMapPaneVarList;
    struct Case {
        int kind;
        UINT command;
        // on a line of an editable pane, on a line of a read-only one, off the lines of an editable one
        const char* enabled;
    };
    const Case cases[] = {
        {9, L::kNew, "YNY"},         {9, L::kDelete, "YNN"},
        {9, L::kProperties, "YYN"},  {9, L::kOpen, "NNN"},
        {8, L::kNew, "YYY"},         {8, L::kOpen, "YYY"},
        {8, L::kRefresh, "YYY"},     {8, L::kProperties, "YYN"},
        {8, L::kDelete, "NNN"},      {10, L::kSpecialProperties, "YYN"},
        {10, L::kProperties, "NNN"}, {10, L::kNew, "NNN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(L::CommandEnabled(c.kind, c.command, 0, TRUE), c.enabled[0] == 'Y')
            << c.kind << " " << c.command;
        EXPECT_EQ(L::CommandEnabled(c.kind, c.command, 3, FALSE), c.enabled[1] == 'Y')
            << c.kind << " " << c.command;
        EXPECT_EQ(L::CommandEnabled(c.kind, c.command, -1, TRUE), c.enabled[2] == 'Y')
            << c.kind << " " << c.command;
    }
}

TEST(MapVariableValues, EachDataTypeTakesItsCharactersInItsCaseAndLength) {
    struct Case {
        char type;
        const char* text;
        int maxLength;
        VariableValueCheck check;
        const char* stored;
        int limit;
    };
    const Case cases[] = {
        {'X', "0a1b", 2, VariableValueCheck::Ok, "0A1B", 4},
        {'X', "0A1B2", 2, VariableValueCheck::TooLong, "0A1B2", 4},
        {'X', "0G", 2, VariableValueCheck::InvalidCharacter, "0G", 0},
        {'N', "-12", 32, VariableValueCheck::Ok, "-12", 0},
        {'N', "12a", 32, VariableValueCheck::InvalidCharacter, "12a", 0},
        {'R', "1.5e3", 32, VariableValueCheck::Ok, "1.5E3", 0},
        {'R', "1,5", 32, VariableValueCheck::InvalidCharacter, "1,5", 0},
        {'C', "abc", 3, VariableValueCheck::Ok, "abc", 3},
        {'C', "abcd", 3, VariableValueCheck::TooLong, "abcd", 3},
        // Characters, not bytes: "é" is two bytes.
        {'C', "\xc3\xa9t\xc3\xa9", 3, VariableValueCheck::Ok, "\xc3\xa9t\xc3\xa9", 3},
    };
    for (const Case& c : cases) {
        const VariableValueResult result = CheckVariableValue(c.type, c.text, c.maxLength);
        EXPECT_EQ(result.check, c.check) << c.type << " " << c.text;
        if (c.check != VariableValueCheck::InvalidCharacter) {
            EXPECT_EQ(result.value, c.stored) << c.type << " " << c.text;
            EXPECT_EQ(result.limit, c.limit) << c.type << " " << c.text;
        }
    }
}

} // namespace
