// The mapping command editors over nodes in memory and an owner that answers like the command tree
// (offscreen): the split of a command and its composition, the side-by-side reference map, the conversion to
// stored form, the block keywords, what may be dropped, the dropped paths, and the dialogs themselves
// (read-only, Repeat after an If, a group's limit). Also the occurrence numbers of Qualify commands and the
// proposals of the Qualify by Occurrence Number dialog.
#include "editor/DocumentItem.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDlgCmdEditVariants.h"
#include "mapedit/MapDlgQualOccur.h"
#include "mapedit/MapTreeCtl.h"
#include "platform/base/Seams.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/mapedit/MapRowsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The command tree as the editor sees it: variables by name, paths by document, and every request kept.
class EditorOwner : public CWnd {
public:
    // Each handler answers by fixed rules keyed on the request's name or document id, so a test
    // picks the owner's answer through the text it types or the item it drops.
    EditorOwner() {
        MapMessage(WM_MAPCMD_REFERENCENAME, [this](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<MapRefLookupRequest*>(lParam);
            // The request is recorded before any answer is chosen, so names holds failed lookups
            // too, written as name, slash and list letter. A name typed without a list leaves the
            // part after the slash empty, as in "COUNT/".
            names.push_back(request.name + "/" + request.listLetter);
            // A result of 0 stands for an owner that does not answer, which differs from an
            // answered request whose found flag is false.
            if (request.name == "ZERO")
                return LRESULT(0);
            request.error = request.name == "ERR";
            request.ambiguous = request.name == "BOTH";
            // BOTH is found and ambiguous at once. Names other than COUNT, BOTH, ERR and ZERO are
            // answered without error as not found, so a test that needs a name to resolve has to
            // use COUNT.
            request.found = request.name == "COUNT" || request.name == "BOTH";
            if (request.found)
                request.variable = new CDocumentItem;
            request.referenceId = 42;
            return LRESULT(1);
        });
        MapMessage(WM_MAPCMD_REFERENCEITEM, [this](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<MapRefLookupRequest*>(lParam);
            names.push_back(request.name + "/" + request.listLetter);
            request.error = request.documentId == 9;
            request.found = !request.error;
            request.referenceId = 100 + request.documentId;
            return LRESULT(1);
        });
        MapMessage(WM_MAPCMD_QUALIFYOCCURRENCE, [this](WPARAM, LPARAM lParam) {
            occurrences.push_back(int(lParam));
            return LRESULT(1);
        });
        MapMessage(WM_MAPCMD_EDITOROPENED, [this](WPARAM, LPARAM) { return LRESULT(++opened); });
        MapMessage(WM_MAPCMD_EDITORCLOSING, [this](WPARAM, LPARAM) { return LRESULT(++closed); });
        // One handler body serves the three insert messages. The message is captured by value
        // because the loop variable is gone by the time the handler runs.
        for (UINT message : {WM_MAPCMD_INSERTAFTER, WM_MAPCMD_INSERTIFAFTER, WM_MAPCMD_INSERTELSEIF})
            MapMessage(message, [this, message](WPARAM, LPARAM lParam) {
                auto& request = *reinterpret_cast<MapCmdInsertRequest*>(lParam);
                // The message is logged as its distance from WM_USER, followed by the display text
                // and the subtype, so one string shows which kind of insert was asked for. An If
                // inserted after a node reads "268 If (COUNT = 1) C".
                inserted.push_back(std::to_string(message - WM_USER) + " " + request.displayText + " " +
                                   request.subType);
                targets.push_back(request.target);
                // The node handed back is whatever the test put into made beforehand. With made
                // left null the insert reports failure through its result of 0.
                request.newNode = made;
                return LRESULT(made != nullptr);
            });
    }
    std::vector<std::string> names;
    std::vector<std::string> inserted;
    // Runs parallel to inserted: the entry at an index is the node that the insert at the same
    // index was placed after.
    std::vector<CMapNode*> targets;
    std::vector<int> occurrences;
    // Set by the test before it presses OK or Repeat, and replaced between two inserts if they are
    // to yield different nodes.
    CMapNode* made = nullptr;
    int opened = 0;
    int closed = 0;
};

