// The trading partner's option pages and dialogs in its editor on a stored system (offscreen; SQLite, and the
// PostgreSQL test server in the pg build): the six separators of "VL Proc Options" named by the platform and
// stored as the chosen byte, the decimal notation and passwords, the security profile list of "EDI Options"
// read at its first drop-down and again after a profile of the same system changed, the user field labels
// read from the displayed labels of screen "TPUF", and the three option dialogs working on a copy of the
// partner's row: Cancel leaves the partner as it was, OK writes back only what was typed.
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "objmgr/QueryServices.h"
#include "partner/PartnerOptionDlg.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/TPTabPages.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/WindowStyles.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tools/schema/SchemaDdl.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;

constexpr int kPartnerKind = 200;
constexpr int kEDIOptionsPage = 3;
constexpr int kVLProcPage = 4;
constexpr int kUserFieldsPage = 5;
using VL = CTPTabPageVLProc;
constexpr int kSecurityList = 1418;
constexpr int kPriorityList = 1883;

// The configuration system the pages read displayed labels from: here the test's own system.
class ConfigurationOnly : public IQueryServices {
public:
    explicit ConfigurationOnly(CEDILogicalDB* config) : m_config(config) { SetQueryServices(this); }
    ~ConfigurationOnly() override { SetQueryServices(nullptr); }
    CEDIObSet* OpenQuerySet(int, const std::string&) override { return nullptr; }
    void CloseRecordset(CEDIObSet*) override {}
    CEDILogicalDB* GetConfigDB() override { return m_config; }
    BOOL AskPromptValues(const CQuery&, const std::vector<std::string>&, const std::vector<int>&,
                         std::vector<std::string>&) override {
        return FALSE;
    }
    BOOL IsFrameLoading(const CQuery&) override { return FALSE; }

private:
    CEDILogicalDB* m_config;
};

class PartnerOptionPages : public ProfilePagesTest {
protected:
    void StorePartner(const std::string& key, const std::string& columns = "",
                      const std::string& values = "") {
        Insert("EDIPSTP", "TPNICKN, TPTYPE, LOGLOCK" + columns, "'" + key + "', 'E', ''" + values);
    }
    CEDIEditTabPage* Page(int index) {
        if (m_view == nullptr || !m_view->SelectPage(index))
            return nullptr;
        ui::ProcessPendingEvents();
        return dynamic_cast<CEDIEditTabPage*>(m_view->GetPage(index));
    }
    CEDIEditTabPage* OpenPartnerPage(const std::string& key, int index) {
        if (Open<CEDIEditTabPage>(kPartnerKind, {key}) == nullptr)
            return nullptr;
        return Page(index);
    }
    void SetPlatform(const std::string& platform) {
        CloseEditor();
        ASSERT_TRUE(
            m_system->SetDefinition("SYSA", m_db->DataSource(), str::Lower(m_db->Qualifier()), platform))
            << m_messages->AllTexts();
    }
    // A byte column's value as hexadecimal digits; PostgreSQL writes and reads bytes its own way.
    std::string Byte(const std::string& hex) const {
        return IsPostgres() ? "decode('" + hex + "', 'hex')" : "X'" + hex + "'";
    }
    std::string StoredHex(const std::string& column, const std::string& key = "P1") {
        const std::string hex = IsPostgres() ? "upper(encode(" + column + ", 'hex'))" : "hex(" + column + ")";
        const Table rows =
            Select("SELECT " + hex + " FROM " + Qualified("EDIPSTP") + " WHERE TPNICKN = '" + key + "'");
        return rows.empty() || rows[0].empty() ? "missing" : rows[0][0];
    }
    Table Partner(const std::string& columns) {
        return Select("SELECT " + columns + " FROM " + Qualified("EDIPSTP") + " ORDER BY TPNICKN");
    }
    int StatementsNaming(const std::string& table) {
        return int(std::count_if(m_statements.begin(), m_statements.end(), [&](const std::string& sql) {
            return sql.find(table) != std::string::npos;
        }));
    }
    // The edit part of a combo box, where the user types.
    static CWnd* EditPart(CWnd& owner, int id) {
        return owner.GetDlgItem(id)->GetDlgItem(CComboBox::kEditPartId);
    }
    bool IsPostgres() const { return TestDriver() == ScratchDatabase::Driver::PostgreSQL; }
};

