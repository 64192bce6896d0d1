// What the command tree offers on each kind of node, without a database: the context menu by node kind and
// state, the rules behind it, the descriptions of the delete confirmation, the cutting of a command's text
// into rows and the labels of the items.
#include "mapedit/MapTreeRules.h"
#include "editor/MapItem.h"
#include "mapedit/MapCommandText.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeMenu.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/Menu.h"
#include "tests/mapedit/MapRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace maptreerules;

// The menu as text: an item's command id ("~" when grayed), a popup's text with its items in braces, "-"
// for a separator, "|" between entries.
std::string MenuText(const CMenu& menu) {
    std::string text;
    // Entries keep the menu's own order, so a test string pins the order as well as the contents.
    for (const CMenu::Item& item : menu.GetItems()) {
        if (!text.empty())
            text += "|";
        if (item.flags & MF_SEPARATOR) {
            text += "-";
            continue;
        }
        // The mark goes before a popup's text as well as before an id. A grayed popup whose
        // entries are enabled reads "~Insert &Within{...}" with unmarked ids inside, because each
        // level marks only its own entries.
        if (item.flags & MF_GRAYED)
            text += "~";
        // A popup is written by calling this function on its submenu, so nesting of any depth
        // comes out as nested braces, and the popup's own id is never shown.
        if (item.popup)
            text += item.text + "{" + MenuText(*item.popup) + "}";
        else
            text += std::to_string(item.id);
    }
    return text;
}

// Builds a small node tree under one root from rows made in memory. The tests call Add and Record
// to shape it, then ask the rules, the menu or the label of single nodes. The order of the Add
// calls matters, since each new node becomes the last child of its parent and some menus depend on
// the next sibling.
class MapTreeRulesTest : public MapRowsTest {
protected:
    void SetUp() override {
        MapRowsTest::SetUp();
        // The root takes unique id 0 and Add counts up before using m_id, so the first added node
        // gets 1 and none shares the root's id.
        m_root = Node(NodeRow(0, -1, 0, "R", ""));
    }

    // Makes a node of the given type and subtype, binds the item if there is one, and appends it
    // to the parent. The checks are EXPECT because ASSERT can't be used in a function that returns
    // a value, so a failure here is reported but the test goes on.
    CMapNode* Add(CMapNode* parent, const char* type, const char* subType, CMapItem* item = nullptr) {
        ++m_id;
        CMapNode* node = Node(NodeRow(m_id, parent->GetUniqueId(), m_id * 10, type, subType));
        if (item != nullptr) {
            EXPECT_TRUE(node->BindItem(item));
        }
        EXPECT_TRUE(parent->InsertChild(node, parent->GetChildCount()));
        return node;
    }
    // A bound record, repeating or not.
    CMapNode* Record(CMapNode* parent, bool repeating) {
        // The item is made before Add runs, so m_id + 1 is the id that Add is about to give the
        // node.
        return Add(parent, "M", "R", Item(m_id + 1, 0, 4, 1, "R REC", repeating));
    }
    // The defaults stand for an editable map with no editor open. The build itself must succeed,
    // so this helper suits only nodes for which BuildMapTreeMenu returns true.
    std::string Menu(const CMapNode& node, BOOL editable = TRUE, BOOL editorOpen = FALSE) {
        CMenu menu;
        EXPECT_TRUE(BuildMapTreeMenu(node, editable, editorOpen, menu));
        return MenuText(menu);
    }

    CMapNode* m_root = nullptr;
    int m_id = 0;
};

// The three full insert popups, shared by the cases below; a case with a reduced popup spells it
// out. Each id in kAfter is the matching id in kBefore plus 11, for example 2047 and 2058.
const std::string kWithin = "Insert &Within{&Command{2034|2035|2036|2042|2043}|2033|2031|2032}";
const std::string kBefore = "Insert &Before{&Command{2047|2048|2049|2053|2054}|2046|2044|2045}";
const std::string kAfter = "Insert &After{&Command{2058|2059|2060|2064|2065}|2057|2055|2056}";

