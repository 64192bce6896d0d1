// Envelope standards: an imported envelope standard header gets the attribute row of its type (the
// delimiters as the server platform codes them), a dictionary header naming it changes nothing; deleting
// the standard takes its control strings and attribute row along except while importing, and deleting a
// dictionary header leaves the standard it names; a standard without segments does not compile; its export
// asks whether the code lists go along.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/EnvelopeCompilerMaker.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "resources/dialogs/ClientDialogs.h"
#include "standards/EnvelopeAttributeFields.h"
#include "standards/StandardsKinds.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks what importing, deleting, compiling and exporting an envelope standard do to the stored
// tables and to the messages. Each test starts from the rows SetUp writes, works through a manager
// from Read or Selected, and then compares whole tables read back as sorted text, so that changes
// to a neighbouring standard show up too. Kind 311 opens a header row whether it belongs to a
// standard (X) or to a dictionary (D1), while the envelope standard kind is used for X and Y.
// Tests whose cases change the data restore it at the start of each case.
constexpr int kHeaderKind = 311;

class StdEnvelopeObjectTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that method alone, so it has to
        // be checked here before any statement is sent to the database.
        if (IsSkipped() || HasFailure())
            return;
        // The envelope standard X with segments, and Y without; D1 is a dictionary naming X.
        Writer().WriteDictionary("X", StandardsFixture::kSmall);
        Execute("INSERT INTO " + Qualified("EDISTDSTH") +
                " (STDID, ENVNAME, DICTENVFLAG, LOGLOCK) VALUES ('Y', 'Y', 'E', '')");
        // The comma and OLD differ from the defaults an import writes (a point and ISA), so a row
        // that was not overwritten can be told apart.
        Execute("INSERT INTO " + Qualified("EDISTDENV") + " (STDID, DECNOT, INTERHDR) VALUES ('X', ',', 'OLD')");
        Execute("INSERT INTO " + Qualified("EDISTDENV") + " (STDID, DECNOT, INTERHDR) VALUES ('Y', '.', 'YH')");
        // Two control strings for X and one for Y, so that the counts 2 and 1 tell whose strings
        // were deleted.
        Execute("INSERT INTO " + Qualified("EDIENVCSTDET") +
                " (MAPID, CSLINUM, CSTYPE, CSBYTES) VALUES ('X', 1, 'E', 0), ('X', 2, 'E', 0), ('Y', 1, 'E', 0)");
    }

    // A system of the platform in place of the test's own.
    void UsePlatform(const std::string& platform) {
        // Managers are given the system as a plain pointer, so none made on the old system may
        // still be in use when it is replaced here. The import test keeps its manager inside the
        // loop body for that reason.
        m_system = std::make_unique<CEDILogicalDB>();
        ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), m_db->Qualifier(), platform))
            << m_messages->AllTexts();
        // Messages from defining the system are dropped, so that the empty list expected at the
        // end of a case speaks for the import alone.
        TakeMessages();
    }

    // The header read as an import and an editor read it: the row, not the lock.
    std::unique_ptr<CEDIObManager> Read(int kind, const std::string& name) {
        // A missing header and a failed opening both come back as null, so callers assert on the
        // result before using it.
        auto manager = Selected(kind, name);
        if (!manager || !manager->GetObject()->OpenForEdit())
            return nullptr;
        // Unlocking comes after the opening, which supplies the current row; the row stays
        // available to the caller for DeleteDependents and SaveObject.
        manager->GetObject()->UnlockRow(manager->GetObject()->GetCurrentRow());
        return manager;
    }

    // The one-byte attribute columns of the standard as hexadecimal text, empty for none: ELEMDEL,
    // SUBELDEL, TERMINAT, RELCHAR, SEGDEL, REPEATDEL.
    TextRows Delimiters(const std::string& name) {
        std::string columns;
        for (const char* column : {"ELEMDEL", "SUBELDEL", "TERMINAT", "RELCHAR", "SEGDEL", "REPEATDEL"}) {
            const std::string c = column;
            // Builds one select list from the six columns. PostgreSQL's ENCODE gives lower-case
            // digits, hence UPPER, to match what HEX returns on the other drivers. COALESCE turns
            // a NULL column into empty text, so an unset delimiter compares as "".
            columns += (columns.empty() ? "" : ", ") +
                       (TestDriver() == ScratchDatabase::Driver::PostgreSQL
                            ? "COALESCE(UPPER(ENCODE(" + c + ", 'hex')), '')"
                            : "COALESCE(HEX(" + c + "), '')");
        }
        return Rows(columns, "EDISTDENV", " WHERE STDID = '" + name + "'");
    }

    TextRows Attributes() {
        return Rows("STDID, GROUPOPT, DECNOT, COALESCE(DELIMSEG, ''), INTERHDR, GROUPHDR, TRANSHDR, TRANSTRL, "
                    "GROUPTRL, INTERTRL",
                    "EDISTDENV", " ORDER BY STDID");
    }
    // A standard without control strings has no row here rather than a count of 0, so a complete
    // deletion shows as a missing line.
    TextRows ControlStrings() {
        return Rows("MAPID, COUNT(*)", "EDIENVCSTDET", " GROUP BY MAPID ORDER BY MAPID");
    }
    TextRows Headers() { return Rows("STDID, ENVNAME, DICTENVFLAG", "EDISTDSTH", " ORDER BY STDID"); }
};

