// The envelope profiles' pages in their editors on a stored SQLite system (offscreen): the General page of
// every kind (name in capitals with its marker only while new, the description field of each kind, help
// topics), each segment page showing its elements by column name, capitals typed except in the X security
// information, passwords echoed as dots, a locked profile read-only, and the separator drop-downs of the I
// and X interchange headers by platform, on Delete, for a new profile and after Move Next.
#include "editor/CtlTabCtrl.h"
#include "editor/CtlText.h"
#include "partner/EnvpSegmentTabPages.h"
#include "partner/EnvpTabPageGeneral.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/WindowStyles.h"
#include "tests/partner/ProfilePagesFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;

// Drives the profile editor as a user would and checks the outcome in the database. A test stores
// its rows first, then calls Open or OpenNew, which give it the m_view and m_manager used from
// there on. Page or PageOfForm selects a tab, the controls are typed into or read, and after Save
// a Select shows what reached the table. A platform change needs the editor closed before it and
// opened again after it. An entry of this type ties a kind to its table, key and description
// columns, and the help number that is added to 0x20000.
struct EnvelopeKind {
    int kind;
    const char* table;
    const char* key;
    const char* description;
    UINT helpId;
};

// Four kinds share help number 106, and only 115 has its own. The tests that loop over this table
// open the General page of each kind.
constexpr EnvelopeKind kKinds[] = {
    {112, "EDIPSEE", "EDIFKEY", "DESCRIPT", 106}, {113, "EDIPSIE", "ICSKEY", "DESCRIPT", 106},
    {114, "EDIPSTE", "TDIKEY", "DESCRIPT", 106},  {115, "EDIPSUE", "UCSKEY", "DESCRIPT", 352},
    {116, "EDIPSXE", "X12KEY", "DESCRIPT", 106},
};

constexpr int kIKind = 113;
// Tab 0 is the General page, so the interchange header of kind 113 is tab 1.
constexpr int kICSPage = 1;
constexpr int kSeparatorList = 1944;

class EnvelopePages : public ProfilePagesTest {
protected:
    // Selects the tab and returns its page, or null when no editor is open, the tab cannot be
    // selected or the page is of another type. Callers assert on the result before using it.
    CEDIEditTabPage* Page(int index) {
        if (m_view == nullptr || !m_view->SelectPage(index))
            return nullptr;
        // Work queued by the selection has to run before a test reads the page's controls.
        ui::ProcessPendingEvents();
        return dynamic_cast<CEDIEditTabPage*>(m_view->GetPage(index));
    }
    // The editor's page that shows the form, selected.
    CEDIEditTabPage* PageOfForm(const ProfPageForm& form) {
        // Finds the page by the address of its form, not by tab number, so a test does not depend
        // on the tab order. This works because the forms are static objects that the pages refer
        // to. Pages of other types are passed over.
        for (int index = 0; m_view != nullptr && index < m_view->GetPageCount(); ++index) {
            auto* page = dynamic_cast<CProfTabPageGeneral*>(m_view->GetPage(index));
            if (page != nullptr && &page->GetForm() == &form)
                return Page(index);
        }
        return nullptr;
    }
    CComboBox* Separators(CWnd& page) { return dynamic_cast<CComboBox*>(page.GetDlgItem(kSeparatorList)); }
    // The stored separator byte as hexadecimal digits ("" for none).
    std::string StoredSeparator(const std::string& name) {
        // Read as hexadecimal because the byte may be unprintable or zero: a stored zero byte
        // comes back as "00". A row that is not there gives "missing", which no stored byte can
        // produce.
        const Table rows =
            Select("SELECT hex(ICS01) FROM " + Qualified("EDIPSIE") + " WHERE ICSKEY = '" + name + "'");
        return rows.empty() || rows[0].empty() ? "missing" : rows[0][0];
    }
    // The separator is given as hexadecimal digits, two for one byte, and becomes a blob literal:
    // "2C" is stored as X'2C'. The empty LOGLOCK leaves the profile open for editing.
    void StoreIProfile(const std::string& name, const std::string& separatorHex) {
        Insert("EDIPSIE", "ICSKEY, ICS01, ICS02, ICS03, LOGLOCK",
               "'" + name + "', X'" + separatorHex + "', 'U', '00401', ''");
    }
    // Redefines the system on another host platform; the separator names follow it.
    void SetPlatform(const std::string& platform) {
        // The data source and this run's qualifier are passed again, so the tables stay reachable
        // under the same names while the platform changes.
        ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), GetParam(), platform))
            << m_messages->AllTexts();
    }
    // A save the editor makes as the user's Save does: the page's text into the row first.
    void ChangeAndSave(CEDIEditTabPage& page, int editId, const std::string& text) {
        // Text set from code does not count as typing, so the modified flag is set by hand before
        // the save.
        page.GetDlgItem(editId)->SetWindowText(text);
        m_manager->SetModifiedFlag(TRUE);
        Save();
    }
};

