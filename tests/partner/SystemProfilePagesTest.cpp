// The General pages of the system profiles in their editors on a stored system (offscreen): the defaults of
// a new application defaults profile, the code-list lists, the network page's routine rules, lists read at
// their drop-down and again after a row of their kind is written in the same system (keeping what the row
// holds, on the partner page too), a failed connection check, a locked profile, the Comments page's help
// topic, the security page's built-in programs, and the simple pages showing and storing their row.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabPageComments.h"
#include "partner/ProfACTabPageGeneral.h"
#include "partner/ProfADTabPageGeneral.h"
#include "partner/ProfAPTabPageGeneral.h"
#include "partner/ProfCRTabPageGeneral.h"
#include "partner/ProfLPTabPageGeneral.h"
#include "partner/ProfMBTabPageGeneral.h"
#include "partner/ProfNPTabPageGeneral.h"
#include "partner/ProfNSTabPageGeneral.h"
#include "partner/ProfPETabPageGeneral.h"
#include "partner/ProfRZTabPageGeneral.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"
#include "tests/core/SchemaProbe.h"
#include "tests/editor/EditorHost.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace profilepages;

// Adds nothing to the fixture; it gives these tests a suite name of their own, which the
// instantiation at the end uses to run them once per qualifier.
class SystemProfilePages : public ProfilePagesTest {};

// Follows the defaults from the page to the database: the lists are read before any input and
// never touched, so the stored flags can come only from the defaults.
TEST_P(SystemProfilePages, ANewApplicationDefaultsProfileStoresYesInItsImageLists) {
    using P = CProfAPTabPageGeneral;
    P* page = OpenNew<P>(103);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    for (const int id :
         {int(P::kTransactionStoreList), int(P::kTransactionImageList), int(P::kFuncAckImageList)})
        EXPECT_EQ(page->GetDlgItemText(id), "Y") << id;
    EXPECT_TRUE(Enabled(*page, P::kEventLogActiveCheck));
    // The key may be typed while the profile is new: its marker shows.
    EXPECT_TRUE(page->GetDlgItem(P::kKeyMarker)->IsWindowVisible());
    EXPECT_TRUE(Enabled(*page, P::kApplicationEdit));
    // Typed in lower case on purpose: the row is expected under "APP1", so the key must be folded
    // to upper case on its way to the table.
    ui::TypeText(*page->GetDlgItem(P::kApplicationEdit), "app1");
    Screenshot("profile_131_new");
    Save();
    // There is no WHERE clause, so the comparison also shows that the save wrote exactly one row.
    EXPECT_EQ(Select("SELECT APPLICID, TSFLAG, TIFLAG, FAIFLAG FROM " + Qualified("EDIPSAP")),
              (Table{{"APP1", "Y", "Y", "Y"}}));
}