TEST_P(PartnerOptionPages, SeparatorsAreNamedByThePartnersPlatformRule) {
    struct Case {
        const char* platform;
        const char* segmentDelimiter; // 0x27
        const char* entry1F;
    };
    for (const Case& c : {Case{"OVX", "27 - '", "1F - US"}, Case{"KTPS", "27 - ESC", "1F - ITB/IUS"}}) {
        SCOPED_TRACE(c.platform);
        SetPlatform(c.platform);
        Execute("DELETE FROM " + Qualified("EDIPSTP"));
        StorePartner("P1", ", SEGDLM", ", " + Byte("27"));
        CEDIEditTabPage* page = OpenPartnerPage("P1", kVLProcPage);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_EQ(page->GetDlgItemText(VL::kSegmentDelimiterList), c.segmentDelimiter);
        for (const int id :
             {VL::kSegmentIdSeparatorList, VL::kRepetitionSeparatorList, VL::kSegmentDelimiterList,
              VL::kElementDelimiterList, VL::kSubelementDelimiterList, VL::kReleaseCharacterList}) {
            const Texts entries = Entries(*page, id);
            ASSERT_EQ(entries.size(), 256u) << id;
            EXPECT_EQ(entries[0x1F], c.entry1F) << id;
        }
        if (std::string(c.platform) == "OVX")
            Screenshot("partner_160");
    }
}

// An empty separator shows no choice and saves as 00; the second "(use default)" entry of each character
// set stores its own byte, not 0; Delete clears a choice, which saves as 00.
TEST_P(PartnerOptionPages, ASeparatorStoresTheChosenByteAndNothingChosenAsZero) {
    for (const auto& [platform, defaultEntry] :
         {std::pair<const char*, int>{"OVX", 0x20}, std::pair<const char*, int>{"KTPS", 0x40}}) {
        SCOPED_TRACE(platform);
        SetPlatform(platform);
        Execute("DELETE FROM " + Qualified("EDIPSTP"));
        StorePartner("P1", ", SEGSEP", ", " + Byte("2B"));
        CEDIEditTabPage* page = OpenPartnerPage("P1", kVLProcPage);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        auto* elementList = dynamic_cast<CComboBox*>(page->GetDlgItem(VL::kElementDelimiterList));
        ASSERT_NE(elementList, nullptr);
        EXPECT_EQ(elementList->GetCurSel(), -1);
        Choose(*page, VL::kReleaseCharacterList, Entries(*page, VL::kReleaseCharacterList)[defaultEntry]);
        page->GetDlgItem(VL::kSegmentIdSeparatorList)->SetFocus();
        ui::PressMovingKey(*page->GetDlgItem(VL::kSegmentIdSeparatorList), VK_DELETE);
        m_manager->SetModifiedFlag(TRUE);
        Save();
        EXPECT_EQ(StoredHex("DEDLM"), "00");
        EXPECT_EQ(StoredHex("RLSCHAR"), defaultEntry == 0x20 ? "20" : "40");
        EXPECT_EQ(StoredHex("SEGSEP"), "00");
    }
}

TEST_P(PartnerOptionPages, DecimalNotationKeepsAStoredValueAndPasswordsAreDotsStoredAsTyped) {
    StorePartner("P1", ", DECNOT", ", 'X'");
    CEDIEditTabPage* page = OpenPartnerPage("P1", kVLProcPage);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(Entries(*page, VL::kDecimalNotationList), (Texts{",", ".", "X"}));
    EXPECT_EQ(page->GetDlgItemText(VL::kDecimalNotationList), "X");
    for (const int id : {VL::kSendPasswordEdit, VL::kReceivePasswordEdit})
        EXPECT_TRUE(page->GetDlgItem(id)->GetStyle() & ES_PASSWORD) << id;
    ui::TypeText(*page->GetDlgItem(VL::kSendPasswordEdit), "aB1c");
    Save();
    EXPECT_EQ(Partner("SNDPASS, DECNOT"), (Table{{"aB1c", "X"}}));
}