TEST_P(EnvelopePages, TheGeneralPageTakesANewNameInCapitalsAndLocksItOnceStored) {
    using namespace envpgeneral;
    for (const EnvelopeKind& k : kKinds) {
        SCOPED_TRACE(k.kind);
        CEDIEditTabPage* page = OpenNew<CEDIEditTabPage>(k.kind);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_TRUE(page->GetDlgItem(kKeyMarker)->IsWindowVisible());
        EXPECT_TRUE(Enabled(*page, kNameEdit));
        // Both fields get real keystrokes: the name must turn into capitals while the description
        // keeps its mixed case.
        ui::TypeText(*page->GetDlgItem(kNameEdit), "p1x");
        ui::TypeText(*page->GetDlgItem(kDescriptionEdit), "Mixed case");
        EXPECT_EQ(page->GetDlgItemText(kNameEdit), "P1X");
        if (k.kind == 112)
            Screenshot("envelope_106_new");
        Save();
        // The query has no WHERE clause, so it also proves that the save made exactly one row.
        EXPECT_EQ(
            Select(std::string("SELECT ") + k.key + ", " + k.description + " FROM " + Qualified(k.table)),
            (Table{{"P1X", "Mixed case"}}));
        // Stored: the name is the key now.
        EXPECT_FALSE(page->GetDlgItem(kKeyMarker)->IsWindowVisible());

        // Opening by the stored key shows the profile in its other state: the name is locked, and
        // the description can still be changed.
        page = Open<CEDIEditTabPage>(k.kind, {"P1X"});
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_EQ(page->GetDlgItemText(kDescriptionEdit), "Mixed case");
        EXPECT_FALSE(page->GetDlgItem(kKeyMarker)->IsWindowVisible());
        EXPECT_FALSE(Enabled(*page, kNameEdit));
        EXPECT_TRUE(Enabled(*page, kDescriptionEdit));

        // The recorder must exist before the help command is sent. Help number 106 is expected as
        // context 0x2006A, and 352 as 0x20160.
        RecordedHelp help;
        m_view->GetParentFrame()->SendMessage(WM_COMMANDHELP, 0, 0);
        ASSERT_EQ(help.requests.size(), 1u);
        EXPECT_EQ(help.requests[0], std::make_pair(HELP_CONTEXT, DWORD(0x20000 + k.helpId)));
    }
}

