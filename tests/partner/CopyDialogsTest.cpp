// Copying partners, usages and map rules through their own dialogs on a stored system (offscreen; SQLite,
// and the PostgreSQL test server in the pg build): a partner takes its usages and rules along once each,
// inactive and naming the copy; a send usage copy takes its map's data format; a receive usage copy rebuilds
// its routing key; the nickname lists offer each side's partners with "ANY" and "KNOWN"; a rule copy never
// offers a "$" map and fills syntax, document and dictionary from the chosen map's base document.
#include "core/TypedValue.h"
#include "editor/EDIEditTabPage.h"
#include "partner/CopyRuleUsageDlg.h"
#include "partner/CopyTPDlg.h"
#include "partner/UsageKinds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogScripts.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;
using namespace usage;

class CopyDialogs : public ProfilePagesTest {
protected:
    // The two writers need the fixture's database, so they are created only when the base SetUp
    // neither skipped nor failed. The partner writer is also told whether the server is
    // PostgreSQL.
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_partners = std::make_unique<PartnerFixture>(m_db->Direct(), m_db->Qualifier(),
                                                      TestDriver() == ScratchDatabase::Driver::PostgreSQL);
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
    }

    // Copies the stored object whose field 0 holds the name, as a list window's Copy does.
    int CopyStored(int kind, const std::string& name) {
        // Copy opens the dialog and runs it to its end inside this call, so the script for that
        // dialog must be registered beforehand. The result is Copy's own, or -1 if the object
        // could not be opened, which the callers' comparison with TRUE also catches.
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        if (!m_manager->Init(m_system.get(), kind, nullptr))
            return -1;
        CEDIObject& object = *m_manager->GetObject();
        const std::vector<const void*> values{&name};
        const std::vector<int> fields{0};
        const std::vector<int> types{tcText};
        // Opening can succeed without finding a row, so the record is checked separately; Copy
        // needs one to start from.
        if (!object.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) ||
            !object.HasRecords())
            return -1;
        return object.Copy();
    }
    // The copy's row while its dialog is open.
    CEDIObRow* CopyRow() { return m_manager->GetObject()->GetRow(1); }

    // Returns only the messages shown since the last call and moves the mark: with two ids already
    // seen and three in the list, it gives the third. Each step can then be checked alone, but a
    // step that skips this call leaves its messages to the next one.
    std::vector<UINT> TakeMessages() {
        const std::vector<UINT> all = m_messages->Ids();
        std::vector<UINT> recent(all.begin() + long(m_seen), all.end());
        m_seen = all.size();
        return recent;
    }
    // Presses OK and tells whether the dialog ended; false means that a check kept it open. The
    // window must be a CDialog, as the cast is not checked.
    static bool PressOk(CWnd& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return static_cast<CDialog&>(dialog).IsDialogEnded();
    }
    // Replaces the control's text: the old text is cleared first, then the new one goes in through
    // TypeText.
    static void Type(CWnd& dialog, int control, const std::string& text) {
        CWnd& edit = *dialog.GetDlgItem(control);
        edit.SetWindowText("");
        ui::TypeText(edit, text);
    }
    // Picks the entry as the user does: the list tells the dialog, naming itself.
    static void Pick(CWnd& dialog, int control, const std::string& text) {
        auto& combo = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(control));
        // An entry that is not in the list is found as -1, and selecting -1 gives a negative
        // result, so a missing entry fails here. SetCurSel sends no notification of its own, hence
        // the message below, without which the dialog would not react to the choice.
        ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), LPARAM(&combo));
    }
    // Sends the click as a command only; it does not change the button's state itself.
    static void Click(CWnd& dialog, int control) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0);
    }
    // GetValue gives an untyped pointer, so this is for text fields only. A null value reads as an
    // empty string.
    static std::string Text(const CEDIObRow* row, int field) {
        const auto* value = static_cast<const std::string*>(row->GetValue(field));
        return value ? *value : std::string();
    }

    std::unique_ptr<PartnerFixture> m_partners;
    std::unique_ptr<MapFixture> m_maps;
    // How many of the recorded messages TakeMessages has already handed out.
    std::size_t m_seen = 0;
};