// The profiles are read at the first drop-down only; a profile of the same system written elsewhere makes
// the next drop-down read them again, one of another system does not.
TEST_P(PartnerOptionPages, TheSecurityListIsReadAtTheFirstDropDownAndAfterAProfileOfThisSystemChanged) {
    Insert("EDIPSSP", "SECID, LOGLOCK", "'SEC1', ''");
    StorePartner("P1", ", SECPROF", ", 'SEC1'");
    CEDIEditTabPage* page = OpenPartnerPage("P1", kEDIOptionsPage);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(page->GetDlgItemText(kSecurityList), "SEC1");
    const int before = StatementsNaming("EDIPSSP");
    DropDown(*page, kSecurityList);
    EXPECT_EQ(StatementsNaming("EDIPSSP"), before + 1);
    DropDown(*page, kSecurityList);
    EXPECT_EQ(StatementsNaming("EDIPSSP"), before + 1);

    Insert("EDIPSSP", "SECID, LOGLOCK", "'SEC2', ''");
    CEDILogicalDB other;
    NotifyWritten(*page, 106, &other);
    DropDown(*page, kSecurityList);
    EXPECT_EQ(Entries(*page, kSecurityList), (Texts{"SEC1"}));
    NotifyWritten(*page, 106, m_system.get());
    DropDown(*page, kSecurityList);
    EXPECT_EQ(Entries(*page, kSecurityList), (Texts{"SEC1", "SEC2"}));
    EXPECT_EQ(page->GetDlgItemText(kSecurityList), "SEC1");
    EXPECT_FALSE(m_manager->IsModified());

    ui::TypeText(*EditPart(*page, kPriorityList), "q");
    Save();
    EXPECT_EQ(Partner("PRIORITY, SECPROF"), (Table{{"Q", "SEC1"}}));
    Screenshot("partner_159");
}

// A list that cannot be read is reported; the partner's editor stays open with its edits.
TEST_P(PartnerOptionPages, AFailedSecurityListReadKeepsTheEditorOpen) {
    StorePartner("P1");
    CEDIEditTabPage* page = OpenPartnerPage("P1", kEDIOptionsPage);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ui::TypeText(*EditPart(*page, kPriorityList), "q");
    Execute("DROP TABLE " + Qualified("EDIPSSP"));
    DropDown(*page, kSecurityList);
    EXPECT_FALSE(m_messages->BoxTexts().empty());
    EXPECT_FALSE(dynamic_cast<CProfTabPageGeneral*>(page)->IsListLoaded(kSecurityList));
    EXPECT_EQ(m_manager->GetEditorPages(), m_view);
    EXPECT_EQ(page->GetDlgItemText(kPriorityList), "Q");
}

TEST_P(PartnerOptionPages, UserFieldLabelsComeFromTheTpufRowsInTheirOrder) {
    const SchemaDdl ddl(IsPostgres() ? SqlDialect::PostgreSQL : SqlDialect::SQLite, m_db->Qualifier());
    for (const std::string& statement : ddl.Statements(SchemaPart::Configuration))
        if (statement.find("EDISCRN") != std::string::npos)
            Execute(statement);
    const auto storeLabel = [this](int n, const char* screen) {
        const std::string tag = std::string("F") + (n < 10 ? "0" : "") + std::to_string(n);
        Insert("EDISCRN", "KEYNAME, DATA, SCREEN, LOGLOCK",
               "'" + tag + "', 'Label " + std::to_string(n) + "', '" + screen + "', ''");
    };
    ConfigurationOnly configuration(m_system.get());
    storeLabel(0, "OTHER");
    for (int n = 1; n <= 3; ++n)
        storeLabel(n, "TPUF");
    StorePartner("P1", ", COMMENT1", ", 'first'");
    CEDIEditTabPage* page = OpenPartnerPage("P1", kUserFieldsPage);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    Texts labels;
    for (const int id : CTPTabPageUser::kLabelOrder)
        labels.push_back(page->GetDlgItemText(id));
    EXPECT_EQ(labels, (Texts{"Label 1", "Label 2", "Label 3", "", "", "", "", "", "", ""}));
    EXPECT_EQ(page->GetDlgItemText(1404), "first");

    for (int n = 4; n <= 12; ++n)
        storeLabel(n, "TPUF");
    page = OpenPartnerPage("P1", kUserFieldsPage);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    labels.clear();
    for (const int id : CTPTabPageUser::kLabelOrder)
        labels.push_back(page->GetDlgItemText(id));
    EXPECT_EQ(labels, (Texts{"Label 1", "Label 2", "Label 3", "Label 4", "Label 5", "Label 6", "Label 7",
                             "Label 8", "Label 9", "Label 10"}));
    Screenshot("partner_157");
}