// Holds the owner, the recorded message boxes and a row counter. Tests of Prepare and the
// conversions use the owner without a window; tests that open a dialog call ShowOwner first.
class MapDlgCmdEditTest : public MapRowsTest {
protected:
    void SetUp() override {
        MapRowsTest::SetUp();
        InstallClientDialogs();
    }
    void TearDown() override {
        // Many tests never create the owner's window, so it is destroyed only where ShowOwner made
        // one.
        if (m_owner.IsWindow())
            m_owner.DestroyWindow();
    }
    // A command node with its display and stored forms.
    CMapNode* Command(const std::string& display, const std::string& stored, const char* subType = "") {
        // The counter supplies the id of both the node row and its command row, so nodes made in
        // one test do not share ids.
        ++m_id;
        CMapNode* node = Node(NodeRow(m_id, 0, 10, "C", subType));
        EXPECT_TRUE(node->InsertCommandRow(CommandRow(m_id, m_id, 10, stored), -1));
        node->SetText(display);
        return node;
    }
    void ShowOwner() {
        // A failed ASSERT here leaves this helper, not the calling test, which then goes on
        // without an owner window.
        ASSERT_TRUE(m_owner.CreateEx(0, "Tree", WS_POPUP | WS_VISIBLE, {0, 0, 300, 300}, nullptr));
    }
    // An empty result means that no box was shown, so callers can take a prefix of it without
    // checking first.
    std::string LastBox() const { return m_boxes.shown.empty() ? std::string() : m_boxes.shown.back().text; }

    EditorOwner m_owner;
    ScriptedMessageBoxes m_boxes;
    int m_id = 0;
};

TEST_F(MapDlgCmdEditTest, TheKeywordStandsApartOnlyInTheParameterEditors) {
    struct Case {
        const char* display;
        bool special;
        const char* keyword;
        const char* parameters;
        const char* separator;
        const char* edited;
        const char* composed;
    };
    // In the first case the three blanks are kept apart as the separator and put back on
    // composing. In the third the plain editor reports an empty keyword and treats the whole line
    // as parameters, so the new text replaces the command completely.
    for (const Case& c : {
             Case{"MapTo   (\\R\\F1\\\\)", true, "MapTo", "(\\R\\F1\\\\)", "   ", "(\\R\\F2\\\\)",
                  "MapTo   (\\R\\F2\\\\)"},
             // Without a blank the composition puts one between keyword and parameters.
             Case{"If(X = 1)", true, "If", "(X = 1)", "", "(X = 2)", "If (X = 2)"},
             Case{"MapTo   (\\R\\F1\\\\)", false, "", "MapTo   (\\R\\F1\\\\)", "", "X = 1", "X = 1"},
         }) {
        CMapNode* node = Command(c.display, c.display);
        std::unique_ptr<CMapDlgCmdEdit> editor(
            c.special ? static_cast<CMapDlgCmdEdit*>(new CMapDlgCmdSpcEdit(&m_owner))
                      : new CMapDlgCmdRegEdit(426, &m_owner));
        // Prepare fills the texts without opening a window, which lets the split be checked on the
        // editor object alone.
        ASSERT_TRUE(
            editor->Prepare(nullptr, node, TRUE, WM_MAPCMD_CHANGE, nullptr, nullptr, nullptr, TRUE, FALSE))
            << c.display;
        EXPECT_EQ(editor->GetKeyword(), c.keyword) << c.display;
        EXPECT_EQ(editor->GetParameterText(), c.parameters) << c.display;
        EXPECT_EQ(editor->GetSeparator(), c.separator) << c.display;
        editor->SetParameterText(c.edited);
        EXPECT_EQ(editor->ComposeDisplayText(), c.composed) << c.display;
    }
    // A parameter editor on a command that starts with no command word opens empty after 15933.
    CMapDlgCmdSpcEdit editor(&m_owner);
    ASSERT_TRUE(editor.Prepare(nullptr, Command("X = 1", "X = 1"), TRUE, WM_MAPCMD_CHANGE, nullptr, nullptr,
                               nullptr, TRUE, FALSE));
    // The prefix covers the message number and its dash, leaving the wording after it open.
    EXPECT_EQ(LastBox().substr(0, 8), "15933 - ");
    EXPECT_EQ(editor.GetKeyword(), "");
    EXPECT_EQ(editor.GetParameterText(), "");
}

