// A data format imported alone, new and then over itself: it reads the stored keys of its dictionary's
// kinds once per import however many loops, records and structures it expands (a read per expanded owner
// made the import grow with the square of its records), and it leaves the rows the source holds, also where
// replacing an owner deletes its stored members before the file's are written again.
#include "core/EDIDatabase.h"
#include "tests/exchange/FormatAloneImport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDataFormat = 402;
// Records R1 to R30, each holding the structure S<i> and two fields; the format names R1 to R15 and loop L1,
// which holds R16 and loop L2 (second, so that L2 is replaced after L1's first member is written), which
// holds R17 to R30.
constexpr int kRecords = 30;
constexpr const char* kTables[] = {"EDIADFDICT",      "EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP",
                                   "EDIADFLOOPMEM",   "EDIADFRECORD", "EDIADFRECMEM", "EDIADFSTRUCT",
                                   "EDIADFSTRUCTMEM", "EDIADFFIELD"};

class MemberImportReads : public FormatAloneImportTest {
protected:
    void FillSource() override {
        ImportSystem& source = *m_source;
        source.Insert("EDIADFDICT", "DICTIONARYNAME, DESCRIPT", "'DF3', 'Formats'");
        source.Insert("EDIADFRECIDINFO", "RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE",
                      "'RID3', 'Ids', 0, 1, 3, 'AN'");
        source.Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
                      "'DF3', 'FQ', 'RID3', 'Format'");
        for (const char* loop : {"L1", "L2"})
            source.Insert("EDIADFLOOP", "DICTIONARYNAME, LOOPNAME, RECIDINFONAME, DESCRIPT",
                          std::string("'DF3', '") + loop + "', 'RID3', 'Loop'");
        AddMember("EDIADFHDRMEM", "ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP", "FQ", 1,
                  "L1", "LOOP", ", 'DETAIL', 1, 0");
        AddMember("EDIADFLOOPMEM", "LOOPNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP", "L1", 1,
                  "R16", "REC", ", 1, 0");
        AddMember("EDIADFLOOPMEM", "LOOPNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP", "L1", 2, "L2",
                  "LOOP", ", 1, 0");
        for (int i = 1; i <= kRecords; ++i) {
            const std::string record = "R" + std::to_string(i);
            const std::string structure = "S" + std::to_string(i);
            if (i <= 15)
                AddMember("EDIADFHDRMEM", "ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
                          "FQ", i + 1, record, "REC", ", 'DETAIL', 1, 0");
            else if (i > 16)
                AddMember("EDIADFLOOPMEM", "LOOPNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP", "L2",
                          i, record, "REC", ", 1, 0");
            source.Insert("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID",
                          "'DF3', '" + record + "', 'RID3', 'Record', '" + record + "'");
            source.Insert("EDIADFSTRUCT", "DICTIONARYNAME, STRUCTNAME, DESCRIPT",
                          "'DF3', '" + structure + "', 'Structure'");
            AddMember("EDIADFRECMEM", "RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE", record, 1,
                      structure, "STRUCT", ", 1");
            for (int field = 1; field <= 2; ++field) {
                const std::string name = "F" + std::to_string(i) + "_" + std::to_string(field);
                AddMember("EDIADFRECMEM", "RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE", record,
                          field + 1, name, "FIELD", ", 1");
                AddField(name);
            }
            const std::string inner = "G" + std::to_string(i);
            AddMember("EDIADFSTRUCTMEM", "STRUCTNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE", structure, 1,
                      inner, "FIELD", ", 1");
            AddField(inner);
        }
    }

    void AddMember(const std::string& table, const std::string& columns, const std::string& owner,
                   int sequence, const std::string& item, const std::string& type, const std::string& rest) {
        m_source->Insert(table, "DICTIONARYNAME, " + columns,
                         "'DF3', '" + owner + "', " + std::to_string(sequence) + ", '" + item + "', '" +
                             type + "'" + rest);
    }

    void AddField(const std::string& name) {
        m_source->Insert("EDIADFFIELD", "DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, RECEIVEMAP",
                         "'DF3', '" + name + "', 'AN', 5, 0, 0");
    }
};

TEST_F(MemberImportReads, ReadsEachKindsStoredKeysOncePerImportAndLeavesTheSourcesRows) {
    const std::string path = WriteDictionary("DF3");
    CEDIDatabase* link = m_target->Logical().GetDatabaseFor(kDataFormat);
    ASSERT_NE(link, nullptr);
    // A read of every stored key of the dictionary: key columns only, the dictionary's name its only
    // condition.
    std::size_t keyReads = 0;
    link->SetStatementObserver([&](const std::string& sql) { keyReads += ReadsDictionaryKeys(sql) ? 1 : 0; });
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            // What another import left: a loop member and a record member the file no longer brings, and a
            // field described otherwise. Replacing their owners clears the members; the field is written
            // over.
            m_target->Insert("EDIADFLOOPMEM",
                             "DICTIONARYNAME, LOOPNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP",
                             "'DF3', 'L2', 99, 'R1', 'REC', 1, 0");
            m_target->Insert("EDIADFRECMEM",
                             "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
                             "'DF3', 'R30', 99, 'F1_1', 'FIELD', 1");
            m_target->Execute("UPDATE " + m_target->Db().Qualified("EDIADFFIELD") +
                              " SET DESCRIPT = 'Old' WHERE FIELDNAME = 'F30_2'");
        }
        keyReads = 0;
        m_messages->Answer(IDOK);
        ASSERT_TRUE(ImportFormat(path, "FQ")) << "round " << round << "\n" << Why();
        // Seen at all (the pattern still meets the statement), and not once per owner.
        EXPECT_GT(keyReads, 0u) << "round " << round;
        EXPECT_LE(keyReads, kMostDictionaryKeyReads) << "round " << round;
        for (const char* table : kTables)
            EXPECT_EQ(m_target->Rows(table), m_source->Rows(table)) << table << " round " << round;
    }
    link->SetStatementObserver({});
}

} // namespace
