// The checks a loop, structure, field or member list runs when it is saved: no loop or structure may contain
// itself (also where stored rows already hold a cycle), a member is listed once per owner, a loop starts with
// a record used once, members use their owner's record-ID info, and a field's mapping literal passes the
// host's rules for each direction it is mapped in.
#include "compile/literal/LiteralEditUnit.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFMemberUsage.h"
#include "dataformat/DataFormatKinds.h"
#include "objmgr/ActionQuery.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using namespace adf;

// All three values are text: the sequence is later looked up by string comparison, so "3" would
// not match a row stored as "03".
struct NewMember {
    const char* sequence;
    const char* name;
    const char* type;
};

// ValidateOwner opens and validates one owner, and Run feeds it a table of cases. Nothing is
// saved, so the cases of a table work on the same stored rows and do not depend on their order.
class ADFRowChecks : public DataFormatDbTest {
protected:
    // The owner opened with its member rows loaded (relation), changed by `change`, validated as its save
    // validates it; nothing is written.
    BOOL ValidateOwner(int kind, const std::string& name, int relation, const std::vector<NewMember>& added,
                       const std::function<void(CEDIObject&)>& change = {}) {
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kind, {"SAMPLE", name}, row);
        EXPECT_NE(manager, nullptr) << m_messages->AllTexts();
        if (!manager)
            return FALSE;
        // Structures and fields take the changed text at index 2, the other kinds at index 3. The
        // change is made even when no member is added, so the owner's own row counts as modified
        // in each case.
        Set(row, kind == kStructureKind || kind == kFieldKind ? 2 : 3, "Changed");
        // A relation of -1 leaves the list null. The added members must then be empty, because
        // AddMember would be handed the null pointer.
        CEDIObject* members = relation >= 0 ? LoadMembers(row, relation) : nullptr;
        for (const NewMember& member : added)
            AddMember(members, member.sequence, member.name, member.type);
        // The callback gets the member list when a relation was loaded and the owner's own object
        // otherwise, so a case with relation -1 can change fields of the owner itself.
        if (change)
            change(relation >= 0 ? *members : *manager->GetObject());
        CEDIObject& object = *manager->GetObject();
        // The keys are taken from the parent before the checks run. The && chain stops at the
        // first refusal, so a later step cannot add a second message to the one a case expects.
        const BOOL valid =
            object.SetKeysFromParent() && object.ValidateModifiedFields() && object.ValidateAll();
        // Runs after a refusal as well as after success, since the next case may open the same
        // owner for editing again.
        object.UnlockHeldRows();
        return valid;
    }

    struct Case {
        const char* title;
        int kind;
        const char* owner;
        int relation;
        std::vector<NewMember> added;
        // An empty function means no further change; ValidateOwner tests it before the call.
        std::function<void(CEDIObject&)> change;
        std::string refusal; // empty: accepted
    };

    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.title);
            // Drops what earlier cases or the setup left behind, so that the messages counted
            // below belong to this case.
            TakeMessages();
            const BOOL accepted = ValidateOwner(c.kind, c.owner, c.relation, c.added, c.change);
            EXPECT_EQ(accepted, c.refusal.empty() ? TRUE : FALSE) << m_messages->AllTexts();
            if (c.refusal.empty()) {
                EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
            } else {
                // A refusal must show exactly one message. Two messages would mean that checking
                // went on after the first refusal, even if the last text were the right one.
                EXPECT_EQ(TakeMessages().size(), 1u);
                EXPECT_TRUE(WasLastShown(c.refusal)) << m_messages->AllTexts();
            }
        }
    }

    // Sets a field of the member row at the sequence number.
    static std::function<void(CEDIObject&)> SetMember(const std::string& sequence, int field,
                                                      const std::string& value) {
        // Captures by value because the returned function runs after the arguments of SetMember
        // are gone. A sequence number that matches no row changes nothing and reports nothing.
        return [=](CEDIObject& members) {
            for (int i = 0; i < members.GetRowCount(); ++i)
                if (*static_cast<std::string*>(members.GetRow(i)->GetValue(kSequenceField)) == sequence)
                    Set(members.GetRow(i), field, value);
        };
    }
};