TEST_F(MapDlgCmdEditTest, TheReferenceMapComesFromBothFormsSideBySide) {
    struct Case {
        const char* display;
        const char* stored;
        const char* failure; // the message's number, or "" with the map of one entry
    };
    for (const Case& c : {
             // Two spellings of one name are one reference.
             Case{"LVAR = lvar + 1", "\\7\\\\ = \\7\\\\ + 1", ""},
             Case{"\\R\\F1\\\\ = 'A'", "\\7\\\\ = 'A'", ""},
             Case{"LVAR = lvar", "\\7\\\\ = \\8\\\\", "15934"},
             Case{"X = 1", "X = 2", "15932"},
             Case{"1 = 1", "\\7\\\\ = 1", "15932"},
         }) {
        // Cleared per case, so that LastBox cannot return the message of the case before.
        m_boxes.shown.clear();
        CMapDlgCmdRegEdit editor(426, &m_owner);
        const BOOL prepared = editor.Prepare(nullptr, Command(c.display, c.stored), TRUE, WM_MAPCMD_CHANGE,
                                             nullptr, nullptr, nullptr, TRUE, FALSE);
        if (*c.failure == '\0') {
            EXPECT_TRUE(prepared) << c.display << " " << LastBox();
            // The size has to be asserted before the next check, which dereferences begin() and
            // would be undefined on an empty map.
            ASSERT_EQ(editor.GetReferenceMap().size(), 1u) << c.display;
            EXPECT_EQ(editor.GetReferenceMap().begin()->second, "\\7\\\\") << c.display;
        } else {
            EXPECT_FALSE(prepared) << c.display;
            EXPECT_EQ(LastBox().substr(0, 5), c.failure) << c.display;
        }
    }
}

TEST_F(MapDlgCmdEditTest, TypedNamesAreResolvedOnceAndTypedPathsNever) {
    CMapDlgCmdRegEdit editor(426, &m_owner);
    ASSERT_TRUE(editor.Prepare(nullptr, Command("\\R\\F1\\\\ = 1", "\\5\\\\ = 1"), TRUE, WM_MAPCMD_CHANGE,
                               nullptr, nullptr, nullptr, TRUE, FALSE));
    struct Case {
        const char* display;
        const char* stored;  // "" when refused
        const char* message; // what the message line then shows ("" when nothing was reported)
    };
    for (const Case& c : {
             // A path known from the node, in another case; a name found once, then taken from the map.
             Case{"\\r\\f1\\\\ = count + COUNT", "\\5\\\\ = \\42\\\\ + \\42\\\\", ""},
             Case{"BOTH = 1", "", "15936 - Variable \"BOTH\" is not unique."},
             Case{"NONE = 1", "", "15938 - Variable \"NONE\" was not found."},
             Case{"\\R\\F2\\\\ = 1", "", CMapDlgCmdEdit::kDragElementsText},
         }) {
        editor.SetDisplayText(c.display);
        const BOOL converted = editor.ConvertToStoredForm();
        EXPECT_EQ(converted, *c.stored != '\0') << c.display;
        if (converted)
            EXPECT_EQ(editor.GetStoredText(), c.stored);
        else
            EXPECT_EQ(editor.GetMessageText().substr(0, std::string(c.message).size()), c.message);
    }
    EXPECT_EQ(m_owner.names, (std::vector<std::string>{"COUNT/", "BOTH/", "NONE/"}));
    // The typed path was answered by the plain box with an OK button.
    ASSERT_FALSE(m_boxes.shown.empty());
    EXPECT_EQ(m_boxes.shown.back().style, UINT(MB_OK));
    // An owner that does not answer fails the conversion without a message.
    const std::size_t boxes = m_boxes.shown.size();
    editor.SetDisplayText("ZERO = 1");
    // The box count taken before the call shows the silence; LastBox could not, as it still holds
    // the text from the earlier refusal.
    EXPECT_FALSE(editor.ConvertToStoredForm());
    EXPECT_EQ(m_boxes.shown.size(), boxes);
}