TEST_P(CopyDialogs, APartnerCopyTakesItsUsagesAndRulesOnceEachInactive) {
    // The second send usage names P on both sides, so its copy has to change two columns, not one.
    m_partners->WritePartners({{"P", 'E', "01", "I1"}, {"APP", 'A'}});
    m_partners->WriteSendUsages({{"ID1", "MS1", "F1", "P", "APP", 'Y'}, {"ID2", "MS2", "F1", "P", "P", 'Y'}});
    m_partners->WriteReceiveUsages({{"P", "MR1", "850", "", "", "APP", 'Y'}});
    m_partners->WriteRules({{"M1", "", "P", "APP", 'Y'}});
    // Puts the rows of send usages, receive usages and rules into one table, in that order. The
    // rows differ in width, five columns for the first and four for the others, and each query is
    // sorted so that the result can be compared as a whole.
    const auto usages = [&] {
        Table rows;
        for (const std::string& select :
             {"SELECT INTPID, TPTID, TPNICKNM, APPLTPID, ACTIVE FROM " + Qualified("EDITPST") +
                  " ORDER BY TPNICKNM, APPLTPID",
              "SELECT TPNICKNM, TPTID, APPLTPID, ACTIVE FROM " + Qualified("EDITPRT") + " ORDER BY TPNICKNM",
              "SELECT MAPID, SENDTPID, RECVTPID, ACTIVE FROM " + Qualified("EDIRULE") + " ORDER BY SENDTPID"})
            for (auto& row : Select(select))
                rows.push_back(std::move(row));
        return rows;
    };
    const Table originals = usages();

    // Without the box: the partner alone; the key checks keep the dialog open until the key is new and free.
    ScriptedDialogs scripts;
    // The script runs later, inside CopyStored. Its steps follow one another in the same open
    // dialog: the unchanged nickname, then "app", which clashes with the partner APP, then a new
    // nickname with P's interchange address, and last a free key that closes the dialog.
    scripts.On(CCopyTPDlg::kTemplateId, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Copy Trading Partner");
        EXPECT_EQ(dialog.GetDlgItemText(CCopyTPDlg::kNicknameEdit), "P");
        const struct {
            const char* nickname;
            const char* interchangeId;
            std::vector<UINT> messages;
            bool closes;
        } steps[] = {{"P", "I1", {11902}, false},
                     {"app", "I1", {11652}, false},
                     {"solo", "I1", {15341}, false},
                     {"solo", "i9", {}, true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.nickname);
            Type(dialog, CCopyTPDlg::kNicknameEdit, step.nickname);
            Type(dialog, CCopyTPDlg::kInterchangeIdEdit, step.interchangeId);
            EXPECT_EQ(PressOk(dialog), step.closes);
            EXPECT_EQ(TakeMessages(), step.messages) << m_messages->AllTexts();
        }
    });
    EXPECT_EQ(CopyStored(200, "P"), TRUE) << m_messages->AllTexts();
    // The values typed as "solo" and "i9" are stored in upper case.
    EXPECT_EQ(Select("SELECT TPNICKN, INTID FROM " + Qualified("EDIPSTP") + " WHERE TPNICKN = 'SOLO'"),
              (Table{{"SOLO", "I9"}}));
    // With the box left unticked, no usage or rule was added or changed.
    EXPECT_EQ(usages(), originals);

    // With the box: each usage and rule once more, naming NEW where it named P, inactive.
    scripts.On(CCopyTPDlg::kTemplateId, [&](CWnd& dialog) {
        Type(dialog, CCopyTPDlg::kNicknameEdit, "NEW");
        Type(dialog, CCopyTPDlg::kInterchangeIdEdit, "I2");
        dynamic_cast<CButton&>(*dialog.GetDlgItem(CCopyTPDlg::kCopyUsagesBox)).SetCheck(1);
        EXPECT_FALSE(guitest::Screenshot(dialog, "partner-116-copy-trading-partner").empty());
        EXPECT_TRUE(PressOk(dialog)) << m_messages->AllTexts();
    });
    EXPECT_EQ(CopyStored(200, "P"), TRUE) << m_messages->AllTexts();
    // The four original rows stay active and each has one inactive copy. The internal ids ID1 and
    // ID2 are kept by the copies, and ID2 names NEW on both sides. The rows for NEW come first
    // within each table because the queries sort by nickname.
    EXPECT_EQ(usages(), (Table{{"ID1", "MS1", "NEW", "APP", "N"},
                               {"ID2", "MS2", "NEW", "NEW", "N"},
                               {"ID1", "MS1", "P", "APP", "Y"},
                               {"ID2", "MS2", "P", "P", "Y"},
                               {"NEW", "MR1", "APP", "N"},
                               {"P", "MR1", "APP", "Y"},
                               {"M1", "NEW", "APP", "N"},
                               {"M1", "P", "APP", "Y"}}));
}