TEST_P(SystemProfilePages, TheCodeListListsOfferCodeListsAndTheCharsetTable) {
    using P = CProfAPTabPageGeneral;
    // These two rows have TBLTYPE 'V' and the next one has 'T'; the difference decides which of
    // them the lists may offer.
    for (const char* table : {"CL1", "CL2"})
        Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE, LOGLOCK", std::string("'") + table + "', 'List', 'V', ''");
    Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE, LOGLOCK", "'FWD1', 'Table', 'T', ''");
    Insert("EDIPSAP", "APPLICID, ALPHANUM, LOGLOCK", "'APP1', 'CL2', ''");
    P* page = Open<P>(103, {"APP1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // The value held by the row shows before any drop-down, although the list has not been read
    // yet.
    EXPECT_EQ(page->GetDlgItemText(P::kALPHANUMTableList), "CL2");
    DropDown(*page, P::kALPHANUMTableList);
    DropDown(*page, P::kCHARSETTableList);
    const Texts alphanumeric = Entries(*page, P::kALPHANUMTableList);
    // CL2 is both the value on display and a row that the read finds, so a count of 1 shows that
    // reading the list does not add it a second time.
    EXPECT_EQ(Count(alphanumeric, "CL2"), 1) << ::testing::PrintToString(alphanumeric);
    EXPECT_EQ(Count(alphanumeric, "CHARSET"), 0);
    EXPECT_EQ(Count(alphanumeric, "FWD1"), 0);
    // The exact comparison fixes the order as well. CHARSET is expected here although the test
    // inserts no row of that name, and the list above must not have it.
    EXPECT_EQ(Entries(*page, P::kCHARSETTableList), (Texts{"CHARSET", "CL1", "CL2"}));
    Screenshot("profile_131");
}

// Two lists on one page depend on different kinds of object, so a notice about one kind must make
// just its own list stale.
TEST_P(SystemProfilePages, TheApplicationDefaultsListsFollowTheirOwnKinds) {
    using P = CProfAPTabPageGeneral;
    Insert("EDIPSAP", "APPLICID, LOGLOCK", "'APP1', ''");
    Insert("EDIPSAD", "LOGPGNM, ADUEMNT, LOGLOCK", "'MON1', 'Y', ''");
    Insert("EDIPSAC", "APPLID, LOGLOCK", "'LOG1', ''");
    P* page = Open<P>(103, {"APP1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // Both lists are read first; otherwise the checks for a stale list would hold before any
    // notice was sent.
    DropDown(*page, P::kMonitorProgramList);
    DropDown(*page, P::kActivityLogList);
    EXPECT_EQ(Entries(*page, P::kMonitorProgramList), Texts{"MON1"});
    EXPECT_EQ(Entries(*page, P::kActivityLogList), Texts{"LOG1"});
    // A stored user exit makes the monitor list stale, a stored activity log the activity log list.
    NotifyWritten(*page, 108, m_system.get());
    // A stale list counts as not loaded, which makes the next drop-down read it again.
    EXPECT_FALSE(page->IsListLoaded(P::kMonitorProgramList));
    EXPECT_TRUE(page->IsListLoaded(P::kActivityLogList));
    NotifyWritten(*page, 109, m_system.get());
    EXPECT_FALSE(page->IsListLoaded(P::kActivityLogList));
}

// Opens three network profiles that differ in their routine, then changes the routine of the last
// one, to check which fields are enabled and which programs are offered.
TEST_P(SystemProfilePages, TheRoutineDecidesTheInputFieldsAndTheNetworkProgram) {
    using P = CProfNPTabPageGeneral;
    // COMX is marked as a communication exit and PTP1 as a point-to-point exit. NETTCP is marked
    // like PTP1 but bears the name of a built-in program, to test for duplicates.
    Insert("EDIPSAD", "LOGPGNM, ADUECOM, ADUEPTP, LOGLOCK", "'COMX', 'Y', 'N', ''");
    Insert("EDIPSAD", "LOGPGNM, ADUECOM, ADUEPTP, LOGLOCK", "'PTP1', 'N', 'Y', ''");
    Insert("EDIPSAD", "LOGPGNM, ADUECOM, ADUEPTP, LOGLOCK", "'NETTCP', 'N', 'Y', ''");
    // The values for NETPARM, CMDINDD, CMDRECLN and LOGLOCK, shared by the three inserts. As all
    // three profiles start with filled inputs, an empty field on the page is the work of the
    // routine rule.
    const std::string inputs = "'P1', 'INFILE', '80', ''";
    Insert("EDIPSNP", "NETID, COMMRTN, NETPARM, CMDINDD, CMDRECLN, LOGLOCK", "'NPPTT', 'PTTOPT', " + inputs);
    Insert("EDIPSNP", "NETID, COMMRTN, NETPARM, CMDINDD, CMDRECLN, LOGLOCK", "'NPNONE', '', " + inputs);
    Insert("EDIPSNP", "NETID, COMMRTN, NETPARM, CMDINDD, CMDRECLN, LOGLOCK", "'NPUSER', 'COMX', " + inputs);
    const int inputIds[] = {P::kNetworkParametersEdit, P::kInputFileEdit, P::kInputRecordLengthEdit};

    // Point-to-point: the inputs show empty and disabled and are stored empty; the program stays.
    P* page = Open<P>(102, {"NPPTT"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    for (const int id : inputIds) {
        EXPECT_EQ(page->GetDlgItemText(id), "") << id;
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_TRUE(Enabled(*page, P::kNetworkProgramList));
    DropDown(*page, P::kNetworkProgramList);
    EXPECT_EQ(Count(Entries(*page, P::kNetworkProgramList), "PTP1"), 1);
    Screenshot("profile_135");
    page->GetDlgItem(P::kDescriptionEdit)->SetWindowText("Point to point");
    // The flag is set by hand so that the save has a change to store, whatever setting the text by
    // itself marks.
    m_manager->SetModifiedFlag(TRUE);
    Save();
    // The row was inserted with 'P1', 'INFILE' and '80', and only the description was changed; the
    // three columns must be emptied by the same save.
    EXPECT_EQ(
        Select("SELECT NETPARM, CMDINDD, CMDRECLN FROM " + Qualified("EDIPSNP") + " WHERE NETID = 'NPPTT'"),
        (Table{{"", "", ""}}));
    // Empty lists stay empty: no first entry is taken for their value.
    EXPECT_EQ(Select("SELECT TIMEZONE, SYSTYPE, MSGHNDLR, NETPROG FROM " + Qualified("EDIPSNP") +
                     " WHERE NETID = 'NPPTT'"),
              (Table{{"", "", "", ""}}));

    // No routine: no network program.
    page = Open<P>(102, {"NPNONE"});
    ASSERT_NE(page, nullptr);
    // Disabled and empty, in contrast to the point-to-point profile above, where the list stays
    // enabled.
    EXPECT_FALSE(Enabled(*page, P::kNetworkProgramList));
    EXPECT_EQ(page->GetDlgItemText(P::kNetworkProgramList), "");

    // A user routine lists the point-to-point exits once each; a built-in routine drops them again.
    page = Open<P>(102, {"NPUSER"});
    ASSERT_NE(page, nullptr);
    for (const int id : inputIds)
        EXPECT_TRUE(Enabled(*page, id)) << id;
    // The routine list must be dropped down before an entry is chosen, since its entries are read
    // at that moment.
    DropDown(*page, P::kCommRoutineList);
    Choose(*page, P::kCommRoutineList, "COMX");
    DropDown(*page, P::kNetworkProgramList);
    Texts programs = Entries(*page, P::kNetworkProgramList);
    EXPECT_EQ(Count(programs, "PTP1"), 1) << ::testing::PrintToString(programs);
    // NETTCP is expected once although it comes from two sources, the built-in names and the exit
    // row inserted above.
    EXPECT_EQ(Count(programs, "NETTCP"), 1) << "a built-in name is not added twice";
    Choose(*page, P::kCommRoutineList, "TCPRTN");
    // Read without a new drop-down: choosing the built-in routine must itself remove the exits
    // from the entries already there.
    programs = Entries(*page, P::kNetworkProgramList);
    EXPECT_EQ(Count(programs, "PTP1"), 0) << ::testing::PrintToString(programs);
    EXPECT_EQ(Count(programs, "NETTCP"), 1);
    // The list is marked unread again, so the following drop-down reads it anew and has to apply
    // the rule for built-in routines once more.
    EXPECT_FALSE(page->IsListLoaded(P::kNetworkProgramList));
    DropDown(*page, P::kNetworkProgramList);
    EXPECT_EQ(Count(Entries(*page, P::kNetworkProgramList), "PTP1"), 0) << "not after a built-in routine";
}

// Sends three notices in turn: another system, another kind, and finally the matching one. The
// order matters: once the list had been read again it would hold BOX2, and the two refusals would
// prove nothing.
TEST_P(SystemProfilePages, AMailboxStoredInTheSameSystemIsListedAtTheNextDropDown) {
    using P = CProfCRTabPageGeneral;
    Insert("EDIPSRQ", "REQID, LOGLOCK", "'BOX1', ''");
    Insert("EDIPSCR", "CONTRCV, LOGLOCK", "'CR1', ''");
    P* page = Open<P>(104, {"CR1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    DropDown(*page, P::kMailboxIDList);
    EXPECT_EQ(Entries(*page, P::kMailboxIDList), Texts{"BOX1"});
    // The row goes straight into the table, so the page learns of it only through a notice;
    // without one the loaded list keeps showing BOX1 alone.
    Insert("EDIPSRQ", "REQID, LOGLOCK", "'BOX2', ''");
    // A second system object, used just for its identity: the notice carries the right kind but
    // not the system that the page belongs to.
    CEDILogicalDB other;
    NotifyWritten(*page, 101, &other);
    DropDown(*page, P::kMailboxIDList);
    EXPECT_EQ(Entries(*page, P::kMailboxIDList), Texts{"BOX1"}) << "another system's mailbox";
    // The right system this time but the wrong kind: 200 is a partner, while mailboxes are kind
    // 101.
    NotifyWritten(*page, 200, m_system.get());
    DropDown(*page, P::kMailboxIDList);
    EXPECT_EQ(Entries(*page, P::kMailboxIDList), Texts{"BOX1"}) << "a partner is not a mailbox";
    NotifyWritten(*page, 101, m_system.get());
    DropDown(*page, P::kMailboxIDList);
    // With kind and system both matching, the list is stale and the drop-down finds the second
    // row.
    EXPECT_EQ(Entries(*page, P::kMailboxIDList), (Texts{"BOX1", "BOX2"}));
    Screenshot("profile_134");
}

// A network profile stored elsewhere makes the Network ID lists read again: the partner page at once, the
// mailbox page at its next drop-down. What the row holds stays chosen (nothing for an empty one), the editor
// is not marked, and the next save of another change stores no network no one picked.
TEST_P(SystemProfilePages, AListReadAgainOnANoticeKeepsWhatTheRowHolds) {
    Insert("EDIPSNP", "NETID, LOGLOCK", "'NET1', ''");
    // The two pages differ in kind, table, key column and control ids, so one loop can put both
    // through the same steps.
    const struct {
        int kind;
        const char* table;
        const char* keyColumn;
        int list;
        int description;
    } pages[] = {
        {200, "EDIPSTP", "TPNICKN", CProfTPTabPageGeneral::kNetworkCombo,
         CProfTPTabPageGeneral::kDescriptionEdit},
        {101, "EDIPSRQ", "REQID", CProfMBTabPageGeneral::kNetworkIDList,
         CProfMBTabPageGeneral::kDescriptionEdit},
    };
    // Numbers the turns. Two pages with two stored values each give the keys K1 to K4 and the new
    // networks NEW1 to NEW4, so no insert meets a key from an earlier turn.
    int written = 0;
    for (const auto& p : pages) {
        // An empty network and a chosen one are both needed: the first shows that reading again
        // picks nothing by itself, the second that the choice survives.
        for (const std::string stored : {"", "NET1"}) {
            SCOPED_TRACE(std::to_string(p.kind) + " holding '" + stored + "'");
            const std::string key = "K" + std::to_string(++written);
            // Partner rows are also given a type; the column name goes at the end of the column
            // list and its value 'E' at the end of the values.
            const std::string extra = p.kind == 200 ? ", TPTYPE" : "";
            Insert(p.table, std::string(p.keyColumn) + ", NETID, LOGLOCK" + extra,
                   "'" + key + "', '" + stored + "', ''" + (p.kind == 200 ? ", 'E'" : ""));
            // Opened through the base class, because the loop handles two page types and needs
            // only their controls.
            CEDIEditTabPage* page = Open<CEDIEditTabPage>(p.kind, {key});
            ASSERT_NE(page, nullptr) << m_messages->AllTexts();
            auto* list = dynamic_cast<CComboBox*>(page->GetDlgItem(p.list));
            ASSERT_NE(list, nullptr);
            // Loads the list before the notice; a list that had not been read yet would pick up
            // the new row anyway.
            DropDown(*page, p.list);
            const std::string created = "NEW" + std::to_string(written);
            Insert("EDIPSNP", "NETID, LOGLOCK", "'" + created + "', ''");
            NotifyWritten(*page, 102, m_system.get());
            // The partner page has already read its list by now and the mailbox page reads it
            // here, so the checks below fit both.
            DropDown(*page, p.list);
            EXPECT_EQ(Count(Entries(*page, p.list), created), 1);
            EXPECT_EQ(page->GetDlgItemText(p.list), stored);
            // GetCurSel gives -1 when no entry is selected. The check goes beyond the text: a held
            // network must be a selected entry, and an empty one must leave nothing selected.
            EXPECT_EQ(list->GetCurSel() >= 0, !stored.empty());
            // Filling the list again must not count as an edit, or the user would be asked to save
            // a change nobody made.
            EXPECT_FALSE(m_manager->IsModified());
            // A mailbox needs its network: only one that has one is saved again.
            if (p.kind == 101 && stored.empty())
                continue;
            // An unrelated change forces a save, which would also store a network that had slipped
            // into the list's selection.
            page->GetDlgItem(p.description)->SetWindowText("changed");
            m_manager->SetModifiedFlag(TRUE);
            Save();
            // COALESCE makes NULL and an empty string compare alike, so the test does not depend
            // on how an empty network is stored.
            EXPECT_EQ(Select("SELECT COALESCE(NETID, ''), DESCRIPT FROM " + Qualified(p.table) + " WHERE " +
                             p.keyColumn + " = '" + key + "'"),
                      (Table{{stored, "changed"}}));
        }
    }
    Screenshot("profile_network_list_read_again");
}

// The simple profile pages: a stored profile shows its key, description, another field and a flag; a
// description typed over is stored, the key staying as it was.
TEST_P(SystemProfilePages, ASimpleProfilePageShowsItsRowAndStoresAChange) {
    // One entry per profile kind. An otherEdit of 0 means that the column is not compared on the
    // page, but it is still inserted and must come through the save unchanged.
    const struct {
        int kind;
        const char* table;
        const char* keyColumn;
        int keyEdit;
        int descriptionEdit;
        const char* otherColumn;
        int otherEdit;
        const char* otherValue;
        const char* flagColumn; // a Y/N check box's column, or nullptr
        int flagCheck;
    } pages[] = {
        {109, "EDIPSAC", "APPLID", CProfACTabPageGeneral::kApplicationIDEdit,
         CProfACTabPageGeneral::kDescriptionEdit, "PRGNAME", 0, "HANDLER", nullptr, 0},
        {105, "EDIPSSY", "SYSID", CProfPETabPageGeneral::kSystemIDEdit,
         CProfPETabPageGeneral::kDescriptionEdit, "PERSIZE", CProfPETabPageGeneral::kSizeEdit, "512",
         "PERSACTV", CProfPETabPageGeneral::kActiveCheck},
        {111, "EDIPSRZ", "QUEUEID", CProfRZTabPageGeneral::kQueueProfileIDEdit,
         CProfRZTabPageGeneral::kDescriptionEdit, "REALNAME", CProfRZTabPageGeneral::kFullQueueNameEdit,
         "EDI.IN.QUEUE", "READFLAG", CProfRZTabPageGeneral::kDestructiveReadsCheck},
        {117, "EDIPSLP", "LANGID", CProfLPTabPageGeneral::kLanguageIDEdit,
         CProfLPTabPageGeneral::kDescriptionEdit, "CPAGE", CProfLPTabPageGeneral::kCodePageIDEdit, "037",
         nullptr, 0},
        {108, "EDIPSAD", "LOGPGNM", CProfADTabPageGeneral::kExitNameEdit,
         CProfADTabPageGeneral::kDescriptionEdit, "LOADMOD", CProfADTabPageGeneral::kLoadModuleEdit, "LOADX",
         "ADUEFLD", CProfADTabPageGeneral::kFieldExitCheck},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.table);
        // The flag column goes at the end of the column list, matching the 'Y' at the end of the
        // values; for kinds without a flag both parts are left out.
        const std::string flag = p.flagColumn != nullptr ? std::string(", ") + p.flagColumn : "";
        Insert(p.table, std::string(p.keyColumn) + ", DESCRIPT, " + p.otherColumn + ", LOGLOCK" + flag,
               std::string("'PROF1', 'Stored', '") + p.otherValue + "', ''" + (p.flagColumn ? ", 'Y'" : ""));
        CEDIEditTabPage* page = Open<CEDIEditTabPage>(p.kind, {"PROF1"});
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_EQ(page->GetDlgItemText(p.keyEdit), "PROF1");
        EXPECT_EQ(page->GetDlgItemText(p.descriptionEdit), "Stored");
        if (p.otherEdit != 0) {
            EXPECT_EQ(page->GetDlgItemText(p.otherEdit), p.otherValue);
        }
        if (p.flagColumn != nullptr) {
            auto* check = dynamic_cast<CButton*>(page->GetDlgItem(p.flagCheck));
            ASSERT_NE(check, nullptr);
            // The stored 'Y' must show as a checked box.
            EXPECT_EQ(check->GetCheck(), BST_CHECKED);
        }
        Screenshot(std::string("profile_simple_") + std::to_string(p.kind));
        page->GetDlgItem(p.descriptionEdit)->SetWindowText("Changed");
        m_manager->SetModifiedFlag(TRUE);
        Save();
        // Each table holds just the row inserted in this turn, so the whole table is compared: a
        // changed key would show as a different or additional row.
        EXPECT_EQ(Select("SELECT " + std::string(p.keyColumn) + ", DESCRIPT, " + p.otherColumn + " FROM " +
                         Qualified(p.table)),
                  (Table{{"PROF1", "Changed", p.otherValue}}));
        // A plain save must pass without any message, not even a warning.
        EXPECT_TRUE(m_messages->AllTexts().empty()) << m_messages->AllTexts();
    }
}

// A failed check must not leave the list marked as loaded, or it would stay empty until the page
// was opened again.
TEST_P(SystemProfilePages, AFailedConnectionCheckLeavesTheListForTheNextDropDown) {
    using P = CProfMBTabPageGeneral;
    Insert("EDIPSNP", "NETID, LOGLOCK", "'NET1', ''");
    Insert("EDIPSRQ", "REQID, LOGLOCK", "'BOX1', ''");
    // The page is opened while the probe table is still there, so that the failure meets the
    // drop-down and not the opening.
    P* page = Open<P>(101, {"BOX1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // The system's probe table gone, the check fails.
    Execute("ALTER TABLE " + Qualified("EDIPSVL") + " RENAME TO EDIPSVLX");
    DropDown(*page, P::kNetworkIDList);
    // Still unloaded, so the next drop-down tries again.
    EXPECT_FALSE(page->IsListLoaded(P::kNetworkIDList));
    EXPECT_EQ(Entries(*page, P::kNetworkIDList), Texts{});
    // With the table back under its name the same page recovers; it is not opened anew.
    Execute("ALTER TABLE " + Qualified("EDIPSVLX") + " RENAME TO EDIPSVL");
    DropDown(*page, P::kNetworkIDList);
    EXPECT_TRUE(page->IsListLoaded(P::kNetworkIDList));
    EXPECT_EQ(Entries(*page, P::kNetworkIDList), Texts{"NET1"});
    // The mailbox row has no network, so filling the list must not take NET1, its one entry, as
    // the value.
    EXPECT_EQ(page->GetDlgItemText(P::kNetworkIDList), "") << "filled, not chosen";
    Screenshot("profile_139");
}

TEST_P(SystemProfilePages, ALockedProfileIsReadOnlyWithItsMarkersHidden) {
    using P = CProfMBTabPageGeneral;
    // A LOGLOCK value naming someone else marks the row as locked; the other tests store it empty
    // to get an editable profile.
    Insert("EDIPSRQ", "REQID, LOGLOCK", "'BOX1', 'SOMEONE ELSE'");
    P* page = Open<P>(101, {"BOX1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_FALSE(m_manager->IsEditable());
    // Walks the page's own control table, so a control added to the form is checked here without a
    // change to the test.
    for (const ProfPageControl& control : P::kForm.controls)
        EXPECT_FALSE(Enabled(*page, control.id)) << control.id;
    for (const int marker : {int(P::kKeyMarker), int(P::kSecondMarker)})
        EXPECT_FALSE(page->GetDlgItem(marker)->IsWindowVisible()) << marker;
}

TEST_P(SystemProfilePages, AMailboxPasswordIsKeptButNeverShown) {
    using P = CProfMBTabPageGeneral;
    Insert("EDIPSRQ", "REQID, LOGLOCK, NETPASS", "'BOX1', '', 'PASSWORD9'");
    P* page = Open<P>(101, {"BOX1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // The edit box holds the real text, so that a save can keep it; the ES_PASSWORD style checked
    // next is what masks it on the screen.
    EXPECT_EQ(page->GetDlgItemText(P::kPasswordEdit), "PASSWORD9");
    EXPECT_TRUE(page->GetDlgItem(P::kPasswordEdit)->GetStyle() & ES_PASSWORD);
    Screenshot("profile_135_password");
}

TEST_P(SystemProfilePages, F1OnAMailboxsCommentsPageOpensItsTopic) {
    Insert("EDIPSRQ", "REQID, LOGLOCK", "'BOX1', ''");
    ASSERT_NE(Open<CProfMBTabPageGeneral>(101, {"BOX1"}), nullptr) << m_messages->AllTexts();
    // Must exist before the help command is sent, since it collects the requests that the test
    // examines.
    RecordedHelp help;
    auto* comments = dynamic_cast<CTabPageComments*>(m_view->GetPage(1));
    ASSERT_NE(comments, nullptr);
    ASSERT_TRUE(m_view->SelectPage(1));
    // Lets the page switch finish, because the topic depends on which page is current when the
    // command arrives.
    ui::ProcessPendingEvents();
    // F1 asks the active frame for its topic; the editor frame hands the question to its current page.
    m_view->GetParentFrame()->SendMessage(WM_COMMANDHELP, 0, 0);
    // Exactly one request: the question must not be answered by the frame and by the page as well.
    ASSERT_EQ(help.requests.size(), 1u);
    // HELP_CONTEXT asks for a topic by number, here 131072 + 396 = 131468.
    EXPECT_EQ(help.requests[0], std::make_pair(HELP_CONTEXT, DWORD(0x20000 + 396)));
}

TEST_P(SystemProfilePages, TheBuiltInSecurityProgramsStayAfterMoveNext) {
    using P = CProfNSTabPageGeneral;
    // ENC1 is the only exit inserted; QRVNSPE has no row here and is expected in the list all the
    // same, as a built-in name.
    Insert("EDIPSAD", "LOGPGNM, ADUEENC, LOGLOCK", "'ENC1', 'Y', ''");
    Insert("EDIPSSP", "SECID, LOGLOCK", "'SEC1', ''");
    Insert("EDIPSSP", "SECID, LOGLOCK", "'SEC2', ''");
    // Opened with two keys so that the editor has a next profile to move to.
    P* page = Open<P>(106, {"SEC1", "SEC2"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    DropDown(*page, P::kEncryptionProgramList);
    EXPECT_EQ(Entries(*page, P::kEncryptionProgramList), (Texts{"ENC1", "QRVNSPE"}));
    m_view->OnMoveNext();
    ui::ProcessPendingEvents();
    // Confirms that the move took place; otherwise the checks on the list would still concern
    // SEC1.
    EXPECT_EQ(CtlFieldText(m_manager->GetObject()->GetCurrentRow(), 0), "SEC2");
    // Moving drops the exits that were read and keeps the built-in name. The list counts as
    // unread, so ENC1 returns at the next drop-down.
    EXPECT_EQ(Entries(*page, P::kEncryptionProgramList), Texts{"QRVNSPE"});
    EXPECT_FALSE(page->IsListLoaded(P::kEncryptionProgramList));
    DropDown(*page, P::kEncryptionProgramList);
    EXPECT_EQ(Entries(*page, P::kEncryptionProgramList), (Texts{"ENC1", "QRVNSPE"}));
    Screenshot("profile_133");
}

// A program list kept across fills holds the profile's own program already: the read lists it once.
TEST_P(SystemProfilePages, AProgramListReadOnceHoldsTheStoredProgramOnce) {
    using P = CProfNSTabPageGeneral;
    Insert("EDIPSAD", "LOGPGNM, ADUEENC, LOGLOCK", "'ENC1', 'Y', ''");
    Insert("EDIPSAD", "LOGPGNM, ADUEENC, LOGLOCK", "'ENC2', 'Y', ''");
    // The profile names ENC2, which is also an exit row, so the entry can come from showing the
    // profile as well as from reading the exits.
    Insert("EDIPSSP", "SECID, ENCPROG, LOGLOCK", "'SEC1', 'ENC2', ''");
    P* page = Open<P>(106, {"SEC1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    DropDown(*page, P::kEncryptionProgramList);
    const Texts entries = Entries(*page, P::kEncryptionProgramList);
    EXPECT_EQ(Count(entries, "ENC2"), 1);
    // ENC1 is not the stored program, so its presence shows that the exits really were read and
    // the count above is not just the entry already held.
    EXPECT_EQ(Count(entries, "ENC1"), 1);
    EXPECT_EQ(page->GetDlgItemText(P::kEncryptionProgramList), "ENC2");
    // Reading the list keeps the stored program chosen and must not mark the profile as changed.
    EXPECT_FALSE(m_manager->IsModified());
}

// Runs each test with an empty qualifier and with "qual1", so the statements are tried with and
// without one. Test names may not be empty, hence "none" for the empty value.
INSTANTIATE_TEST_SUITE_P(Qualifier, SystemProfilePages, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
