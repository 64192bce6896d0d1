// A list tab's stored column layout: the record's bytes, entries of columns the catalogue does not have
// skipped without losing the entries after them, and the display order following the chosen columns.
#include "shell/ListDocSection.h"

#include "objmgr/Query.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Mailboxes (EDIPSRQ): REQID, LOGLOCK, LASTUID, LASTUDT, DESCRIPT, ...
constexpr int kMailboxType = 101;

std::vector<BYTE> Record(std::initializer_list<std::pair<WORD, WORD>> entries) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << DWORD(0x4040) << WORD(entries.size());
        for (const auto& [column, width] : entries)
            ar << column << width;
    }
    return file.GetBytes();
}

TEST(ListDocSectionTest, AStoredLayoutSkipsUnknownColumnsAndKeepsTheRest) {
    CListDocSection section("Mailboxes", kMailboxType, "All");
    ASSERT_TRUE(section.PrepareColumns());
    CMemFile file(Record({{4, 20}, {999, 5}, {0, 7}}));
    CArchive ar(&file, CArchive::load);
    section.Serialize(ar);
    EXPECT_EQ(section.GetChosenColumns(), (std::vector<int>{4, 0}));
    EXPECT_EQ(section.GetQuery()->GetColumnWidths()[4], 20);
    EXPECT_EQ(section.GetQuery()->GetColumnWidths()[0], 7);

    section.ApplyColumns();
    const std::vector<int>& selected = section.GetQuery()->GetSelectedColumns();
    const std::vector<int>& order = section.GetQuery()->GetDisplayOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(selected[order[0]], 4);
    EXPECT_EQ(selected[order[1]], 0);

    // Stored again: exactly the kept entries with their widths.
    CMemFile stored;
    {
        CArchive out(&stored, CArchive::store);
        section.Serialize(out);
    }
    EXPECT_EQ(stored.GetBytes(), Record({{4, 20}, {0, 7}}));
}

TEST(ListDocSectionTest, ATruncatedRecordLeavesNoColumnsChosen) {
    CListDocSection section("Mailboxes", kMailboxType, "All");
    ASSERT_TRUE(section.PrepareColumns());
    std::vector<BYTE> bytes = Record({{4, 20}, {0, 7}});
    bytes.resize(bytes.size() - 2);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_ANY_THROW(section.Serialize(ar));
    EXPECT_TRUE(section.GetChosenColumns().empty());
}
} // namespace
