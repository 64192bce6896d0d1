// The stored-row index without a database: which rows a look-up gives as candidates, whatever columns
// the look-up names, for rows added before and after a look-up of the same columns.
#include "core/StoredRowIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kSendUsage = 202;

using Values = CStoredRowIndex::Values;

// The second column of each candidate, sorted: the candidates' order is the index's own.
std::vector<std::string> SecondTexts(CStoredRowIndex& index, const Values& texts) {
    std::vector<std::string> found;
    for (const CStoredRowIndex::Row* row : index.Candidates(texts))
        found.push_back(row->texts.at(1));
    std::sort(found.begin(), found.end());
    return found;
}

TEST(StoredRowIndex, LooksUpByEveryGivenColumnAndTakesAnAbsentOneAsAny) {
    CStoredRowIndex index(kSendUsage, {0, 1, 2});
    // Many rows share the first value, as the usages of one partner do.
    for (int i = 0; i < 200; ++i)
        index.Add({"ID", "S" + std::to_string(i), "F1"}, true);
    index.Add({"OTHER", "S7", "F2"}, false);

    struct Case {
        const char* name;
        Values texts;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"all three given", {"ID", "S7", "F1"}, {"S7"}},
        {"case and trailing blanks ignored", {"id  ", "s7", "f1 "}, {"S7"}},
        {"first absent", {std::nullopt, "S7", std::nullopt}, {"S7", "S7"}},
        {"last absent", {"OTHER", "S7", std::nullopt}, {"S7"}},
        {"a value no row holds", {"ID", "S7", "F2"}, {}},
        {"an empty text is a value, not any", {"ID", "", std::nullopt}, {}},
        // Texts that run together alike must not meet.
        {"values split elsewhere", {"IDS", "7", "F1"}, {}},
    };
    for (const Case& lookUp : cases)
        EXPECT_EQ(SecondTexts(index, lookUp.texts), lookUp.expected) << lookUp.name;

    EXPECT_EQ(index.Candidates({std::nullopt, std::nullopt, std::nullopt}).size(), 201u);
    EXPECT_FALSE(index.MayHold({"ID", "S200", std::nullopt}));
    EXPECT_TRUE(index.MayHold({"id ", "s7", std::nullopt}));
    EXPECT_FALSE(index.MayHold({"IDS", "7", std::nullopt}));
    // No value given: any row may hold it, and an empty index none.
    EXPECT_TRUE(index.MayHold({std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(CStoredRowIndex(kSendUsage, {0, 1, 2}).MayHold({std::nullopt, std::nullopt, std::nullopt}));
}

TEST(StoredRowIndex, RowAddedAfterALookUpIsFoundByTheSameColumnsAndKeepsItsExactness) {
    CStoredRowIndex index(kSendUsage, {0, 1, 2});
    index.Add({"ID", "S1", "F1"}, false);
    ASSERT_FALSE(index.MayHold({"ID", "S2", std::nullopt}));
    // A text left out is stored as an empty value.
    index.Add({"ID", "S2", std::nullopt}, true);

    const std::vector<CStoredRowIndex::Row*> found = index.Candidates({"id", "S2", std::nullopt});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front()->exact);
    EXPECT_EQ(found.front()->texts, (std::vector<std::string>{"ID", "S2", ""}));
    EXPECT_TRUE(CStoredRowIndex::HoldsExactly(*found.front(), {"ID", "S2", std::nullopt}));
    EXPECT_FALSE(CStoredRowIndex::HoldsExactly(*found.front(), {"id", "S2", std::nullopt}));
    EXPECT_EQ(SecondTexts(index, {"ID", std::nullopt, ""}), (std::vector<std::string>{"S2"}));
}

} // namespace
