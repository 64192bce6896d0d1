// Send and receive usages on a system's database: the save-time checks of generic usages and routing, the
// routing key and validation byte as stored and as read back, and the change stamp of the system table's "G"
// row.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "partner/UsageKinds.h"
#include "tests/partner/PartnerDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

using namespace usage;

// Checks send and receive usages below the user interface, on a real database. The tests build or
// load a usage through its manager, set columns of its row, then call ValidateRow for the checks
// alone or SaveObject for the whole save. Outcomes are read in three places: the return value, the
// message numbers taken from the message store, and the stored rows. The two helpers return a
// usage that passes its checks as it stands, so a test changes just the columns it is about. The
// row pointer they fill is used while the manager is still held.
class UsageObjects : public PartnerDbTest {
protected:
    // A new receive usage P1 -> P2 of map MNEW for transaction 850.
    std::unique_ptr<CEDIObManager> NewReceiveUsage(CEDIObRow*& row) {
        // The row is handed back through the reference parameter. When no manager comes back, no
        // column is set, and the caller's ASSERT on the manager ends the test before the row is
        // used.
        auto manager = NewObject(kReceiveUsageKind, row);
        if (manager) {
            Set(row, rcv::kSenderNickname, "P1");
            Set(row, 1, "MNEW");
            Set(row, 2, "850");
            Set(row, 18, "P2");
        }
        return manager;
    }

    // A new send usage ID1 of map MNEW with data format F1, from P1 to P2. MNEW is in neither the
    // stored rows nor the other test data, so a query by TPTID finds just this usage.
    std::unique_ptr<CEDIObManager> NewSendUsage(CEDIObRow*& row) {
        auto manager = NewObject(kSendUsageKind, row);
        if (manager) {
            Set(row, snd::kInternalId, "ID1");
            Set(row, 1, "MNEW");
            Set(row, snd::kDataFormat, "F1");
            Set(row, snd::kReceiverNickname, "P2");
            Set(row, 22, "P1");
        }
        return manager;
    }
};

// Each case overwrites five columns of a valid usage and validates it. A nickname may be a lone
// ampersand but may not mix one with other text. A profile starting with an ampersand may have
// seven characters in all: &ABCDEF passes, &ABCDEFG gives 15303, while ABCDEFGH without the
// ampersand passes with eight. A sender together with a receiver gives 15301.
TEST_P(UsageObjects, ReceiveChecksRefuseBadGenericsAndTwoRoutingDirections) {
    const struct {
        const char* nickname;
        const char* profile;
        const char* sender;
        const char* receiver;
        // Serves as both expectations: an empty list means the row is accepted without a message,
        // a filled one that it is refused with exactly these numbers.
        std::vector<UINT> messages;
        // Cases that leave the agency out get an empty one, so just the two length cases at the
        // end have to name it.
        const char* agency = "";
    } cases[] = {
        {"&", "", "", "", {}},
        {"&A", "", "", "", {15305}},
        {"A&", "", "", "", {15305}},
        {"P1", "&ABCDEF", "", "", {}},
        {"P1", "&", "", "", {}},
        {"P1", "&ABCDEFG", "", "", {15303}},
        {"P1",
         "&\xC3\x84"
         "BCDEF",
         "",
         "",
         {}}, // seven characters, eight bytes
        {"P1", "ABCDEFGH", "", "", {}},
        {"P1", "", "S1", "R1", {15301}},
        // The identifier, 0x01 and the agency: 35 characters fit, 36 do not.
        {"P1", "", "SENDER678901234567890123456789012", "", {}, "X"},
        {"P1", "", "SENDER6789012345678901234567890123", "", {15302}, "X"},
    };
    for (const auto& c : cases) {
        // Names the case in every failure below, since all cases share the same lines.
        SCOPED_TRACE(std::string(c.nickname) + "/" + c.profile + "/" + c.sender + "/" + c.receiver);
        // Every case starts from a usage of its own, so values set by one case cannot reach the
        // next.
        CEDIObRow* row = nullptr;
        auto manager = NewReceiveUsage(row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, rcv::kSenderNickname, c.nickname);
        Set(row, rcv::kEnvelopeProfile, c.profile);
        Set(row, rcv::kSender, c.sender);
        Set(row, rcv::kReceiver, c.receiver);
        Set(row, rcv::kAgency, c.agency);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
    }
}

