// The release-migration data sets name their tables as the object registry does: each row's short name
// (the table file's name) and status-line name (what the import shows) are the registry's, in the data
// set's order.
#include "core/ObjectRegistry.h"
#include "exchange/ConfigDataSetTable.h"
#include "exchange/CusttimeDataSetTable.h"
#include "exchange/RuntimeDataSetTable.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Compares three hand-written name tables, row by row, with the names the object registry gives
// for the object types in the matching data sets. A DataSetCase pairs a data set with its table,
// and the one parameterized test runs once for each pair. Rows are matched by index alone, so
// moving, adding or removing a data set row needs the same change at the same place in its table.
struct Named {
    const char* shortName;
    const char* statusName;
};

// A short name need not resemble its status name: LOGDB is expected to show as System and EDISCRN
// as Customize.
const std::vector<Named> kConfigNames = {{"QUERY", "Query"},       {"REPORT", "Report"},
                                         {"LOGDB", "System"},      {"APPSTATE", "Application State"},
                                         {"EDISCRN", "Customize"}, {"LISTDOC", "Document List"}};

// EDIPROF stands at positions 29 and 33 because the data set is expected to hold it twice.
// Dropping one copy here leaves 35 names, and a data set of 36 rows then fails the size check.
// ENVCSTH and ENVCSTD share one status name, so only the short name tells these two rows apart.
const std::vector<Named> kRuntimeNames = {
    {"SYSPROF", "KTPS Performance"},
    {"REQPROF", "Mailbox"},
    {"NETPROF", "Network Profile"},
    {"NETOP", "Network Commands"},
    {"APPDEFS", "Application Defaults"},
    {"ACTLOGS", "Activity Log"},
    {"SECUPROF", "Network Security"},
    {"CONTRECV", "Continuous Receive"},
    {"ADAMCTL", "User Exit"},
    {"TPPROF", "Trading Partner"},
    {"CONTACTS", "Contacts"},
    {"TPPROFC", "Trading Partner Contacts Cross Reference"},
    {"MAPCSTH", "Control String"},
    {"MAPCSTD", "Mapping Control String Detail"},
    {"ADFCSTD", "Data Format Control String Detail"},
    {"EDITPST", "Send Map Usage"},
    {"EDITPRT", "Receive Map Usage"},
    {"EDIRULE", "Data Transformation Map Rule"},
    {"EDIPSTDV", "Code List"},
    {"EDIPSTDF", "Forward Translation"},
    {"EDIPSTDR", "Reverse Translation"},
    {"EDIPSTV", "Code List Entry"},
    {"EDIPSTT", "Reverse Translation Entry"},
    {"ENVPROF", "E Envelope Profile"},
    {"ENVPROFI", "I Envelope Profile"},
    {"ENVPROFT", "T Envelope Profile"},
    {"ENVPROFU", "U Envelope Profile"},
    {"ENVPROFX", "X Envelope Profile"},
    {"EDIPROF", "Control Numbers"},
    {"RZBROKER", "Rzbroker Queues"},
    {"ENVCSTH", "Envelope Control String"},
    {"ENVCSTD", "Envelope Control String"},
    {"EDIPROF", "Control Numbers"},
    {"LANGPROF", "Language Profile"},
    {"COMMENTR", "Comments"},
    {"MAPGBLVR", "Global Variable"},
};

// COMMENTC shows the same status name, Comments, as COMMENTR among the runtime names.
const std::vector<Named> kCusttimeNames = {
    {"ADFDICT", "Data Format Dictionary"},
    {"ADFRID", "Data Format RecordID Info"},
    {"ADFHDR", "Data Format"},
    {"ADFLOOP", "Data Format Loop"},
    {"ADFREC", "Data Format Record"},
    {"ADFSTRUC", "Data Format Structure"},
    {"ADFFLD", "Data Format Field"},
    {"ADFHMEM", "Data Format Header Member"},
    {"ADFLMEM", "Data Format Loop Member"},
    {"ADFRMEM", "Data Format Record Member"},
    {"ADFSMEM", "Data Format Structure Member"},
    {"MAPHEAD", "Map"},
    {"MAPAPPLC", "Mapping Application Control"},
    {"MAPSEG", "Mapping Segments"},
    {"MAPELE", "Mapping Data Elements"},
    {"CSTDSTH", "EDI Standard Dictionary"},
    {"CSTDTXH", "EDI Standard Transaction"},
    {"CSTDSGH", "EDI Standard Segment"},
    {"CSTDDEH", "EDI Standard Data Element"},
    {"CSTDTXD", "EDI Standard Transaction Detail"},
    {"CSTDSGD", "EDI Standard Segment Details"},
    {"CSTDDED", "EDI Standard Composite Details"},
    {"CSTDTXN", "EDI Standard Transaction Notes"},
    {"CSTDSGN", "EDI Standard Segment Notes"},
    {"CSTDCDN", "EDI Standard Composite Notes"},
    {"CSTDENV", "Envelope Standard Detail"},
    {"COMMENTC", "Comments"},
    {"MAPSYNTX", "Mapping Syntax Data"},
    {"MAPLCLVR", "Mapping Local Variables"},
    {"MAPREF", "Mapping Named References"},
    {"MAPNODES", "Mapping Nodes"},
    {"MAPCMDS", "Mapping Commands"},
    {"XMLDICT", "XML Dictionary"},
    {"DTDHDR", "DTD"},
    {"DTDDET", "DTD Details"},
};

// A case owns neither side: rows is a view and names a pointer, so both tables must outlive the
// test run.
struct DataSetCase {
    const char* name;
    std::span<const MigrationDataSet> rows;
    const std::vector<Named>* names;
};

class MigrationDataSets : public ::testing::TestWithParam<DataSetCase> {};

TEST_P(MigrationDataSets, NameEachTableAsTheRegistryDoes) {
    const DataSetCase& set = GetParam();
    // The loop counts the data set's rows but also indexes the names with i, so a longer data set
    // would read past the end of the table if this check did not stop the test.
    ASSERT_EQ(set.rows.size(), set.names->size());
    for (std::size_t i = 0; i < set.rows.size(); ++i) {
        const int type = set.rows[i].objectType;
        const ObjDesc* desc = FindObjDesc(type);
        // The null checks are fatal because the lines below read through desc and compare its
        // short name as a C string.
        ASSERT_NE(desc, nullptr) << "position " << i + 1 << ", type " << type;
        ASSERT_NE(desc->shortName, nullptr) << "type " << type;
        // Compares characters, not pointers. A mismatch does not stop the loop, so one run reports
        // each wrong row; positions count from 1, so i = 28 is reported as position 29.
        EXPECT_STREQ(desc->shortName, (*set.names)[i].shortName) << "position " << i + 1;
        EXPECT_EQ(GetObjectDisplayName(type), (*set.names)[i].statusName) << "position " << i + 1;
    }
}

// The case's name ends the test's name, as in
// All/MigrationDataSets.NameEachTableAsTheRegistryDoes/Config, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, MigrationDataSets,
                         ::testing::Values(DataSetCase{"Config", kConfigDataSet, &kConfigNames},
                                           DataSetCase{"Runtime", kRuntimeDataSet, &kRuntimeNames},
                                           DataSetCase{"Custtime", kCusttimeDataSet, &kCusttimeNames}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