TEST_F(MapDlgCmdEditTest, BlockKeywordsAreRefusedAtAPlainPosition) {
    struct Case {
        const char* display;
        const char* word;
    };
    for (const Case& c :
         {Case{"If (X = 1)", "If"}, Case{"ElseIf (X = 1)", "ElseIf"}, Case{"Else", "Else"},
          Case{"EndIf", "EndIf"}, Case{"Qualify (X = 1)", "Qualify"}, Case{"Default", "Default"}}) {
        CMapDlgCmdRegEditNew editor(431, &m_owner);
        // A new command has no node, so the editor is prepared with a null node and an insert
        // message in place of the change message.
        ASSERT_TRUE(
            editor.Prepare(nullptr, nullptr, TRUE, WM_MAPCMD_INSERTAFTER, nullptr, nullptr, "", TRUE, FALSE));
        editor.SetDisplayText(c.display);
        EXPECT_FALSE(editor.CheckFirstKeyword()) << c.display;
        // The word is quoted without the parameters that follow it, and the box and the editor's
        // message line must carry the identical sentence.
        const std::string expected = std::string("The \"") + c.word +
                                     "\" command can not be entered at this position.  You must use an "
                                     "alternate command.";
        ASSERT_FALSE(m_boxes.shown.empty());
        EXPECT_EQ(m_boxes.shown.back().text, expected) << c.display;
        EXPECT_EQ(editor.GetMessageText(), expected);
    }
    // An If being changed keeps its keyword; a plain command passes anywhere.
    CMapDlgCmdSpcEdit editor(&m_owner);
    // The subtype "C" marks the node as an If here, as it does for the If inserted in the Repeat
    // test.
    ASSERT_TRUE(editor.Prepare(nullptr, Command("If (X = 1)", "If (X = 1)", "C"), TRUE, WM_MAPCMD_CHANGE,
                               nullptr, nullptr, nullptr, TRUE, FALSE));
    editor.SetDisplayText("If (X = 2)");
    EXPECT_TRUE(editor.CheckFirstKeyword());
    editor.SetDisplayText("X = 2");
    EXPECT_TRUE(editor.CheckFirstKeyword());
}

