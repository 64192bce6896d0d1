/*
 * Checks how output folder, standard id and transaction id are derived from a conversion's paths
 * and names, and how loop group ids are built from a kind and a number. The helpers are called
 * directly, with no conversion run.
 */
#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/LoopGroupId.h"

#include <gtest/gtest.h>

namespace {

TEST(ConversionNamesTest, OutputFolderIsThePathUpToTheLastSlash) {
    EXPECT_STREQ("/data/", OutputFolder("/data/po.dtd").text());
    EXPECT_STREQ("/a/b.c/", OutputFolder("/a/b.c/po.dtd").text());
    EXPECT_STREQ("", OutputFolder("po.dtd").text());
    EXPECT_STREQ("", OutputFolder(cString()).text());
}

TEST(ConversionNamesTest, StandardAndTransactionIds) {
    struct Case {
        const char* root;
        const char* standardName;
        const char* transactionName;
        const char* standardId;
        const char* transactionId;
    };
    // A given standard or transaction name wins over the root element name. "my-doc.root" becomes
    // MYDOCROO, upper case without punctuation and cut to 8 characters, but MY-DOC as transaction
    // id, which keeps punctuation and is cut to 6.
    const Case cases[] = {
        {"my-doc.root", "", "", "MYDOCROO", "MY-DOC"},
        {"po", "", "", "PO", "PO"},
        {"po", "purchase", "order", "PURCHASE", "ORDER"},
        {"x_1:2", "", "", "X12", "X_1:2"},
    };
    for (const Case& c : cases) {
        ConversionSettings settings;
        settings.rootElementName = c.root;
        settings.standardName = c.standardName;
        settings.transactionName = c.transactionName;
        EXPECT_STREQ(c.standardId, StandardIdFor(settings).text()) << c.root;
        EXPECT_STREQ(c.transactionId, TransactionIdFor(settings).text()) << c.root;
    }
}

TEST(LoopGroupIdTest, NumberIsWrittenOverTheEndOfTheBase) {
    struct Case {
        LoopGroupKind kind;
        int number;
        const char* id;
    };
    // The id stays seven characters long, so a longer number eats into the letters: 10000
    // overwrites the H and gives $C10000, and 100000 leaves only the $.
    const Case cases[] = {
        {LoopGroupKind::Choice, 1, "$CH0001"},        {LoopGroupKind::Choice, 42, "$CH0042"},
        {LoopGroupKind::Choice, 9999, "$CH9999"},     {LoopGroupKind::Choice, 10000, "$C10000"},
        {LoopGroupKind::Sequence, 1, "$SQ0001"},      {LoopGroupKind::Sequence, 10000, "$S10000"},
        {LoopGroupKind::Sequence, 100000, "$100000"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.id, MakeLoopGroupId(c.kind, c.number).text()) << c.number;
    EXPECT_STREQ("$CHXXXX", UnknownLoopGroupId(LoopGroupKind::Choice).text());
    EXPECT_STREQ("$SQXXXX", UnknownLoopGroupId(LoopGroupKind::Sequence).text());
}

} // namespace