TEST_F(MapTreeRulesTest, TheMenuOffersWhatTheNodesKindAllows) {
    CMapNode* record = Record(m_root, false);
    // The record's children form three conditionals in a row: If, Else, EndIf; then If, EndIf;
    // then If, ElseIf, EndIf. The nodes without a variable only supply neighbours. The first If is
    // followed by Else and so gets 2037 alone, while the second is followed by EndIf and gets 2037
    // and 2038. Adding or moving a node here can change the expected menus.
    CMapNode* ifNode = Add(record, "C", "C");
    CMapNode* elseNode = Add(record, "C", "E");
    CMapNode* endIf = Add(record, "C", "F");
    CMapNode* ifBeforeEndIf = Add(record, "C", "C");
    Add(record, "C", "F");
    Add(record, "C", "C");
    CMapNode* elseIf = Add(record, "C", "D");
    Add(record, "C", "F");
    CMapNode* command = Add(record, "C", "");
    CMapNode* notes = Add(m_root, "T", "G");
    CMapNode* comment = Add(notes, "T", "");
    CMapNode* undefined = Add(record, "S", "Z");
    CMapNode* qualified = Record(m_root, true);
    Add(qualified, "C", "Q");
    CMapNode* qualify = Add(qualified, "C", "Q");
    // The same kind of record as the one above, but its second child is not a Qualify node, which
    // is why 2030 is missing from its Qualify popup.
    CMapNode* withDefault = Record(m_root, true);
    Add(withDefault, "C", "Q");
    CMapNode* multi = Add(withDefault, "C", "O");
    struct Case {
        const char* name;
        CMapNode* node;
        std::string menu;
    };
    const Case cases[] = {
        {"root", m_root, "&Insert{&Command{2034|2036|2043}|2033|2031|2032}"},
        {"EndIf", endIf, kAfter},
        {"Else", elseNode, kWithin + "|-|2026"},
        // Else only right before an EndIf.
        {"If before Else", ifNode,
         "2025|-|" + kBefore + "|Insert &After{&Command{2037}}|" + kWithin + "|-|2026"},
        {"If before EndIf", ifBeforeEndIf,
         "2025|-|" + kBefore + "|Insert &After{&Command{2037|2038}}|" + kWithin + "|-|2026"},
        {"ElseIf before EndIf", elseIf, "2025|-|Insert &After{&Command{2037|2038}}|" + kWithin + "|-|2026"},
        {"command", command, "2025|-|" + kBefore + "|" + kAfter + "|-|2026"},
        {"comment group", notes, "2025|-|" + kBefore + "|" + kAfter + "|Insert &Within{2031|2032}|-|2026"},
        {"comment in a group", comment, "2025|-|Insert &Before{2044|2045}|Insert &After{2055|2056}|-|2026"},
        {"undefined element", undefined, kBefore + "|" + kAfter + "|-|2026"},
        {"bound single element", record, kBefore + "|" + kAfter + "|" + kWithin},
        // Qualified: what goes within belongs in a qualification; Multi-Occurrence while all are Qualify.
        {"qualified element", qualified,
         "&Qualify{2027|2028|2029|2030}|-|" + kBefore + "|" + kAfter + "|~" + kWithin},
        {"Qualify", qualify, "2025|-|&Qualify{2027|2028|2029|2030}|-|" + kWithin + "|-|2026"},
        {"qualified with Default", withDefault,
         "&Qualify{2027|2028|2029}|-|" + kBefore + "|" + kAfter + "|~" + kWithin},
        {"Default", multi, kWithin + "|-|2026"},
    };
    // The menus are built only after the whole tree stands, so each case sees its final
    // neighbours.
    for (const Case& c : cases)
        EXPECT_EQ(Menu(*c.node), c.menu) << c.name;
    // Read only, "&Open..." stays (the editor opens read-only); with an editor of the tree open, even it
    // grays. The "&Command" popups themselves stay enabled.
    const std::string grayed =
        "~Insert &Before{&Command{~2047|~2048|~2049|~2053|~2054}|~2046|~2044|~2045}|"
        "~Insert &After{&Command{~2058|~2059|~2060|~2064|~2065}|~2057|~2055|~2056}|-|~2026";
    EXPECT_EQ(Menu(*command, FALSE, FALSE), "2025|-|" + grayed);
    EXPECT_EQ(Menu(*command, TRUE, TRUE), "~2025|-|" + grayed);
}

