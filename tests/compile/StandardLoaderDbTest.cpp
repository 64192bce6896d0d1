// The standard loader on SQLite and PostgreSQL: the records of record group 16 as the generators receive
// them, what each caller's kind prepares, and the bounds of the answer blocks.
#include "compile/generator/ServiceEnvironment.h"
#include "compile/standard/OldStandard.h"
#include "compile/standard/StandardHostRecords.h"
#include "tests/compile/StandardCsDbTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using stdcs::Ask;

// Copies the bytes out instead of casting, since an offset within the string need not be aligned
// for the record type. The index counts whole records, so index 2 of a 44-byte record starts at
// byte 88. It is not checked here; the caller keeps it below the answer's count.
template <class Record> Record RecordAt(const std::string& records, std::size_t index = 0) {
    Record record;
    std::memcpy(&record, records.data() + index * sizeof record, sizeof record);
    return record;
}

// Record fields are fixed in width and have no terminator, so the width must be given. Several
// tests pass a width beyond the named field to read its neighbours in one go, which relies on the
// record's layout: 16 from the transaction field also takes in the group id.
std::string Field(const char* field, std::size_t width) {
    return std::string(field, width);
}

class StandardLoaderDbTest : public stdcs::StandardCsDbTest {
protected:
    // The transaction may be null, as for the envelope kind, and is passed on unchanged.
    bool Load(COldStandard& loader, const char* dictionary, const char* transaction, int kind) {
        return loader.LoadStd(m_system.get(), dictionary, transaction, kind) != FALSE;
    }
};