// The General page's Options opens the dial gateway's dialog for a "RUZ" network, the addressing dialog for
// any other, none included.
TEST_P(PartnerOptionPages, OptionsOpensTheDialogOfThePartnersNetwork) {
    for (const auto& [network, dialog] :
         {std::pair<std::string, UINT>{"RUZ01", 153u}, {"ABC", 155u}, {"", 155u}}) {
        SCOPED_TRACE(network);
        CloseEditor();
        Execute("DELETE FROM " + Qualified("EDIPSTP"));
        Execute("DELETE FROM " + Qualified("EDIPSNP"));
        if (!network.empty())
            Insert("EDIPSNP", "NETID, LOGLOCK", "'" + network + "', ''");
        StorePartner("P1", ", NETID", ", '" + network + "'");
        CEDIEditTabPage* page = OpenPartnerPage("P1", 0);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        ScriptedDialogs scripts;
        scripts.On(dialog, [](CWnd& open) { open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CProfTPTabPageGeneral::kOptionsButton, BN_CLICKED), 0);
        EXPECT_EQ(scripts.opened, std::vector<UINT>{dialog});
    }
}

struct DialogCase {
    const char* name;
    UINT templateId;
    int edit;
    int field;
    const char* typed;
    const char* column;
    const char* stored;
};
const DialogCase kDialogCases[] = {
    {"dial gateway", 153, 1048, 32, "5551234", "TPDATALINE", "5551234"},
    {"network addressing", 155, 1052, 49, "z", "NETCHG", "Z"},
    {"control numbers", 206, 1673, 61, "123", "TPICTLNO", "123"},
};

// Where the user types into the control: a combo box's edit part, or the edit itself.
CWnd* Typing(CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    CWnd* editPart = control->GetDlgItem(CComboBox::kEditPartId);
    return editPart != nullptr ? editPart : control;
}

class PartnerOptionDialogs : public PartnerOptionPages {
protected:
    // The partner P1 stored for the case's dialog: its network chooses the dial gateway's dialog.
    void StoreFor(const DialogCase& c, const std::string& columns, const std::string& values,
                  const std::string& lock = "") {
        CloseEditor();
        Execute("DELETE FROM " + Qualified("EDIPSTP"));
        Execute("DELETE FROM " + Qualified("EDIPSNP"));
        Insert("EDIPSNP", "NETID, LOGLOCK", "'RUZ01', ''");
        Insert("EDIPSTP", "TPNICKN, TPTYPE, LOGLOCK, NETID" + columns,
               "'P1', 'E', '" + lock + "', '" + (c.templateId == 153 ? "RUZ01" : "") + "'" + values);
    }
    // Opens the partner and its dialog where the user opens it: the control numbers from "VL Proc
    // Options", the network dialogs from the General page's Options; the script acts in the dialog.
    CEDIObRow* RunDialog(const DialogCase& c, DialogScript script, BOOL modifiedBefore = FALSE) {
        CEDIEditTabPage* page = OpenPartnerPage("P1", c.templateId == 206 ? kVLProcPage : 0);
        EXPECT_NE(page, nullptr) << m_messages->AllTexts();
        if (page == nullptr)
            return nullptr;
        m_manager->SetModifiedFlag(modifiedBefore);
        ScriptedDialogs scripts;
        scripts.On(c.templateId, std::move(script));
        const int button =
            c.templateId == 206 ? VL::kControlNumbersButton : CProfTPTabPageGeneral::kOptionsButton;
        page->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        EXPECT_EQ(scripts.opened, std::vector<UINT>{c.templateId});
        return page->GetRow();
    }
};

