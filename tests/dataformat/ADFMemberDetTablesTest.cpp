// The member tables of the Details pages on a stored system: members shown beside their referenced objects,
// the rules of a stored cell, the numbering at the save (statement log and stored rows), and a referenced
// record typed in the grid stored with the format.
#include "dataformat/ADFMemberDetTables.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using namespace adf;

// The name of the i-th stored member of a numbering case.
std::string MemberName(std::size_t i) {
    const char* names[] = {"ORDNO", "QTY", "NOTE"};
    return i < std::size(names) ? names[i] : "F" + std::to_string(i + 1);
}

// Twelve members numbered 1 to 12, as stored.
TextRows TwelveMembers() {
    TextRows rows;
    for (std::size_t i = 0; i < 12; ++i)
        rows.push_back({"NUMS", std::to_string(i + 1), MemberName(i), "FIELD"});
    return rows;
}

class ADFMemberDetTables : public DataFormatDbTest {
protected:
    // Opens the owner for editing and loads its member table; the table's rows stand in grid order.
    CADFMemberDetTable& Load(int kind, const std::string& name, const CRuntimeClass* tableClass) {
        m_table.reset();
        m_manager = OpenForEdit(kind, {"SAMPLE", name}, m_owner);
        EXPECT_NE(m_manager, nullptr) << m_messages->AllTexts();
        m_table.reset(static_cast<CADFMemberDetTable*>(tableClass->CreateObject()));
        TakeStatements();
        EXPECT_TRUE(m_owner && m_table->Load(m_owner, m_table->GetMemberRelation()))
            << m_messages->AllTexts();
        m_loadStatements = TakeStatements();
        m_order.resize(std::size_t(m_table->GetSize()));
        std::iota(m_order.begin(), m_order.end(), 0u);
        return *m_table;
    }