TEST_P(ADFRowChecks, LoopsAndStructuresMayNotContainThemselves) {
    // G holds P1 and P2, which both hold X; H holds G. CYC1 and CYC2 hold each other, as an import can leave
    // them.
    for (const char* loop : {"X", "P1", "P2", "G", "H", "TEN", "CYC1", "CYC2", "TOP"})
        Writer().Loop("SAMPLE", loop, DataFormatFixture::kRawIds);
    // Gives X a record in first place, so that the rule on a loop's first member does not refuse
    // it before the cycle check has its say.
    Writer().Member(kLoopMemberKind, "SAMPLE", "X", 1, "ORDLINE", "REC");
    // G's member P1 goes to sequence 2 and the others to sequence 1, because G gets a second
    // member below. The owner is compared through a std::string, since comparing two char pointers
    // would compare addresses.
    for (const auto& [owner, member] :
         {std::pair{"P1", "X"}, {"P2", "X"}, {"G", "P1"}, {"H", "G"}, {"CYC1", "CYC2"}, {"CYC2", "CYC1"}})
        Writer().Member(kLoopMemberKind, "SAMPLE", owner, owner == std::string("G") ? 2 : 1, member, "LOOP");
    // Completes the second path: going up from X, G is reached through P1 and again through P2,
    // while H is the parent of G that the third case needs.
    Writer().Member(kLoopMemberKind, "SAMPLE", "G", 3, "P2", "LOOP");
    Writer().Member(kLoopMemberKind, "SAMPLE", "TOP", 1, "ORDLINE", "REC");
    // In these cases 16303 names the added row whose member is the owner or already holds it, and
    // 16304 names a loop met again among the stored rows. CYC1 is refused with relation -1, so the
    // search upwards does not depend on loaded members. TEN has no stored members, so its row 10
    // is the first one and still passes although it is a loop.
    Run({
        {"a loop without parents lists itself",
         kLoopKind,
         "ORDER",
         2,
         {{"3", "ORDER", "LOOP"}},
         {},
         "16303 - The addition of the Data Format Loop, \"ORDER\" in row 3 causes a circular reference."},
        {"A holds B, and B adds A",
         kLoopKind,
         "LINES",
         2,
         {{"3", "ORDER", "LOOP"}},
         {},
         "16303 - The addition of the Data Format Loop, \"ORDER\" in row 3 causes a circular reference."},
        {"a loop reached on two paths through an ancestor that has a parent",
         kLoopKind,
         "X",
         -1,
         {},
         {},
         "16304 - The Data Format Loop, \"G\" is part of a circular reference."},
        {"rows from sequence 10 are not checked for their first member",
         kLoopKind,
         "TEN",
         2,
         {{"10", "LINES", "LOOP"}},
         {},
         ""},
        {"a loop whose members were never loaded", kLoopKind, "LINES", -1, {}, {}, ""},
        {"a stored cycle above the saved loop",
         kLoopKind,
         "CYC1",
         -1,
         {},
         {},
         "16304 - The Data Format Loop, \"CYC1\" is part of a circular reference."},
        {"a stored cycle below a new member",
         kLoopKind,
         "TOP",
         2,
         {{"2", "CYC1", "LOOP"}},
         {},
         "16304 - The Data Format Loop, \"CYC1\" is part of a circular reference."},
        {"a structure lists itself",
         kStructureKind,
         "PARTY",
         1,
         {{"3", "PARTY", "STRUCT"}},
         {},
         "16303 - The addition of the Data Format Structure, \"PARTY\" in row 3 causes a circular "
         "reference."},
        {"a structure adds its holder",
         kStructureKind,
         "ADDRESS",
         1,
         {{"3", "PARTY", "STRUCT"}},
         {},
         "16303 - The addition of the Data Format Structure, \"PARTY\" in row 3 causes a circular "
         "reference."},
    });
}

