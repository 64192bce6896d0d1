// The dictionary's own rules on a stored system: reserved names, the length of a new name, the kinds its
// export asks to take along (dialog 108), and the table the transaction store prints from.
#include "standards/StdDictObject.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "resources/dialogs/ClientDialogs.h"
#include "standards/StandardsKinds.h"
#include "standards/TrxHandles.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the dictionary's and the transaction store's objects against a real test database, once per
// parameter of the suite. The tests put one value after another into a single unsaved row, or
// switch the operation of a single object, and compare what the object answers. Messages are
// collected by the fixture and have to be taken after each step, or they would count towards the
// next one. Dialogs are answered by scripts that click the real controls.
class StdDictObjectDb : public StandardsDbTest {};

TEST_P(StdDictObjectDb, OnlyTheExactEnvelopeStandardNamesAreRefused) {
    const struct {
        const char* name;
        BOOL valid;
    } cases[] = {{"X", FALSE}, {"E", FALSE}, {"I", FALSE}, {"T", FALSE}, {"U", FALSE},
                 {"x", TRUE},  {"XX", TRUE}, {"F", TRUE},  {"X12", TRUE}};
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kDictionary, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(row, stdkind::kDictNameField, c.name);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), c.valid);
        // Taking the messages also empties the list: "x" follows five refused names and still
        // expects none. The match covers the whole name and its case, so "x" and "XX" pass where
        // "X" gives 15218.
        EXPECT_EQ(TakeMessages(), c.valid ? std::vector<UINT>{} : std::vector<UINT>{15218});
    }
    // Saving the reserved name stores nothing.
    Set(row, stdkind::kDictNameField, "X");
    Set(row, stdkind::kEnvelopeTypeField, "X");
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    // The FALSE from the save does not prove that the table was left alone, so the table is read
    // as well.
    EXPECT_EQ(Rows("STDID", "EDISTDSTH", " WHERE STDID = 'X'"), TextRows{});
}

// The length allowed for the name depends on the operation set on the object, so one unsaved row
// serves all six cases.
TEST_P(StdDictObjectDb, ANewCopiedOrRenamedNameHasEightCharactersAStoredOneKeepsItsOwn) {
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kDictionary, row);
    ASSERT_NE(manager, nullptr);
    CEDIObject& dictionary = *manager->GetObject();
    const struct {
        int operation;
        int length;
    } cases[] = {{CEDIObject::opNew, 8},   {CEDIObject::opCopy, 8},    {CEDIObject::opRename, 8},
                 {CEDIObject::opOpen, 30}, {CEDIObject::opExport, 30}, {CEDIObject::opNone, 30}};
    for (const auto& c : cases) {
        dictionary.SetOperation(c.operation);
        EXPECT_EQ(dictionary.GetFieldLength(stdkind::kDictNameField, row), c.length) << c.operation;
        // The description is the counter-check: it stays at 80 under each operation, so the
        // shorter limit belongs to the name field.
        EXPECT_EQ(dictionary.GetFieldLength(stdkind::kDescriptionField, row), 80) << c.operation;
    }

    // A dictionary stored with a longer name is edited and saved under that name.
    Execute("INSERT INTO " + Qualified("EDISTDSTH") +
            " (STDID, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('DICTIONARY12', 'X', 'Long', '')");
    // Twelve characters: too long for a new name (8), but within the 30 allowed on opening.
    auto stored = Selected(stdkind::kDictionary, "DICTIONARY12");
    ASSERT_NE(stored, nullptr) << m_messages->AllTexts();
    ASSERT_TRUE(stored->GetObject()->OpenForEdit()) << m_messages->AllTexts();
    Set(stored->GetObject()->GetCurrentRow(), stdkind::kDescriptionField, "Edited");
    ASSERT_TRUE(stored->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    // The LIKE pattern would also find the name cut to eight characters, DICTIONA, so a save that
    // shortened the key would show up here.
    EXPECT_EQ(Rows("STDID, DESCRIPT", "EDISTDSTH", " WHERE STDID LIKE 'DICT%'"),
              (TextRows{{"DICTIONARY12", "Edited"}}));
}