// Every element shows on the page whose label bears its column name, read from that column: each element
// of a profile is stored with its own letter and must come back on the control the label stands beside.
TEST_P(EnvelopePages, EachSegmentEditShowsTheColumnItsLabelNames) {
    // The form is held by reference because PageOfForm compares addresses; a copy would never be
    // found.
    struct SegmentPage {
        int kind;
        const char* table;
        const char* key;
        const ProfPageForm& form;
    };
    const SegmentPage pages[] = {
        {112, "EDIPSEE", "EDIFKEY", CEUNBTabPage::kForm}, {112, "EDIPSEE", "EDIFKEY", CEUNZTabPage::kForm},
        {112, "EDIPSEE", "EDIFKEY", CEUNGTabPage::kForm}, {112, "EDIPSEE", "EDIFKEY", CEUNETabPage::kForm},
        {112, "EDIPSEE", "EDIFKEY", CEUNHTabPage::kForm}, {112, "EDIPSEE", "EDIFKEY", CEUNTTabPage::kForm},
        {113, "EDIPSIE", "ICSKEY", CIICSTabPage::kForm},  {113, "EDIPSIE", "ICSKEY", CIICETabPage::kForm},
        {113, "EDIPSIE", "ICSKEY", CIGSTabPage::kForm},   {113, "EDIPSIE", "ICSKEY", CIGETabPage::kForm},
        {113, "EDIPSIE", "ICSKEY", CISTTabPage::kForm},   {113, "EDIPSIE", "ICSKEY", CISETabPage::kForm},
        {114, "EDIPSTE", "TDIKEY", CTENDTabPage::kForm},  {114, "EDIPSTE", "TDIKEY", CTMHDTabPage::kForm},
        {114, "EDIPSTE", "TDIKEY", CTMTRTabPage::kForm},  {114, "EDIPSTE", "TDIKEY", CTSTXTabPage::kForm},
        {115, "EDIPSUE", "UCSKEY", CUBGTabPage::kForm},   {115, "EDIPSUE", "UCSKEY", CUEGTabPage::kForm},
        {115, "EDIPSUE", "UCSKEY", CUGSTabPage::kForm},   {115, "EDIPSUE", "UCSKEY", CUGETabPage::kForm},
        {115, "EDIPSUE", "UCSKEY", CUSTTabPage::kForm},   {115, "EDIPSUE", "UCSKEY", CUSETabPage::kForm},
        {116, "EDIPSXE", "X12KEY", CXISATabPage::kForm},  {116, "EDIPSXE", "X12KEY", CXIEATabPage::kForm},
        {116, "EDIPSXE", "X12KEY", CXGSTabPage::kForm},   {116, "EDIPSXE", "X12KEY", CXGETabPage::kForm},
        {116, "EDIPSXE", "X12KEY", CXSTTabPage::kForm},   {116, "EDIPSXE", "X12KEY", CXSETabPage::kForm},
    };
    for (const SegmentPage& p : pages) {
        SCOPED_TRACE(p.form.dialogId);
        const DialogTemplate* dialog = DialogTemplates::Find(p.form.dialogId);
        ASSERT_NE(dialog, nullptr);
        // The column of each control: the label just before it in the template.
        std::vector<std::pair<int, std::string>> shown; // control, letter stored in its column
        std::string columns, values;
        // Letters start again at A for each form and differ within it, so two controls that read
        // each other's columns show up as swapped letters.
        char letter = 'A';
        for (const ProfPageControl& control : p.form.controls) {
            // A separator column holds a byte that is shown as a list entry, not as text, so it
            // takes no letter.
            if (control.kind == ProfControlKind::Separator)
                continue;
            const auto at = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                         [&](const DialogControl& c) { return c.id == control.id; });
            // The control must not be the first in the template, because the entry before it is
            // read next.
            ASSERT_TRUE(at != dialog->controls.end() && at != dialog->controls.begin()) << control.id;
            const DialogControl& label = *(at - 1);
            // The label's text goes into the INSERT as a column name, so a template where
            // something else stands directly before the control stops here instead of producing
            // odd SQL.
            ASSERT_EQ(label.kind, ControlKind::Static) << control.id;
            columns += std::string(", ") + label.text;
            // The letter is used here and advanced only in the next statement, so the stored value
            // and the expected one agree. After two controls the values are ", 'A', 'B'", in step
            // with the two column names.
            values += std::string(", '") + letter + "'";
            shown.emplace_back(control.id, std::string(1, letter++));
        }
        // Several forms share a table and the key P1, so the row of the previous form has to go
        // first.
        Execute("DELETE FROM " + Qualified(p.table));
        Insert(p.table, std::string(p.key) + ", LOGLOCK" + columns, "'P1', ''" + values);
        ASSERT_NE(Open<CEDIEditTabPage>(p.kind, {"P1"}), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = PageOfForm(p.form);
        ASSERT_NE(page, nullptr);
        // On a segment page the help number is the dialog's own number.
        EXPECT_EQ(page->GetHelpId(), p.form.dialogId);
        for (const auto& [id, text] : shown)
            EXPECT_EQ(page->GetDlgItemText(id), text) << id;
        // Only these six dialogs are captured; the others are checked by text alone.
        for (const UINT shot : {243u, 306u, 305u, 307u, 309u, 319u})
            if (p.form.dialogId == shot)
                Screenshot("envelope_" + std::to_string(p.form.dialogId));
    }
}

