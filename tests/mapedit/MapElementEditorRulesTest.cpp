// The element editor's rules without a window: which accumulator actions a mapping offers by direction and
// data types, how stored action codes are told apart, and where the two attribute windows go.
#include "mapedit/MapElementActionRules.h"
#include "mapedit/MapElementAttribPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The codes keep the order of the offered list, so the comparisons below check the order of the
// actions as well as which ones are there. Each pointer is dereferenced unchecked and must not be
// null.
std::vector<std::string> Codes(const std::vector<const AccumulatorAction*>& actions) {
    std::vector<std::string> codes;
    for (const AccumulatorAction* action : actions)
        codes.emplace_back(action->code);
    return codes;
}

const std::vector<std::string> kAll = {"A", "I", "M", "Z", "MI", "IM", "MZ", "AM", "MA"};
const std::vector<std::string> kNeitherAddNorMap = {"I", "Z"};
const std::vector<std::string> kNoAdd = {"I", "M", "Z", "MI", "IM", "MZ"};
const std::vector<std::string> kNoMap = {"A", "I", "Z"};

TEST(MapElementActionRules, OfferedActionsByDirectionAndDataTypes) {
    struct Case {
        const char* name;
        int mapType;
        // nullopt stands for an element mapped without a field.
        std::optional<std::string> field;
        std::string element;
        std::vector<std::string> offered;
    };
    // The data flows from field to element on send (0) and from element to field on receive (1).
    // An AN source costs the add actions and a DT target the map actions: field AN sent to element
    // DT loses both. A missing field costs nothing as the source on send, but as the target on
    // receive it costs the map actions.
    const Case cases[] = {
        {"send, alphanumeric field", 0, "AN", "N2", kNoAdd},
        {"send, numeric field", 0, "N0", "AN", kAll},
        {"send, no field", 0, std::nullopt, "N2", kAll},
        {"send, identifier element", 0, "N0", "ID", kAll},
        {"send, date element", 0, "N0", "DT", kNoMap},
        {"send, date element, text field", 0, "AN", "DT", kNeitherAddNorMap},
        {"receive, alphanumeric element", 1, "N0", "AN", kNoAdd},
        {"receive, numeric element", 1, "N0", "N0", kAll},
        {"receive, text field", 1, "AN", "AN", kNoAdd},
        {"receive, date field", 1, "DT", "N0", kNoMap},
        {"receive, no field", 1, std::nullopt, "AN", kNeitherAddNorMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementActionRights rights = ActionRightsFor(c.mapType, c.field, c.element);
        // Slot 1 asks while no slot holds the map action (0), so the rights alone decide the list.
        EXPECT_EQ(Codes(ActionsOffered(rights, 1, 0)), c.offered);
    }
}

// One slot at a time holds the action that maps: the others are offered none of them.
TEST(MapElementActionRules, TheMapSlotKeepsTheMapActionsToItself) {
    // Both rights are granted, so anything missing from the lists below is due to the slot alone.
    const ElementActionRights rights{true, true};
    EXPECT_EQ(Codes(ActionsOffered(rights, 2, 2)), kAll);
    for (int other : {1, 3, 4})
        EXPECT_EQ(Codes(ActionsOffered(rights, other, 2)), kNoMap) << other;
}

TEST(MapElementActionRules, StoredCodesCompareOnTwoCharacters) {
    struct Case {
        const char* stored;
        const char* found; // nullptr: not an action
    };
    // A longer code is cut to its first two characters, so MIX is found as MI. Case counts: m is
    // no action, and neither is an empty code.
    for (const Case& c : {Case{"M", "M"}, Case{"MI", "MI"}, Case{"MIX", "MI"}, Case{"", nullptr},
                          Case{"X", nullptr}, Case{"m", nullptr}}) {
        // A null result is compared as an empty string below, so a code that should have been
        // found fails the check instead of dereferencing null.
        const AccumulatorAction* action = FindAccumulatorAction(c.stored);
        if (c.found == nullptr)
            EXPECT_EQ(action, nullptr) << c.stored;
        else
            EXPECT_STREQ(action != nullptr ? action->code : "", c.found) << c.stored;
    }
}

// A 1000 x 800 screen, an editor at 100..500 x 50..400, windows 200 x 100 with a caption of 20.
AttribWindowPlacement Placement(CRect editor) {
    // The saved position and the other window's corner are left for each case to fill in.
    AttribWindowPlacement p;
    p.screenWidth = 1000;
    p.screenHeight = 800;
    p.editor = editor;
    p.width = 200;
    p.height = 100;
    p.captionHeight = 20;
    return p;
}

TEST(MapElementAttribPlacement, WhereTheWindowGoes) {
    struct Case {
        const char* name;
        CRect editor;
        // Without a saved position the window is placed beside the editor, level with its top.
        std::optional<CPoint> saved;
        std::optional<CPoint> other;
        CPoint expected;
    };
    // An editor ending at 799 already counts as leaving no room, since 799 + 200 = 999, so the
    // window goes to 300 - 200 = 100. A saved x of -150 would end at 50, before 0.1 of the width,
    // and becomes 100 - 200 = -100. Near the other window each axis is pushed by itself: with its
    // corner at 510,10 and the default at 500,0, x moves before it to 490, but y would become -10
    // and so moves past it to 30.
    const Case cases[] = {
        {"right of the editor", {100, 50, 500, 400}, {}, {}, {500, 50}},
        {"one pixel short on the right: left of it", {300, 50, 799, 400}, {}, {}, {100, 50}},
        {"no room on either side: against the right edge", {150, 50, 850, 400}, {}, {}, {800, 50}},
        {"top above the screen taken as 0", {100, -30, 500, 400}, {}, {}, {500, 0}},
        {"too low: bottom on the screen's bottom", {100, 750, 500, 790}, {}, {}, {500, 700}},
        {"saved position kept", {100, 50, 500, 400}, CPoint{40, 60}, {}, {40, 60}},
        {"saved beyond 0.9 of the width and height", {100, 50, 500, 400}, CPoint{950, 790}, {}, {900, 720}},
        {"saved ending before 0.1 of the width", {100, 50, 500, 400}, CPoint{-150, -5}, {}, {-100, 0}},
        {"the other window's corner within a caption: pushed past it",
         {100, 50, 500, 400},
         {},
         CPoint{490, 45},
         {510, 65}},
        {"left and above the other's corner: pushed before it",
         {100, 50, 500, 400},
         {},
         CPoint{510, 60},
         {490, 40}},
        {"pushing before would leave the screen: past it",
         {100, 0, 500, 400},
         {},
         CPoint{510, 10},
         {490, 30}},
        {"a caption away already: left alone", {100, 50, 500, 400}, {}, CPoint{500, 70}, {500, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttribWindowPlacement p = Placement(c.editor);
        p.saved = c.saved;
        p.otherWindow = c.other;
        const CPoint corner = PlaceAttributeWindow(p);
        // Checked per coordinate, as the two axes follow separate rules and a failure then shows
        // which one is off.
        EXPECT_EQ(corner.x, c.expected.x);
        EXPECT_EQ(corner.y, c.expected.y);
    }
}

} // namespace