TEST_F(MapTreeRulesTest, RulesByNodeKind) {
    CMapNode* record = Record(m_root, true);
    struct Case {
        const char* name;
        CMapNode* node;
        const char* rules; // open, qualify, before, after, within, delete, drag (editable)
    };
    // The Add calls inside the braces run in the order listed, so the nodes become siblings in
    // that order, and If, ElseIf, Else and EndIf follow one another as in a real conditional.
    const Case cases[] = {
        {"root", m_root, "-------"},
        {"repeating element", record, "-QBAW--"},
        {"undefined element", Add(record, "S", "Z"), "--BA-D-"},
        {"command", Add(record, "C", ""), "O-BA-DG"},
        {"command group", Add(record, "C", "G"), "O-BAWDG"},
        {"If", Add(record, "C", "C"), "O-BAWDG"},
        {"ElseIf", Add(record, "C", "D"), "O--AWDG"},
        {"Else", Add(record, "C", "E"), "----WDG"},
        {"EndIf", Add(record, "C", "F"), "---A---"},
        {"Qualify", Add(record, "C", "Q"), "OQ--WDG"},
        {"multi-occurrence", Add(record, "C", "O"), "----WD-"},
        {"comment", Add(record, "T", ""), "O-BA-DG"},
        {"comment group", Add(record, "T", "G"), "O-BAWDG"},
    };
    for (const Case& c : cases) {
        const CMapNode& n = *c.node;
        // Each rule has a fixed place and a dash means no, so a mismatch shows at once which rule
        // changed: "---A---" for EndIf allows only inserting after it.
        const std::string rules = std::string(CanOpen(n) ? "O" : "-") + (CanQualify(n) ? "Q" : "-") +
                                  (CanInsertBefore(n) ? "B" : "-") + (CanInsertAfter(n) ? "A" : "-") +
                                  (CanInsertWithin(n) ? "W" : "-") + (CanDelete(n) ? "D" : "-") +
                                  (CanDrag(n, TRUE) ? "G" : "-");
        EXPECT_EQ(rules, c.rules) << c.name;
        EXPECT_FALSE(CanDrag(n, FALSE)) << c.name;
    }
    // Multi-Occurrence is offered only while every shown child is a Qualify node; a gone one does not count.
    EXPECT_FALSE(HasOnlyQualifications(*record));
    CMapNode* qualified = Record(m_root, true);
    // A record without children answers no, although no child speaks against it.
    EXPECT_FALSE(HasOnlyQualifications(*qualified));
    CMapNode* first = Add(qualified, "C", "Q");
    EXPECT_TRUE(HasOnlyQualifications(*qualified));
    // Asked of the Qualify node itself, the rule gives the same answer as for its record, in line
    // with the menu test, where a Qualify node is offered 2030 too.
    EXPECT_TRUE(HasOnlyQualifications(*first));
    CMapNode* gone = Add(qualified, "C", "");
    gone->MarkDeleted(TRUE, FALSE);
    EXPECT_TRUE(HasOnlyQualifications(*qualified));
}