TEST_F(MapDlgCmdEditTest, WhatMayBeDroppedDependsOnItsOriginAndView) {
    // Made-up addresses that need only differ from each other. They may be compared but not
    // dereferenced, as there is no view behind them.
    CView* const thisView = reinterpret_cast<CView*>(0x1000);
    CView* const otherView = reinterpret_cast<CView*>(0x2000);
    struct Case {
        int kind;
        int itemType;
        bool fromThisView;
        bool accepted;
    };
    // Kinds 4, 5 and 7 depend on the item type: 7 takes types 2, 14 and 19 and refuses 1, 7 and
    // 20. Kinds 5, 7 and 9 are refused from another view, while 8 and 10 are accepted from one.
    // Kind 11 is refused even from this view.
    for (const Case& c :
         {Case{4, 2, true, true}, Case{4, 1, true, false}, Case{5, 6, true, true}, Case{5, 6, false, false},
          Case{7, 2, true, true}, Case{7, 14, true, true}, Case{7, 19, true, true}, Case{7, 1, true, false},
          Case{7, 7, true, false}, Case{7, 20, true, false}, Case{7, 2, false, false},
          Case{8, 0, false, true}, Case{10, 0, false, true}, Case{9, 0, true, true}, Case{9, 0, false, false},
          Case{11, 2, true, false}}) {
        CDocumentItem item;
        item.SetOrigin(c.kind, c.fromThisView ? thisView : otherView, nullptr);
        item.SetElementInfo(c.itemType, "E", "\\E\\\\", "\\E\\\\", FALSE);
        EXPECT_EQ(CMapDlgCmdEdit::AcceptsItem(item, thisView), c.accepted ? TRUE : FALSE)
            << c.kind << " " << c.itemType << " " << c.fromThisView;
    }
}

TEST_F(MapDlgCmdEditTest, APathDroppedTwiceIsOneEntryAndOneFromAnotherDefinitionIsRefused) {
    CMapDlgCmdRegEditNew editor(431, &m_owner);
    ASSERT_TRUE(
        editor.Prepare(nullptr, nullptr, TRUE, WM_MAPCMD_INSERTAFTER, nullptr, nullptr, "", TRUE, FALSE));
    CDocumentItem source;
    source.SetOrigin(CMapDlgCmdEdit::kSourceDefinition, nullptr, nullptr);
    source.SetDocumentInfo(1, "F", "DICT", "DOC");
    source.SetElementInfo(6, "F1", "\\R\\F1\\\\", "\\R\\F1\\\\", FALSE);
    EXPECT_TRUE(editor.RegisterDroppedItem(source));
    EXPECT_TRUE(editor.RegisterDroppedItem(source));
    ASSERT_EQ(editor.GetReferenceMap().size(), 1u);
    // The key is the path as dropped, and the value carries the id the owner gave for document 1,
    // 100 + 1.
    EXPECT_EQ(editor.GetReferenceMap().at("\\R\\F1\\\\"), "\\101\\\\");
    CDocumentItem target;
    target.SetOrigin(CMapDlgCmdEdit::kTargetDefinition, nullptr, nullptr);
    target.SetDocumentInfo(2, "F", "DICT", "OTHER");
    // The same path in lower case, now from document 2. Paths are matched without regard to case,
    // so it collides with the entry of document 1 instead of becoming a second one.
    target.SetElementInfo(6, "F1", "\\r\\f1\\\\", "\\r\\f1\\\\", FALSE);
    EXPECT_FALSE(editor.RegisterDroppedItem(target));
    const std::string refused =
        "15940 - The path \"\\r\\f1\\\\\" occurs in more than one document definition.";
    EXPECT_EQ(LastBox().substr(0, refused.size()), refused);
    // The refusal leaves the map as it was, so the path still belongs to document 1.
    EXPECT_EQ(editor.GetReferenceMap().size(), 1u);
    // A path the owner answers with an error stays in the text without an entry, and OK refuses it.
    CDocumentItem unknown;
    unknown.SetOrigin(CMapDlgCmdEdit::kSourceDefinition, nullptr, nullptr);
    unknown.SetDocumentInfo(9, "F", "DICT", "BROKEN");
    unknown.SetElementInfo(6, "F9", "\\R\\F9\\\\", "\\R\\F9\\\\", FALSE);
    // The drop itself succeeds, so the return value does not tell whether an entry was made; the
    // unchanged map size below does.
    EXPECT_TRUE(editor.RegisterDroppedItem(unknown));
    EXPECT_EQ(editor.GetReferenceMap().size(), 1u);
    editor.SetDisplayText("MapTo (\\R\\F9\\\\)");
    EXPECT_FALSE(editor.ConvertToStoredForm());
    EXPECT_EQ(LastBox(), CMapDlgCmdEdit::kDragElementsText);
    // A dragged variable goes by its name and list.
    CDocumentItem variable;
    variable.SetOrigin(CMapDlgCmdEdit::kLocalVariable, nullptr, nullptr);
    variable.SetElementInfo(0, "count", "count", "Count", FALSE);
    EXPECT_TRUE(editor.RegisterDroppedItem(variable));
    // The name reaches the owner in upper case, and the origin kLocalVariable supplies the list
    // letter L. The map entry uses the same upper-case name as its key.
    EXPECT_EQ(m_owner.names.back(), "COUNT/L");
    EXPECT_EQ(editor.GetReferenceMap().at("COUNT"), "\\42\\\\");
}