TEST_P(ADFRowChecks, MemberListsKeepTheirRules) {
    // CDREC has another record-ID info than the ORDERS format and the LINES loop. Its name is new
    // to both, so the reuse check cannot refuse it first.
    Writer().Record("SAMPLE", "CDREC", DataFormatFixture::kCandDIds, "");
    // Left without members, so that a case can add the row at sequence 1 itself.
    Writer().Loop("SAMPLE", "FIRSTLOOP", DataFormatFixture::kRawIds);
    // Marks the row instead of removing it. The row stays in the list, and the reuse check has to
    // pass over it: ORDTRL at 2 is marked, so ORDTRL at 3 is accepted.
    const auto markDeleted = [](const std::string& sequence) {
        return [sequence](CEDIObject& members) {
            for (int i = 0; i < members.GetRowCount(); ++i)
                if (*static_cast<std::string*>(members.GetRow(i)->GetValue(kSequenceField)) == sequence)
                    members.GetRow(i)->MarkDeleted(TRUE, TRUE);
        };
    };
    // The operation is set on the member list, not on the owner, because the cases using it load a
    // relation. Under copy and import the record-ID info of CDREC is not compared.
    const auto asCopy = [](CEDIObject& members) { members.SetOperation(CEDIObject::opCopy); };
    const auto asImport = [](CEDIObject& members) { members.SetOperation(CEDIObject::opImport); };
    // The sequence numbers continue the stored lists: ORDERS ends with ORDTRL at 2, so the
    // repeated ORDTRL at 3 is reported as rows 2 and 3. The GHOST case shows that this validation
    // does not refuse a member that is not defined.
    Run({
        {"a record listed twice in a format",
         kFormatKind,
         "ORDERS",
         2,
         {{"3", "ORDTRL", "REC"}},
         {},
         "16302 - Rows 2 and 3 use the Loop / Record Name, \"ORDTRL\".  Reuse within a Data Format is not "
         "allowed."},
        {"the earlier use marked for deletion",
         kFormatKind,
         "ORDERS",
         2,
         {{"3", "ORDTRL", "REC"}},
         markDeleted("2"),
         ""},
        {"a field listed twice in a record",
         kRecordKind,
         "ORDLINE",
         3,
         {{"5", "QTY", "FIELD"}},
         {},
         "16302 - Rows 3 and 5 use the Structure / Field Name, \"QTY\".  Reuse within a Data Format Record "
         "is not "
         "allowed."},
        {"a field listed twice in a structure",
         kStructureKind,
         "ADDRESS",
         1,
         {{"3", "CITY", "FIELD"}},
         {},
         "16302 - Rows 2 and 3 use the Structure / Field Name, \"CITY\".  Reuse within a Data Format "
         "Structure is "
         "not allowed."},
        {"a loop's first record used twice",
         kLoopKind,
         "LINES",
         2,
         {},
         SetMember("1", kLoopMemberMaxUseField, "2"),
         "16306 - The first member of a Loop must be a Record with MaxUse of 1."},
        {"a loop starting with a loop",
         kLoopKind,
         "FIRSTLOOP",
         2,
         {{"1", "LINES", "LOOP"}},
         {},
         "16305 - The first member of a Loop must be a Record."},
        {"a format member naming a loop that does not exist",
         kFormatKind,
         "ORDERS",
         2,
         {{"3", "GHOST", "LOOP"}},
         {},
         ""},
        {"a format member record of another record-ID info",
         kFormatKind,
         "ORDERS",
         2,
         {{"3", "CDREC", "REC"}},
         {},
         "16360 - The Data Format Record \"CDREC\" at row 3 does not use the same RecordIDInfo as this Data "
         "Format."},
        {"a loop member record of another record-ID info",
         kLoopKind,
         "LINES",
         2,
         {{"3", "CDREC", "REC"}},
         {},
         "16380 - The Data Format Record \"CDREC\" at row 3 does not use the same RecordIDInfo as this "
         "Loop."},
        {"the same member copied", kFormatKind, "ORDERS", 2, {{"3", "CDREC", "REC"}}, asCopy, ""},
        {"the same member imported", kLoopKind, "LINES", 2, {{"3", "CDREC", "REC"}}, asImport, ""},
    });
}