TEST_F(MapTreeRulesTest, TheDeleteConfirmationNamesTheNode) {
    CMapNode* record = Record(m_root, false);
    // This Else has a child, so its text ends in "and all nodes within it"; the childless ElseIf
    // below reads just "conditional command". The command group gets its long text even when
    // empty.
    CMapNode* elseWithin = Add(record, "C", "E");
    Add(elseWithin, "C", "");
    // An element node with no item bound to it counts as undefined here. Its child brings the
    // longer text, while the childless undefined node in the last case gets the short one.
    CMapNode* undefinedWithin = Add(record, "M", "R");
    Add(undefinedWithin, "S", "Z");
    struct Case {
        CMapNode* node;
        const char* description;
    };
    const Case cases[] = {
        {Add(record, "C", "G"), "command group and all nodes within the command group"},
        {elseWithin, "conditional command and all nodes within it"},
        {Add(record, "C", "D"), "conditional command"},
        {Add(record, "C", "C"), "conditional command and all nodes associated with it"},
        {Add(record, "C", "Q"), "qualification and all command/comment nodes within it"},
        {Add(record, "C", "O"), "multi-occurrence qualification and all command/comment nodes within it"},
        {Add(record, "C", ""), "command"},
        {Add(record, "T", "G"), "comment group and all comments within the group"},
        {Add(record, "T", ""), "comment"},
        {undefinedWithin, "undefined element and all nodes under the element"},
        {Add(record, "S", "Z"), "undefined element"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(DeleteDescription(*c.node), c.description) << c.node->GetType() << c.node->GetSubType();
}

TEST(MapCommandText, PartsOfAHundredCharactersNeverSplitACharacter) {
    struct Case {
        std::string text;
        std::vector<std::size_t> partChars;
    };
    const std::string umlaut = "\xC3\xA4"; // two bytes, one character
    // The mixed text has 102 characters in 104 bytes. The first part must hold the 99 letters and
    // one umlaut, which is 100 characters in 101 bytes; a cut after 100 bytes would fall inside
    // that umlaut. The second umlaut and the "b" make the part of 2.
    std::string mixed(99, 'a');
    mixed += umlaut + umlaut + "b";
    for (const Case& c : {Case{std::string(250, 'x'), {100, 100, 50}}, Case{std::string(100, 'x'), {100}},
                          Case{"", {}}, Case{mixed, {100, 2}}}) {
        const std::vector<std::string> parts = SplitCommandText(c.text);
        // This has to be an ASSERT, because the loop below indexes partChars by the number of
        // parts and would read past its end if there were more.
        ASSERT_EQ(parts.size(), c.partChars.size()) << c.text.size();
        std::string joined;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(utf8::CharCount(parts[i]), c.partChars[i]);
            joined += parts[i];
        }
        EXPECT_EQ(joined, c.text);
    }
}

TEST_F(MapTreeRulesTest, LabelsByNodeKind) {
    // The control is only constructed and gets no window or items, since BuildNodeLabel is handed
    // the node directly.
    CMapTreeCtl tree;
    CMapNode* group = Add(m_root, "C", "G");
    group->SetText("Totals");
    CMapNode* refused = Add(m_root, "C", "");
    // The text ends in a space and the error is added after another one, hence the two spaces in
    // the expected "X =  (Expression expected)".
    refused->SetText("X = ");
    refused->SetError("Expression expected");
    // A command without a display text shows its stored rows.
    CMapNode* stored = Add(m_root, "C", "");
    CMapNode* comment = Add(m_root, "T", "");
    // The quoted text opens in the first row and closes in the second, so the label is right only
    // if the rows are joined in order with nothing between them. The nodes' ids are 3 and 4, which
    // makes the row ids 93 and 98, 94 and 99, all different.
    for (CMapNode* node : {stored, comment}) {
        EXPECT_TRUE(node->InsertCommandRow(
            CommandRow(90 + node->GetUniqueId(), node->GetUniqueId(), 1, "A = 'first"), -1));
        EXPECT_TRUE(node->InsertCommandRow(
            CommandRow(95 + node->GetUniqueId(), node->GetUniqueId(), 2, " second'"), -1));
    }
    auto* item = new CMapItem;
    item->SetIdentity(3, 0, 4, 0, "F", "DICT", "DOC", "R ORDHDR", "Order header", 1, "R ORDHDR", "R ORDHDR",
                      TRUE);
    CMapNode* bound = Add(m_root, "M", "R", item);
    CMapNode* undefined = Add(m_root, "S", "Z");
    // A reference the map does not have reads as no reference at all.
    CMapNode* unknownReference = Add(m_root, "S", "Z");
    // If this write failed, the node would equal the plain undefined one and its case would pass
    // without testing anything, so the test stops here instead.
    ASSERT_TRUE(WriteRowInteger(unknownReference->GetRow(), mapfield::nodeRefId, 7, FALSE));
    struct Case {
        CMapNode* node;
        const char* label;
    };
    for (const Case& c : {Case{group, "Totals"}, Case{refused, "X =  (Expression expected)"},
                          Case{stored, "A = 'first second'"}, Case{comment, "A = 'first second'"},
                          Case{bound, "R ORDHDR [Order header] (Error in document definition)"},
                          Case{undefined, "(Undefined)"}, Case{unknownReference, "(Undefined)"}})
        EXPECT_EQ(tree.BuildNodeLabel(c.node), c.label) << c.node->GetUniqueId();
}

} // namespace
