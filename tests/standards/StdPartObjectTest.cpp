// Segments, data elements and transactions: deleting one from a list or replacing it on import removes its
// member and note rows and nothing of its neighbours, renaming one moves them to the new id; the notes list
// of one shows only its own notes, whatever its id holds. A renamed transaction is followed by the map rows
// naming it; its export takes the ticked kinds and its dictionary's definitions along.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "objmgr/Query.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "resources/dialogs/ClientDialogs.h"
#include "standards/StandardsKinds.h"
#include "standards/StdElemObject.h"
#include "standards/StdSegmObject.h"
#include "standards/StdTranObject.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/standards/StandardsDbFixture.h"
#include "tools/schema/DatabaseSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The new id the rename dialog answers with, as a user typing it would.
std::string g_newId;

// Answers the rename question without a dialog. Only that one step is replaced: the rest of Rename
// runs as the real class has it, so the tests exercise its own updates of the header, member and
// note rows.
template <class Part> class Renamed : public Part {
public:
    // Column 1 is the part's id; the dictionary comes before it, as in the key order used by Part.
    // If the row does not take the value, the answer is IDABORT, so a refused id is not reported
    // as confirmed.
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(1, tcText, &g_newId, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

// Gives each part class a plain function whose address fits in PartCase. The object is created
// with new and handed to the caller.
template <class Part> CEDIObject* CreateRenamed() {
    return new Renamed<Part>;
}

// Holds what differs between the three kinds, so that one test body can loop over segments,
// composites and transactions.
struct PartCase {
    int kind;
    const char* header;
    // This can differ from parentColumn. A composite is DEID in its header, but COMPID in its
    // member and note rows, because DEID in a member row names the element used there.
    const char* idColumn;
    const char* members;
    const char* notes;
    const char* parentColumn; // the parent's id in its member and note rows
    int notesKind;
    const char* first; // the first of the kind in the fixture's small standard, beside a neighbour
    // This creator and restore belong together: a test registers this one before loading the part
    // and calls restore afterwards, so that later tests get the real class again.
    EDIObjectCreator renamed;
    void (*restore)();
};

// Each row's first id must have member or note rows in the fixture's standard. The delete test
// asserts this before it relies on the comparison.
constexpr PartCase kParts[] = {
    {stdkind::kSegment, "EDISTDSGH", "SEGID", "EDISTDSGD", "EDISTDSGN", "SEGID", stdkind::kSegmentNotes,
     "S001", CreateRenamed<CStdSegmObject>, RegisterObjectClass<CStdSegmObject>},
    {stdkind::kCompositeElement, "EDISTDDEH", "DEID", "EDISTDDED", "EDISTDCDN", "COMPID",
     stdkind::kCompositeNotes, "C001", CreateRenamed<CStdElemObject>, RegisterObjectClass<CStdElemObject>},
    {stdkind::kTransaction, "EDISTDTXH", "TRNID", "EDISTDTXD", "EDISTDTXN", "TRNID",
     stdkind::kTransactionNotes, "T001", CreateRenamed<CStdTranObject>, RegisterObjectClass<CStdTranObject>},
};

class StdPartObjectTest : public StandardsDbTest {
protected:
    // Returns a manager positioned on exactly one part of the fixture's dictionary, or null if a
    // step fails. Callers check for null before they use the object.
    std::unique_ptr<CEDIObManager> Part(int kind, const std::string& id) {
        auto manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so the manager must not delete itself as well.
        manager->m_bAutoDelete = FALSE;
        // AddSelection takes the addresses of the key strings, so the dictionary name needs a
        // named string that lives through the call.
        const std::string dictionary = kDictionary;
        // The order matters: the kind is set first, then the keys are prepared, then the one
        // selection is added, and only then is it loaded. The first failure skips the remaining
        // calls.
        if (!manager->Init(m_system.get(), kind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !manager->AddSelection({&dictionary, &id}) || !manager->LoadFirst(FALSE))
            return nullptr;
        return manager;
    }

    // The part with its row read, as the notes action and an import read it: the row, not the lock.
    std::unique_ptr<CEDIObManager> ReadPart(int kind, const std::string& id) {
        // The null check covers both a part that could not be loaded and a row that could not be
        // opened, so callers need a single assertion.
        auto manager = Part(kind, id);
        if (!manager || !manager->GetObject()->OpenForEdit())
            return nullptr;
        manager->GetObject()->UnlockRow(manager->GetObject()->GetCurrentRow());
        return manager;
    }

    // Rows of the member and notes tables per parent id, the parent's own column named by the table.
    TextRows Dependents(const PartCase& part) {
        // Each result is {table, parent id, count}: a segment S001 with three members would give
        // {"EDISTDSGD", "S001", "3"}. Counting for all parents at once makes a change to a
        // neighbour visible. A parent without rows is missing from the result and does not appear
        // with a count of 0, which is what Without relies on.
        const std::string parent = part.parentColumn;
        TextRows rows;
        for (const char* table : {part.members, part.notes})
            for (auto& row :
                 Rows(parent + ", COUNT(*)", table, " GROUP BY " + parent + " ORDER BY " + parent))
                rows.push_back({table, row[0], row[1]});
        return rows;
    }

    // Takes the rows by value, so the caller's snapshot stays intact and can be compared again.
    static TextRows Without(TextRows rows, const std::string& id) {
        std::erase_if(rows, [&](const auto& row) { return row[1] == id; });
        return rows;
    }
};

TEST_P(StdPartObjectTest, DeletingFromAListTakesMembersAndNotesAlongAndNothingElse) {
    for (const PartCase& part : kParts) {
        SCOPED_TRACE(part.header);
        const std::string id = part.first;
        // The snapshot is taken anew for each kind, just before the deletion, so the comparison
        // sees only what this step changed.
        const TextRows before = Dependents(part);
        // If the part had no dependent rows, removing it from the snapshot would change nothing
        // and the comparison after the deletion would prove nothing.
        ASSERT_FALSE(Without(before, id) == before) << "the fixture gives the part members and notes";
        auto manager = Part(part.kind, id);
        ASSERT_TRUE(manager && manager->GetObject()->Delete(TRUE, nullptr)) << m_messages->AllTexts();
        EXPECT_EQ(Rows("COUNT(*)", part.header, std::string(" WHERE ") + part.idColumn + " = '" + id + "'"),
                  (TextRows{{"0"}}));
        // One comparison covers both sides: the part's rows are gone from both tables, and the
        // counts of the other parents are as before.
        EXPECT_EQ(Dependents(part), Without(before, id));
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StdPartObjectTest, ARenamedPartTakesItsMembersAndNotesAlong) {
    for (const PartCase& part : kParts) {
        SCOPED_TRACE(part.header);
        const std::string id = part.first;
        const TextRows before = Dependents(part);
        // The same new id serves all three kinds because each has its own header, member and note
        // tables.
        g_newId = "NEW1";
        // Must come before Part, so that the object the manager creates for this kind is the one
        // that answers the rename by itself.
        RegisterObjectClass(GetObjectClassName(part.kind), part.renamed);
        auto manager = Part(part.kind, id);
        const int renamed = manager ? manager->GetObject()->Rename() : FALSE;
        // Runs before the assertion below, because a failed ASSERT leaves the test at once and the
        // renaming class would stay registered. For the same reason a null manager only yields
        // FALSE above.
        part.restore();
        ASSERT_EQ(renamed, TRUE) << m_messages->AllTexts();
        // The expected rows are the neighbours unchanged plus the part's own rows with the new id
        // and the same counts.
        TextRows expected = Without(before, id);
        for (const auto& row : before)
            if (row[1] == id)
                expected.push_back({row[0], g_newId, row[2]});
        // The renamed rows were appended at the end, while the query orders by parent within each
        // table. Sorting both sides leaves only the content to compare.
        std::sort(expected.begin(), expected.end());
        TextRows after = Dependents(part);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, expected);
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StdPartObjectTest, AReplacingImportDeletesMembersAndNotesButKeepsTheHeader) {
    for (const PartCase& part : kParts) {
        SCOPED_TRACE(part.header);
        const std::string id = part.first;
        const TextRows before = Dependents(part);
        // DeleteDependents is given the current row, so the part must have been read first; Part
        // alone only loads the selection.
        auto manager = ReadPart(part.kind, id);
        ASSERT_TRUE(manager);
        CEDIObject* object = manager->GetObject();
        BOOL keep = FALSE;
        ASSERT_TRUE(object->DeleteDependents(object->GetCurrentRow(), TRUE, keep)) << m_messages->AllTexts();
        EXPECT_EQ(Dependents(part), Without(before, id));
        EXPECT_EQ(Rows("COUNT(*)", part.header, std::string(" WHERE ") + part.idColumn + " = '" + id + "'"),
                  (TextRows{{"1"}}));
        // Without withSelf nothing goes.
        const TextRows after = Dependents(part);
        ASSERT_TRUE(object->DeleteMemberRows(FALSE, keep));
        EXPECT_EQ(Dependents(part), after);
    }
}

TEST_P(StdPartObjectTest, TheNotesListOfAnIdHoldingAQuoteShowsOnlyItsNotes) {
    // The stored queries live in the configuration tables of the same database, unqualified.
    const SchemaDdl ddl(TestDriver() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                            : SqlDialect::SQLite,
                        "");
    // The configuration tables must exist before the logical database below is defined on the same
    // data source and used to answer the stored queries.
    DatabaseSetup::Install(m_db->Direct(), ddl, SchemaPart::Configuration);
    CEDILogicalDB config;
    ASSERT_TRUE(config.SetDefinition("CONFIG", m_db->DataSource())) << m_messages->AllTexts();
    ScriptedQueryServices services(&config);
    // Written into the statement's text, this id would select every note of the table.
    const std::string id = "X' OR '1";
    // SQL writes a quote inside a text as two, so 'X'' OR ''1' stores exactly the value of id
    // above: X' OR '1.
    Execute("INSERT INTO " + Qualified("EDISTDSGH") +
            " (STDID, SEGID, DESCRIPT) VALUES ('D1', 'X'' OR ''1', 'q')");
    // Data type CD makes this element a composite, the kind whose notes are asked for below.
    Execute(
        "INSERT INTO " + Qualified("EDISTDDEH") +
        " (STDID, DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT) VALUES ('D1', 'X'' OR ''1', 'CD', 1, 1, 'q')");
    Execute("INSERT INTO " + Qualified("EDISTDSGN") +
            " (STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC) VALUES ('D1', 'X'' OR ''1', 1, 'N', 1, "
            "'q')");
    Execute("INSERT INTO " + Qualified("EDISTDCDN") +
            " (STDID, COMPID, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC) VALUES ('D1', 'X'' OR ''1', 1, 'N', 1, "
            "'q')");
    Execute("INSERT INTO " + Qualified("EDISTDTXH") +
            " (STDID, TRNID, DESCRIPT) VALUES ('D1', 'X'' OR ''1', 'q')");
    Execute(
        "INSERT INTO " + Qualified("EDISTDTXN") +
        " (STDID, TRNID, TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, NOTEDESC) VALUES ('D1', 'X'' OR ''1', 1, 1, "
        "'N', 1, 'q')");
    // Each kind is tried with the quoted id and with an ordinary one. Both have one note, so a
    // list that mixed them would show more than one row.
    for (const PartCase& part : kParts) {
        for (const std::string& parent : {id, std::string(part.first)}) {
            SCOPED_TRACE(std::string(part.header) + " " + parent);
            auto manager = ReadPart(part.kind, parent);
            ASSERT_TRUE(manager) << m_messages->AllTexts();
            std::vector<std::unique_ptr<CQuery>> lists;
            ASSERT_TRUE(manager->GetObject()->GetStandardNotes(lists)) << m_messages->AllTexts();
            ASSERT_EQ(lists.size(), 1u);
            CQuery& query = *lists[0];
            EXPECT_EQ(query.GetObjectType(), part.notesKind);
            ASSERT_TRUE(query.Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
            ASSERT_EQ(query.GetRowCount(), 1);
            EXPECT_EQ(query.GetCellText(0, 1), parent);
            // Actions on the list's rows are restricted to the same parent.
            std::vector<void*>* values = nullptr;
            std::vector<int>* columns = nullptr;
            std::vector<int>* types = nullptr;
            query.GetParameterArrays(values, columns, types);
            // The two values are the dictionary and, at index 1, the parent's id. The array holds
            // untyped pointers, hence the cast to a string.
            ASSERT_EQ(values->size(), 2u);
            EXPECT_EQ(*static_cast<std::string*>((*values)[1]), parent);
        }
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StdPartObjectTest, ARenamedTransactionIsFollowedByTheMapRowsNamingIt) {
    // Each table gets one row naming T001 and one naming T002 in the same map, so an update that
    // ignored the transaction's name would show up in row 2.
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF"})
        for (const char* values : {"('MAP1', 1, 'D1', 'T001')", "('MAP1', 2, 'D1', 'T002')"})
            Execute("INSERT INTO " + Qualified(table) +
                    " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES " + values);
    g_newId = "T009";
    RegisterObjectClass(GetObjectClassName(stdkind::kTransaction), CreateRenamed<CStdTranObject>);
    auto manager = Part(stdkind::kTransaction, "T001");
    const int renamed = manager ? manager->GetObject()->Rename() : FALSE;
    // Put back before the assertion, so that a failed rename does not leave the test class
    // registered.
    RegisterObjectClass<CStdTranObject>();
    ASSERT_EQ(renamed, TRUE) << m_messages->AllTexts();
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Rows("UNIQUEID, DICTIONARYNAME, DOCNAME", table, " ORDER BY UNIQUEID"),
                  (TextRows{{"1", "D1", "T009"}, {"2", "D1", "T002"}}));
    }
    // T001 is gone and T009 is there, so the header was renamed and not copied.
    EXPECT_EQ(Rows("TRNID", "EDISTDTXH", " ORDER BY TRNID"), (TextRows{{"T002"}, {"T009"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StdPartObjectTest, ATransactionsExportTakesTheTickedKindsThenItsDictionarysDefinitions) {
    InstallClientDialogs();
    using D = CStdExportOptionsDlg;
    // The order is part of the expectation: these four kinds come last, in this sequence, whenever
    // the dialog is confirmed.
    const std::vector<int> definitions = {300, 301, 303, 302};
    // Puts the ticked kinds in front of the definitions: with({304}) gives 304, 300, 301, 303,
    // 302.
    const auto with = [&](std::vector<int> first) {
        first.insert(first.end(), definitions.begin(), definitions.end());
        return first;
    };
    // In the case with three ticks, 304 comes after 305 although code lists are ticked first: the
    // order of the kinds does not follow the order of the clicks. Cancel yields no kinds even with
    // everything ticked.
    const struct {
        std::vector<int> ticks;
        int button;
        BOOL answered;
        std::vector<int> kinds;
    } cases[] = {
        {{}, IDOK, TRUE, definitions},
        {{D::kCodeLists}, IDOK, TRUE, with({304})},
        {{D::kEnvelopeStandard}, IDOK, TRUE, with({305})},
        {{D::kEnvelopeProfile}, IDOK, TRUE, with({116, 112, 113, 114, 115})},
        {{D::kCodeLists, D::kEnvelopeStandard, D::kEnvelopeProfile},
         IDOK,
         TRUE,
         with({116, 112, 113, 114, 115, 305, 304})},
        {{D::kCodeLists, D::kEnvelopeStandard, D::kEnvelopeProfile}, IDCANCEL, FALSE, {}},
    };
    // One object serves all cases, so the expected kinds also show that ticks do not carry over
    // from one dialog to the next.
    auto manager = ReadPart(stdkind::kTransaction, "T001");
    ASSERT_TRUE(manager) << m_messages->AllTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ticks) + (c.button == IDOK ? " OK" : " Cancel"));
        ScriptedDialogs scripts;
        // The boxes are clicked before the button, because the button ends the dialog.
        scripts.On(D::kTransactionTemplateId, [&](CWnd& open) {
            for (int id : c.ticks)
                open.GetDlgItem(id)->SendMessage(BM_CLICK);
            open.GetDlgItem(c.button)->SendMessage(BM_CLICK);
        });
        ExportOptions options;
        EXPECT_EQ(manager->GetObject()->GetExportOptions(options, nullptr, nullptr), c.answered);
        std::vector<int> kinds;
        for (CExportTypeItem* item : options) {
            EXPECT_EQ(item->include, 1);
            kinds.push_back(item->objectType);
            // The options hold plain pointers that the caller must free, so each item is deleted
            // once its kind has been noted.
            delete item;
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

// TEST_P only defines patterns; the tests run once the suite is instantiated with its parameters.
STANDARDS_DB_TEST_SUITE(StdPartObjectTest);

} // namespace