// Partners of every type, stored as the database may keep an unset one; the usage names E1 and A1.
TEST_P(CopyDialogs, ASendUsageCopyTakesItsMapsFormatAndListsEachSidesPartners) {
    // The nickname with a quote shows that names are handled as values when the lists are filled
    // and the copy is stored.
    m_partners->WriteTypedPartners({{"E1", "E"},
                                    {"A1", "A"},
                                    {"B1", "B"},
                                    {"BL", " "},
                                    {"EM", ""},
                                    {"NU", std::nullopt},
                                    {"O'NEIL", "E"}});
    // MR1 is a receive map, so the send usage's map list must leave it out.
    for (const char* values : {"'MS0', 'S', 'F0'", "'MS1', 'S', 'F1'", "'MR1', 'R', 'F9'"})
        Insert("EDIMAPHEAD", "MAPID, MAPTYPE, ADFID", values);
    m_partners->WriteSendUsages({{"ID1", "MS0", "F0", "E1", "A1", 'Y'}});
    constexpr int kMapList = 1529, kInternalId = 1531, kEdiSide = 1294, kApplicationSide = 2192;
    ScriptedDialogs scripts;
    scripts.On(122, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Copy Send Usage");
        EXPECT_EQ(Entries(dialog, kMapList), (Texts{"MS0", "MS1"}));
        DropDown(dialog, kEdiSide);
        // The EDI side offers types E and B and also the three partners whose type is blank, empty
        // or null. The application side offers only A and B, so a partner without a type appears
        // on one side alone.
        EXPECT_EQ(Entries(dialog, kEdiSide), (Texts{"ANY", "B1", "BL", "E1", "EM", "KNOWN", "NU", "O'NEIL"}));
        DropDown(dialog, kApplicationSide);
        EXPECT_EQ(Entries(dialog, kApplicationSide), (Texts{"A1", "ANY", "B1", "KNOWN"}));
        EXPECT_FALSE(guitest::ScreenshotWithPopups(dialog, "partner-122-copy-send-usage").empty());
        // No map: the dialog stays, without a message.
        dynamic_cast<CComboBox&>(*dialog.GetDlgItem(kMapList)).SetCurSel(-1);
        Type(dialog, kInternalId, "ID2");
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
        Pick(dialog, kMapList, "MS1");
        // Only the map, the internal id and the EDI side are changed; the application side keeps
        // the original's A1.
        Pick(dialog, kEdiSide, "O'NEIL");
        EXPECT_TRUE(PressOk(dialog)) << m_messages->AllTexts();
    });
    EXPECT_EQ(CopyStored(kSendUsageKind, "ID1"), TRUE) << m_messages->AllTexts();
    // The copy has format F1, which comes from its new map MS1 and not from the usage it was
    // copied from. It is inactive, while the original row is as before.
    EXPECT_EQ(Select("SELECT INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE FROM " + Qualified("EDITPST") +
                     " ORDER BY INTPID"),
              (Table{{"ID1", "MS0", "F0", "E1", "A1", "Y"}, {"ID2", "MS1", "F1", "O'NEIL", "A1", "N"}}));
}

