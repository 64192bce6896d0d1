// The page of a control-numbers record in its editor on a stored SQLite system (offscreen): the nickname
// list, key marker and other controls in each of the page's four states, the masks offered, a change saved,
// and Print and Print Preview disabled.
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "partner/TPControlNumbers.h"
#include "platform/ui/CmdUI.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;
using P = CTPControlNumbers;

// The object kind passed to the manager's Init, here for control-number records.
constexpr int kControlNumbers = 204;

// Stands in for a menu item and keeps what the view's update handler sets. It starts enabled, so a
// handler that never calls Enable fails the test as well.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = true;
};

class ControlNumbersPage : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // One partner of each type is written. EDI1 is there to be left out: the nickname list of
        // a new record offers only APP1 and BOTH1.
        PartnerFixture writer(m_db->Direct(), m_db->Qualifier(), false);
        writer.WritePartners(
            {{"APP1", 'A', "", "", "", ""}, {"BOTH1", 'B', "", "", "", ""}, {"EDI1", 'E', "", "", "", ""}});
        StoreRecord("APP1", "");
    }
    // Every record shares the receiver ZZ and REC1 and differs by nickname and lock. The values
    // are spliced into the SQL as they are, so they must not contain a quote.
    void StoreRecord(const std::string& nickname, const std::string& lockedBy) {
        Insert("EDIPROF", "RPTPNICK, RPRECQ, RPRECID, RPDOCID, RPICTL, RPGCTL, RPTCTL, LOGLOCK",
               "'" + nickname + "', 'ZZ', 'REC1', '850', '1', 'I5V', 'G2', '" + lockedBy + "'");
    }
    // The stored record of the nickname (receiver ZZ, REC1) in its editor.
    P* OpenRecord(const std::string& nickname) {
        // The editor of an earlier call is closed before its manager is replaced, as one test may
        // open several records in turn.
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so the manager must not delete itself when its document
        // closes.
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kControlNumbers, nullptr));
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        const std::string qualifier = "ZZ", id = "REC1";
        // The key parts go in the order nickname, receiver qualifier, receiver id. They are passed
        // by address, so they are named locals that live until the document is open. The checks
        // are EXPECT because ASSERT cannot be used in a function that returns a value; callers
        // test the page for null instead.
        EXPECT_TRUE(m_manager->AddSelection({&nickname, &qualifier, &id}));
        EXPECT_TRUE(m_manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        return Shown<P>();
    }
    // A new record as the partner's list opens it: preset with the partner's nickname and type.
    P* OpenNewForPartner(const std::string& nickname, LONG type) {
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kControlNumbers, nullptr));
        // The three vectors run in parallel: entry by entry a value's address, its field number
        // and its type. The nickname goes to field 0 as text and the partner type to field 7 as a
        // small integer.
        const std::vector<const void*> values{&nickname, &type};
        const std::vector<int> fields{0, 7};
        const std::vector<int> types{tcText, tcSmallInt};
        EXPECT_TRUE(m_manager->OpenObject(&values, &fields, &types, TRUE)) << m_messages->AllTexts();
        return Shown<P>();
    }
};