// Each case puts X back into a state that differs from the expected result, then follows the order
// of an import: read the header, delete its dependents, save. A stored attribute row must be
// overwritten and a missing one created, with the same outcome. An empty platform name gives the
// same codes as KTPS.
TEST_P(StdEnvelopeObjectTest, AnImportedEnvelopeHeaderTakesTheDefaultsOfItsTypeInThePlatformsCodes) {
    const struct {
        const char* platform;
        bool attributeRowStored;
        std::vector<std::string> delimiters; // ELEMDEL, SUBELDEL, TERMINAT, RELCHAR, SEGDEL, REPEATDEL
    } cases[] = {
        {"KTPS", true, {"5C", "7A", "5A", "40", "40", ""}},
        {"KTPS", false, {"5C", "7A", "5A", "40", "40", ""}},
        {"", true, {"5C", "7A", "5A", "40", "40", ""}},
        {"OVX", true, {"2A", "3A", "21", "20", "20", ""}},
        {"OVX", false, {"2A", "3A", "21", "20", "20", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.attributeRowStored ? " stored" : " missing"));
        // The case before left the defaults in this row; without the delete, a save that wrote
        // nothing would pass.
        Execute("DELETE FROM " + Qualified("EDISTDENV") + " WHERE STDID = 'X'");
        if (c.attributeRowStored)
            Execute("INSERT INTO " + Qualified("EDISTDENV") +
                    " (STDID, DECNOT, INTERHDR) VALUES ('X', ',', 'OLD')");
        // The flag is set to D so that the E expected below has to come from the save.
        Execute("UPDATE " + Qualified("EDISTDSTH") + " SET DICTENVFLAG = 'D' WHERE STDID = 'X'");
        UsePlatform(c.platform);
        auto manager = Read(kHeaderKind, "X");
        ASSERT_TRUE(manager) << m_messages->AllTexts();
        CEDIObject* object = manager->GetObject();
        // Starts as FALSE, so the TRUE checked below must have been set by DeleteDependents.
        BOOL keep = FALSE;
        ASSERT_TRUE(object->DeleteDependents(object->GetCurrentRow(), TRUE, keep)) << m_messages->AllTexts();
        EXPECT_TRUE(keep);
        ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
        // For X, DECNOT goes from the comma to a point and INTERHDR from OLD to ISA, or the whole
        // row is new. Y keeps YH and its empty columns, which shows that the update is confined to
        // the imported standard.
        EXPECT_EQ(Attributes(), (TextRows{{"X", "N", ".", "", "ISA", "GS", "ST", "SE", "GE", "IEA"},
                                          {"Y", "", ".", "", "YH", "", "", "", "", ""}}));
        EXPECT_EQ(Delimiters("X"), TextRows{c.delimiters});
        EXPECT_EQ(Rows("DICTENVFLAG", "EDISTDSTH", " WHERE STDID = 'X'"), (TextRows{{"E"}}));
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
    }
}