// ---- the dialogs ----

TEST_F(MapDlgCmdEditTest, AReadOnlyMapOpensTheEditorReadOnlyAndCancelClosesIt) {
    ShowOwner();
    auto* editor = new CMapDlgCmdRegEdit(426, &m_owner);
    // The FALSE after the node is what makes the editor read-only; the other tests pass TRUE
    // there.
    ASSERT_TRUE(editor->Open(nullptr, Command("X = 1", "X = 1"), FALSE, WM_MAPCMD_CHANGE, nullptr, nullptr,
                             nullptr, TRUE, FALSE));
    EXPECT_EQ(m_owner.opened, 1);
    auto* edit = static_cast<CEdit*>(editor->GetDlgItem(2332));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetWindowText(), "X = 1");
    EXPECT_FALSE(editor->GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_EQ(editor->GetDlgItemText(2331), "Enter a command:");
    EXPECT_EQ(guitest::SizeAgainstTemplate(*editor, 426), "");
    guitest::Screenshot(*editor, "map_cmd_edit_readonly");
    editor->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    // Pending events are run before the count is read. From here on the test asks the owner and
    // leaves the editor pointer alone, since the dialog has been closed.
    ui::ProcessPendingEvents();
    EXPECT_EQ(m_owner.closed, 1);
}

TEST_F(MapDlgCmdEditTest, RepeatAfterAnIfGoesOnWithElseIfAfterIt) {
    ShowOwner();
    CMapNode* target = Command("X = 0", "X = 0");
    CMapNode* ifNode = Command("If (X = 1)", "If (X = 1)", "C");
    // The If's insert will return this node, and the editor must then use it as the target of the
    // ElseIf.
    m_owner.made = ifNode;
    auto* editor = new CMapDlgCmdSpcEditNew(&m_owner);
    ASSERT_TRUE(editor->Open(nullptr, nullptr, TRUE, WM_MAPCMD_INSERTIFAFTER, target, "If",
                             "(enter expression here)", TRUE, FALSE));
    EXPECT_EQ(editor->GetDlgItemText(2341), "If");
    // The expression uses COUNT because the owner resolves that name; an unknown one would be
    // refused and nothing inserted.
    editor->SetDlgItemText(2342, "(COUNT = 1)");
    editor->GetDlgItem(3)->SendMessage(BM_CLICK);
    ui::ProcessPendingEvents();
    // Repeat inserts like OK but keeps the dialog open. Without a window the checks below would
    // have nothing to read, hence the ASSERT.
    ASSERT_TRUE(editor->IsWindow());
    EXPECT_EQ(editor->GetMessageText(), "") << LastBox();
    EXPECT_EQ(editor->GetDlgItemText(2341), "ElseIf");
    // The expression goes back to the initial text passed to Open, not to the one just inserted.
    EXPECT_EQ(editor->GetDlgItemText(2342), "(enter expression here)");
    EXPECT_EQ(editor->GetPositionMessage(), WM_MAPCMD_INSERTELSEIF);
    guitest::Screenshot(*editor, "map_cmd_edit_repeat_elseif");
    editor->SetDlgItemText(2342, "(COUNT = 2)");
    // Replaced before OK, or the owner would return the If node again for the ElseIf.
    m_owner.made = Command("ElseIf (X = 2)", "ElseIf (X = 2)", "D");
    editor->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    ui::ProcessPendingEvents();
    EXPECT_EQ(m_owner.inserted,
              (std::vector<std::string>{"268 If (COUNT = 1) C", "270 ElseIf (COUNT = 2) D"}));
    // The If went after the node passed to Open, and the ElseIf after the If the owner had just
    // returned, which keeps the block in order.
    EXPECT_EQ(m_owner.targets, (std::vector<CMapNode*>{target, ifNode}));
    EXPECT_EQ(m_owner.closed, 1);
}