// The four states: who may choose the nickname, whether the key marker shows, whether the rest is writable.
TEST_P(ControlNumbersPage, EachStateShowsItsNicknamesMarkerAndControls) {
    enum class Opening { NewForPartner, NewForAnyPartner, Stored, LockedByOther };
    // The expectations for one way of opening the page; othersEnabled covers the six controls
    // besides the nickname list.
    struct Case {
        const char* name;
        Opening opening;
        Texts nicknames;
        bool nicknameEnabled;
        bool markerShown;
        bool othersEnabled;
    };
    const Case cases[] = {
        {"new for one partner", Opening::NewForPartner, {"APP1"}, false, false, true},
        {"new for any partner", Opening::NewForAnyPartner, {"APP1", "BOTH1"}, true, true, true},
        {"stored", Opening::Stored, {"APP1"}, false, false, true},
        {"locked by another user", Opening::LockedByOther, {"BOTH1"}, false, false, false},
    };
    // BOTH1 gets a record only in this test, locked under another user's name, so opening it gives
    // the read-only state. APP1's record from SetUp stays unlocked.
    StoreRecord("BOTH1", "SOMEONE ELSE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P* page = nullptr;
        switch (c.opening) {
        case Opening::NewForPartner:
            page = OpenNewForPartner("APP1", 1);
            break;
        case Opening::NewForAnyPartner:
            page = OpenNew<P>(kControlNumbers);
            break;
        case Opening::Stored:
            page = OpenRecord("APP1");
            break;
        case Opening::LockedByOther:
            page = OpenRecord("BOTH1");
            break;
        }
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_EQ(Entries(*page, P::kNicknameList), c.nicknames);
        EXPECT_EQ(Enabled(*page, P::kNicknameList), c.nicknameEnabled);
        // IsWindowVisible returns a BOOL, in which any nonzero value is true, so it is turned into
        // a bool before the comparison.
        EXPECT_EQ(page->GetDlgItem(P::kKeyMarker)->IsWindowVisible() != FALSE, c.markerShown);
        for (const int id : {int(P::kQualifierEdit), int(P::kIDEdit), int(P::kTransactionEdit),
                             int(P::kInterchangeEdit), int(P::kGroupMaskList), int(P::kTransactionMaskList)})
            EXPECT_EQ(Enabled(*page, id), c.othersEnabled) << id;
        // Pictures are kept of two states only, the stored record and the new one with a free
        // choice of nickname.
        if (c.opening == Opening::Stored)
            Screenshot("control_numbers_217");
        if (c.opening == Opening::NewForAnyPartner)
            Screenshot("control_numbers_217_new");
    }
}

TEST_P(ControlNumbersPage, AStoredRecordShowsItsValuesAndSavesAChange) {
    P* page = OpenRecord("APP1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    const std::pair<int, const char*> shown[] = {
        {P::kNicknameList, "APP1"},      {P::kQualifierEdit, "ZZ"},  {P::kIDEdit, "REC1"},
        {P::kTransactionEdit, "850"},    {P::kInterchangeEdit, "1"}, {P::kGroupMaskList, "I5V"},
        {P::kTransactionMaskList, "G2"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(page->GetDlgItemText(id), text) << id;
    // The stored group mask "I5V" is not among the entries offered, yet the control shows it
    // above: a stored value need not match a list entry.
    EXPECT_EQ(Entries(*page, P::kGroupMaskList), (Texts{"C", "I", "In", "InC", "InV", "V"}));
    EXPECT_EQ(Entries(*page, P::kTransactionMaskList).size(), 17u);

    // The old "850" is cleared first because typing adds to the text. The letters go in through
    // TypeText in lower case and are expected in the table as "AB1".
    page->GetDlgItem(P::kTransactionEdit)->SetWindowText("");
    ui::TypeText(*page->GetDlgItem(P::kTransactionEdit), "ab1");
    page->GetDlgItem(P::kInterchangeEdit)->SetWindowText("42");
    // The document is marked as changed by hand before it is saved.
    m_manager->SetModifiedFlag(TRUE);
    Save();
    // The row is read straight from the table, and its nickname and receiver id are compared too,
    // to show that the save kept the key.
    EXPECT_EQ(Select("SELECT RPTPNICK, RPRECID, RPDOCID, RPICTL FROM " + Qualified("EDIPROF") +
                     " WHERE RPTPNICK = 'APP1'"),
              (Table{{"APP1", "REC1", "AB1", "42"}}));
}

TEST_P(ControlNumbersPage, PrintAndPreviewStayDisabled) {
    ASSERT_NE(OpenRecord("APP1"), nullptr) << m_messages->AllTexts();
    // Each command has its own probe, so one handler's result cannot hide the other's.
    EnabledProbe print, preview;
    m_view->OnUpdatePrint(&print);
    m_view->OnUpdatePrintPreview(&preview);
    EXPECT_FALSE(print.enabled);
    EXPECT_FALSE(preview.enabled);
}

// The page runs without and with a table qualifier; the empty one needs a name, as GoogleTest
// refuses empty parameter names.
INSTANTIATE_TEST_SUITE_P(Qualifier, ControlNumbersPage, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
