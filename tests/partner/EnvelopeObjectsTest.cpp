// Envelope profiles and control-number records on a system's database: the usages a profile lists (send
// usages by envelope letter and name, receive usages by name alone, the name bound as a value), the profile
// name rules, and the control-number masks checked on saving in their order.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/Query.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "tests/partner/PartnerDbFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Exercises the envelope profile and control-number objects against a live database. A test seeds
// rows through Writer() or plain SQL, gets a manager from Listed (stored objects) or NewObject (a
// blank row), and then works the object behind it. Results are compared with the database and with
// the message numbers from TakeMessages, which is called once per case so that one case's messages
// do not count in the next.
constexpr int kControlNumbers = 204;
using Names = std::vector<std::string>;

class EnvelopeObjectsDb : public PartnerDbTest {
protected:
    // The map names of a usage list, sorted.
    Names Maps(CQuery& query) {
        // Failures come back as a one-entry list, so a query that did not run cannot pass for an
        // empty usage list, and the mismatch names the reason.
        if (!query.Execute(m_system.get(), nullptr, FALSE))
            return {"not run"};
        const std::vector<int>& shown = query.GetSelectedColumns();
        // Cells are addressed by position among the selected columns, not by column number. With
        // selected columns {4, 2, 7} and the label on column 2, the cell index is 1.
        const auto at = std::find(shown.begin(), shown.end(), query.FindColumnByLabel("Map Name"));
        if (at == shown.end())
            return {"no map column"};
        Names names;
        for (int r = 0; r < query.GetRowCount(); ++r)
            names.push_back(query.GetCellText(r, int(at - shown.begin())));
        // Row order is not part of the expectation, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The setting is pasted in as SQL text, so a caller must double the quotes inside its
    // literals, as in 'O''K'.
    void NameEnvelope(const std::string& table, const std::string& map, const std::string& setting) {
        Execute("UPDATE " + Qualified(table) + " SET " + setting + " WHERE TPTID = '" + map + "'");
    }
};

// Usages come from the usage lists of each profile kind; a receive usage has no envelope letter, so it is
// listed under the profile of its name of every kind.
TEST_P(EnvelopeObjectsDb, AProfileListsTheUsagesNamingItOnly) {
    Writer().WritePartners({{"P1", 'E'}, {"APP", 'A'}});
    Writer().WriteSendUsages({{"ID1", "SX", "F1", "P1", "APP"},
                              {"ID2", "SE", "F1", "P1", "APP"},
                              {"ID3", "SQ", "F1", "P1", "APP"},
                              {"ID4", "SO", "F1", "P1", "APP"}});
    Writer().WriteReceiveUsages({{"P1", "RP", "850", "", "", "APP"}, {"P1", "RQ", "850", "", "", "APP"}});
    NameEnvelope("EDITPST", "SX", "STDENVID = 'X', STDPROF = 'P1'");
    NameEnvelope("EDITPST", "SE", "STDENVID = 'E', STDPROF = 'P1'");
    NameEnvelope("EDITPST", "SQ", "STDENVID = 'X', STDPROF = 'O''K'");
    // SO names a profile that no case asks for, so it would surface in a send list only if the
    // name were not compared.
    NameEnvelope("EDITPST", "SO", "STDENVID = 'X', STDPROF = 'OTHER'");
    NameEnvelope("EDITPRT", "RP", "STDPROF = 'P1'");
    NameEnvelope("EDITPRT", "RQ", "STDPROF = 'O''K'");
    // Kind 116 picks send usages with letter X and kind 112 those with letter E. No row bears a
    // letter for 113 to 115, so their send lists are empty, while RP matches P1 by name under all
    // five kinds.
    const struct {
        int kind;
        const char* table;
        const char* keyColumn;
        const char* name;
        Names send;
        Names receive;
    } cases[] = {
        {116, "EDIPSXE", "X12KEY", "P1", {"SX"}, {"RP"}}, {112, "EDIPSEE", "EDIFKEY", "P1", {"SE"}, {"RP"}},
        {113, "EDIPSIE", "ICSKEY", "P1", {}, {"RP"}},     {114, "EDIPSTE", "TDIKEY", "P1", {}, {"RP"}},
        {115, "EDIPSUE", "UCSKEY", "P1", {}, {"RP"}},     {116, "EDIPSXE", "X12KEY", "O'K", {"SQ"}, {"RQ"}},
        {116, "EDIPSXE", "X12KEY", "NONE", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.name);
        std::string quoted = c.name;
        // Doubles each quote for the SQL literal. In O'K the quote is at 1, the insert gives O''K,
        // and the search resumes at 3. Resuming at 2 would find the same quote again and never
        // end.
        for (std::size_t at = quoted.find('\''); at != std::string::npos; at = quoted.find('\'', at + 2))
            quoted.insert(at, 1, '\'');
        // Kind 116 occurs three times, so the table is emptied to leave just this case's profile.
        Execute("DELETE FROM " + Qualified(c.table));
        Execute("INSERT INTO " + Qualified(c.table) + " (" + c.keyColumn + ") VALUES ('" + quoted + "')");
        auto manager = Listed(c.kind, c.name);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        std::vector<std::unique_ptr<CQuery>> lists;
        ASSERT_TRUE(manager->GetObject()->GetUsages(lists)) << m_messages->AllTexts();
        // Fatal on purpose, since both entries are indexed next: send usages come first, receive
        // usages second.
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(lists[0]->GetObjectType(), 202);
        EXPECT_EQ(lists[1]->GetObjectType(), 203);
        EXPECT_EQ(Maps(*lists[0]), c.send);
        EXPECT_EQ(Maps(*lists[1]), c.receive);
    }
    // The name travels as a bound value: no statement carries it.
    for (const std::string& statement : m_statements)
        EXPECT_EQ(statement.find("O'K"), std::string::npos) << statement;
    // Profiles without usages, such as NONE, must not raise a message either.
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// The marker is refused only in first place: &A fails but A&B passes. An apostrophe is allowed,
// while an empty name and the nine-character one are refused, alike for the five kinds.
TEST_P(EnvelopeObjectsDb, AProfileNameNeverStartsWithTheMarkerNorIsEmpty) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"P1", true},  {"A&B", true}, {"O'K", true},
                 {"&A", false}, {"", false},   {"TOOLONG99", false}};
    for (int kind : {112, 113, 114, 115, 116})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + " \"" + c.name + "\"");
            CEDIObRow* row = nullptr;
            auto manager = NewObject(kind, row);
            ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
            // The value is handed over as an untyped pointer with tcText, so it must point to a
            // std::string and not to the character array.
            const std::string name = c.name;
            EXPECT_EQ(manager->GetObject()->ValidateField(row, 0, tcText, &name) != FALSE, c.taken);
            TakeMessages();
        }
}

