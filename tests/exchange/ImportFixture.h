// What the import tests share: systems on SQLite or on the PostgreSQL test server, the realistic rows they
// start with, the core export walk writing root objects into an export file, and the tables read back
// whole or by their keys.
#pragma once

#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "services/MessageLog.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/support/RootObjects.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct FakeStatusWindow;

using TableRows = std::vector<std::vector<std::string>>;
// Every definitions table by name, its rows sorted.
using SystemSnapshot = std::map<std::string, TableRows>;

class ImportSystem {
public:
    // A new, empty system; nullptr with the reason when the driver has no server.
    static std::unique_ptr<ImportSystem> Create(const std::string& name, std::string& whyNot);
    ~ImportSystem();

    CEDILogicalDB& Logical() { return *m_system; }
    TestSystemDatabase& Db() { return *m_db; }
    void Insert(const std::string& table, const std::string& columns, const std::string& values);
    void Execute(const std::string& sql);
    // The key values of every row of the object type's table, joined by "|", sorted.
    std::vector<std::string> Keys(int objectType);
    // One column of the row of the object type with the first key value.
    std::string Value(int objectType, const std::string& firstKey, const std::string& column);
    // The table's columns but its lock and last-update columns, in the order Rows gives them.
    static std::vector<std::string> Columns(const std::string& table);
    // Every row of the table without its lock and last-update columns, sorted.
    TableRows Rows(const std::string& table);
    SystemSnapshot Snapshot();

    // The standard D1: transactions T1 and T2 share segment S1, which T1 names twice; T1 also uses S2,
    // S1 holds the composite C1 of component E4, S3 is used by none; elements name code lists CL1, CL2 and
    // CL4; notes on T1, T2, S1 and C1.
    void AddStandard();
    // The data format dictionary DF1 with record-ID information RID1 and data format F1: header members
    // loop L1 (holding loop L2 and record R1; L2 holds R2) and record R0; R1 holds structure ST1 and field
    // FLD1, whose code list is CL3; R9 and FLD9 are used by nothing.
    void AddDataFormat();
    // Trading partners P1, P2 and P3 and the user-exit profile UE1.
    void AddPartners();
    // Map M1 from transaction T1 of D1 to data format F1 of DF1, with its control string.
    void AddMap();
    // The data transformation map from F1 of DF1 to itself: its two documents, the root node 0 and the
    // nodes 1 to nodes - 1 under it, each holding the command of its own id "X = id", and a control string of
    // that many rows, one byte of data each.
    void AddTransformationMap(const std::string& map, int nodes, int controlRows);

private:
    ImportSystem() = default;
    std::unique_ptr<TestSystemDatabase> m_db;
    std::unique_ptr<CEDILogicalDB> m_system;
};

// Test base: a source system and an empty target system, and a message service whose boxes the test
// reads (the import services are the program's own, installed by the composition root).
class TwoSystemsTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<ImportSystem> m_source;
    std::unique_ptr<ImportSystem> m_target;
};

// Two systems with the test's message service open on the recorded messages; its status window is a fake
// whose lines the test reads.
class StatusWindowSystemsTest : public TwoSystemsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CMessageLog> m_log;
    FakeStatusWindow* m_statusWindow = nullptr;
};

// Two systems whose status output has begun, as a run of the import begins it, with the source filled by
// the fixture's FillSource.
class ImportRunSystemsTest : public StatusWindowSystemsTest {
protected:
    void SetUp() override;
    virtual void FillSource() = 0;
};

// The file's bytes with the creation time of the header blanked.
std::string FileWithoutTime(const std::string& path);
