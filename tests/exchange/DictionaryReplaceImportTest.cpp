// A data format dictionary exported whole, changed at its source and imported again over the copy on the
// receiving system: each import leaves that system's items as the source holds them, the removed record
// and its member rows gone and the added field there, however often the dictionary is replaced.
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds a small dictionary named DF3 in a source system, exports it to a tagged file, imports
// that file into a target system and compares the rows of both. Export reads from m_source and
// Import writes to m_target, so the file is what carries the data between them. After the first
// import the source is changed and exported once more, and that one file is imported twice. Rows
// left over from the old copy, or doubled by the repeated replace, show up as a difference between
// the two systems.
constexpr int kDataFormatDictionary = 400;
constexpr int kRecordIdInfo = 401;
// Only these tables are compared, so a new kind of item has to be listed here to be checked.
// FillSource puts no rows into the loop and struct tables; they are compared all the same.
const char* const kItemTables[] = {"EDIADFHEADER",  "EDIADFHDRMEM",    "EDIADFLOOP",
                                   "EDIADFLOOPMEM", "EDIADFRECORD",    "EDIADFRECMEM",
                                   "EDIADFSTRUCT",  "EDIADFSTRUCTMEM", "EDIADFFIELD"};

class DictionaryReplaceImport : public ImportRunSystemsTest {
protected:
    void FillSource() override {
        // DF3: a format of two records, each with a field of its own.
        m_source->Insert("EDIADFDICT", "DICTIONARYNAME, DESCRIPT", "'DF3', 'Small'");
        m_source->Insert("EDIADFRECIDINFO", "RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE",
                         "'RID3', 'Ids', 0, 1, 2, 'AN'");
        m_source->Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
                         "'DF3', 'F3', 'RID3', 'Format'");
        for (const char* record : {"RA", "RB"}) {
            const std::string name = std::string("'") + record + "'";
            m_source->Insert("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID",
                             "'DF3', " + name + ", 'RID3', 'Record', " + name);
            // The second letter of the record name picks its place in the format: RA gets 1 and
            // anything else gets 2, so a third record in this loop would need a number of its own.
            m_source->Insert("EDIADFHDRMEM",
                             "DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
                             std::string("'DF3', 'F3', ") + (record[1] == 'A' ? "1" : "2") + ", " + name +
                                 ", 'REC', 'DETAIL', 1, 0");
            AddField(record, 1);
        }
    }

    // Adds a field and the member row that places it in the record. The name joins record and
    // sequence: RA with 2 gives FRA2. The quotes are already part of the field text, while the
    // record is quoted at the insert.
    void AddField(const std::string& record, int sequence) {
        const std::string field = "'F" + record + std::to_string(sequence) + "'";
        m_source->Insert("EDIADFFIELD", "DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, RECEIVEMAP",
                         "'DF3', " + field + ", 'AN', 4, 0, 0");
        m_source->Insert("EDIADFRECMEM", "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
                         "'DF3', '" + record + "', " + std::to_string(sequence) + ", " + field +
                             ", 'FIELD', 1");
    }

    std::string Export(const std::string& name) {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        const std::string path = testenv::MakeTempDir("dictreplace") + "/" + name;
        // The checks are EXPECT because an ASSERT returns without a value, which a function
        // returning a string does not allow.
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        EXPECT_TRUE(ExportRoot(m_source->Logical(), kDataFormatDictionary, "DF3", {kRecordIdInfo}, file))
            << m_messages->AllTexts();
        file.Close();
        return path;
    }

    // Imports the dictionary of the file into the target, answering OK to the question to replace it.
    void Import(const std::string& path, const std::string& step) {
        CEIFile file;
        ASSERT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        for (const CEIFileKeyItem& item : file.GetObjectList())
            if (item.objectType == kDataFormatDictionary && item.keyName == "DF3") {
                // The answer has to be waiting before ImportObject runs, since the question comes
                // up inside that call.
                m_messages->Answer(IDOK);
                CEIImport importer;
                EXPECT_TRUE(importer.ImportObject(&file, &m_target->Logical(), item.position))
                    << step << "\n"
                    << importer.GetRecordText() << m_messages->AllTexts();
                return;
            }
        // Reached only when no entry matched. Like the ASSERT above, it ends this function but not
        // the test that called it.
        FAIL() << "no DF3 in the file";
    }

    // Keeps the rows of DF3 alone, so other dictionaries in either system do not disturb the
    // comparison. This relies on the dictionary name being the first column; trailing blanks are
    // trimmed before it is compared.
    static TableRows RowsOf(ImportSystem& system, const std::string& table) {
        TableRows rows = system.Rows(table);
        std::erase_if(rows,
                      [](const std::vector<std::string>& row) { return str::TrimRight(row[0]) != "DF3"; });
        return rows;
    }

    void ExpectItemsAsSource(const std::string& step) {
        for (const char* table : kItemTables)
            EXPECT_EQ(RowsOf(*m_target, table), RowsOf(*m_source, table)) << table << " after " << step;
    }
};

TEST_F(DictionaryReplaceImport, ReplacedDictionaryHoldsTheSourceItemsAfterEachImport) {
    Import(Export("first.eif"), "the first import");
    ExpectItemsAsSource("the first import");
    // RB and its field go; RA gains a second field.
    m_source->Execute("DELETE FROM " + m_source->Db().Qualified("EDIADFRECMEM") + " WHERE RECORDNAME = 'RB'");
    m_source->Execute("DELETE FROM " + m_source->Db().Qualified("EDIADFHDRMEM") + " WHERE MEMBERNAME = 'RB'");
    m_source->Execute("DELETE FROM " + m_source->Db().Qualified("EDIADFRECORD") + " WHERE RECORDNAME = 'RB'");
    m_source->Execute("DELETE FROM " + m_source->Db().Qualified("EDIADFFIELD") + " WHERE FIELDNAME = 'FRB1'");
    AddField("RA", 2);
    const std::string changed = Export("changed.eif");
    // The first pass has to remove the old rows, while the second replaces the items with equal
    // ones.
    for (const char* step : {"the first replace", "the second replace"}) {
        Import(changed, step);
        ExpectItemsAsSource(step);
    }
    // Equal tables could both be empty, so the counts are checked too: the record RA, and its
    // members FRA1 and FRA2.
    ASSERT_EQ(RowsOf(*m_target, "EDIADFRECORD").size(), 1u);
    EXPECT_EQ(RowsOf(*m_target, "EDIADFRECMEM").size(), 2u);
}

} // namespace
