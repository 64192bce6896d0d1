// The application control fields without a database: the limits of lengths and numbers, and the &LIT and
// &VAR dialogs run offscreen with the user's typing scripted (values, lengths, names refused or taken).
#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgACFieldsLimits.h"
#include "mapedit/MapDlgACFieldsSpecial.h"
#include "platform/base/Seams.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Edit.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/base/ArchiveBytes.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using acfields::EntryLength;

// An entry is its length followed by the most it may have, and a message of 0 means the lengths
// are accepted. 10, 10, 10 and 6 make 36 and are refused with index 4, one past the last entry,
// since no single entry is at fault. With 5 at the end the total is exactly 35 and passes.
TEST(MapACFieldsLimits, LengthsAreRefusedEntryByEntryThenByTheirTotal) {
    struct Case {
        std::vector<EntryLength> entries;
        UINT message;
        std::size_t entry;
    };
    for (const Case& c : {Case{{{10, 35}, {10, 35}, {10, 35}, {6, 35}}, acfields::kTotalTooLong, 4},
                          Case{{{10, 35}, {10, 35}, {10, 35}, {5, 35}}, 0, 0},
                          // A literal takes 11 at most, and the first refusal is the one reported.
                          Case{{{5, 35}, {12, 11}, {0, 35}}, acfields::kLengthTooLong, 1},
                          Case{{{5, 35}, {0, 11}}, acfields::kLengthNotPositive, 1}, Case{{}, 0, 0}}) {
        const acfields::LengthRefusal refusal = acfields::CheckLengths(c.entries);
        EXPECT_EQ(refusal.message, c.message);
        // The entry index has a meaning only when something was refused.
        if (c.message != 0)
            EXPECT_EQ(refusal.entry, c.entry);
    }
}

TEST(MapACFieldsLimits, BinaryIntegerAndPackedFieldsAreNumbersExceptTheTextTypes) {
    for (const char* numeric : {"B1", "I2", "P3", "B", "IN"})
        EXPECT_TRUE(acfields::IsNumericDataType(numeric)) << numeric;
    for (const char* text : {"ID", "IV", "IR", "IS", "PW", "N2", "N0", "AN", "", "b1"})
        EXPECT_FALSE(acfields::IsNumericDataType(text)) << text;
    // A field may be as long as its definition says, up to 35.
    EXPECT_EQ(acfields::FieldMaxLength(8), 8);
    EXPECT_EQ(acfields::FieldMaxLength(50), 35);
}

// Numbers run from 0 to 7, one for each of the eight entries allowed. -1 means all of them are
// taken, so a caller has to check for it before using the result as an id.
TEST(MapACFieldsLimits, ANewEntryTakesTheSmallestUnusedNumber) {
    // Two of five deleted: the three left use 0, 3 and 4.
    EXPECT_EQ(acfields::SmallestFreeUniqueId({0, 3, 4}), 1);
    EXPECT_EQ(acfields::SmallestFreeUniqueId({}), 0);
    // A stored number outside 0-7 blocks none of them.
    EXPECT_EQ(acfields::SmallestFreeUniqueId({9, -1, 0}), 1);
    EXPECT_EQ(acfields::SmallestFreeUniqueId({0, 1, 2, 3, 4, 5, 6, 7}), -1);
}

// A result of 0 accepts the name. Leading blanks are skipped before the name is judged, so "
// MYVAR" passes and a name of blanks alone counts as missing, 15854, not as badly formed, 15852. A
// first letter P is refused in either case.
TEST(MapACFieldsVariableName, NamesThatStartLikeSomethingElseAreRefused) {
    struct Case {
        const char* name;
        BOOL send;
        UINT refusal;
    };
    for (const Case& c :
         {Case{"P1", TRUE, 15852}, Case{"p1", TRUE, 15852}, Case{"9X", TRUE, 15852}, Case{"(X", TRUE, 15852},
          Case{"&X", TRUE, 15852}, Case{"", TRUE, 15854}, Case{"   ", FALSE, 15854}, Case{"MYVAR", TRUE, 0},
          Case{"  MYVAR", FALSE, 0},
          // A special variable only where the map's direction may use it.
          Case{"VLPROLOG", TRUE, 0}, Case{"VLPROLOG", FALSE, 15852}, Case{"VLNOSUCH", TRUE, 15852},
          // The translator knows special variables in capitals only.
          Case{"vlprolog", TRUE, 15852}, Case{"VLProlog", TRUE, 15852}})
        EXPECT_EQ(CDlgMapACFieldsVar::NameRefusal(c.name, c.send), c.refusal) << c.name << " " << c.send;
}

