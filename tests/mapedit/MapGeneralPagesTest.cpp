// The General pages of the map editors on a stored system (offscreen; SQLite and PostgreSQL, with and without
// qualifier): the sides of send, receive and data transformation maps, lists read at their first drop-down,
// definitions that no longer exist with the pending choices and the Details tab, dictionary and document
// choices with the save question and the Details page's notice, the compliance check, a read-only map, a
// list read that fails, a log-on during a drop-down, a map without target document, and a changed base
// document reaching the map's rules.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlMessages.h"
#include "editor/CtlTabCtrl.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapTabPageGeneral.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace profilepages;
using P = CMapDocumentsPage;

constexpr int kMapKind = 500;
constexpr int kTransformationKind = 5551;
constexpr int kSegmentRelation = 22;

bool Visible(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowVisible();
}

bool Checked(CWnd& page, int id) {
    return dynamic_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED;
}

// The user clicks the radio button `on` of the pair.
void ClickRadio(CWnd& page, int on, int off) {
    dynamic_cast<CButton*>(page.GetDlgItem(on))->SetCheck(BST_CHECKED);
    dynamic_cast<CButton*>(page.GetDlgItem(off))->SetCheck(BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(on, BN_CLICKED), LPARAM(page.GetDlgItem(on)));
}

class MapGeneralPages : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_loads = std::make_unique<MapLoadScripts>();
        DataFormatFixture formats(m_db->Direct(), m_db->Qualifier());
        // SAMPLE and DF2 both hold ORDERS; DF3 does not.
        for (const char* dictionary : {"SAMPLE", "DF2", "DF3"})
            formats.Dictionary(dictionary);
        for (const auto& [dictionary, format] :
             {std::pair{"SAMPLE", "ORDERS"}, {"SAMPLE", "INVOICES"}, {"DF2", "ORDERS"}, {"DF3", "SHIPS"}})
            formats.Format(dictionary, format, "IDS");
        // STD1 and STD2 both hold 850; STD3 does not.
        for (const char* standard : {"STD1", "STD2", "STD3"})
            Insert("EDISTDSTH", "STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
                   SqlText(standard) + ", 'X', '004010', '1', 'X', 'Standard', ''");
        for (const auto& [standard, transaction] :
             {std::pair{"STD1", "850"}, {"STD1", "810"}, {"STD2", "850"}, {"STD3", "997"}})
            Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
                   SqlText(standard) + ", " + SqlText(transaction) + ", 'PO', 'Transaction', ''");
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        m_maps->XmlDictionary("XMLD1");
        m_maps->XmlDictionary("XMLD2");
        m_maps->Dtd("XMLD1", "PARTS", "part", {"<!ELEMENT part (#PCDATA)>"});
        m_maps->Dtd("XMLD1", "ORDERS", "order", {"<!ELEMENT order (#PCDATA)>"});
    }
    void TearDown() override {
        m_maps.reset();
        ProfilePagesTest::TearDown();
        m_loads.reset();
    }

    // A send ("S") or receive ("R") map over the standard and transaction, the dictionary and format.
    void WriteMap(const std::string& map, const std::string& type, const std::string& standard = "STD1",
                  const std::string& transaction = "850", const std::string& dictionary = "SAMPLE",
                  const std::string& format = "ORDERS", const std::string& lock = "") {
        Insert("EDIMAPHEAD",
               "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
               "CMPCHK",
               SqlText(map) + ", " + SqlText(lock) + ", 'Map', " + SqlText(standard) + ", " +
                   SqlText(transaction) + ", " + SqlText(dictionary) + ", " + SqlText(format) + ", " +
                   SqlText(type) + ", 'S', 'N', " + (type == "R" ? "'Y'" : "'N'"));
    }
    std::string Stored(const std::string& columns, const std::string& map) {
        const Table rows = Select("SELECT " + columns + " FROM " + Qualified("EDIMAPHEAD") +
                                  " WHERE MAPID = " + SqlText(map));
        return rows.empty() ? "(none)" : rows[0][0];
    }
    CTabPage* DetailsPage() { return m_view != nullptr ? m_view->GetPage(P::kDetailsTab) : nullptr; }
    // An existing map opens on its Details tab: the General page is shown first.
    template <class Page> Page* OpenOnGeneral(const std::string& map) {
        Page* page = Open<Page>(kMapKind, {map});
        if (page != nullptr)
            m_view->SelectPage(0);
        return page;
    }
    bool DetailsEnabled() { return m_view->GetTabCtrl()->IsTabEnabled(P::kDetailsTab); }
    std::string Shown(CWnd& page, int id) { return page.GetDlgItemText(id); }
    // The message ids reported since the earlier count of them.
    std::vector<UINT> IdsSince(std::size_t count) {
        const std::vector<UINT> ids = m_messages->Ids();
        return std::vector<UINT>(ids.begin() + std::ptrdiff_t(std::min(count, ids.size())), ids.end());
    }

    // The Details page builds its trees again when the General page tells it of another transaction or
    // data format: it reads the map's loop and segment mappings once more.
    std::size_t MarkStatements() const { return m_statements.size(); }
    int DetailsReloadsSince(std::size_t mark) const {
        int reloads = 0;
        for (std::size_t i = mark; i < m_statements.size(); ++i)
            reloads += m_statements[i].find("EDIMAPSEG") != std::string::npos ? 1 : 0;
        return reloads;
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<MapLoadScripts> m_loads;
};

