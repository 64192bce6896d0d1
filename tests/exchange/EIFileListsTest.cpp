// The lists of one import file that holds a bit of everything: which records are indexed, which objects
// and roots are listed under which kind, the types runs of records get, and the members of a dictionary.
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using Item = std::pair<int, std::string>;

std::vector<Item> Items(const std::vector<CEIFileKeyItem>& items) {
    std::vector<Item> listed;
    listed.reserve(items.size());
    for (const CEIFileKeyItem& item : items)
        listed.emplace_back(item.objectType, item.keyName);
    return listed;
}

class ImportLists : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.OpenImport(std::string(VL_TEST_DATA) + "/exchange/lists.eif"));
        ASSERT_TRUE(messages.ids.empty());
    }

    MessageRecorder messages;
    CEIFile file;
};

TEST_F(ImportLists, ListOwnFamilyObjectsUnderTheKindsOfTheirRoots) {
    const std::vector<Item> objects = {
        {311, "X12"},  {301, "850"}, {301, "810"},  {304, "COLOURS"}, {508, "NAMES"}, {101, "MBX1"},
        {500, "MAP1"}, {704, "E"},   {701, "MAP1"}, {4, "My query"},  {401, "RID1"},  {400, "DF2"},
        {401, "RID2"}, {402, "F2"},  {401, "RID3"}, {402, "F3"},
    };
    EXPECT_EQ(Items(file.GetObjectList()), objects);
    // Record-ID information heads a run of its own only; before a data format, the format heads it.
    const std::vector<Item> roots = {{311, "X12"}, {304, "COLOURS"}, {101, "MBX1"},   {500, "MAP1"},
                                     {704, "E"},   {701, "MAP1"},    {4, "My query"}, {401, "RID1"},
                                     {400, "DF2"}, {402, "F3"}};
    EXPECT_EQ(Items(file.GetRootList()), roots);

    // One kind per type: the map's control string is listed after the envelope's, whose name holds its name.
    std::vector<int> kinds;
    for (const CEIFileTypeItem& kind : file.GetKindList())
        kinds.push_back(kind.objectType);
    EXPECT_EQ(kinds, (std::vector<int>{311, 304, 101, 500, 704, 701, 4, 401, 400}));
    EXPECT_EQ(file.GetKindList()[0].typeName, "EDI Standard Dictionary");

    std::vector<CEIFileKeyItem> queries;
    ASSERT_TRUE(file.GetObjectsOfKind(4, queries));
    EXPECT_EQ(Items(queries), (std::vector<Item>{{4, "My query"}}));
}

TEST_F(ImportLists, MembersFollowTheirDictionary) {
    const auto position = [&](int type, const std::string& key) {
        for (const CEIFileKeyItem& item : file.GetObjectList())
            if (item.objectType == type && item.keyName == key)
                return item.position;
        return -1;
    };
    std::vector<CEIFileKeyItem> members;
    ASSERT_TRUE(file.GetMemberObjects(position(311, "X12"), members));
    EXPECT_EQ(Items(members), (std::vector<Item>{{301, "850"}, {301, "810"}}));
    members.clear();
    // The record-ID information written before a data format stays among the dictionary's members; the
    // data format exported on its own after the dictionary's trailer is none of them.
    ASSERT_TRUE(file.GetMemberObjects(position(400, "DF2"), members));
    EXPECT_EQ(Items(members), (std::vector<Item>{{402, "F2"}}));
    EXPECT_TRUE(CEIFile::HasMemberObjects(400));
    EXPECT_FALSE(CEIFile::HasMemberObjects(402));
}

TEST_F(ImportLists, TheIndexHoldsHeadersTrailersAndObjectHeadersAtTheirOffsets) {
    int logData = 0;
    for (const RecordIndexEntry& entry : file.GetRecordIndex()) {
        std::string line;
        ASSERT_TRUE(file.SeekTo(entry.offset));
        ASSERT_GT(file.ReadLine(line), 0);
        EXPECT_EQ(line.substr(0, 3), entry.code);
        // Records of another object's family (the map's data-format dictionary) are not indexed.
        EXPECT_NE(entry.code, "3W1");
        EXPECT_NE(entry.code, "3W3");
        if (entry.code == "0C1" || entry.code == "000") {
            EXPECT_EQ(entry.objectType, -1);
        }
        if (line.find("LOGDATA") != std::string::npos) {
            ++logData;
            EXPECT_EQ(entry.objectType, -1);
        }
    }
    EXPECT_EQ(logData, 1);
    EXPECT_EQ(file.GetRecordIndex().front().code, "0C1");
}

TEST(EIFileLists, RunsOfRecordsTakeTheTypeOfTheirTableHeader) {
    MessageRecorder messages;
    CEIFile file;
    ASSERT_TRUE(file.OpenExisting(std::string(VL_TEST_DATA) + "/exchange/lists.eif"));
    std::vector<std::pair<std::string, int>> types;
    std::string line;
    while (file.ReadRecord(line) > 0)
        if (line.compare(0, 3, "8B2") == 0 || line.compare(0, 3, "1Y1") == 0)
            types.emplace_back(line.substr(0, line.find(')') + 1), file.GetRecordType());
    const std::vector<std::pair<std::string, int>> expected = {
        {"8B2  TBLID(EARLY)", 5403},   {"1Y1  STDID(X12)", 311},    {"8B2  TBLID(COLOURS)", 5400},
        {"8B2  TBLID(COLOURS)", 5400}, {"8B2  TBLID(NAMES)", 5402},
    };
    EXPECT_EQ(types, expected);
}

TEST(EIFileLists, AFileWithoutRootObjectsIsRefused) {
    MessageRecorder messages;
    CEIFile file;
    EXPECT_FALSE(file.OpenImport(WriteTestFile("0C1ADMIN   240131101500ENU010401000000\r\n"
                                               "3W1  DICTIONARYNAME(DF1)\r\n000\r\n")));
    EXPECT_EQ(messages.ids, std::vector<UINT>{14356});
}

TEST(EIFileLists, RelatedKindsAreRegistryPositions) {
    std::vector<int> positions;
    ASSERT_TRUE(CEIFile::GetRelatedKinds(304, positions));
    // The code list, its entries and comments; the code list and its entries open the registry.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0], 0);
    EXPECT_EQ(positions[1], 3);
    positions.clear();
    EXPECT_FALSE(CEIFile::GetRelatedKinds(5307, positions));  // no related kinds
    EXPECT_FALSE(CEIFile::GetRelatedKinds(99999, positions)); // not registered
}

} // namespace