// One loader, loaded for XA, answers for both dictionaries, because the header service goes by the
// key of the request and not by what was loaded.
TEST_P(StandardLoaderDbTest, StandardRecordsFillTheEnvelopeBytesOnlyForAnEnvelopeDictionary) {
    COldStandard loader;
    ASSERT_TRUE(Load(loader, stdcs::kDictionary, stdcs::kTransaction, COldStandard::kStandardTransaction))
        << m_messages->AllTexts();
    // The loader's own getter returns all 80 characters; the cut to 50 happens only in the
    // records.
    EXPECT_EQ(loader.GetHeaderDescription(), stdcs::LongDescription());
    EXPECT_STREQ(loader.GetHeaderPurpose(), "Orders");
    EXPECT_STREQ(loader.GetEnvelopeType(), "");
    EXPECT_EQ(loader.GetSegmentCount(), 8);

    const stdcs::Answer envelope = Ask(loader, 1, "X", "", "", "");
    ASSERT_EQ(envelope.returnCode, 0);
    const auto x = RecordAt<stdrec::StandardRecord>(envelope.records);
    // The record is compared as one run of bytes, so the offsets check the layout too: dictionary
    // at 0, version and release at 8, envelope name at 12, description at 13, envelope values from
    // 63.
    const std::string bytes(reinterpret_cast<const char*>(&x), sizeof x);
    EXPECT_EQ(bytes.substr(0, 13), "X       0040X");
    EXPECT_EQ(bytes.substr(13, 50), stdcs::LongDescription().substr(0, 50));
    // One character each for the group option, the four delimiters, decimal mark and release
    // character in column order, the seventh being the blank from 0x20, and then the delimiter
    // segment padded to eight: 7 + 8 = 15.
    EXPECT_EQ(bytes.substr(63, 15), "Y*:~.? ISA     ");
    EXPECT_EQ(bytes.substr(78), "ISA     GS      ST      SE      GE      IEA     ");

    const stdcs::Answer dictionary = Ask(loader, 1, "XA", "", "", "");
    ASSERT_EQ(dictionary.returnCode, 0);
    const auto xa = RecordAt<stdrec::StandardRecord>(dictionary.records);
    const std::string xaBytes(reinterpret_cast<const char*>(&xa), sizeof xa);
    EXPECT_EQ(xaBytes.substr(0, 12), "XA      0041");
    EXPECT_EQ(xaBytes[12], '\0') << "an empty ENVNAME";
    // XA does have a row of envelope values, so blanks here show that it was not used. The 63
    // bytes are the 15 and the 48 checked for X above.
    EXPECT_EQ(xaBytes.substr(63), std::string(63, ' '));

    // The same 80-character description, cut to 50, in the other three records.
    const stdcs::Answer transaction = Ask(loader, 2, "XA", "850", "", "");
    const stdcs::Answer segment = Ask(loader, 3, "XA", "", "N1", "");
    const stdcs::Answer element = Ask(loader, 4, "XA", "", "", "98");
    ASSERT_EQ(transaction.returnCode + segment.returnCode + element.returnCode, 0);
    const std::string cut = stdcs::LongDescription().substr(0, 50);
    const auto t = RecordAt<stdrec::TransactionRecord>(transaction.records);
    // Joins adjacent fields so that one comparison covers id, group, the cut description and the
    // closing blank.
    EXPECT_EQ(Field(t.transaction, 16) + Field(t.description, 50) + t.blank, "850     PO      " + cut + " ");
    const auto s = RecordAt<stdrec::SegmentRecord>(segment.records);
    EXPECT_EQ(Field(s.segment, 8) + Field(s.description, 50), "N1      " + cut);
    const auto e = RecordAt<stdrec::ElementRecord>(element.records);
    EXPECT_EQ(Field(e.element, 8) + Field(e.description, 50) + Field(e.dataType, 2), "98      " + cut + "ID");
    EXPECT_EQ(e.minimumLength, 2);
    EXPECT_EQ(e.maximumLength, 3);
    EXPECT_EQ(Field(e.codeList, 8) + Field(e.blanks, 10), "L98     " + std::string(10, ' '));

    // No header row exists for ZZZ. An absent row is a record error with its own reason, unlike
    // the severe error of a query that was not prepared.
    const stdcs::Answer missing = Ask(loader, 3, "XA", "", "ZZZ", "");
    EXPECT_EQ(missing.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(missing.reasonCode, csgen::kReasonNotFound);
}

// The sequence is a running number over the whole transaction, not the POSNO column: PO1 is stored
// as table 2, position 10, and comes out as 005.
TEST_P(StandardLoaderDbTest, SegmentUsagesFollowTheTreeAndStopAtTheBlock) {
    COldStandard loader;
    ASSERT_TRUE(Load(loader, stdcs::kDictionary, stdcs::kTransaction, COldStandard::kStandardTransaction));
    const stdcs::Answer all = Ask(loader, 5, "XA", "850", "", "");
    ASSERT_EQ(all.returnCode, 0);
    ASSERT_EQ(all.count, 8);
    struct Expected {
        const char* text; // segment, sequence, requirement, blanks
        std::int16_t maximumUse;
        const char* loopKey;
        std::int32_t loopRepeat;
    };
    // The loop key is "&", the level and the loop name, so N1 at level 1 gives "&1N1" and a
    // segment outside loops gives "&0". PID has MAXUSE 0 with the unlimited flag set and is
    // reported as 9999. The repeat of 100000 needs the 32-bit field, as 16 bits end at 32767.
    const Expected expected[] = {
        {"ST      001M  ", 1, "&0      ", 0},      {"BEG     002M  ", 1, "&0      ", 0},
        {"N1      003O  ", 1, "&1N1    ", 200},    {"N3      004O  ", 2, "&1N1    ", 0},
        {"PO1     005M  ", 1, "&1PO1   ", 100000}, {"PID     006O  ", 9999, "&1PO1   ", 0},
        {"CTT     007O  ", 1, "&0      ", 0},      {"SE      008M  ", 1, "&0      ", 0},
    };
    for (int i = 0; i < 8; ++i) {
        const auto r = RecordAt<stdrec::SegmentUsageRecord>(all.records, std::size_t(i));
        EXPECT_EQ(Field(r.dictionary, 16), "XA      850     ") << i;
        EXPECT_EQ(Field(r.segment, 14), expected[i].text) << i;
        EXPECT_EQ(r.maximumUse, expected[i].maximumUse) << i;
        EXPECT_EQ(Field(r.loopKey, 8), expected[i].loopKey) << i;
        EXPECT_EQ(r.loopRepeat, expected[i].loopRepeat) << i;
    }

    // A second loader holds 810, whose sequence starts again at 001.
    COldStandard invoice;
    ASSERT_TRUE(Load(invoice, stdcs::kDictionary, "810", COldStandard::kStandardTransaction));
    const stdcs::Answer three = Ask(invoice, 5, "XA", "810", "", "");
    ASSERT_EQ(three.count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Field(RecordAt<stdrec::SegmentUsageRecord>(three.records, std::size_t(i)).sequence, 3),
                  "00" + std::to_string(i + 1));
    // 104 bytes hold the head and two records of 44. The third usage does not fit, so the request
    // ends in a record error while the count still tells how many records are valid.
    const stdcs::Answer two = Ask(invoice, 5, "XA", "810", "", "", 16 + 44 * 2);
    EXPECT_EQ(two.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(two.count, 2);
}

TEST_P(StandardLoaderDbTest, MemberUsagesPairNotesByOrder) {
    // The member queries read the loaded dictionary's rows: only the other services take it from the key.
    COldStandard loader;
    ASSERT_TRUE(Load(loader, stdcs::kDictionary, stdcs::kTransaction, COldStandard::kStandardTransaction));
    const stdcs::Answer segment = Ask(loader, 7, "XA", "", "N1", "");
    ASSERT_EQ(segment.returnCode, 0);
    ASSERT_EQ(segment.count, 4);
    const char* elements[] = {"98      ", "93      ", "66      ", "67      "};
    for (int i = 0; i < 4; ++i) {
        const auto r = RecordAt<stdrec::MemberUsageRecord>(segment.records, std::size_t(i));
        // Dictionary, owning segment and element lie side by side, eight characters each.
        EXPECT_EQ(Field(r.dictionary, 24), std::string("XA      N1      ") + elements[i]) << i;
        EXPECT_EQ(r.position, i + 1);
        EXPECT_EQ(r.requirement, i == 0 ? 'M' : 'X');
        EXPECT_EQ(r.maximumUse, 1);
        // Only the "N" note, paired with the first member whatever its own position.
        EXPECT_EQ(r.relationCode, i == 0 ? 'R' : ' ') << i;
        // The note's related positions are 2 and 3; its remaining slots stay 0, as do all slots of
        // the members without a note.
        EXPECT_EQ(r.relatedPositions[0], i == 0 ? 2 : 0) << i;
        EXPECT_EQ(r.relatedPositions[1], i == 0 ? 3 : 0) << i;
        EXPECT_EQ(r.relatedPositions[4], 0) << i;
    }
    // Function 17 lists the members of a composite: the segment field holds the segment that uses
    // it and the element field the composite. The owner in the records is then C001, not BEG. C001
    // has no note rows, so the relation code stays blank.
    const stdcs::Answer composite = Ask(loader, 17, "XA", "", "BEG", "C001");
    ASSERT_EQ(composite.returnCode, 0);
    ASSERT_EQ(composite.count, 3);
    for (int i = 0; i < 3; ++i) {
        const auto r = RecordAt<stdrec::MemberUsageRecord>(composite.records, std::size_t(i));
        EXPECT_EQ(Field(r.owner, 8), "C001    ");
        EXPECT_EQ(r.relationCode, ' ');
    }
    // A block that holds two records gets two, then a record error: never a write past it.
    const stdcs::Answer bounded = Ask(loader, 7, "XA", "", "N1", "", 16 + 40 * 2);
    EXPECT_EQ(bounded.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(bounded.count, 2);
}

TEST_P(StandardLoaderDbTest, EachKindPreparesOnlyItsQueries) {
    // The envelope kind: no transaction, no tree; what it reads is the header row and nothing else.
    m_statements.clear();
    COldStandard envelope;
    ASSERT_TRUE(Load(envelope, stdcs::kEnvelope, nullptr, COldStandard::kEnvelope));
    EXPECT_EQ(envelope.GetTree().GetRoot(), nullptr);
    std::vector<std::string> selects;
    // Other kinds of statement may be logged as well, so only the SELECTs are counted.
    std::copy_if(m_statements.begin(), m_statements.end(), std::back_inserter(selects),
                 [](const std::string& sql) { return sql.starts_with("SELECT"); });
    ASSERT_EQ(selects.size(), 1u) << ::testing::PrintToString(m_statements);
    EXPECT_NE(selects[0].find("EDISTDSTH"), std::string::npos) << selects[0];
    EXPECT_STREQ(envelope.GetEnvelopeType(), "X");
    // Transaction 850 exists in XA, so the failure comes from the kind of load and not from absent
    // data.
    for (const int function : {2, 5}) {
        const stdcs::Answer unprepared = Ask(envelope, std::int16_t(function), "XA", "850", "", "");
        EXPECT_EQ(unprepared.returnCode, csgen::kRcSevereError) << function;
        EXPECT_EQ(unprepared.reasonCode, csgen::kReasonSevere) << function;
    }
    // The map loader's kind: no envelope values, no members, no notes; it reads the tree and the header.
    m_statements.clear();
    COldStandard map;
    ASSERT_TRUE(Load(map, stdcs::kDictionary, stdcs::kTransaction, COldStandard::kMapLoader));
    // Searches the whole text of each logged statement, so a table that appears only in a join
    // would be caught too.
    for (const std::string& statement : m_statements)
        for (const char* table : {"EDISTDENV", "EDISTDSGD", "EDISTDSGN", "EDISTDDED", "EDISTDCDN"})
            EXPECT_EQ(statement.find(table), std::string::npos) << statement;
    EXPECT_EQ(map.GetSegmentCount(), 8);
    EXPECT_EQ(Ask(map, 1, "XA", "", "", "").returnCode, 0);
    // Function 1 succeeded for XA just above but fails for X: a one-letter dictionary also needs
    // the envelope values, and this kind has no query for them.
    for (const int function : {1, 7, 17}) {
        const stdcs::Answer unprepared = Ask(map, std::int16_t(function), "X", "", "N1", "C001");
        EXPECT_EQ(unprepared.returnCode, csgen::kRcSevereError) << function;
        EXPECT_EQ(unprepared.reasonCode, csgen::kReasonSevere) << function;
    }
    // Unloading drops the tree while the loader itself lives on, so the root has to be null
    // afterwards.
    map.UnloadTree();
    EXPECT_EQ(map.GetTree().GetRoot(), nullptr);

    // A dictionary without a header row makes the load itself fail, even for the envelope kind,
    // which reads nothing else.
    COldStandard unknown;
    EXPECT_FALSE(Load(unknown, "NOSUCH", nullptr, COldStandard::kEnvelope));
}

STANDARDS_DB_TEST_SUITE(StandardLoaderDbTest);

} // namespace
