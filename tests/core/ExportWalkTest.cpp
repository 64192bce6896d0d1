// The export walk over a small dictionary "D1" whose transactions T1 and T2 share the segment S1: every
// header is written once per run, and the segments a transaction refers to come before the transaction's
// segment rows that name them. The export format is a recording stand-in: each record is its object type
// and key text.
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/SharedSystemFixture.h"

#include <memory>
#include <unistd.h>

namespace {

constexpr int kTransaction = 301;
constexpr int kSegment = 302;

class RecordingFormat : public CEIFormat {
public:
    BOOL FormatField(CEIFile&, CEDIObject& object, int, const void*, std::string& line, int,
                     CEDIObRow* row) override {
        if (line.empty())
            line = std::to_string(object.GetObjectType()) + " " + object.GetKeyText(row);
        return TRUE;
    }
};

class RecordingFile : public CEIFile {
public:
    RecordingFile() : CEIFile(std::make_unique<RecordingFormat>()) {}
    BOOL WriteLine(const std::string& text) override {
        lines.push_back(text);
        return TRUE;
    }
    std::vector<std::string> lines;
};

class ExportWalk : public SharedSystemTest {
protected:
    void SetUp() override {
        SharedSystemTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_system = m_shared->Connect("exp" + std::to_string(getpid()));
        ASSERT_NE(m_system, nullptr) << m_messages->AllTexts();
        for (const char* transaction : {"T1", "T2"})
            Insert("EDISTDTXH", "STDID, TRNID, DESCRIPT", std::string("'D1', '") + transaction + "', 'x'");
        Insert("EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID", "'D1', 'T1', 1, 1, 'S1'");
        Insert("EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID", "'D1', 'T1', 1, 2, 'S2'");
        Insert("EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID", "'D1', 'T2', 1, 1, 'S1'");
        for (const char* segment : {"S1", "S2"}) {
            Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT", std::string("'D1', '") + segment + "', 'x'");
            Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID", std::string("'D1', '") + segment + "', 1, 'E1'");
        }
    }
    void TearDown() override {
        m_manager.reset();
        m_system.reset();
        SharedSystemTest::TearDown();
    }

    void Insert(const std::string& table, const std::string& columns, const std::string& values) {
        m_shared->Db().Direct().ExecuteSQL("INSERT INTO " + m_shared->Db().Qualified(table) + " (" + columns +
                                           ") VALUES (" + values + ")");
    }

    // Exports every transaction of the dictionary in one run, with the segments they refer to included.
    std::vector<std::string> ExportDictionary(BOOL dependentsFirst, const std::string& dictionary = "D1") {
        m_manager = std::make_unique<CEDIObManager>();
        EXPECT_TRUE(m_manager->Init(m_system.get(), kTransaction, nullptr)) << m_messages->AllTexts();
        CEDIObject& transactions = *m_manager->GetObject();
        const std::vector<const void*> values{&dictionary};
        const std::vector<int> fields{0};
        const std::vector<int> types{tcText};
        const std::vector<int> sort{0, 1};
        EXPECT_TRUE(
            transactions.Open(&values, &fields, &types, &sort, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE));
        ExportOptions options;
        EXPECT_TRUE(transactions.AddExportType(1, kSegment, options));
        ExportDonePairs done;
        ExportedKeys written;
        RecordingFile file;
        EXPECT_TRUE(transactions.Export(kTransaction, options, done, &written, &file, FALSE, dependentsFirst))
            << m_messages->AllTexts();
        // The export's reads make no display texts; the windows that show the set afterwards still get them.
        EXPECT_TRUE(transactions.GetObSet()->GetKeepDisplayTexts());
        for (CExportTypeItem* item : options)
            delete item;
        for (ExportDonePair* pair : done)
            delete pair;
        return file.lines;
    }

    std::unique_ptr<CEDILogicalDB> m_system;
    std::unique_ptr<CEDIObManager> m_manager;
};

TEST_F(ExportWalk, SharedSegmentIsWrittenOnceAndBeforeTheRowsThatReferToIt) {
    EXPECT_EQ(ExportDictionary(FALSE), (std::vector<std::string>{
                                           "301 D1  T1",
                                           "302 D1  S1",
                                           "5302 D1  S1  1",
                                           "5301 D1  T1  1  1",
                                           "302 D1  S2",
                                           "5302 D1  S2  1",
                                           "5301 D1  T1  1  2",
                                           "301 D1  T2",
                                           "5301 D1  T2  1  1",
                                       }));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_F(ExportWalk, DependentsFirstPutsEachTransactionAfterItsSegmentRows) {
    EXPECT_EQ(ExportDictionary(TRUE), (std::vector<std::string>{
                                          "302 D1  S1",
                                          "5302 D1  S1  1",
                                          "5301 D1  T1  1  1",
                                          "302 D1  S2",
                                          "5302 D1  S2  1",
                                          "5301 D1  T1  1  2",
                                          "301 D1  T1",
                                          "5301 D1  T2  1  1",
                                          "301 D1  T2",
                                      }));
}

// A transaction of many segment rows, each segment named twice: past the first look-ups the walk serves the
// segments from one read of them all, and the file stays what a look-up per row gives.
TEST_F(ExportWalk, LongWalkWritesEachSegmentOnceBeforeItsFirstRow) {
    constexpr int kSegments = 120;
    Insert("EDISTDTXH", "STDID, TRNID, DESCRIPT", "'D2', 'T1', 'x'");
    std::vector<std::string> expected{"301 D2  T1"};
    for (int position = 1; position <= 2 * kSegments; ++position) {
        const std::string segment = "S" + std::to_string(1000 + (position + 1) / 2);
        const std::string row = std::to_string(position);
        Insert("EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID",
               "'D2', 'T1', 1, " + row + ", '" + segment + "'");
        if (position % 2 == 1) {
            Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT", "'D2', '" + segment + "', 'x'");
            Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID", "'D2', '" + segment + "', 1, 'E1'");
            expected.push_back("302 D2  " + segment);
            expected.push_back("5302 D2  " + segment + "  1");
        }
        expected.push_back("5301 D2  T1  1  " + row);
    }
    EXPECT_EQ(ExportDictionary(FALSE, "D2"), expected);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

} // namespace