TEST_P(StdDictObjectDb, TheExportDialogAddsTheTickedKindsAndTheEnvelopeTypesProfile) {
    InstallClientDialogs();
    // The order counts, because vectors are compared element by element: 305, 304, then the
    // profile kind. F, L and an empty type have no profile kind, so the ticked profile box adds
    // nothing for them.
    const struct {
        const char* envelopeType;
        std::vector<int> kinds; // with every box ticked
    } cases[] = {{"X", {305, 304, 116}}, {"E", {305, 304, 112}}, {"I", {305, 304, 113}},
                 {"T", {305, 304, 114}}, {"U", {305, 304, 115}}, {"F", {305, 304}},
                 {"L", {305, 304}},      {"", {305, 304}}};
    CEDIObRow* row = nullptr;
    auto manager = NewObject(stdkind::kDictionary, row);
    ASSERT_NE(manager, nullptr);
    const auto exportKinds = [&](const std::vector<int>& ticks, int button, BOOL& answered) {
        ScriptedDialogs scripts;
        // The script has to be registered before GetExportOptions opens the dialog. It ticks the
        // boxes first and presses the button last, since the button ends the dialog.
        scripts.On(CStdExportOptionsDlg::kDictionaryTemplateId, [&](CWnd& open) {
            for (int id : ticks)
                open.GetDlgItem(id)->SendMessage(BM_CLICK);
            open.GetDlgItem(button)->SendMessage(BM_CLICK);
        });
        ExportOptions options;
        answered = manager->GetObject()->GetExportOptions(options, nullptr, row);
        std::vector<int> kinds;
        for (CExportTypeItem* item : options) {
            EXPECT_EQ(item->include, 1);
            kinds.push_back(item->objectType);
            // The caller owns the items in the list and has to delete them.
            delete item;
        }
        EXPECT_TRUE(scripts.unscripted.empty());
        return kinds;
    };
    const std::vector<int> allBoxes = {CStdExportOptionsDlg::kCodeLists,
                                       CStdExportOptionsDlg::kEnvelopeStandard,
                                       CStdExportOptionsDlg::kEnvelopeProfile};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.envelopeType);
        Set(row, stdkind::kEnvelopeTypeField, c.envelopeType);
        BOOL answered = FALSE;
        EXPECT_EQ(exportKinds(allBoxes, IDOK, answered), c.kinds);
        EXPECT_TRUE(answered);
    }
    Set(row, stdkind::kEnvelopeTypeField, "X");
    BOOL answered = TRUE;
    // One tick yields one kind, which also shows that the other boxes start out clear; BM_CLICK
    // toggles a box, so one that started ticked would be switched off.
    EXPECT_EQ(exportKinds({CStdExportOptionsDlg::kEnvelopeProfile}, IDOK, answered), std::vector<int>{116});
    EXPECT_TRUE(answered);
    // Cancel discards the ticks: the list stays empty although all three boxes were clicked.
    EXPECT_EQ(exportKinds(allBoxes, IDCANCEL, answered), std::vector<int>{});
    EXPECT_FALSE(answered);
}

TEST_P(StdDictObjectDb, TheTransactionStorePrintsFromItsHeaderTableQualifiedAsAsked) {
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns this manager, so it must not delete itself as well.
    manager->m_bAutoDelete = FALSE;
    ASSERT_TRUE(manager->Init(m_system.get(), stdkind::kTransactionStore, nullptr)) << m_messages->AllTexts();
    CEDIObject& store = *manager->GetObject();
    ASSERT_NE(dynamic_cast<CTrxHandles*>(&store), nullptr);
    // Dropping the last character of the qualified "X" leaves the qualifier with its separator,
    // whatever the database uses; without a qualifier the prefix is empty.
    const std::string prefix =
        m_db->Qualifier().empty() ? "" : Qualified("X").substr(0, Qualified("X").size() - 1);
    // Actions 9 and 10 give EDITSTH, 0 and 2 give EDIVTSTH; the qualified flag changes the prefix
    // and not the choice of table.
    const struct {
        int action;
        BOOL qualified;
        std::string table;
    } cases[] = {{9, FALSE, "EDITSTH"},  {9, TRUE, prefix + "EDITSTH"},  {10, TRUE, prefix + "EDITSTH"},
                 {0, FALSE, "EDIVTSTH"}, {0, TRUE, prefix + "EDIVTSTH"}, {2, TRUE, prefix + "EDIVTSTH"}};
    for (const auto& c : cases) {
        store.SetOperation(c.action);
        EXPECT_EQ(store.GetTableName(c.qualified), c.table) << c.action << " " << c.qualified;
    }
}

STANDARDS_DB_TEST_SUITE(StdDictObjectDb);

} // namespace
