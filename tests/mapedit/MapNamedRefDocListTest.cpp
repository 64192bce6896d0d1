// The reference list of a map in memory: keys by TYPE or by document, both tables filed and emptied
// together, and the ids given to new references.
#include "mapedit/MapNamedRefDocList.h"
#include "tests/mapedit/MapRowsFixture.h"

#include <gtest/gtest.h>

namespace {

class MapNamedRefDocListTest : public MapRowsTest {
protected:
    CMapNamedRefDocList m_list;
};

// Two rows share the path ORDERNO and two share the ORDHDR path, so only the type or the document
// number can tell them apart. The ids are added out of order and have no part in these keys.
TEST_F(MapNamedRefDocListTest, KeysTellVariableKindsAndDocumentsApart) {
    ASSERT_TRUE(m_list.AddRow(ReferenceRow(4, "L", -1, "ORDERNO")));
    ASSERT_TRUE(m_list.AddRow(ReferenceRow(9, "S", -1, "ORDERNO")));
    ASSERT_TRUE(m_list.AddRow(ReferenceRow(2, "P", 0, "\\ORDHDR\\\\")));
    ASSERT_TRUE(m_list.AddRow(ReferenceRow(3, "P", 1, "\\ORDHDR\\\\")));
    EXPECT_EQ(m_list.GetCount(), 4);
    struct Case {
        std::string path;
        std::string type;
        int parentId;
        int id; // -1: not found
    };
    // The misses matter as much as the hits: a kind not stored, a name in another case and a
    // document without that path must all come back as not found.
    for (const Case& c : {Case{"ORDERNO", "L", 0, 4}, Case{"ORDERNO", "S", 0, 9}, Case{"ORDERNO", "G", 0, -1},
                          Case{"orderno", "L", 0, -1}, Case{"\\ORDHDR\\\\", "P", 0, 2},
                          Case{"\\ORDHDR\\\\", "P", 1, 3}, Case{"\\ORDHDR\\\\", "P", 2, -1}}) {
        CEDIObRow* row = nullptr;
        BOOL found = FALSE;
        // A "P" path is looked up by its document number, the other kinds by their type letter;
        // parentId is unused for those.
        if (c.type == "P")
            ASSERT_TRUE(m_list.Lookup(c.path, c.parentId, row, found));
        else
            ASSERT_TRUE(m_list.Lookup(c.path, c.type, row, found));
        EXPECT_EQ(found ? RowInteger(row, mapfield::refUniqueId) : -1, c.id)
            << c.type << c.parentId << c.path;
    }
    std::string path;
    BOOL found = FALSE;
    ASSERT_TRUE(m_list.LookupPathById(3, path, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(path, "\\ORDHDR\\\\");

    // One row is removed by id and one by path and document. The checks below then look from the
    // other side: id 3 must be gone although it was removed by path, and the "S" key although it
    // was removed by id.
    ASSERT_TRUE(m_list.RemoveById(9));
    ASSERT_TRUE(m_list.Remove("\\ORDHDR\\\\", 1));
    CEDIObRow* row = nullptr;
    for (int id : {9, 3}) {
        ASSERT_TRUE(m_list.LookupById(id, row, found));
        EXPECT_FALSE(found) << id;
    }
    ASSERT_TRUE(m_list.Contains("ORDERNO", std::string("S"), found));
    EXPECT_FALSE(found);
    ASSERT_TRUE(m_list.Contains("ORDERNO", std::string("L"), found));
    EXPECT_TRUE(found);
}

TEST_F(MapNamedRefDocListTest, SplitKeyReadsTheKindOrTheDocumentFromThePrefix) {
    struct Case {
        std::string key;
        std::string path;
        std::string type;
        int parentId;
    };
    for (const Case& c : {Case{"L\\ORDERNO", "ORDERNO", "L", 0}, Case{"G\\TOTAL", "TOTAL", "G", 0},
                          Case{"12\\PATH", "PATH", "P", 12}, Case{"0\\\\A\\B\\\\", "\\A\\B\\\\", "P", 0}}) {
        m_list.SetKeyText(c.key);
        std::string path;
        std::string type;
        int parentId = -1;
        ASSERT_TRUE(m_list.SplitKey(path, type, parentId));
        EXPECT_EQ(path + "|" + type + "|" + std::to_string(parentId),
                  c.path + "|" + c.type + "|" + std::to_string(c.parentId))
            << c.key;
    }
    // The iteration gives every row with its key split.
    ASSERT_TRUE(m_list.AddRow(ReferenceRow(1, "G", -1, "TOTAL")));
    CEDIObRow* row = nullptr;
    std::string path;
    std::string type;
    int parentId = -1;
    ASSERT_TRUE(m_list.GetFirst(row, path, type, parentId));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(type + path, "GTOTAL");
    // The end of the iteration is a null row, while the call itself still succeeds. The keys set
    // above added no rows, so one row is all there is.
    ASSERT_TRUE(m_list.GetNext(row, path, type, parentId));
    EXPECT_EQ(row, nullptr);
}

TEST_F(MapNamedRefDocListTest, NewReferencesFollowTheHighestIdRead) {
    // The highest id is neither the last one added nor the row count, so 10 can only come from the
    // maximum.
    for (int id : {4, 9, 2})
        ASSERT_TRUE(m_list.AddRow(ReferenceRow(id, "L", -1, "V" + std::to_string(id))));
    EXPECT_EQ(m_list.NextId(), 10);
    // No row was added in between, so NextId itself moves the counter on.
    EXPECT_EQ(m_list.NextId(), 11);
    // An emptied list, as a map without references loads, starts at 0.
    ASSERT_TRUE(m_list.RemoveAll());
    EXPECT_EQ(m_list.GetCount(), 0);
    CEDIObRow* row = nullptr;
    // Starts as TRUE so that the lookup has to clear it.
    BOOL found = TRUE;
    ASSERT_TRUE(m_list.LookupById(4, row, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(m_list.NextId(), 0);
}

} // namespace