TEST_P(StdEnvelopeObjectTest, AnImportedDictionaryHeaderLeavesTheEnvelopeStandardItNamesAlone) {
    // Both tables are recorded before the import and compared afterwards, so any change to X, Y or
    // the dictionary's own header fails the test.
    const TextRows attributes = Attributes();
    const TextRows headers = Headers();
    auto manager = Read(kHeaderKind, kDictionary);
    ASSERT_TRUE(manager) << m_messages->AllTexts();
    CEDIObject* object = manager->GetObject();
    BOOL keep = FALSE;
    ASSERT_TRUE(object->DeleteDependents(object->GetCurrentRow(), TRUE, keep));
    EXPECT_TRUE(keep);
    ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Attributes(), attributes);
    EXPECT_EQ(Headers(), headers);
}

// X is deleted in three ways and D1 in one. As a standard or as a header, X loses its two control
// strings and its attribute row; during an import its header and segments go but those rows stay.
// Deleting D1, which merely names X, leaves all of them in place.
TEST_P(StdEnvelopeObjectTest, DeletingTakesTheStandardsOwnControlStringsAndAttributeRowExceptOnImport) {
    const struct {
        const char* what;
        int kind;
        const char* name;
        bool importing;
        TextRows headers;
        TextRows controlStrings;
        std::vector<std::string> attributeRows;
    } cases[] = {
        {"the envelope standard from its list", stdkind::kEnvelopeStandard, "X", false,
         {{"D1", "X", ""}, {"Y", "Y", "E"}}, {{"Y", "1"}}, {"Y"}},
        {"the envelope standard replaced by an import", stdkind::kEnvelopeStandard, "X", true,
         {{"D1", "X", ""}, {"Y", "Y", "E"}}, {{"X", "2"}, {"Y", "1"}}, {"X", "Y"}},
        {"a dictionary header naming X", kHeaderKind, "D1", false,
         {{"X", "X", ""}, {"Y", "Y", "E"}}, {{"X", "2"}, {"Y", "1"}}, {"X", "Y"}},
        {"the header of X itself", kHeaderKind, "X", false,
         {{"D1", "X", ""}, {"Y", "Y", "E"}}, {{"Y", "1"}}, {"Y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A deletion uses up the data, so the fixture is rebuilt for each case. TearDown comes
        // first because the framework has already run SetUp; the last SetUp is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        auto manager = Selected(c.kind, c.name);
        ASSERT_TRUE(manager) << m_messages->AllTexts();
        // The operation has to be set before Delete, as it is the one difference between the first
        // two cases.
        if (c.importing)
            manager->GetObject()->SetOperation(CEDIObject::opImport);
        ASSERT_TRUE(manager->GetObject()->Delete(TRUE, nullptr)) << m_messages->AllTexts();
        TextRows headers = Headers();
        for (auto& row : headers)
            if (row[2] == "D")
                row[2].clear(); // the fixture's dictionaries carry no flag
        EXPECT_EQ(headers, c.headers);
        EXPECT_EQ(ControlStrings(), c.controlStrings);
        std::vector<std::string> attributeRows;
        for (const auto& row : Attributes())
            attributeRows.push_back(row[0]);
        EXPECT_EQ(attributeRows, c.attributeRows);
        // The deleted header's segments go with it.
        const std::string segmentsOfDeleted =
            Rows("COUNT(*)", "EDISTDSGH", std::string(" WHERE STDID = '") + c.name + "'")[0][0];
        // The segments go in all four cases, the import included. COUNT without GROUP BY returns
        // one row even when nothing matches, so reading the first cell is possible.
        EXPECT_EQ(segmentsOfDeleted, "0");
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
    }
}

// Stands in for a real compiler: the test asks whether an object is handed out and does not run
// it.
class RecordingCompiler : public CCtrlString {
public:
    BOOL Compile(CEDILogicalDB*, CEDIObRow*) override { return TRUE; }
};

// Y has no segments and is refused with 15280 although a compiler is installed; X has segments and
// is refused with 11599 while none is installed. Both conditions must hold before a compiler is
// handed out.
TEST_P(StdEnvelopeObjectTest, AStandardCompilesOnlyWithSegmentsAndAnInstalledCompiler) {
    const struct {
        const char* name;
        bool compilerInstalled;
        bool handedOut;
        std::vector<UINT> messages;
    } cases[] = {
        {"Y", true, false, {15280}},
        {"X", false, false, {11599}},
        {"X", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.compilerInstalled ? " with compiler" : " without"));
        // The maker outlives the manager and the case. The second case expects none, so it depends
        // on the reset at the end of the first.
        if (c.compilerInstalled)
            SetEnvelopeCompilerMaker([] { return std::make_unique<RecordingCompiler>(); });
        auto manager = Read(stdkind::kEnvelopeStandard, c.name);
        ASSERT_TRUE(manager) << m_messages->AllTexts();
        // CanCompile is TRUE even in the two refused cases; the refusal and its message come from
        // GetCompiler.
        EXPECT_TRUE(manager->GetObject()->CanCompile());
        CCtrlString* driver = nullptr;
        EXPECT_EQ(manager->GetObject()->GetCompiler(driver), c.handedOut ? TRUE : FALSE);
        EXPECT_EQ(driver != nullptr, c.handedOut);
        // The caller owns the compiler it was handed. In the refused cases the pointer is still
        // null, and deleting null does nothing.
        delete driver;
        // The program installs no envelope compiler.
        SetEnvelopeCompilerMaker(nullptr);
        EXPECT_EQ(TakeMessages(), c.messages);
    }
}

// One manager serves all three cases, since each call fills a fresh option list.
TEST_P(StdEnvelopeObjectTest, AStandardsExportTakesTheCodeListsWhenTicked) {
    InstallClientDialogs();
    using D = CExportOptionsDlg;
    const struct {
        std::vector<int> ticks;
        int button;
        BOOL answered;
        std::vector<int> kinds;
    } cases[] = {
        {{}, IDOK, TRUE, {}},
        {{D::kCodeLists}, IDOK, TRUE, {304}},
        {{D::kCodeLists}, IDCANCEL, FALSE, {}},
    };
    auto manager = Read(stdkind::kEnvelopeStandard, "X");
    ASSERT_TRUE(manager) << m_messages->AllTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ticks) + (c.button == IDOK ? " OK" : " Cancel"));
        ScriptedDialogs scripts;
        scripts.On(D::kEnvelopeStandardTemplateId, [&](CWnd& open) {
            for (int id : c.ticks)
                open.GetDlgItem(id)->SendMessage(BM_CLICK);
            open.GetDlgItem(c.button)->SendMessage(BM_CLICK);
        });
        ExportOptions options;
        // Unlike the dictionary, whose envelope type is read from the row passed in, the standard
        // is asked here without a row.
        EXPECT_EQ(manager->GetObject()->GetExportOptions(options, nullptr, nullptr), c.answered);
        std::vector<int> kinds;
        for (CExportTypeItem* item : options) {
            EXPECT_EQ(item->include, 1);
            kinds.push_back(item->objectType);
            delete item;
        }
        // The last case ticks the box and then cancels: 304 must not appear, though the same tick
        // with OK adds it.
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

// TEST_P only defines test patterns; they run once the suite is instantiated with its parameters.
STANDARDS_DB_TEST_SUITE(StdEnvelopeObjectTest);

} // namespace