TEST_F(MapDlgCmdEditTest, AGroupDescriptionStopsAt2048Characters) {
    ShowOwner();
    auto* editor = new CMapDlgCmdRegEditNew(431, &m_owner);
    // The last TRUE selects the group form, which changes the caption and prompt and sets the
    // length limit; the other tests pass FALSE.
    ASSERT_TRUE(
        editor->Open(nullptr, nullptr, TRUE, WM_MAPCMD_INSERTAFTER, nullptr, nullptr, "", TRUE, TRUE));
    auto* edit = static_cast<CEdit*>(editor->GetDlgItem(2345));
    EXPECT_EQ(edit->GetLimitText(), 2048u);
    EXPECT_EQ(editor->GetDlgItemText(2344), "Enter a brief Description:");
    EXPECT_EQ(editor->GetWindowText(), "Command Group Editor");
    EXPECT_EQ(guitest::SizeAgainstTemplate(*editor, 431), "");
    guitest::Screenshot(*editor, "map_cmd_edit_group");
    // The owner closes its open editor at once.
    editor->SendMessage(WM_CLOSE);
    // Read without running pending events first: SendMessage returns after the close was handled,
    // so the owner must have been told by then.
    EXPECT_EQ(m_owner.closed, 1);
}

// ---- qualification by occurrence ----