// UNB12 stands on control 1943 and UNB17 on 1938: five elements further on, the id is five lower.
// Numbering the controls upwards would show these values in the wrong fields.
TEST_P(EnvelopePages, TheRightHandInterchangeHeaderColumnRunsInFallingIds) {
    Insert("EDIPSEE", "EDIFKEY, UNB12, UNB17, LOGLOCK", "'P1', 'TWELVE', 'SEVENTEEN', ''");
    ASSERT_NE(Open<CEDIEditTabPage>(112, {"P1"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = Page(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1943), "TWELVE");
    EXPECT_EQ(page->GetDlgItemText(1938), "SEVENTEEN");
}

TEST_P(EnvelopePages, SegmentTextIsTypedInCapitalsAndFollowsMoveNext) {
    Insert("EDIPSEE", "EDIFKEY, UNZ01, LOGLOCK", "'P1', 'ONE', ''");
    Insert("EDIPSEE", "EDIFKEY, UNZ01, LOGLOCK", "'P2', 'TWO', ''");
    ASSERT_NE(Open<CEDIEditTabPage>(112, {"P1", "P2"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = Page(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1908), "ONE");
    // Emptied first, so that the typed letters are the whole text and do not join the stored ONE.
    page->GetDlgItem(1908)->SetWindowText("");
    ui::TypeText(*page->GetDlgItem(1908), "abc");
    EXPECT_EQ(page->GetDlgItemText(1908), "ABC");
    m_manager->SetModifiedFlag(TRUE);
    // P1 is saved before the move, so the step to P2 starts without pending changes.
    Save();
    EXPECT_EQ(Select("SELECT UNZ01 FROM " + Qualified("EDIPSEE") + " WHERE EDIFKEY = 'P1'"),
              (Table{{"ABC"}}));
    m_view->OnMoveNext();
    ui::ProcessPendingEvents();
    // The page pointer from before the move is used again: the same page now shows the second
    // profile's row.
    EXPECT_EQ(page->GetDlgItemText(1908), "TWO");
}

TEST_P(EnvelopePages, ALockedProfileShowsEveryControlReadOnly) {
    StoreIProfile("P1", "2C");
    // The lock is set afterwards because StoreIProfile writes an empty one. A name in LOGLOCK that
    // is not the current user's makes the profile read-only.
    Execute("UPDATE " + Qualified("EDIPSIE") + " SET LOGLOCK = 'SOMEONE ELSE'");
    CEDIEditTabPage* general = Open<CEDIEditTabPage>(kIKind, {"P1"});
    ASSERT_NE(general, nullptr) << m_messages->AllTexts();
    EXPECT_FALSE(m_manager->IsEditable());
    EXPECT_FALSE(general->GetDlgItem(envpgeneral::kKeyMarker)->IsWindowVisible());
    for (const int id : {envpgeneral::kNameEdit, envpgeneral::kDescriptionEdit})
        EXPECT_FALSE(Enabled(*general, id)) << id;
    CEDIEditTabPage* header = Page(kICSPage);
    ASSERT_NE(header, nullptr);
    // The form's control list includes the separator, so the drop-down has to be disabled along
    // with the edits.
    for (const ProfPageControl& control : CIICSTabPage::kForm.controls)
        EXPECT_FALSE(Enabled(*header, control.id)) << control.id;
}

// Entry n names the byte n in the platform's character set; a stored byte shows as its entry and is kept
// as stored by a save that does not touch the list.
TEST_P(EnvelopePages, TheSeparatorListNamesBytesByPlatformAndKeepsAnUntouchedByte) {
    struct Case {
        const char* platform;
        const char* entry05;
        const char* entry1F;
    };
    // Bytes 05 and 1F are chosen because the platforms name them differently: 05 is HT in EBCDIC
    // but ENQ in ASCII.
    for (const Case& c :
         {Case{"HPX-KR/770", "05 - HT", "1F - ITB/IUS"}, Case{"OVX", "05 - ENQ", "1F - US"}}) {
        SCOPED_TRACE(c.platform);
        // From the second round on, an editor from the round before is still open and must be
        // closed before the platform changes.
        CloseEditor();
        SetPlatform(c.platform);
        Execute("DELETE FROM " + Qualified("EDIPSIE"));
        StoreIProfile("P1", "1F");
        ASSERT_NE(Open<CEDIEditTabPage>(kIKind, {"P1"}), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = Page(kICSPage);
        ASSERT_NE(page, nullptr);
        CComboBox* list = Separators(*page);
        ASSERT_NE(list, nullptr);
        // One entry for each byte value makes the entry index equal to the byte, which the
        // selection checks in the other tests rely on.
        ASSERT_EQ(list->GetCount(), 256);
        std::string text;
        list->GetLBText(5, text);
        EXPECT_EQ(text, c.entry05);
        EXPECT_EQ(page->GetDlgItemText(kSeparatorList), c.entry1F);
        // Another field is changed, so the save really writes the row while the list stays
        // untouched. The byte must come back as 1F and not be derived anew from the entry's text.
        ChangeAndSave(*page, 1946, "00402");
        EXPECT_EQ(StoredSeparator("P1"), "1F");
    }
}

TEST_P(EnvelopePages, DeleteInTheSeparatorListStoresTheDefaultByte) {
    StoreIProfile("P1", "2C");
    ASSERT_NE(Open<CEDIEditTabPage>(kIKind, {"P1"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = Page(kICSPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Separators(*page)->GetCurSel(), 0x2C);
    // The list needs the focus for the key press to reach it.
    page->GetDlgItem(kSeparatorList)->SetFocus();
    ui::PressMovingKey(*page->GetDlgItem(kSeparatorList), VK_DELETE);
    // -1 means that no entry is selected, which differs from entry 0, although the save below
    // stores a zero byte.
    EXPECT_EQ(Separators(*page)->GetCurSel(), -1);
    // The key itself marks the profile as modified, so this test does not set the flag by hand.
    EXPECT_TRUE(m_manager->IsModified());
    Save();
    EXPECT_EQ(StoredSeparator("P1"), "00");
}

TEST_P(EnvelopePages, ANewProfileShowsNoSeparatorAndStoresTheDefaultByte) {
    ASSERT_NE(OpenNew<CEDIEditTabPage>(kIKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* general = Page(0);
    // Typed in lower case, so the row is looked up below as NEW1.
    ui::TypeText(*general->GetDlgItem(envpgeneral::kNameEdit), "new1");
    CEDIEditTabPage* page = Page(kICSPage);
    ASSERT_NE(page, nullptr);
    // Nothing is selected and nothing is chosen before the save, so the stored 00 comes from the
    // default alone.
    EXPECT_EQ(Separators(*page)->GetCurSel(), -1);
    Save();
    EXPECT_EQ(StoredSeparator("NEW1"), "00");
}

TEST_P(EnvelopePages, MoveNextKeepsTheSeparatorEntriesAndSelectsTheNextByte) {
    StoreIProfile("P1", "2C");
    StoreIProfile("P2", "1F");
    ASSERT_NE(Open<CEDIEditTabPage>(kIKind, {"P1", "P2"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = Page(kICSPage);
    ASSERT_NE(page, nullptr);
    CComboBox* list = Separators(*page);
    EXPECT_EQ(list->GetCurSel(), 0x2C);
    m_view->OnMoveNext();
    ui::ProcessPendingEvents();
    // Moving on must neither empty the list nor add the entries a second time, which would give
    // 512.
    EXPECT_EQ(list->GetCount(), 256);
    EXPECT_EQ(list->GetCurSel(), 0x1F);
    // The list is opened just for the picture, which includes popup windows, and closed again
    // afterwards.
    list->ShowDropDown(TRUE);
    ui::ProcessPendingEvents();
    EXPECT_FALSE(guitest::ScreenshotWithPopups(*m_view->GetParentFrame(), "envelope_252_list_open").empty());
    list->ShowDropDown(FALSE);
}

// Rows from older systems may hold an element longer than its column today: a save after any change names
// the element and its limit instead of failing without a word, keeps the stored text, and saves once the
// user has shortened it.
TEST_P(EnvelopePages, AnOverLongStoredElementIsNamedOnSaveAndSavesOnceCorrected) {
    // ICS02 gets five characters where the editor allows four. SQLite does not enforce a declared
    // column length, so the insert succeeds.
    Insert("EDIPSIE", "ICSKEY, ICS01, ICS02, LOGLOCK", "'P1', X'2C', '00401', ''");
    CEDIEditTabPage* general = Open<CEDIEditTabPage>(kIKind, {"P1"});
    ASSERT_NE(general, nullptr) << m_messages->AllTexts();
    // The change is made in a different field: even an edit elsewhere must run into the over-long
    // element.
    general->GetDlgItem(envpgeneral::kDescriptionEdit)->SetWindowText("Changed");
    m_manager->SetModifiedFlag(TRUE);
    // SaveObject is called directly because this save is expected to be refused.
    EXPECT_FALSE(m_manager->SaveObject(FALSE, FALSE));
    EXPECT_EQ(
        m_messages->BoxTexts(),
        std::vector<std::string>{"16001 - The \"ICS02 - Ctrl Std ID\" field can not exceed 4 characters."});
    const std::string ics02 = "SELECT ICS02, DESCRIPT FROM " + Qualified("EDIPSIE");
    // The description is still empty, so the refused save wrote nothing at all, not even the valid
    // change.
    EXPECT_EQ(Select(ics02), (Table{{"00401", ""}}));

    CEDIEditTabPage* header = Page(kICSPage);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetDlgItemText(1945), "00401") << "the editor shows the stored text whole";
    // Shortening the element to four characters lets the save through, and the description typed
    // before the refusal is stored with it.
    ChangeAndSave(*header, 1945, "0040");
    EXPECT_EQ(Select(ics02), (Table{{"0040", "Changed"}}));
}

TEST_P(EnvelopePages, TheTProfileShowsItsInterchangeHeaderBeforeItsOtherSegments) {
    Insert("EDIPSTE", "TDIKEY, LOGLOCK", "'P1', ''");
    ASSERT_NE(Open<CEDIEditTabPage>(114, {"P1"}), nullptr) << m_messages->AllTexts();
    std::vector<std::string> titles;
    // Titles are read from the tab control itself, so the order checked is the one the user sees,
    // from General through to Comments.
    for (int i = 0; i < m_view->GetTabCtrl()->GetItemCount(); ++i)
        titles.push_back(m_view->GetTabCtrl()->GetItemText(i));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"General", "Interchange Header (STX)", "Interchange Trailer (END)",
                                        "Message Header (MHD)", "Message Trailer (MTR)", "Comments"}));
}

// Element values are typed in capitals, except the X interchange's security information, which is a
// password kept as typed; the password elements echo dots.
TEST_P(EnvelopePages, ElementsAreTypedInCapitalsExceptTheSecurityInformation) {
    struct Case {
        int kind;
        const char* table;
        const char* key;
        const ProfPageForm& form;
        int edit;
        const char* column;
        const char* stored;
        bool dots;
    };
    // Dots and capitals are independent of each other: ISA02 is dotted yet stored in capitals, and
    // ISA04 is the one case that keeps "abc". UNB11 and ISA06 are plain edits on the same pages as
    // dotted ones.
    const Case cases[] = {
        {112, "EDIPSEE", "EDIFKEY", CEUNBTabPage::kForm, 1943, "UNB12", "ABC", true},
        {112, "EDIPSEE", "EDIFKEY", CEUNBTabPage::kForm, 1905, "UNB11", "ABC", false},
        {112, "EDIPSEE", "EDIFKEY", CEUNGTabPage::kForm, 1917, "UNG13", "ABC", true},
        {114, "EDIPSTE", "TDIKEY", CTSTXTabPage::kForm, 1983, "STX01", "ABC", false},
        {114, "EDIPSTE", "TDIKEY", CTSTXTabPage::kForm, 1974, "STX10", "ABC", true},
        {115, "EDIPSUE", "UCSKEY", CUBGTabPage::kForm, 2041, "BG02", "ABC", true},
        {116, "EDIPSXE", "X12KEY", CXISATabPage::kForm, 1991, "ISA02", "ABC", true},
        {116, "EDIPSXE", "X12KEY", CXISATabPage::kForm, 1993, "ISA04", "abc", true},
        {116, "EDIPSXE", "X12KEY", CXISATabPage::kForm, 1995, "ISA06", "ABC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Kinds repeat in the table, so the earlier row is removed. The query at the end has no
        // WHERE clause and expects a single row.
        Execute("DELETE FROM " + Qualified(c.table));
        Insert(c.table, std::string(c.key) + ", LOGLOCK", "'P1', ''");
        ASSERT_NE(Open<CEDIEditTabPage>(c.kind, {"P1"}), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = PageOfForm(c.form);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ((page->GetDlgItem(c.edit)->GetStyle() & ES_PASSWORD) != 0, c.dots);
        // Real keystrokes are needed, since the conversion to capitals happens while typing.
        ui::TypeText(*page->GetDlgItem(c.edit), "abc");
        m_manager->SetModifiedFlag(TRUE);
        Save();
        EXPECT_EQ(Select(std::string("SELECT ") + c.column + " FROM " + Qualified(c.table)),
                  (Table{{c.stored}}));
    }
}

// The X interchange header names its separator by the host's character set, an empty platform included,
// where the partner's own separator lists name the same byte in ASCII.
TEST_P(EnvelopePages, TheIsaSeparatorNamesBytesByPlatformAndStoresTheChosenByte) {
    struct Case {
        const char* platform;
        const char* stored;
        const char* shown;
    };
    const auto storedIsa16 = [this] {
        const Table rows = Select("SELECT hex(ISA16) FROM " + Qualified("EDIPSXE") + " WHERE X12KEY = 'P1'");
        return rows.empty() || rows[0].empty() ? std::string("missing") : rows[0][0];
    };
    for (const Case& c : {Case{"", "1F", "1F - ITB/IUS"}, Case{"OVX", "7C", "7C - |"}}) {
        SCOPED_TRACE(c.platform);
        CloseEditor();
        SetPlatform(c.platform);
        Execute("DELETE FROM " + Qualified("EDIPSXE"));
        Insert("EDIPSXE", "X12KEY, ISA16, LOGLOCK", std::string("'P1', X'") + c.stored + "', ''");
        ASSERT_NE(Open<CEDIEditTabPage>(116, {"P1"}), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = PageOfForm(CXISATabPage::kForm);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(2007), c.shown);
        page->GetDlgItem(2007)->SetFocus();
        // Delete clears the choice, whatever byte was stored, and the save then writes 00 on
        // either platform.
        ui::PressMovingKey(*page->GetDlgItem(2007), VK_DELETE);
        Save();
        EXPECT_EQ(storedIsa16(), "00");
    }
}

TEST_P(EnvelopePages, MoveNextKeepsTheIsaSeparatorEntriesAndEntryNStoresByteN) {
    Insert("EDIPSXE", "X12KEY, ISA16, LOGLOCK", "'P1', X'7C', ''");
    Insert("EDIPSXE", "X12KEY, ISA16, LOGLOCK", "'P2', X'3E', ''");
    ASSERT_NE(Open<CEDIEditTabPage>(116, {"P1", "P2"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOfForm(CXISATabPage::kForm);
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<CComboBox*>(page->GetDlgItem(2007));
    ASSERT_NE(list, nullptr);
    m_view->OnMoveNext();
    ui::ProcessPendingEvents();
    // Checked fatally, because entry 0xA5 is picked by index below and needs the full list.
    ASSERT_EQ(list->GetCount(), 256);
    EXPECT_EQ(list->GetCurSel(), 0x3E);
    // The entry is taken by its index, 165, so its name need not be spelled out here. A value
    // above 0x7F also shows that the upper half of the byte range is stored unchanged.
    Choose(*page, 2007, Entries(*page, 2007)[0xA5]);
    m_manager->SetModifiedFlag(TRUE);
    Save();
    // The editor has moved on, so the chosen byte belongs in the row of P2.
    EXPECT_EQ(Select("SELECT hex(ISA16) FROM " + Qualified("EDIPSXE") + " WHERE X12KEY = 'P2'"),
              (Table{{"A5"}}));
}

TEST_P(EnvelopePages, ALockedXProfileShowsEveryElementAndTheSeparatorDisabled) {
    Insert("EDIPSXE", "X12KEY, LOGLOCK", "'P1', 'SOMEONE ELSE'");
    ASSERT_NE(Open<CEDIEditTabPage>(116, {"P1"}), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOfForm(CXISATabPage::kForm);
    ASSERT_NE(page, nullptr);
    // The separator is one of the form's controls, so this loop covers the drop-down as well as
    // the edits.
    for (const ProfPageControl& control : CXISATabPage::kForm.controls)
        EXPECT_FALSE(Enabled(*page, control.id)) << control.id;
}

// Runs the tests once with an empty table qualifier and once with "qual1". GoogleTest does not
// accept an empty name for a parameter, so the empty qualifier is shown as "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, EnvelopePages, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