// An internal ID starting with an ampersand may have four characters in all: &ABC passes, &ABCD
// gives 15304. With such an ID the data format is limited to eight characters, so FORMAT789 with
// nine gives 15306. An ordinary ID needs a receiver, else 15309.
TEST_P(UsageObjects, SendChecksRefuseBadGenericsAndAMissingReceiver) {
    const struct {
        const char* internalId;
        const char* format;
        const char* receiver;
        const char* profile;
        std::vector<UINT> messages;
        // The receiver nickname after validation, because the check also changes the row: a
        // generic internal ID clears it. The expected values fix the order too. With &ABCD the ID
        // is refused first and P2 stays; with &AB and FORMAT789 the receiver is already cleared
        // when the format is refused.
        const char* receiverAfter;
    } cases[] = {
        {"&ABC", "F1", "P2", "", {}, ""},
        {"&", "F1", "P2", "", {}, ""},
        {"&ABCD", "F1", "P2", "", {15304}, "P2"},
        {"&AB", "FORMAT78", "P2", "", {}, ""},
        {"&AB", "FORMAT789", "P2", "", {15306}, ""},
        // Characters are counted, not bytes.
        {"&\xC3\x84"
         "BC",
         "F\xC3\x96"
         "RMAT78",
         "P2",
         "",
         {},
         ""},
        {"ID1",
         "F1",
         "P2",
         "&\xC3\x84"
         "BCDEF",
         {},
         "P2"},
        {"ID1", "F1", "", "", {15309}, ""},
        {"ID1", "F1", "P2", "&ABCDEF", {}, "P2"},
        {"ID1", "F1", "P2", "&ABCDEFG", {15303}, "P2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.internalId) + "/" + c.format + "/" + c.receiver + "/" + c.profile);
        CEDIObRow* row = nullptr;
        auto manager = NewSendUsage(row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, snd::kInternalId, c.internalId);
        Set(row, snd::kDataFormat, c.format);
        Set(row, snd::kReceiverNickname, c.receiver);
        Set(row, snd::kEnvelopeProfile, c.profile);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        // Compared for refused rows as well, since a refusal does not undo the clearing.
        EXPECT_EQ(CtlFieldText(row, snd::kReceiverNickname), c.receiverAfter);
    }

    // A stored usage without receiver is not asked for one while its internal ID stays as it was.
    Writer().WriteSendUsages({{"ID9", "M9", "F1", "", "P1"}});
    auto stored = Edited(kSendUsageKind, "ID9");
    ASSERT_NE(stored, nullptr) << m_messages->AllTexts();
    // Nothing was edited, so the row passes although a new usage with an empty receiver gets 15309
    // above.
    EXPECT_TRUE(stored->GetObject()->ValidateRow(stored->GetObject()->GetCurrentRow()))
        << m_messages->AllTexts();
}

// Covers both directions. A save must join the routing parts into one key with its flag, and
// loading must split key and validation byte into separate columns again. The rows for loading are
// written directly to the tables, so the reading half does not depend on the saving half.
TEST_P(UsageObjects, TheRoutingKeyAndByteAreStoredPackedAndReadBackAsParts) {
    CEDIObRow* row = nullptr;
    auto manager = NewReceiveUsage(row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    Set(row, rcv::kSender, "ABC");
    Set(row, rcv::kAgency, "X");
    // The version is left unset on purpose: its empty place must still be kept in the key, or the
    // release would be read back as the version.
    Set(row, rcv::kRelease, "4010");
    SetNumber(row, rcv::kOverlayCheck, 1);
    SetNumber(row, rcv::kLevel, 2);
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    const TextRows stored = Rows("APSNDRCV, SNDRCVFL", "EDITPRT", " WHERE TPTID = 'MNEW'");
    ASSERT_EQ(stored.size(), 1u);
    // Sender, agency, empty version and release with 0x01 between them. The literal is split
    // before 4010 because a hex escape takes every hex digit that follows it.
    EXPECT_EQ(stored[0][0], std::string("ABC\x01X\x01\x01"
                                        "4010"));
    // The flag tells that the identifier at the front of the key is the sender.
    EXPECT_EQ(stored[0][1], "S");

    // Read back: receiver-only keys fill the receiver and the identifier; host digits read as their low bits.
    Writer().WriteReceiveUsages({{"R1", "M1", "850", "RCV", "R", "P2", 'N', 'T', "F2"},
                                 {"R2", "M2", "850", "\x01X", "", "P2", 'N', 'T', "88"}});
    auto first = Edited(kReceiveUsageKind, "R1");
    ASSERT_NE(first, nullptr) << m_messages->AllTexts();
    CEDIObRow* read = first->GetObject()->GetCurrentRow();
    EXPECT_EQ(CtlFieldText(read, rcv::kReceiver), "RCV");
    EXPECT_EQ(CtlFieldText(read, rcv::kIdentifier), "RCV");
    EXPECT_EQ(CtlFieldText(read, rcv::kSender), "");
    // The stored byte 0xF2 counts as 0x02: level 2 in the low bits and no check bit set.
    EXPECT_EQ(Number(read, rcv::kLevel), 2);
    for (int flag :
         {rcv::kOverlayCheck, rcv::kUnexpectedFieldCheck, rcv::kUnexpectedSegmentCheck, rcv::kSwitchRouting})
        EXPECT_EQ(Number(read, flag), 0) << flag;
    // Filling the parts while reading must not mark the column as edited.
    EXPECT_FALSE(read->IsColumnModified(rcv::kLevel));

    auto second = Edited(kReceiveUsageKind, "R2");
    ASSERT_NE(second, nullptr) << m_messages->AllTexts();
    read = second->GetObject()->GetCurrentRow();
    // The key starts with 0x01, so its identifier is empty and X lands in the agency, not in the
    // sender.
    EXPECT_EQ(CtlFieldText(read, rcv::kAgency), "X");
    // 0x88 is not reduced the way 0xF2 is. Its two set bits, 0x80 and 0x08, give the overlay check
    // and switch routing, and the low bits give level 0.
    EXPECT_EQ(Number(read, rcv::kOverlayCheck), 1);
    EXPECT_EQ(Number(read, rcv::kSwitchRouting), 1);
    EXPECT_EQ(Number(read, rcv::kUnexpectedFieldCheck), 0);
    EXPECT_EQ(Number(read, rcv::kLevel), 0);

    Writer().WriteSendUsages({{"ID7", "M7", "F1", "P2", "P1", 'N', 'T', "C1"}});
    auto send = Edited(kSendUsageKind, "ID7");
    ASSERT_NE(send, nullptr) << m_messages->AllTexts();
    read = send->GetObject()->GetCurrentRow();
    // 0xC1 is 0x80 + 0x40 + 0x01: both checks are on and the level is 1.
    EXPECT_EQ(Number(read, snd::kEnforceHierarchy), 1);
    EXPECT_EQ(Number(read, snd::kStructureDataCheck), 1);
    EXPECT_EQ(Number(read, snd::kLevel), 1);

    // A level above 3 would spill into the check bits: refused, nothing stored.
    SetNumber(read, snd::kLevel, 4);
    // Drops messages from the earlier steps, so that the comparison below sees just those of the
    // refused save.
    TakeMessages();
    EXPECT_FALSE(send->SaveObject(FALSE, FALSE));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16041}) << m_messages->AllTexts();
    EXPECT_EQ(Rows("VAL", "EDITPST", " WHERE TPTID = 'M7'").size(), 1u);
}