TEST_F(MapDlgCmdEditTest, ANumberOutsideTheUseOfANonRepeatingElementIsRefused) {
    ShowOwner();
    CMapNode* element = Node(NodeRow(1, 0, 10, "M", "R"));
    CMapItem* item = Item(1, 0, 4, 1, "R", false, 99);
    // The element does not repeat and may be used 99 times, which gives both the two-digit edit
    // limit and the range named in the refusal.
    item->SetIdentity(1, 0, 4, 9703, "F", "DICT", "DOC", "R", "", 1, "R", "R", FALSE);
    ASSERT_TRUE(element->BindItem(item));
    std::vector<DWORD> used{1};
    UINT limit = 0;
    std::vector<std::string> proposals;
    ScriptedDialogs scripts;
    // Registered before DoModal, which does not return until the dialog ends; the script plays the
    // user while it runs.
    scripts.On(CMapDlgQualOccur::kTemplateId, [&](CWnd& dialog) {
        limit = static_cast<CEdit*>(dialog.GetDlgItem(CMapDlgQualOccur::kNumber))->GetLimitText();
        proposals.push_back(dialog.GetDlgItemText(CMapDlgQualOccur::kNumber));
        dialog.SetDlgItemText(CMapDlgQualOccur::kNumber, "0");
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        // Reading the field after the first OK shows that the dialog stayed open and kept the
        // refused 0 instead of putting a proposal back.
        proposals.push_back(dialog.GetDlgItemText(CMapDlgQualOccur::kNumber));
        dialog.SetDlgItemText(CMapDlgQualOccur::kNumber, "7");
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CMapDlgQualOccur dialog(&m_owner);
    ASSERT_TRUE(dialog.Open(element, &used));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(limit, 2u);
    // With 1 in use the dialog opens on 2; the second entry is the refused input.
    EXPECT_EQ(proposals, (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(LastBox(), "15611 - The occurrence number must be in the range 1 - 99.");
    // The refused 0 never reached the owner. The box checked above is still the last one, so 7 was
    // accepted without a message.
    EXPECT_EQ(m_owner.occurrences, std::vector<int>{7});
}

TEST(MapQualifyOccurrences, OnlyEqualComparisonsOfOccurrenceWithANumberAboveZeroCount) {
    struct Case {
        const char* command;
        std::vector<DWORD> numbers;
    };
    // GT is no equality, 0 is not above zero, MapTo is not a Qualify, and 99999999999 does not fit
    // a 32-bit DWORD, so these give nothing. In the last case the first comparison has no number
    // on its right, and reading must go on to find the 7.
    for (const Case& c :
         {Case{"Qualify (Occurrence() EQ 3 OR Occurrence() = 5)", {3, 5}},
          Case{"Qualify (Occurrence() GT 3)", {}}, Case{"Qualify (Occurrence() EQ 0)", {}},
          Case{"MapTo (Occurrence() EQ 3)", {}}, Case{"Qualify (Occurrence() EQ 99999999999)", {}},
          Case{"Qualify (Occurrence() GT Occurrence() OR Occurrence() EQ 7)", {7}}}) {
        // A fresh vector per case, so that numbers from an earlier command cannot mix in.
        std::vector<DWORD> numbers;
        CMapTreeCtl::ReadOccurrences(c.command, numbers);
        EXPECT_EQ(numbers, c.numbers) << c.command;
    }
}

TEST(MapQualifyOccurrences, TheProposalIsAFreeNumberWithinTheElementsUse) {
    auto range = [](DWORD from, DWORD to) {
        std::vector<DWORD> numbers;
        // The upper end must stay below the largest DWORD; at that value n would wrap to 0 and the
        // loop would not end.
        for (DWORD n = from; n <= to; ++n)
            numbers.push_back(n);
        return numbers;
    };
    // Numbers 1 to 1000 and 2000 are in use, so the first gap lies past a long unbroken run.
    std::vector<DWORD> secondBlockFree = range(1, 1000);
    secondBlockFree.push_back(2000);
    struct Case {
        std::vector<DWORD> used;
        int maxUse;
        BOOL repeating;
        int proposal;
    };
    // The number after the highest used one comes first: {1, 3} gives 4, not the gap at 2. If that
    // passes the maximum, the lowest free number is taken: {3, 5} gives 1, and 2001 against 1500
    // gives 1001. With 1 to 5 all used the answer is 1 although it is taken. A repeating element
    // ignores the maximum, so 20 is followed by 21, and INT_MAX falls back to 1 instead of
    // overflowing.
    for (const Case& c : {Case{{}, 5, FALSE, 1}, Case{{1, 3}, 5, FALSE, 4}, Case{{3, 5}, 5, FALSE, 1},
                          Case{range(1, 5), 5, FALSE, 1}, Case{range(1, 20), 1, TRUE, 21},
                          Case{{DWORD(INT_MAX)}, 5, FALSE, 1}, Case{{DWORD(INT_MAX)}, INT_MAX, TRUE, 1},
                          Case{secondBlockFree, 1500, FALSE, 1001}}) {
        EXPECT_EQ(CMapDlgQualOccur::ProposeNumber(c.used, c.maxUse, c.repeating), c.proposal)
            << c.used.size() << " used, maximum " << c.maxUse;
    }
    // The limit is the digit count of the maximum use, two for 99. For a repeating element the
    // same 99 gives six, because its numbers may go beyond that maximum.
    EXPECT_EQ(CMapDlgQualOccur::EditLimit(99, FALSE), 2);
    EXPECT_EQ(CMapDlgQualOccur::EditLimit(99, TRUE), 6);
}

} // namespace