// The prefix is found after leading blanks and in any case, and the rest is returned as typed.
// Text without the prefix gives an empty value, the same as a prefix with nothing after it, so the
// result can't tell the two apart.
TEST(MapACFieldsSpecialValue, TheValueFollowsThePrefixInItsOwnCase) {
    EXPECT_EQ(CDlgMapACFieldsSpecial::ValueOf("&lit abc", "&LIT "), "abc");
    EXPECT_EQ(CDlgMapACFieldsSpecial::ValueOf("  &LIT O'K", "&LIT "), "O'K");
    EXPECT_EQ(CDlgMapACFieldsSpecial::ValueOf("&VAR MYVAR", "&VAR "), "MYVAR");
    EXPECT_EQ(CDlgMapACFieldsSpecial::ValueOf("ABC", "&LIT "), "");
    EXPECT_EQ(CDlgMapACFieldsSpecial::ValueOf("&LIT ", "&LIT "), "");
}

// 32-bit little-endian words, as the saved layout holds them.
std::vector<BYTE> Words(std::initializer_list<LONG> words) {
    std::vector<BYTE> bytes;
    // The cast to an unsigned type comes before the shift, so a negative word such as -1 is
    // written as four bytes of FF.
    for (LONG word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(BYTE((DWORD(word) >> shift) & 0xFF));
    return bytes;
}

// Each case loads a stored layout into a new dialog and compares what it saves. The seven words
// starting with 0x3030 come back as nine starting with 0x4040, with 20 and 20 put in after the
// third word. In the second case the fifth word goes from 1 to 3, while the 25 before it is large
// enough and stays.
TEST(MapACFieldsLayout, OlderLayoutsKeepNoRowHeightsAndTooSmallOnesAreRaised) {
    struct Case {
        std::vector<BYTE> stored;
        std::vector<BYTE> saved;
    };
    for (const Case& c :
         {Case{Words({0x3030, 10, 20, 40, 300, 120, 50}), Words({0x4040, 10, 20, 20, 20, 40, 300, 120, 50})},
          Case{Words({0x4040, 10, 20, 25, 1, -1, -1, 200, 60}),
               Words({0x4040, 10, 20, 25, 3, -1, -1, 200, 60})}}) {
        CDlgMapACFields dialog;
        LoadObject(dialog, c.stored);
        EXPECT_EQ(StoreObject(dialog), c.saved);
    }
}

class MapACFieldsDialogsTest : public ::testing::Test {
protected:
    // The client's dialog templates have to be installed before a dialog can be built from its
    // template id.
    void SetUp() override { InstallClientDialogs(); }

    // What one run of a dialog did: its end, the entry it handed back, the boxes it showed and the value the
    // user saw when it opened.
    struct Outcome {
        INT_PTR end;
        std::string text;
        LONG length;
        std::vector<std::string> boxes;
        std::string shownValue;
        std::string shownLength;
        UINT valueLimit;
    };

    // Opens the dialog on an entry, types the value and length (nullptr leaves a field as it is), presses OK
    // and then Cancel when the dialog is still open.
    template <class Dialog, class... Extra>
    Outcome Run(const std::string& text, LONG length, const char* value, const char* typedLength,
                Extra... extra) {
        // The dialog gets pointers to this text and length and writes its result there. They start
        // as the values handed in, so after a Cancel they show whether the dialog left them alone.
        Outcome outcome{IDCANCEL, text, length, {}, {}, {}, 0};
        // Both script objects have to be in place before DoModal, which does not return until the
        // dialog has ended.
        ScriptedMessageBoxes boxes;
        ScriptedDialogs scripts;
        scripts.On(Dialog::kForm.templateId, [&](CWnd& dialog) {
            // The shown values and the limit are read before anything is typed, so they reflect
            // what the dialog made of the entry on opening.
            outcome.shownValue = dialog.GetDlgItemText(Dialog::kForm.valueId);
            outcome.shownLength = dialog.GetDlgItemText(Dialog::kForm.lengthId);
            outcome.valueLimit =
                static_cast<CEdit*>(dialog.GetDlgItem(Dialog::kForm.valueId))->GetLimitText();
            if (value != nullptr)
                dialog.SetDlgItemText(Dialog::kForm.valueId, value);
            if (typedLength != nullptr)
                dialog.SetDlgItemText(Dialog::kForm.lengthId, typedLength);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            // Reached with the dialog still open when OK was refused. An end of IDCANCEL therefore
            // means that OK did not accept the input, and the box texts tell why.
            if (!static_cast<CDialog&>(dialog).IsDialogEnded())
                dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        Dialog dialog;
        // The extra arguments go on to Init. The variable dialog takes the map type there, the
        // literal dialog takes none.
        EXPECT_TRUE(dialog.Init(&outcome.text, &outcome.length, extra...));
        outcome.end = dialog.DoModal();
        for (const auto& shown : boxes.shown)
            outcome.boxes.push_back(shown.text);
        return outcome;
    }
};

// With no length typed, "ABC" takes 3 and an empty value takes 1, as a length of 0 would not be
// allowed. A typed length may exceed the value's own, as 5 does for "O'K", but not 11. After a
// refusal the text and length handed in are unchanged.
TEST_F(MapACFieldsDialogsTest, ALiteralWithoutLengthTakesItsOwnLengthAndATooLongOneIsRefused) {
    struct Case {
        const char* value;
        const char* length;
        INT_PTR end;
        std::string text;
        LONG handedLength;
        std::vector<std::string> boxes;
    };
    for (const Case& c :
         {Case{"ABC", "", IDOK, "&LIT ABC", 3, {}}, Case{"", "", IDOK, "&LIT ", 1, {}},
          Case{"O'K", "5", IDOK, "&LIT O'K", 5, {}},
          Case{"ABC", "12", IDCANCEL, "", 0, {"15831 - The length field can not exceed 11."}}}) {
        const Outcome outcome = Run<CDlgMapACFieldsLit>("", 0, c.value, c.length);
        EXPECT_EQ(outcome.end, c.end) << c.value << "/" << c.length;
        EXPECT_EQ(outcome.text, c.text) << c.value << "/" << c.length;
        EXPECT_EQ(outcome.length, c.handedLength) << c.value << "/" << c.length;
        EXPECT_EQ(outcome.boxes, c.boxes) << c.value << "/" << c.length;
    }
}

TEST_F(MapACFieldsDialogsTest, TheLiteralValueTakesElevenCharactersAndOpensFromTheEntryText) {
    Outcome outcome = Run<CDlgMapACFieldsLit>("&lit abc", 3, nullptr, nullptr);
    EXPECT_EQ(outcome.shownValue, "abc");
    EXPECT_EQ(outcome.shownLength, "3");
    EXPECT_EQ(outcome.valueLimit, 11u);
    // Nothing was typed, yet OK builds the entry text anew: the prefix comes back in capitals and
    // the value keeps its case.
    EXPECT_EQ(outcome.text, "&LIT abc");
    // An entry that lost its prefix opens empty; a zero length shows as nothing.
    outcome = Run<CDlgMapACFieldsLit>("abc", 0, nullptr, nullptr);
    EXPECT_EQ(outcome.shownValue, "");
    EXPECT_EQ(outcome.shownLength, "");
}

// The map type decides on special names: "VLPROLOG" is taken with 0 and refused with 1, just as
// NameRefusal treats a send map and one that is not.
TEST_F(MapACFieldsDialogsTest, AVariableNeedsAnAcceptableNameAndTakes35WithoutLength) {
    struct Case {
        const char* name;
        const char* length;
        int mapType;
        INT_PTR end;
        std::string text;
        LONG handedLength;
        std::string box;
    };
    const std::string refused =
        "15852 - A variable name can not start with a number, the letters 'VL', a letter "
        "'P', an ampersand ('&'), or a left parenthesis ('(').";
    for (const Case& c :
         {Case{"MYVAR", "", 0, IDOK, "&VAR MYVAR", 35, ""},
          Case{"MYVAR", "12", 1, IDOK, "&VAR MYVAR", 12, ""},
          Case{"VLPROLOG", "", 0, IDOK, "&VAR VLPROLOG", 35, ""},
          Case{"VLPROLOG", "", 1, IDCANCEL, "", 35, refused}, Case{"p1", "", 0, IDCANCEL, "", 35, refused},
          Case{"", "", 0, IDCANCEL, "", 35, "15854 - A variable name must be entered."},
          Case{"MYVAR", "36", 0, IDCANCEL, "", 35, "15851 - The length field can not exceed 35."}}) {
        // The length handed in is already 35, so 35 after a refusal is the untouched input, while
        // for "MYVAR" with no length typed it is what the dialog chose.
        const Outcome outcome =
            Run<CDlgMapACFieldsVar>("", acfields::kVariableMaxLength, c.name, c.length, c.mapType);
        EXPECT_EQ(outcome.end, c.end) << c.name << "/" << c.length;
        EXPECT_EQ(outcome.text, c.text) << c.name;
        EXPECT_EQ(outcome.length, c.handedLength) << c.name;
        EXPECT_EQ(outcome.boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
    }
}

TEST_F(MapACFieldsDialogsTest, ScreenshotsOfBothDialogs) {
    ScriptedDialogs scripts;
    // The id is captured by value, because the script runs after this loop has ended.
    for (UINT id : {CDlgMapACFieldsLit::kForm.templateId, CDlgMapACFieldsVar::kForm.templateId})
        scripts.On(id, [id](CWnd& dialog) {
            guitest::Screenshot(dialog, id == 211 ? "map_acfields_lit" : "map_acfields_var");
            dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
    std::string literal = "&LIT ABC";
    LONG literalLength = 3;
    CDlgMapACFieldsLit lit;
    ASSERT_TRUE(lit.Init(&literal, &literalLength));
    lit.DoModal();
    std::string variable = "&VAR MYVAR";
    LONG variableLength = 35;
    CDlgMapACFieldsVar var;
    ASSERT_TRUE(var.Init(&variable, &variableLength, 0));
    var.DoModal();
    // Both dialogs have to open under the ids registered above. One without a script would be
    // listed here.
    EXPECT_EQ(scripts.unscripted, std::vector<UINT>{});
}

} // namespace