// A control-numbers record is stored only with both masks readable; the messages come in their order.
TEST_P(EnvelopeObjectsDb, ControlNumberMasksAreCheckedGroupFirstThenTransaction) {
    Writer().WritePartners({{"APP", 'A'}});
    // 16901 reports the group mask and 16902 the transaction mask; empty masks are valid. GC draws
    // 16902 beside the good group mask V, but beside the bad IC only 16901 appears. Gn and Im are
    // reported even after a group message.
    const struct {
        const char* group;
        const char* transaction;
        std::vector<UINT> messages;
    } cases[] = {
        {"", "", {}},
        {"I5V", "I3G2V4", {}},
        {"123", "G2C", {}},
        {"C", "V3", {}},
        {"I5CV", "", {16901}},
        {"IC", "", {16901}},
        {"In", "Gn", {16901, 16902}},
        {"V", "V3C", {16902}},
        {"V", "I1G2Vo", {16902}},
        {"V", "GC", {16902}},
        {"IC", "GC", {16901}},
        {"IC", "Im", {16901, 16902}},
    };
    int record = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " / " + c.transaction);
        CEDIObRow* row = nullptr;
        auto manager = NewObject(kControlNumbers, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        CEDIObject& numbers = *manager->GetObject();
        EXPECT_FALSE(numbers.CanPrint());
        // A new receiver for each case (R1, R2 and so on) keeps saved records apart and lets the
        // query below find exactly one row.
        const std::string receiver = "R" + std::to_string(++record);
        Set(row, 0, "APP");
        Set(row, 1, "ZZ");
        Set(row, 2, receiver);
        // Fields 5 and 6 are the masks read back below as RPGCTL and RPTCTL.
        Set(row, 5, c.group);
        Set(row, 6, c.transaction);
        EXPECT_EQ(numbers.ValidateRow(row) != FALSE, c.messages.empty());
        EXPECT_EQ(TakeMessages(), c.messages);
        if (c.messages.empty()) {
            EXPECT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
            EXPECT_EQ(Rows("RPGCTL, RPTCTL", "EDIPROF", " WHERE RPRECID = '" + receiver + "'"),
                      (TextRows{{c.group, c.transaction}}));
        }
    }
}