TEST_P(CopyDialogs, AReceiveUsageCopyRebuildsItsRoutingKey) {
    Insert("EDIMAPHEAD", "MAPID, MAPTYPE", "'MR1', 'R'");
    // The original's routing key is "OLD" with flag S; the copy must get a key of its own from the
    // fields of the dialog.
    m_partners->WriteReceiveUsages({{"E1", "MR1", "850", "OLD", "S", "A1", 'Y'}});
    constexpr int kSenderList = 1561, kSender = 1575, kAgency = 1577;
    ScriptedDialogs scripts;
    scripts.On(123, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Copy Receive Usage");
        // Without partners the list still offers the two fixed entries (and the usage's own nickname).
        DropDown(dialog, kSenderList);
        EXPECT_EQ(Entries(dialog, kSenderList), (Texts{"ANY", "E1", "KNOWN"}));
        EXPECT_FALSE(guitest::Screenshot(dialog, "partner-123-copy-receive-usage").empty());
        // The sender, 0x01 and the agency make 36 characters: one too many.
        Type(dialog, kSender, std::string(34, 'S'));
        Type(dialog, kAgency, "X");
        EXPECT_FALSE(PressOk(dialog));
        // The message comes once and the dialog stays open, so the same fields can be corrected
        // and OK pressed again.
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{15302});
        Type(dialog, kSender, "NEWSND");
        Type(dialog, kAgency, "");
        EXPECT_TRUE(PressOk(dialog)) << m_messages->AllTexts();
    });
    EXPECT_EQ(CopyStored(kReceiveUsageKind, "E1"), TRUE) << m_messages->AllTexts();
    // With the agency empty, the key is the sender alone, "NEWSND", without a separator after it.
    // The copy is inactive and the original keeps its key.
    EXPECT_EQ(Select("SELECT APSNDRCV, SNDRCVFL, ACTIVE FROM " + Qualified("EDITPRT") + " ORDER BY APSNDRCV"),
              (Table{{"NEWSND", "S", "N"}, {"OLD", "S", "Y"}}));
}