    // The cells from the type column on, joined by "|".
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (UINT index : m_order) {
            CADFMultiSectionMemberRow* row = m_table->GetMemberRow(int(index));
            if (row->IsRemoved())
                continue;
            std::string line;
            for (int item = CADFMemberDetTable::kTypeItem; item < row->GetItemCount(); ++item) {
                const std::string* text = row->GetCellText(item);
                line += (item > CADFMemberDetTable::kTypeItem ? "|" : "") + (text ? *text : std::string());
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Stores a cell as the grid does and runs the table's rules; the reload flag.
    int Type(int index, int item, const std::string& text) {
        EXPECT_TRUE(m_table->GetMemberRow(index)->SetCellText(item, text, TRUE, TRUE)) << text;
        int reload = -1;
        EXPECT_TRUE(m_table->ApplyCellRules(index, item, m_owner, reload)) << m_messages->AllTexts();
        return reload;
    }

    // A new member inserted into the grid at the position, typed with its type and name.
    void Insert(std::size_t position, const std::string& type, const std::string& name) {
        int index = -1;
        ASSERT_TRUE(m_table->AddMemberRow(index, m_owner));
        m_order.insert(m_order.begin() + long(position), UINT(index));
        Type(index, CADFMemberDetTable::kTypeItem, type);
        Type(index, CADFMemberDetTable::kNameItem, name);
    }

    BOOL Save() {
        if (!m_table->RenumberMembers(m_order))
            return FALSE;
        return m_manager->SaveObject(TRUE, FALSE);
    }

    // How many statements sent since the last look begin with the text.
    static long Count(const std::vector<std::string>& statements, const std::string& start) {
        return std::count_if(statements.begin(), statements.end(),
                             [&](const std::string& sql) { return sql.rfind(start, 0) == 0; });
    }

    void TearDown() override {
        m_table.reset();
        m_manager.reset();
        DataFormatDbTest::TearDown();
    }

    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_owner = nullptr;
    std::unique_ptr<CADFMemberDetTable> m_table;
    std::vector<UINT> m_order;
    // What the latest Load sent.
    std::vector<std::string> m_loadStatements;
};

TEST_P(ADFMemberDetTables, MembersShowTheirReferencedObjects) {
    Writer().Member(kFormatMemberKind, "SAMPLE", "ORDERS", 3, "GHOST", "REC");
    Writer().Member(kFormatMemberKind, "SAMPLE", "ORDERS", 4, "ORDTRL", "rec");
    struct Case {
        int kind;
        const char* owner;
        const CRuntimeClass* table;
        std::vector<std::string> shown;
        // The members, then the referenced rows of each member type in use, however many members name them.
        std::size_t statements;
    };
    const Case cases[] = {
        // Type, name, area, max use, infinite, record ID, description; a deleted record and a type of
        // another case show no referenced object.
        {kFormatKind,
         "ORDERS",
         RUNTIME_CLASS(CADFHeaderMemberDetTable),
         {"LOOP|ORDER|Detail|1|0||Loop", "REC|ORDTRL|Detail|1|0|09|Record", "REC|GHOST|Detail|1|0||",
          "rec|ORDTRL|Detail|1|0||"},
         3},
        {kLoopKind,
         "LINES",
         RUNTIME_CLASS(CADFLoopMemberDetTable),
         {"REC|ORDLINE|1|0|02|Record", "REC|LINENOTE|99|0|03|Record"},
         2},
        // Type, name, occurs, occurs depending, data type, length, description.
        {kRecordKind,
         "ORDHDR",
         RUNTIME_CLASS(CADFRecordMemberDetTable),
         {"FIELD|RECTYPE|1||CH|2|Field", "FIELD|ORDNO|1||N0|8|Field", "FIELD|ORDDATE|1||DT|8|Field",
          "STRUCT|PARTY|1||||Structure"},
         3},
        {kStructureKind,
         "PARTY",
         RUNTIME_CLASS(CADFStructureMemberDetTable),
         {"FIELD|CUSTNAME|1||AN|30|Field", "STRUCT|ADDRESS|1||||Structure"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        const CADFMemberDetTable& table = Load(c.kind, c.owner, c.table);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(m_loadStatements.size(), c.statements) << ::testing::PrintToString(m_loadStatements);
        CADFMultiSectionMemberRow* row = table.GetMemberRow(0);
        EXPECT_EQ(*row->GetCellText(0), "SAMPLE");
        EXPECT_EQ(*row->GetCellText(1), c.owner);
        for (int item = 0; item < row->GetItemCount(); ++item)
            EXPECT_EQ(row->GetItemFlag(item), item >= 3) << item;
    }
}

TEST_P(ADFMemberDetTables, SequenceNumbersFollowTheGridAtTheSave) {
    struct Case {
        const char* name;
        std::vector<int> stored;
        std::function<void()> edit;
        TextRows saved;
        long deleted;
        long inserted;
    };
    const std::string table = Qualified("EDIADFRECMEM");
    const Case cases[] = {
        {"10, 20, 30 become 1, 2, 3",
         {10, 20, 30},
         [] {},
         {{"NUMS", "1", "ORDNO", "FIELD"}, {"NUMS", "2", "QTY", "FIELD"}, {"NUMS", "3", "NOTE", "FIELD"}},
         3,
         3},
        {"1, 2, 3 are not rewritten",
         {1, 2, 3},
         [] {},
         {{"NUMS", "1", "ORDNO", "FIELD"}, {"NUMS", "2", "QTY", "FIELD"}, {"NUMS", "3", "NOTE", "FIELD"}},
         0,
         0},
        {"a member inserted above the second",
         {1, 2, 3},
         [this] { Insert(1, "FIELD", "price"); },
         {{"NUMS", "1", "ORDNO", "FIELD"},
          {"NUMS", "2", "PRICE", "FIELD"},
          {"NUMS", "3", "QTY", "FIELD"},
          {"NUMS", "4", "NOTE", "FIELD"}},
         2,
         3},
        {"the middle member deleted",
         {1, 2, 3},
         [this] { m_table->GetMemberRow(1)->MarkDeleted(); },
         {{"NUMS", "1", "ORDNO", "FIELD"}, {"NUMS", "2", "NOTE", "FIELD"}},
         2,
         1},
        // Past 9 the numbers must load in numeric order (1, 2, ... 10, not 1, 10, 11, 2), or the save would
        // store the text order as the members' order.
        {"twelve members keep their numbers",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         [] {},
         TwelveMembers(),
         0,
         0},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = "NUMS" + std::to_string(++serial);
        Writer().Record("SAMPLE", record, DataFormatFixture::kRawIds, std::to_string(70 + serial));
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            Writer().Member(kRecordMemberKind, "SAMPLE", record, c.stored[i], MemberName(i), "FIELD");
        Load(kRecordKind, record, RUNTIME_CLASS(CADFRecordMemberDetTable));
        c.edit();
        TakeStatements();
        ASSERT_TRUE(Save()) << m_messages->AllTexts();
        const std::vector<std::string> statements = TakeStatements();
        TextRows saved = c.saved;
        for (std::vector<std::string>& row : saved)
            row[0] = record;
        EXPECT_EQ(MemberRows(kRecordMemberKind, record), saved);
        // A changed number deletes the old key and inserts the new one; rows marked deleted go first. The new
        // keys go to the database in one batch.
        EXPECT_EQ(Count(statements, "DELETE  FROM " + table), c.deleted);
        EXPECT_EQ(Count(statements, "INSERT INTO " + table), c.inserted > 0 ? 1 : 0);
        EXPECT_EQ(Count(statements, "UPDATE " + table), 0);
    }
}

TEST_P(ADFMemberDetTables, MaxUseAndInfiniteGoTogether) {
    struct Case {
        const char* typed;
        int item;
        const char* maxUse;
        const char* infinite;
    };
    const Case cases[] = {
        {"32767", 6, "32767", "1"}, {"40000", 6, "32767", "1"}, {"5", 6, "5", "0"},
        {"1", 7, "32767", "1"},     {"0", 7, "1", "0"},
    };
    Load(kFormatKind, "ORDERS", RUNTIME_CLASS(CADFHeaderMemberDetTable));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_table->GetMemberRow(1)->SetCellText(c.item, c.typed, FALSE, TRUE);
        int reload = -1;
        ASSERT_TRUE(m_table->ApplyCellRules(1, c.item, m_owner, reload));
        EXPECT_EQ(reload, 1);
        EXPECT_EQ(*m_table->GetMemberRow(1)->GetCellText(6), c.maxUse);
        EXPECT_EQ(*m_table->GetMemberRow(1)->GetCellText(7), c.infinite);
    }
    // Area and description have no rules; a record's grid has no Max Use rule.
    EXPECT_EQ(Type(1, 5, "Header"), 0);
    Load(kRecordKind, "ORDHDR", RUNTIME_CLASS(CADFRecordMemberDetTable));
    EXPECT_EQ(Type(0, 5, "32767"), 0);
    EXPECT_EQ(*m_table->GetMemberRow(0)->GetCellText(5), "32767");
}

TEST_P(ADFMemberDetTables, NamesTypedInTheGridShowOrMakeTheirObjects) {
    Load(kFormatKind, "ORDERS", RUNTIME_CLASS(CADFHeaderMemberDetTable));
    // An unknown record: a new record row of the format's dictionary and record-ID info, in capitals.
    Insert(2, "REC", "rec1");
    EXPECT_EQ(Shown().back(), "REC|REC1|Detail|1|0||");
    CEDIObRow* record = m_table->GetMemberRow(2)->GetReferencedRow();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsNew());
    // Typed in the grid: the record's ID and description.
    Type(2, 8, "77");
    Type(2, 9, "New record");
    // From record to loop: the record made for the row goes, the loop of that name shows.
    Type(0, CADFMemberDetTable::kTypeItem, "REC");
    EXPECT_EQ(Shown().front(), "REC|ORDER|Detail|1|0||");
    Type(0, CADFMemberDetTable::kTypeItem, "LOOP");
    EXPECT_EQ(Shown().front(), "LOOP|ORDER|Detail|1|0||Loop");
    TakeStatements();
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(MemberRows(kFormatMemberKind, "ORDERS"), (TextRows{{"ORDERS", "1", "ORDER", "LOOP"},
                                                                 {"ORDERS", "2", "ORDTRL", "REC"},
                                                                 {"ORDERS", "3", "REC1", "REC"}}));
    EXPECT_EQ(Query("SELECT DICTIONARYNAME, RECORDNAME, RECIDINFONAME, RECORDID, DESCRIPT FROM " +
                    Qualified("EDIADFRECORD") + " WHERE RECORDNAME IN ('REC1', 'ORDER')"),
              (TextRows{{"SAMPLE", "REC1", "RAWIDS", "77", "New record"}}));

    // An unknown field occurs once; a known one keeps what was typed.
    Load(kRecordKind, "ORDTRL", RUNTIME_CLASS(CADFRecordMemberDetTable));
    Insert(2, "FIELD", "fresh");
    Insert(3, "FIELD", "NOTE");
    m_table->GetMemberRow(2)->SetCellText(5, "7", FALSE, TRUE);
    Type(3, 5, "7");
    Type(2, CADFMemberDetTable::kNameItem, "fresh");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FIELD|RECTYPE|1||CH|2|Field", "FIELD|QTY|1||N0|5|Field",
                                                 "FIELD|FRESH|1||||", "FIELD|NOTE|7||AN|60|Field"}));
}

DATAFORMAT_DB_TEST_SUITE(ADFMemberDetTables);

} // namespace