TEST_P(PartnerOptionDialogs, CancelLeavesThePartnerAndTheModifiedStateAsTheyWere) {
    for (const DialogCase& c : kDialogCases) {
        for (const BOOL modifiedBefore : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(c.name) + (modifiedBefore ? " modified before" : ""));
            StoreFor(c, std::string(", ") + c.column, ", '7'");
            CEDIObRow* row = RunDialog(
                c,
                [&](CWnd& open) {
                    EXPECT_EQ(open.GetDlgItemText(c.edit), "7");
                    ui::TypeText(*Typing(open, c.edit), c.typed);
                    open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
                },
                modifiedBefore);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(CtlFieldText(row, c.field), "7");
            EXPECT_EQ(m_manager->IsModified(), modifiedBefore);
        }
        m_manager->SetModifiedFlag(TRUE);
        Save();
        EXPECT_EQ(Partner(std::string("TPNICKN, ") + c.column), (Table{{"P1", "7"}}));
    }
}

// OK stores what was typed and nothing else: a value changed in the partner's row meanwhile is kept, and the
// partner is saved as its one row.
TEST_P(PartnerOptionDialogs, OkWritesOnlyTheTypedColumnsAndThePartnerSavesAsOneRow) {
    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.name);
        StoreFor(c, ", SYSID", ", 'SYS0'");
        const int sysid = 3;
        CEDIObRow* row = nullptr;
        row = RunDialog(c, [&](CWnd& open) {
            CEDIObRow* partner = dynamic_cast<CEDIEditTabPage*>(m_view->GetPage(0))->GetRow();
            ui::TypeText(*Typing(open, c.edit), c.typed);
            // Meanwhile the partner's row changes under the dialog.
            const std::string sys = "SYS9";
            partner->SetValue(sysid, tcText, &sys, FALSE, FALSE);
            guitest::Screenshot(open, std::string("partner_") + std::to_string(c.templateId));
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(m_manager->IsModified());
        Save();
        EXPECT_EQ(Partner(std::string("TPNICKN, SYSID, ") + c.column), (Table{{"P1", "SYS9", c.stored}}));
    }
}

TEST_P(PartnerOptionDialogs, OkWithoutChangesWritesNothingAndALockedPartnerIsShownDisabled) {
    for (const DialogCase& c : kDialogCases) {
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (locked ? " locked" : ""));
            StoreFor(c, std::string(", ") + c.column, ", '7'", locked ? "SOMEONE ELSE" : "");
            const int field = c.field;
            CEDIObRow* row = RunDialog(c, [&](CWnd& open) {
                EXPECT_EQ(open.GetDlgItemText(c.edit), "7");
                EXPECT_EQ(m_manager->IsEditable(), !locked);
                EXPECT_EQ(open.GetDlgItem(c.edit)->IsWindowEnabled(), !locked);
                if (locked)
                    ui::TypeText(*Typing(open, c.edit), c.typed);
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            ASSERT_NE(row, nullptr);
            EXPECT_FALSE(m_manager->IsModified());
            EXPECT_EQ(CtlFieldText(row, field), "7");
            // The control numbers are offered only while the partner may be changed.
            if (c.templateId == 206)
                EXPECT_EQ(Enabled(*m_view->GetPage(kVLProcPage), VL::kControlNumbersButton), !locked);
        }
    }
}

TEST_P(PartnerOptionDialogs, TheEndOfTextEditTakesOneCharacter) {
    StorePartner("P1");
    CEDIEditTabPage* page = OpenPartnerPage("P1", 0);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CNetAddressDlg dialog;
    ASSERT_TRUE(dialog.SetObject(page->GetRow()));
    ScriptedDialogs scripts;
    scripts.On(155, [](CWnd& open) {
        ui::TypeText(*open.GetDlgItem(1425), "xy");
        EXPECT_EQ(open.GetDlgItemText(1425), "X");
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    Save();
    EXPECT_EQ(Partner("EOTID"), (Table{{"X"}}));
}

const auto kQualifierName = [](const ::testing::TestParamInfo<std::string>& info) {
    return info.param.empty() ? std::string("none") : info.param;
};
INSTANTIATE_TEST_SUITE_P(Qualifier, PartnerOptionPages, ::testing::Values("", "qual1"), kQualifierName);
INSTANTIATE_TEST_SUITE_P(Qualifier, PartnerOptionDialogs, ::testing::Values("", "qual1"), kQualifierName);

} // namespace