// Send and receive maps: which definition each side shows, under which texts; the lists hold the stored
// name until their first drop-down; only the receive map shows its compliance check, and the map type can
// never change here.
TEST_P(MapGeneralPages, ASendAndAReceiveMapShowTheirSidesUnderTheirTexts) {
    WriteMap("SEND1", "S");
    WriteMap("RECV1", "R");
    struct Case {
        const char* map;
        const char* sourceSyntax;
        const char* sourceLabel;
        const char* targetSyntax;
        const char* targetLabel;
        Texts sourceDictionaries; // after the drop-down
        Texts targetDocuments;
        bool compliance;
        int typeRadio;
        UINT helpId;
    };
    const Case cases[] = {
        {"SEND1",
         "Data Format",
         "Data Format Name",
         "EDI Standard",
         "Transaction",
         {"DF2", "DF3", "SAMPLE"},
         {"810", "850"},
         false,
         P::kSendRadio,
         172},
        {"RECV1",
         "EDI Standard",
         "Transaction",
         "Data Format",
         "Data Format Name",
         {"STD1", "STD2", "STD3"},
         {"INVOICES", "ORDERS"},
         true,
         P::kReceiveRadio,
         174},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        auto* page = OpenOnGeneral<CMapTabPageGeneral>(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        ASSERT_EQ(m_messages->AllTexts(), "");
        EXPECT_EQ(Shown(*page, P::kNameEdit), c.map);
        EXPECT_EQ(Shown(*page, P::kSourceSyntaxText), c.sourceSyntax);
        EXPECT_EQ(Shown(*page, P::kSourceDocumentLabel), c.sourceLabel);
        EXPECT_EQ(Shown(*page, P::kTargetSyntaxText), c.targetSyntax);
        EXPECT_EQ(Shown(*page, P::kTargetDocumentLabel), c.targetLabel);
        EXPECT_EQ(page->GetHelpId(), c.helpId);
        // Only the stored names until the lists open.
        EXPECT_EQ(Entries(*page, P::kSourceDictionaryCombo).size(), 1u);
        EXPECT_EQ(Entries(*page, P::kTargetDocumentCombo).size(), 1u);
        const std::string sourceDictionary = Shown(*page, P::kSourceDictionaryCombo);
        const std::string targetDocument = Shown(*page, P::kTargetDocumentCombo);
        DropDown(*page, P::kSourceDictionaryCombo);
        DropDown(*page, P::kTargetDocumentCombo);
        EXPECT_EQ(Entries(*page, P::kSourceDictionaryCombo), c.sourceDictionaries);
        EXPECT_EQ(Entries(*page, P::kTargetDocumentCombo), c.targetDocuments);
        EXPECT_EQ(Shown(*page, P::kSourceDictionaryCombo), sourceDictionary) << "filling chooses nothing";
        EXPECT_EQ(Shown(*page, P::kTargetDocumentCombo), targetDocument);
        for (int id : {int(P::kComplianceGroup), int(P::kMappedDataRadio), int(P::kAllDataRadio)})
            EXPECT_EQ(Visible(*page, id), c.compliance) << id;
        for (int id : {int(P::kSendRadio), int(P::kReceiveRadio), int(P::kTransformationRadio)}) {
            EXPECT_FALSE(Enabled(*page, id)) << id;
            EXPECT_EQ(Checked(*page, id), id == c.typeRadio) << id;
        }
        EXPECT_TRUE(Enabled(*page, P::kSourceDocumentCombo));
        EXPECT_TRUE(Visible(*page, P::kTargetDocumentMarker));
        Screenshot(std::string("map_general_") + c.map);
    }
    EXPECT_EQ(m_messages->AllTexts(), "");
}

// The receive map's compliance radios: All (1775) is CMPCHK 1, Mapped Only (1777) 0.
TEST_P(MapGeneralPages, TheComplianceRadiosStoreTheCheckOfAReceiveMap) {
    WriteMap("RECV1", "R");
    auto* page = Open<CMapTabPageGeneral>(kMapKind, {"RECV1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_TRUE(Checked(*page, P::kAllDataRadio));
    EXPECT_TRUE(Enabled(*page, P::kMappedDataRadio));
    ClickRadio(*page, P::kMappedDataRadio, P::kAllDataRadio);
    Save();
    EXPECT_EQ(Stored("CMPCHK", "RECV1"), "N");
    ClickRadio(*page, P::kAllDataRadio, P::kMappedDataRadio);
    Save();
    EXPECT_EQ(Stored("CMPCHK", "RECV1"), "Y");
}

// A deleted EDI standard dictionary is reported once, blanks both fields and keeps the Details tab
// disabled until a dictionary (pending 1) and a document (pending 0) are chosen; the Details page then
// hears which side changed. Saving while a choice is pending fails in the header's check.
TEST_P(MapGeneralPages, ADeletedStandardDictionaryIsChosenAgainBeforeTheDetailsOpen) {
    struct Case {
        const char* map;
        const char* type;
        UINT message;
        int dictionaryCombo;
        int documentCombo;
        WPARAM side;
    };
    const Case cases[] = {
        {"SEND1", "S", 15401, P::kTargetDictionaryCombo, P::kTargetDocumentCombo, 1},
        {"RECV1", "R", 15403, P::kSourceDictionaryCombo, P::kSourceDocumentCombo, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        WriteMap(c.map, c.type, "GONE", "850");
        std::size_t before = m_messages->Ids().size();
        auto* page = Open<CMapTabPageGeneral>(kMapKind, {c.map});
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        ASSERT_EQ(IdsSince(before), std::vector<UINT>{c.message});
        EXPECT_NE(m_messages->TextOf(c.message).find("\"GONE\""), std::string::npos);
        EXPECT_NE(m_messages->TextOf(c.message).find("\"850\""), std::string::npos);
        EXPECT_EQ(page->GetPendingChoices(), 2);
        EXPECT_FALSE(DetailsEnabled());
        EXPECT_EQ(m_view->GetActiveTab(), 0);
        EXPECT_EQ(Shown(*page, c.dictionaryCombo), "");
        EXPECT_EQ(Shown(*page, c.documentCombo), "");
        EXPECT_EQ(Entries(*page, c.dictionaryCombo), (Texts{"STD1", "STD2", "STD3"}));
        EXPECT_FALSE(Enabled(*page, c.documentCombo));

        before = m_messages->Ids().size();
        m_manager->SaveObject(FALSE, FALSE);
        EXPECT_EQ(IdsSince(before), std::vector<UINT>{15804});

        const std::size_t mark = MarkStatements();
        Choose(*page, c.dictionaryCombo, "STD2");
        EXPECT_EQ(page->GetPendingChoices(), 1);
        EXPECT_TRUE(Enabled(*page, c.documentCombo));
        EXPECT_EQ(Entries(*page, c.documentCombo), Texts{"850"});
        EXPECT_FALSE(DetailsEnabled());
        Choose(*page, c.documentCombo, "850");
        EXPECT_EQ(page->GetPendingChoices(), 0);
        EXPECT_TRUE(DetailsEnabled());
        EXPECT_EQ(DetailsReloadsSince(mark), 1);
        Save();
        EXPECT_EQ(Stored("STDID", c.map) + "/" + Stored("TRNID", c.map), "STD2/850");
    }
}

// A new map has no definitions yet: nothing is reported missing, and the Details tab waits for all four.
// (New maps come from the Create a Map wizard; one that ends neither stored nor cancelled is reported and
// leaves the map to its editor, with nothing chosen.)
TEST_P(MapGeneralPages, ANewMapWaitsForItsFourChoicesWithoutReports) {
    ScriptedDialogs scripts;
    scripts.On(0, [](CWnd& sheet) {
        auto& wizard = dynamic_cast<CMapCreateWizard&>(sheet);
        CMapCreateWizard::WriteMapType(wizard.GetMapRow(), 0, FALSE); // a send map
        wizard.EndDialog(IDABORT);
    });
    auto* page = OpenNew<CMapTabPageGeneral>(kMapKind);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(
        CountMessages("15802 - An unexpected error occurred while trying to open the Create Map wizard.  "
                      "The return code was '3'."),
        1)
        << m_messages->AllTexts();
    for (UINT id : m_messages->Ids())
        EXPECT_TRUE(id < 15401 || id > 15404) << m_messages->AllTexts();
    EXPECT_EQ(page->GetPendingChoices(), 4);
    EXPECT_FALSE(DetailsEnabled());
}

// Another dictionary keeps the document it also holds and tells the Details page (which builds its trees
// again); one without it blanks
// the document and disables the Details tab. Choosing the stored entry again changes nothing.
TEST_P(MapGeneralPages, AnotherDictionaryKeepsTheDocumentOnlyWhenItHoldsIt) {
    WriteMap("SEND1", "S");
    auto* page = Open<CMapTabPageGeneral>(kMapKind, {"SEND1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    DropDown(*page, P::kSourceDictionaryCombo);
    const std::size_t mark = MarkStatements();
    Choose(*page, P::kSourceDictionaryCombo, "SAMPLE");
    EXPECT_FALSE(m_manager->IsModified());
    EXPECT_EQ(DetailsReloadsSince(mark), 0);

    Choose(*page, P::kSourceDictionaryCombo, "DF2");
    EXPECT_EQ(Shown(*page, P::kSourceDocumentCombo), "ORDERS");
    EXPECT_EQ(DetailsReloadsSince(mark), 1);
    EXPECT_EQ(page->GetPendingChoices(), 0);
    EXPECT_TRUE(DetailsEnabled());

    Choose(*page, P::kSourceDictionaryCombo, "DF3");
    EXPECT_EQ(Shown(*page, P::kSourceDocumentCombo), "");
    EXPECT_EQ(Entries(*page, P::kSourceDocumentCombo), Texts{"SHIPS"});
    EXPECT_EQ(page->GetPendingChoices(), 1);
    EXPECT_FALSE(DetailsEnabled());
    EXPECT_EQ(DetailsReloadsSince(mark), 1);
    Choose(*page, P::kSourceDocumentCombo, "SHIPS");
    EXPECT_TRUE(DetailsEnabled());
    Save();
    EXPECT_EQ(Stored("DICTIONARYNAME", "SEND1") + "/" + Stored("ADFID", "SEND1"), "DF3/SHIPS");
    EXPECT_EQ(m_messages->AllTexts(), "");
}

// With mappings modified, a chosen document asks to save first: declining keeps the stored document.
TEST_P(MapGeneralPages, ADocumentChosenWhileMappingsAreModifiedAsksToSaveFirst) {
    WriteMap("SEND1", "S");
    auto* page = Open<CMapTabPageGeneral>(kMapKind, {"SEND1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CEDIObject* mappings =
        page->GetRow()->OpenChild(kSegmentRelation, CEDIObject::opOpen, FALSE, nullptr, nullptr, FALSE);
    ASSERT_NE(mappings, nullptr);
    mappings->SetModified(TRUE);
    DropDown(*page, P::kSourceDocumentCombo);
    m_messages->Answer(IDCANCEL);
    const std::size_t mark = MarkStatements();
    Choose(*page, P::kSourceDocumentCombo, "INVOICES");
    EXPECT_EQ(m_messages->BoxTexts().size(), 1u) << m_messages->AllTexts();
    EXPECT_EQ(Shown(*page, P::kSourceDocumentCombo), "ORDERS");
    EXPECT_EQ(DetailsReloadsSince(mark), 0);
    EXPECT_EQ(Stored("ADFID", "SEND1"), "ORDERS");
}

// A map someone else holds shows its stored names, reports nothing missing and changes nothing.
TEST_P(MapGeneralPages, AReadOnlyMapNeverBlanksOrReports) {
    WriteMap("RECV1", "R", "GONE", "850", "SAMPLE", "GONEFMT", "SOMEONE ELSE");
    auto* page = OpenOnGeneral<CMapTabPageGeneral>("RECV1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_FALSE(m_manager->IsEditable());
    for (UINT id : m_messages->Ids())
        EXPECT_TRUE(id < 15401 || id > 15404) << m_messages->AllTexts();
    EXPECT_EQ(page->GetPendingChoices(), 0);
    EXPECT_EQ(Shown(*page, P::kSourceDictionaryCombo), "GONE");
    EXPECT_EQ(Shown(*page, P::kTargetDocumentCombo), "GONEFMT");
    for (int id : {int(P::kDescriptionEdit), int(P::kSourceDictionaryCombo), int(P::kSourceDocumentCombo),
                   int(P::kTargetDictionaryCombo), int(P::kTargetDocumentCombo), int(P::kAllDataRadio)})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    EXPECT_TRUE(Visible(*page, P::kComplianceGroup));
    for (int id : {int(P::kSourceDictionaryMarker), int(P::kSourceDocumentMarker),
                   int(P::kTargetDictionaryMarker), int(P::kTargetDocumentMarker)})
        EXPECT_FALSE(Visible(*page, id)) << id;
    Screenshot("map_general_readonly");
}

// A list that cannot be read is reported; the editor stays open with its edits, the list shows the stored
// name and is read at the next drop-down.
TEST_P(MapGeneralPages, AFailedListReadKeepsTheEditorAndItsEdits) {
    WriteMap("SEND1", "S");
    auto* page = Open<CMapTabPageGeneral>(kMapKind, {"SEND1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ui::TypeText(*page->GetDlgItem(P::kDescriptionEdit), "Edited");
    Execute("ALTER TABLE " + Qualified("EDIADFDICT") + " RENAME TO EDIADFDICTX");
    DropDown(*page, P::kSourceDictionaryCombo);
    EXPECT_FALSE(m_messages->BoxTexts().empty()) << "the failure is reported";
    EXPECT_EQ(Shown(*page, P::kSourceDictionaryCombo), "SAMPLE");
    EXPECT_FALSE(page->GetSide(P::kSource).dictionariesLoaded);
    EXPECT_EQ(m_manager->GetEditorPages(), m_view) << "the editor stays open";
    EXPECT_TRUE(m_manager->IsModified());
    Execute("ALTER TABLE " + Qualified("EDIADFDICTX") + " RENAME TO EDIADFDICT");
    DropDown(*page, P::kSourceDictionaryCombo);
    EXPECT_EQ(Entries(*page, P::kSourceDictionaryCombo), (Texts{"DF2", "DF3", "SAMPLE"}));
    Save();
    EXPECT_EQ(Stored("DESCRIPT", "SEND1"), "MapEdited");
}

// A dialog that took the focus during the drop-down gives it back to the list: after a failed connection
// check the list stays unread; after a log-on that restored a lost link it is read.
TEST_P(MapGeneralPages, ADialogDuringADropDownGivesTheFocusBackToTheList) {
    WriteMap("SEND1", "S");
    auto* page = Open<CMapTabPageGeneral>(kMapKind, {"SEND1"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    auto* combo = dynamic_cast<CComboBox*>(page->GetDlgItem(P::kTargetDictionaryCombo));
    const auto dialogTakesFocus = [page] { page->GetDlgItem(P::kDescriptionEdit)->SetFocus(); };
    combo->SetFocus();
    // The system's probe table gone, the check fails after its message.
    Execute("ALTER TABLE " + Qualified("EDIPSVL") + " RENAME TO EDIPSVLX");
    m_messages->Answer(IDCANCEL, dialogTakesFocus);
    DropDown(*page, P::kTargetDictionaryCombo);
    Execute("ALTER TABLE " + Qualified("EDIPSVLX") + " RENAME TO EDIPSVL");
    EXPECT_EQ(CWnd::GetFocus(), combo);
    EXPECT_EQ(Entries(*page, P::kTargetDictionaryCombo), Texts{"STD1"});
    EXPECT_FALSE(page->GetSide(P::kTarget).dictionariesLoaded);
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        return; // an embedded SQLite database cannot lose its connection
    const std::string pid = QueryRows(Link(), "SELECT pg_backend_pid()").at(0).at(0);
    QueryRows(m_db->Direct(), "SELECT pg_terminate_backend(" + pid + ")");
    RecordingLogin login;
    m_messages->Answer(IDOK, dialogTakesFocus);
    DropDown(*page, P::kTargetDictionaryCombo);
    ASSERT_FALSE(login.status.empty());
    EXPECT_EQ(login.status.back(), "1:Reconnected");
    EXPECT_EQ(Entries(*page, P::kTargetDictionaryCombo), (Texts{"STD1", "STD2", "STD3"}));
    EXPECT_EQ(CWnd::GetFocus(), combo);
}

// Data transformation maps: each side by its syntax row's SYNTAX, lists of XML dictionaries and their DTDs,
// never a compliance check.
TEST_P(MapGeneralPages, ATransformationMapShowsEachSideByItsSyntax) {
    m_maps->Header("DT1", false);
    m_maps->Document("DT1", 1, "S", 1, "X", "XMLD1", "PARTS");
    m_maps->Document("DT1", 2, "T", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Document("DT1", 3, "T", 2, "E", "STD1", "850");
    auto* page = OpenOnGeneral<CMapTabPageGeneralAnyToAny>("DT1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(m_view->GetPageKind(), kTransformationKind);
    EXPECT_EQ(page->GetSide(P::kSource).syntax, 'X');
    EXPECT_EQ(Shown(*page, P::kSourceSyntaxText), "XML");
    EXPECT_EQ(Shown(*page, P::kSourceDocumentLabel), "DTD Name");
    EXPECT_EQ(Shown(*page, P::kTargetSyntaxText), "Data Format");
    EXPECT_EQ(Shown(*page, P::kTargetDocumentLabel), "Data Format Name");
    EXPECT_EQ(page->GetHelpId(), 175u);
    DropDown(*page, P::kSourceDictionaryCombo);
    DropDown(*page, P::kSourceDocumentCombo);
    EXPECT_EQ(Entries(*page, P::kSourceDictionaryCombo), (Texts{"XMLD1", "XMLD2"}));
    EXPECT_EQ(Entries(*page, P::kSourceDocumentCombo), (Texts{"ORDERS", "PARTS"}));
    EXPECT_EQ(Shown(*page, P::kSourceDocumentCombo), "PARTS");
    for (int id : {int(P::kComplianceGroup), int(P::kMappedDataRadio), int(P::kAllDataRadio)})
        EXPECT_FALSE(Visible(*page, id)) << id;
    EXPECT_TRUE(Checked(*page, P::kTransformationRadio));
    EXPECT_EQ(page->GetSourceSyntaxRows().size(), 1u);
    EXPECT_EQ(page->GetTargetSyntaxRows().size(), 2u) << "the second target row stays for the Details page";
    Screenshot("map_general_DT1");
    EXPECT_EQ(m_messages->AllTexts(), "");
}

// A map imported without target documents cannot be edited: 15407, and the editor closes.
TEST_P(MapGeneralPages, ATransformationMapWithoutTargetDocumentClosesItsEditor) {
    m_maps->Header("DT1", false);
    m_maps->Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    m_manager = std::make_unique<CEDIObManager>();
    m_manager->m_bAutoDelete = FALSE;
    ASSERT_TRUE(m_manager->Init(m_system.get(), kMapKind, nullptr));
    ASSERT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
    const std::string key = "DT1";
    ASSERT_TRUE(m_manager->AddSelection({&key}));
    EXPECT_FALSE(m_manager->OnOpenDocument(nullptr));
    ui::ProcessPendingEvents();
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{15407}) << m_messages->AllTexts();
    EXPECT_EQ(m_manager->GetEditorPages(), nullptr);
    m_view = nullptr;
}

// The base document chosen on the page and saved reaches every rule of the map, on either base side.
TEST_P(MapGeneralPages, AChangedBaseDocumentIsCarriedIntoTheRules) {
    struct Case {
        bool targetBased;
        int dictionaryCombo;
        int documentCombo;
    };
    for (const Case& c : {Case{false, P::kSourceDictionaryCombo, P::kSourceDocumentCombo},
                          Case{true, P::kTargetDictionaryCombo, P::kTargetDocumentCombo}}) {
        SCOPED_TRACE(c.targetBased ? "target based" : "source based");
        const std::string map = c.targetBased ? "DTT" : "DTS";
        m_maps->Header(map, c.targetBased);
        m_maps->Document(map, 1, "S", 1, "F", "SAMPLE", "ORDERS");
        m_maps->Document(map, 2, "T", 1, "F", "SAMPLE", "ORDERS");
        Insert("EDIRULE", "DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID",
               "'SAMPLE', 'ORDERS', " + SqlText(map) + ", 'PROC1', 'P1', 'APP'");
        auto* page = Open<CMapTabPageGeneralAnyToAny>(kMapKind, {map});
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        DropDown(*page, c.dictionaryCombo);
        Choose(*page, c.dictionaryCombo, "DF3");
        Choose(*page, c.documentCombo, "SHIPS");
        Save();
        EXPECT_EQ(
            Select("SELECT DICTID, DOCID FROM " + Qualified("EDIRULE") + " WHERE MAPID = " + SqlText(map)),
            (Table{{"DF3", "SHIPS"}}));
        const std::string side = c.targetBased ? "'T'" : "'S'";
        EXPECT_EQ(Select("SELECT DICTIONARYNAME, DOCNAME FROM " + Qualified("EDIMAPSYNTAX") +
                         " WHERE MAPID = " + SqlText(map) + " AND TYPE = " + side),
                  (Table{{"DF3", "SHIPS"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapGeneralPages, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
