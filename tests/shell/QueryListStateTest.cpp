// The per-user state of the Query List Window in its stored bytes: the version word, then area, type and
// query name as archive strings, short texts with a length byte and longer ones with 0xFF and a 16-bit
// length. A record that cannot be read whole starts the dialog on its first entries.
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "shell/QueryListDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Bytes = std::vector<BYTE>;

Bytes Stored(CQueryListDlg& dialog) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    dialog.Serialize(archive);
    archive.Flush();
    return file.GetBytes();
}

void Restore(CQueryListDlg& dialog, Bytes bytes) {
    CMemFile file(std::move(bytes));
    CArchive archive(&file, CArchive::load);
    dialog.Serialize(archive);
}

TEST(QueryListState, VersionWordThenThreeArchiveStrings) {
    CQueryListDlg dialog;
    dialog.m_strArea = "Mapping";
    dialog.m_strType = std::string(300, 'T');
    dialog.m_strQueryName = "Q";
    Bytes expected = {0x40, 0x40, 0x00, 0x00, 7, 'M', 'a', 'p', 'p', 'i', 'n', 'g', 0xFF, 0x2C, 0x01};
    expected.insert(expected.end(), 300, BYTE('T'));
    expected.insert(expected.end(), {1, 'Q'});
    const Bytes bytes = Stored(dialog);
    EXPECT_EQ(bytes, expected);

    CQueryListDlg restored;
    Restore(restored, bytes);
    EXPECT_EQ(restored.m_strArea, "Mapping");
    EXPECT_EQ(restored.m_strType, dialog.m_strType);
    EXPECT_EQ(restored.m_strQueryName, "Q");
}

TEST(QueryListState, AShortOrGarbledRecordRestoresNothing) {
    CQueryListDlg dialog;
    dialog.m_strArea = "Mapping";
    dialog.m_strType = "Maps";
    dialog.m_strQueryName = "Mine";
    const Bytes whole = Stored(dialog);
    const Bytes cut(whole.begin(), whole.begin() + 14); // the area and part of the type
    Bytes garbled = whole;
    garbled[12] = 0xFF; // the type's length: 0xFF, then a 16-bit length no record holds
    garbled[13] = 0x00;
    garbled[14] = 0x40;
    for (const Bytes& record : {cut, garbled, Bytes{0x40, 0x40}}) {
        CQueryListDlg restored;
        restored.m_strArea = "before";
        restored.m_strType = "before";
        restored.m_strQueryName = "before";
        Restore(restored, record);
        EXPECT_EQ(restored.m_strArea, "");
        EXPECT_EQ(restored.m_strType, "");
        EXPECT_EQ(restored.m_strQueryName, "");
    }
}
} // namespace