// The row's text has fixed places: the stamp of send usages is at offset 14, that of receive
// usages at offset 28, each 14 digits long. The test creates, edits and deletes usages in turn and
// looks at both places after each step, so a stamp in the wrong place shows up as well.
TEST_P(UsageObjects, OnlyAnEditedUsageStampsItsPlaceInTheGRow) {
    Writer().WriteStampRow("HEAD");
    Writer().WriteReceiveUsages({{"P1", "M1", "850", "", "", "P2"}});
    Writer().WriteSendUsages({{"ID1", "M1", "F1", "P2", "P1"}});
    // Queries the database anew at each call, so two calls around a save can differ. A missing row
    // makes at() throw, which fails the test.
    const auto stamp = [&] { return Rows("SYSDATA", "EDIPSVL", " WHERE SYSKEY = 'G'").at(0).at(0); };
    const auto isStamp = [](const std::string& text) {
        return text.size() == 14 &&
               std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
    };

    CEDIObRow* row = nullptr;
    auto created = NewReceiveUsage(row);
    ASSERT_TRUE(created && created->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(stamp().substr(0, 4), "HEAD");
    // HEAD contains no digit, so any digit found here would come from a stamp that creating a
    // usage must not write.
    EXPECT_EQ(stamp().find_first_of("0123456789"), std::string::npos) << stamp();

    auto received = Edited(kReceiveUsageKind, "P1");
    ASSERT_NE(received, nullptr) << m_messages->AllTexts();
    Set(received->GetObject()->GetCurrentRow(), 9, "DD1");
    ASSERT_TRUE(received->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    const std::string afterReceive = stamp();
    // Both places exist from 28 + 14 = 42 characters on. Checking this first keeps the substr
    // calls below from throwing on a shorter text.
    ASSERT_GE(afterReceive.size(), 42u) << afterReceive;
    EXPECT_EQ(afterReceive.substr(0, 4), "HEAD");
    EXPECT_TRUE(isStamp(afterReceive.substr(28, 14))) << afterReceive;
    // The send place has no stamp yet, but must be filled with blanks so that the receive stamp
    // stands at its offset.
    EXPECT_EQ(afterReceive.substr(14, 14), std::string(14, ' ')) << afterReceive;

    auto sent = Edited(kSendUsageKind, "ID1");
    ASSERT_NE(sent, nullptr) << m_messages->AllTexts();
    Set(sent->GetObject()->GetCurrentRow(), 7, "APPREC");
    ASSERT_TRUE(sent->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_TRUE(isStamp(stamp().substr(14, 14))) << stamp();
    // The text is compared with the earlier one, not just tested for digits: saving a send usage
    // must leave the receive stamp exactly as it was.
    EXPECT_EQ(stamp().substr(28, 14), afterReceive.substr(28, 14));

    // Deleting a usage stamps its place too, in the save that deletes it.
    Execute("UPDATE " + Qualified("EDIPSVL") + " SET SYSDATA = 'HEAD' WHERE SYSKEY = 'G'");
    // The editor above kept its lock after saving; closed, it would have released it.
    Execute("UPDATE " + Qualified("EDITPRT") + " SET LOGLOCK = ''");
    auto deleted = Listed(kReceiveUsageKind, "P1");
    ASSERT_NE(deleted, nullptr) << m_messages->AllTexts();
    // No SaveObject follows: this call alone must remove the row and write the stamp.
    ASSERT_TRUE(deleted->GetObject()->Delete(TRUE, nullptr)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TPTID", "EDITPRT", " WHERE TPTID = 'M1'"), TextRows{});
    EXPECT_TRUE(isStamp(stamp().substr(28, 14))) << stamp();
    // The row was set back to HEAD before the deletion, so the earlier send stamp is gone and its
    // place has to be blank again.
    EXPECT_EQ(stamp().substr(14, 14), std::string(14, ' ')) << stamp();
}

// Saving an active usage leaves it the only active one of its keys and class: every other one is set
// inactive with the save, the other class keeps its own, and one locked by a user refuses the save before
// anything is written.
TEST_P(UsageObjects, AnActiveUsageDeactivatesEveryOtherOfItsKeysAndClass) {
    // Each kind runs three cases: save as Test, save as Production, and save as Test while M2 is
    // locked. The rows M1 to M3 share the keys of the new usage and differ from it in map, so the
    // map is not one of the keys compared. M9 differs in transaction or data format and must stay
    // active throughout.
    const struct {
        int kind;
        long indicator; // 0 Test, 1 Production
        bool lockM2;
        std::vector<UINT> messages;
        const char* activeAfter; // ACTIVE of M1 and M2 (Test), M3 (Production), M9 (other keys), MNEW
    } cases[] = {
        {kReceiveUsageKind, 0, false, {}, "NNYYY"},    {kReceiveUsageKind, 1, false, {}, "YYNYY"},
        {kReceiveUsageKind, 0, true, {15307}, "YYYY"}, {kSendUsageKind, 0, false, {}, "NNYYY"},
        {kSendUsageKind, 1, false, {}, "YYNYY"},       {kSendUsageKind, 0, true, {15308}, "YYYY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " indicator " + std::to_string(c.indicator) +
                     (c.lockM2 ? " locked" : ""));
        const bool receive = c.kind == kReceiveUsageKind;
        const std::string table = receive ? "EDITPRT" : "EDITPST";
        // All cases use the same database, so rows and locks left by the case before are removed
        // first.
        Execute("DELETE FROM " + Qualified(table));
        if (receive)
            Writer().WriteReceiveUsages({{"P1", "M1", "850", "", "", "P2", 'Y', 'T'},
                                         {"P1", "M2", "850", "", "", "P2", 'Y', 'T'},
                                         {"P1", "M3", "850", "", "", "P2", 'Y', 'P'},
                                         {"P1", "M9", "810", "", "", "P2", 'Y', 'T'}});
        else
            Writer().WriteSendUsages({{"ID1", "M1", "F1", "P2", "P1", 'Y', 'T'},
                                      {"ID1", "M2", "F1", "P2", "P1", 'Y', 'T'},
                                      {"ID1", "M3", "F1", "P2", "P1", 'Y', 'P'},
                                      {"ID1", "M9", "F9", "P2", "P1", 'Y', 'T'}});
        if (c.lockM2)
            Execute("UPDATE " + Qualified(table) + " SET LOGLOCK = 'OTHER' WHERE TPTID = 'M2'");
        CEDIObRow* row = nullptr;
        auto manager = receive ? NewReceiveUsage(row) : NewSendUsage(row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        SetNumber(row, receive ? rcv::kActive : snd::kActive, 1);
        // The indicator takes its small-integer form (or its letter); its set exit refuses any other number.
        const LONG indicator = LONG(c.indicator);
        ASSERT_TRUE(
            row->SetValue(receive ? rcv::kIndicator : snd::kIndicator, tcSmallInt, &indicator, FALSE, TRUE));
        TakeMessages();
        EXPECT_EQ(manager->SaveObject(FALSE, FALSE), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        std::string active;
        // Ordered by map, the letters stand for M1, M2, M3, M9 and MNEW. Saving as Production
        // turns off M3 alone and gives YYNYY. In a locked case M1 keeps its Y although it is not
        // locked itself, and the string has four letters because MNEW was not inserted.
        for (const auto& stored : Rows("ACTIVE", table, " ORDER BY TPTID"))
            active += stored.at(0);
        EXPECT_EQ(active, c.activeAfter);
    }

    // The usage found active is the one being saved: it stays active, the others of its class do not.
    Execute("DELETE FROM " + Qualified("EDITPRT"));
    Writer().WriteReceiveUsages(
        {{"P1", "M1", "850", "", "", "P2", 'Y', 'T'}, {"P1", "M2", "850", "", "", "P2", 'Y', 'T'}});
    auto edited = Edited(kReceiveUsageKind, "P1");
    ASSERT_NE(edited, nullptr) << m_messages->AllTexts();
    // An edit of an unrelated column is enough: the deactivation belongs to saving an active
    // usage, not to switching it on.
    Set(edited->GetObject()->GetCurrentRow(), 9, "DD1");
    ASSERT_TRUE(edited->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    // M1 shares keys and class with itself, so a save that turned off every match without leaving
    // out its own row would give N for both.
    EXPECT_EQ(Rows("TPTID, ACTIVE", "EDITPRT", " ORDER BY TPTID"), (TextRows{{"M1", "Y"}, {"M2", "N"}}));
}

PARTNER_DB_TEST_SUITE(UsageObjects);

} // namespace