TEST_P(CopyDialogs, ARuleCopyOffersNoWorkMapAndFillsFromTheMapsBase) {
    // The maps cover a base on the source side, one on the target side (MAPE), a map without a
    // base document and a "$" map. $WORK has a base of its own, so only its name can keep it out
    // of the list.
    const struct {
        const char* map;
        const char* syntax; // of the base document; nullptr: none
        bool targetBased;
    } maps[] = {{"MAPF", "F", false},
                {"MAPE", "E", true},
                {"MAPX", "X", false},
                {"NOBASE", nullptr, false},
                {"$WORK", "E", false}};
    for (const auto& map : maps) {
        m_maps->Header(map.map, map.targetBased);
        // A null syntax writes no document at all, which makes NOBASE a map without a base. The
        // others get dictionary and document names that end in their syntax letter, so each filled
        // field shows which map it came from.
        if (map.syntax != nullptr)
            m_maps->Document(map.map, 0, map.targetBased ? "T" : "S", 1, map.syntax,
                             std::string("DICT") + map.syntax, std::string("DOC") + map.syntax);
    }
    m_partners->WritePartners({{"R1", 'E'}, {"S1", 'E'}});
    m_partners->WriteRules({{"MAPF", "P1", "", "", 'Y', 'T', "DICTF", "DOCF", "adf"}});
    ScriptedDialogs scripts;
    scripts.On(CCopyRuleUsageDlg::kTemplateId, [&](CWnd& dialog) {
        using D = CCopyRuleUsageDlg;
        EXPECT_EQ(dialog.GetWindowText(), "Copy Data Transformation Map Rule");
        EXPECT_EQ(dialog.GetDlgItemText(D::kProcessEdit), "P1");
        // The stored rule names a process, so the dialog opens with the partner lists closed to
        // input.
        EXPECT_FALSE(Enabled(dialog, D::kReceivingList));
        DropDown(dialog, D::kMapList);
        EXPECT_EQ(Entries(dialog, D::kMapList), (Texts{"MAPE", "MAPF", "MAPX", "NOBASE"}));
        // The order matters. NOBASE follows MAPX and is refused with 16811, so the row must still
        // hold MAPX's syntax, document and dictionary; MAPE then shows that a later valid choice
        // fills them anew.
        const struct {
            const char* map;
            std::vector<UINT> messages;
            const char* syntax;
            const char* document;
            const char* dictionary;
        } choices[] = {{"MAPX", {}, "xml", "DOCX", "DICTX"},
                       {"NOBASE", {16811}, "xml", "DOCX", "DICTX"},
                       {"MAPE", {}, "edi", "DOCE", "DICTE"}};
        for (const auto& choice : choices) {
            SCOPED_TRACE(choice.map);
            Pick(dialog, D::kMapList, choice.map);
            EXPECT_EQ(TakeMessages(), choice.messages) << m_messages->AllTexts();
            // A refused map is also deselected: the list has no selection exactly when a message
            // came.
            EXPECT_EQ(dynamic_cast<CComboBox&>(*dialog.GetDlgItem(D::kMapList)).GetCurSel() < 0,
                      !choice.messages.empty());
            // The values are read from the copy's row while the dialog is open, so the fields are
            // filled on the choice of map and not first on OK.
            EXPECT_EQ(Text(CopyRow(), rule::kSyntax), choice.syntax);
            EXPECT_EQ(Text(CopyRow(), rule::kDocument), choice.document);
            EXPECT_EQ(Text(CopyRow(), rule::kDictionary), choice.dictionary);
        }
        // Partners empty the process; back to the process, the partners go.
        Click(dialog, D::kPartnersRadio);
        EXPECT_EQ(dialog.GetDlgItemText(D::kProcessEdit), "");
        EXPECT_FALSE(Enabled(dialog, D::kProcessEdit));
        DropDown(dialog, D::kReceivingList);
        EXPECT_EQ(Entries(dialog, D::kSendingList), (Texts{"R1", "S1"}));
        Pick(dialog, D::kReceivingList, "R1");
        Pick(dialog, D::kSendingList, "S1");
        EXPECT_FALSE(guitest::Screenshot(dialog, "partner-433-copy-rule").empty());
        // Going back drops the two partners just picked, and the process was emptied by the
        // earlier switch, so the rule now names neither.
        Click(dialog, D::kProcessRadio);
        // Process with no name, and no partners: refused by the rule's check.
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{16821});
        Type(dialog, D::kProcessEdit, "P2");
        EXPECT_TRUE(PressOk(dialog)) << m_messages->AllTexts();
    });
    EXPECT_EQ(CopyStored(kRuleKind, "MAPF"), TRUE) << m_messages->AllTexts();
    // The copy holds the last map chosen and the process typed at the end. Unlike the rules taken
    // along by a partner copy, a rule copied through its own dialog keeps its active flag.
    EXPECT_EQ(Select("SELECT MAPID, PROCESS, SENDTPID, RECVTPID, SYNTAX, DOCID, DICTID, ACTIVE FROM " +
                     Qualified("EDIRULE") + " ORDER BY MAPID"),
              (Table{{"MAPE", "P2", "", "", "edi", "DOCE", "DICTE", "Y"},
                     {"MAPF", "P1", "", "", "adf", "DOCF", "DICTF", "Y"}}));
}

// The lambda returns a conditional of a literal and a string, which is a std::string; the empty
// qualifier is shown as "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, CopyDialogs, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