TEST_P(ADFRowChecks, TheWhereUsedStatementListsTheOwnersOfAMember) {
    struct Case {
        // This local Case hides the one of the fixture, so Run cannot be used with it.
        ADFMemberUsage usage;
        const char* member;
        std::vector<std::string> owners;
    };
    const Case cases[] = {
        {ADFMemberUsage::LoopInFormats, "ORDER", {"ORDERS"}},
        {ADFMemberUsage::LoopInLoops, "LINES", {"ORDER"}},
        {ADFMemberUsage::RecordInFormats, "ORDTRL", {"ORDERS"}},
        {ADFMemberUsage::RecordInLoops, "ORDLINE", {"LINES"}},
        {ADFMemberUsage::StructureInRecords, "PARTY", {"ORDHDR"}},
        {ADFMemberUsage::StructureInStructures, "ADDRESS", {"PARTY"}},
        {ADFMemberUsage::FieldInRecords, "QTY", {"ORDLINE", "ORDTRL"}},
        {ADFMemberUsage::FieldInStructures, "CITY", {"ADDRESS"}},
        {ADFMemberUsage::FieldInRecords, "O'K", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        std::unique_ptr<CActionQuery> query =
            QueryADFMemberUsage(c.usage, m_system.get(), "SAMPLE", c.member);
        ASSERT_NE(query, nullptr);
        // The member name must not appear in the statement text, which means it is passed
        // separately. That is why the name O'K, with its quote, can run as an ordinary search that
        // finds nothing.
        EXPECT_EQ(query->GetSelectText().find(c.member), std::string::npos);
        // The qualified call runs the CQuery version itself, without virtual dispatch to an
        // override in CActionQuery.
        ASSERT_TRUE(query->CQuery::Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
        std::vector<std::string> owners;
        for (int r = 0; r < query->GetRowCount(); ++r)
            owners.push_back(query->GetCellText(r, 1));
        // The order of the result rows is not part of the expectation; QTY, for one, has the two
        // owners ORDLINE and ORDTRL.
        std::sort(owners.begin(), owners.end());
        EXPECT_EQ(owners, c.owners);
    }
    // Without a member name there is nothing to look for, and the caller gets no query instead of
    // one that returns no rows.
    EXPECT_EQ(QueryADFMemberUsage(ADFMemberUsage::LoopInLoops, m_system.get(), "SAMPLE", ""), nullptr);
}

// The host edit unit of these tests: remembers the direction, name, data type and literal of each check and
// refuses the direction it is told to.
std::vector<std::string> g_checks;
// A blank matches neither 'S' nor 'R', so both directions pass. It is a global, like g_checks,
// because the edit unit is a free function that cannot reach the fixture.
char g_refused = ' ';

void RecordingEditUnit(csgen::ServiceEnvironment&, const LiteralCheckInput& input,
                       LiteralCheckResult& result) {
    // The input fields have fixed widths and are padded with blanks, so the strings are built from
    // the array sizes. The literal is cut to 10 characters to keep the expected text short.
    g_checks.push_back(std::string(1, input.kind) + "|" + std::string(input.name, sizeof input.name) + "|" +
                       std::string(input.dataType, sizeof input.dataType) + "|" +
                       std::string(input.literal, sizeof input.literal).substr(0, 10));
    // The whole array is copied, so messageId may be no longer than the 7 bytes of this text with
    // its terminator. A direction that is not refused leaves the result untouched.
    if (input.kind == g_refused)
        std::memcpy(result.messageId, "TP0032", sizeof result.messageId);
}

TEST_P(ADFRowChecks, AFieldsLiteralIsCheckedForEachDirectionItIsMappedIn) {
    // The edit unit is shared by the whole process, so the installed one is kept and put back at
    // the end. The checks in between are EXPECTs, because a failing ASSERT would return before the
    // restore.
    const LiteralEditUnit installed = GetLiteralEditUnit();
    SetLiteralEditUnit(RecordingEditUnit);
    struct Case {
        const char* title;
        const char* send;
        const char* receive;
        char refused;
        BOOL accepted;
        std::vector<std::string> checks;
    };
    // Name padded to 16 characters, data type, then the first 10 characters of the literal: the 6
    // of &TODAY and 4 blanks.
    const std::string qty = "QTY             |N0|&TODAY    ";
    // Send is checked before receive, and a refusal ends the sequence. The last case is told to
    // refuse 'S' and is still accepted, which shows that the unit was not called.
    const Case cases[] = {
        {"mapped both ways", "1", "1", ' ', TRUE, {"S|" + qty, "R|" + qty}},
        {"the send check refuses: no receive check", "1", "1", 'S', FALSE, {"S|" + qty}},
        {"the receive check refuses", "0", "1", 'R', FALSE, {"R|" + qty}},
        {"mapped in neither direction", "0", "0", 'S', TRUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        g_checks.clear();
        g_refused = c.refused;
        TakeMessages();
        const BOOL accepted = ValidateOwner(kFieldKind, "QTY", -1, {}, [&](CEDIObject& field) {
            Set(field.GetCurrentRow(), kMappingLiteralField, "&TODAY");
            Set(field.GetCurrentRow(), kSendMapField, c.send);
            Set(field.GetCurrentRow(), kReceiveMapField, c.receive);
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(g_checks, c.checks);
        EXPECT_EQ(TakeMessages().size(), c.accepted ? 0u : 1u) << m_messages->AllTexts();
    }
    // An import checks neither the name nor the literal.
    g_checks.clear();
    // With 'S' refused and the field mapped for sending, a call for that direction would fail the
    // validation as well as show up in g_checks. ORDNO is a field the sample already has.
    g_refused = 'S';
    EXPECT_TRUE(ValidateOwner(kFieldKind, "QTY", -1, {}, [](CEDIObject& field) {
        field.SetOperation(CEDIObject::opImport);
        Set(field.GetCurrentRow(), kFieldNameField, "ORDNO");
        Set(field.GetCurrentRow(), kSendMapField, "1");
    }));
    EXPECT_EQ(g_checks, std::vector<std::string>{});
    SetLiteralEditUnit(installed);
}

DATAFORMAT_DB_TEST_SUITE(ADFRowChecks);

} // namespace
