// A system without a database: its qualifier check, its per-user state and what it does before it is
// defined.
#include "core/EDILogicalDB.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

// Checks what a system does without any database. Qualifier names are tested through a static
// check, and the colour state goes through an archive into a second object. A system that was
// never defined shows which calls fail and which succeed for want of anything to do.
TEST(EDILogicalDB, QualifierMustBeAnIdentifier) {
    // The last two names mark the length limit: 40 characters pass, 41 do not.
    const struct {
        const char* text;
        BOOL accepted;
    } cases[] = {
        {"QUAL1", TRUE},
        {"_q", TRUE},
        {"1QUAL", FALSE},
        {"", FALSE},
        {"Q.X", FALSE},
        {"Q;DROP TABLE X", FALSE},
        {"Q X", FALSE},
        {"Q'", FALSE},
        {"A234567890123456789012345678901234567890", TRUE},
        {"A2345678901234567890123456789012345678901", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEDILogicalDB::IsQualifierName(c.text), c.accepted) << c.text;
}

TEST(EDILogicalDB, ColourStateRoundTripsAndFallsBackWhenCut) {
    CEDILogicalDB stored;
    stored.SetColor(RGB(1, 2, 3));
    const std::vector<BYTE> bytes = StoreObject(stored);
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(bytes[0], 0x40);
    EXPECT_EQ(bytes[1], 0x40);

    CEDILogicalDB loaded;
    LoadObject(loaded, bytes);
    EXPECT_EQ(loaded.GetColor(), RGB(1, 2, 3));

    CEDILogicalDB cut;
    // A colour unlike the default, so the check below shows that a failed load resets it rather
    // than keeping the old one.
    cut.SetColor(RGB(9, 9, 9));
    CMemFile shortFile(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6));
    CArchive shortReader(&shortFile, CArchive::load);
    EXPECT_ANY_THROW(cut.Serialize(shortReader));
    EXPECT_EQ(cut.GetColor(), CEDILogicalDB::kDefaultColor);
}

TEST(EDILogicalDB, UndefinedSystemHasNoLinkAndNoTransaction) {
    CEDILogicalDB system;
    EXPECT_FALSE(system.IsDefined());
    EXPECT_EQ(system.GetColor(), CEDILogicalDB::kDefaultColor);
    EXPECT_EQ(system.GetSet(450), nullptr);
    EXPECT_FALSE(system.CheckConnection());
    // Nothing is open, so ending a transaction succeeds, although the connection check fails.
    EXPECT_TRUE(system.CommitTrans());
    EXPECT_TRUE(system.Rollback());
    system.SetUseTransactions(FALSE);
    EXPECT_TRUE(system.BeginTrans());
    EXPECT_FALSE(system.IsInTransaction());
}

} // namespace