// Copying a record asks for its new receiver: the nickname stays, an unchanged or stored receiver keeps the
// dialog open with its message, a new one (typed lower case) closes it and stands upper case in the copy.
TEST_P(EnvelopeObjectsDb, ACopyTakesANewReceiverOnly) {
    constexpr int kNicknameEdit = 1790, kReceiverIdEdit = 1788, kQualifierEdit = 1781;
    Writer().WritePartners({{"APP", 'A'}});
    // R2 is stored only so that the copy can collide with it.
    for (const char* receiver : {"R1", "R2"})
        Execute("INSERT INTO " + Qualified("EDIPROF") +
                " (RPTPNICK, RPRECQ, RPRECID) VALUES ('APP', 'ZZ', '" + receiver + "')");
    auto manager = Listed(kControlNumbers, "APP");
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& numbers = *manager->GetObject();
    CEDIObRow* current = nullptr;
    ASSERT_TRUE(numbers.ReadRow(current, FALSE, TRUE)) << m_messages->AllTexts();
    // The copy belongs to this test, which deletes it at the end.
    CEDIObRow* copy = numbers.NewRow();
    ASSERT_TRUE(copy != nullptr && copy->CopyFrom(*current));
    // SendMessage returns after the click has been handled, so the ended state can be read at
    // once.
    const auto pressOk = [](CWnd& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return static_cast<CDialog&>(dialog).IsDialogEnded();
    };
    // The field is cleared first, then filled by keystrokes, because the capitals come from
    // typing.
    const auto type = [](CWnd& dialog, int control, const std::string& text) {
        CWnd& edit = *dialog.GetDlgItem(control);
        edit.SetWindowText("");
        ui::TypeText(edit, text);
    };
    ScriptedDialogs scripts;
    // The script is registered before AskCopyName, which opens the dialog and returns only once it
    // has closed.
    scripts.On(221, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Copy Control Numbers");
        EXPECT_EQ(dialog.GetDlgItemText(kNicknameEdit), "APP");
        EXPECT_EQ(dialog.GetDlgItemText(kReceiverIdEdit), "R1");
        EXPECT_EQ(dialog.GetDlgItemText(kQualifierEdit), "ZZ");
        EXPECT_FALSE(dialog.GetDlgItem(kNicknameEdit)->IsWindowEnabled());
        EXPECT_FALSE(guitest::Screenshot(dialog, "partner-221-copy-control-numbers").empty());
        // R1 is the source's own receiver, r2 becomes the stored R2, and r3 is free. The two
        // refusals leave the same dialog open for the next step.
        const struct {
            const char* receiver;
            std::vector<UINT> messages;
            bool closes;
        } steps[] = {{"R1", {11902}, false}, {"r2", {11652}, false}, {"r3", {}, true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.receiver);
            type(dialog, kReceiverIdEdit, step.receiver);
            EXPECT_EQ(pressOk(dialog), step.closes);
            EXPECT_EQ(TakeMessages(), step.messages);
        }
    });
    EXPECT_EQ(numbers.AskCopyName(copy), IDOK) << m_messages->AllTexts();
    EXPECT_EQ(*static_cast<const std::string*>(copy->GetValue(2)), "R3");
    EXPECT_EQ(*static_cast<const std::string*>(copy->GetValue(0)), "APP");
    delete copy;
}

PARTNER_DB_TEST_SUITE(EnvelopeObjectsDb);

} // namespace
