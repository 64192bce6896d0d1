// System profiles on a system's database: the user exits a network security profile lists through its
// filtered variant against the whole table, and the field rules of the profiles while typing and on saving.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "tests/partner/PartnerDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kSecurity = 106;
constexpr int kUserExit = 108;
constexpr int kEncryptionExits = 1; // relation of a security profile

class SystemProfileObjectsDb : public PartnerDbTest {
protected:
    // Every exit name of kind 108 read as a list reads it, sorted.
    std::vector<std::string> AllExitNames() {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        std::vector<std::string> names;
        if (!manager->Init(m_system.get(), kUserExit, nullptr))
            return names;
        CEDIObject& exits = *manager->GetObject();
        if (!exits.Open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE))
            return names;
        CEDIObRow* row = nullptr;
        for (BOOL read = exits.ReadRow(row, FALSE, TRUE); read && !exits.IsEOF();
             read = exits.ReadNextRow(row, FALSE, FALSE))
            names.push_back(FieldText(row, 0));
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string FieldText(const CEDIObRow* row, int field) {
        std::string text;
        const void* value = row->GetValue(field);
        if (value != nullptr)
            ConvertTypedValue(tcTrimmedText, &text, row->GetColumnType(field), value);
        return text;
    }
};

TEST_P(SystemProfileObjectsDb, TheEncryptionListHoldsOnlyEncryptionExits) {
    for (const char* values :
         {"'ENC1', 'Y', 'N'", "'ENC2', 'Y', 'Y'", "'CMP1', 'N', 'Y'", "'NONE', 'N', 'N'"})
        Execute("INSERT INTO " + Qualified("EDIPSAD") + " (LOGPGNM, ADUEENC, ADUECMP) VALUES (" + values +
                ")");
    Execute("INSERT INTO " + Qualified("EDIPSSP") + " (SECID) VALUES ('SEC1')");

    auto profile = Edited(kSecurity, "SEC1");
    ASSERT_NE(profile, nullptr) << m_messages->AllTexts();
    std::vector<std::string> encryption;
    ASSERT_TRUE(profile->GetObject()->GetCurrentRow()->GetChildColumnValues(
        kEncryptionExits, encryption, 0, CEDIObject::opBrowse, TRUE, nullptr, nullptr))
        << m_messages->AllTexts();
    std::sort(encryption.begin(), encryption.end());
    EXPECT_EQ(encryption, (std::vector<std::string>{"ENC1", "ENC2"}));
    EXPECT_EQ(AllExitNames(), (std::vector<std::string>{"CMP1", "ENC1", "ENC2", "NONE"}));
}

// Reading one column of a relation as texts selects that column alone: the relation's rows read afterwards
// through the same row still carry every field, as rows read without it do.
TEST_P(SystemProfileObjectsDb, RowsReadAfterTheTextsOfOneColumnKeepEveryField) {
    for (const char* values : {"'ENC1', 'Y', 'N', 'MOD1'", "'ENC2', 'Y', 'Y', 'MOD2'"})
        Execute("INSERT INTO " + Qualified("EDIPSAD") + " (LOGPGNM, ADUEENC, ADUECMP, LOADMOD) VALUES (" +
                values + ")");
    Execute("INSERT INTO " + Qualified("EDIPSSP") + " (SECID) VALUES ('SEC1')");
    const auto rowTexts = [&](bool textsFirst) {
        std::vector<std::vector<std::string>> texts;
        auto profile = Edited(kSecurity, "SEC1");
        if (profile == nullptr)
            return texts;
        CEDIObRow* owner = profile->GetObject()->GetCurrentRow();
        std::vector<std::string> names;
        if (textsFirst && !owner->GetChildColumnValues(kEncryptionExits, names, 0, CEDIObject::opBrowse,
                                                       FALSE, nullptr, nullptr))
            return texts;
        CEDIObject* child = nullptr;
        std::vector<CEDIObRow*> rows;
        if (!owner->ReadChildRows(kEncryptionExits, child, rows, CEDIObject::opBrowse, FALSE, nullptr,
                                  nullptr))
            return texts;
        for (CEDIObRow* row : rows) {
            texts.emplace_back();
            for (int field = 0; field < child->GetFieldCount(); ++field)
                texts.back().push_back(FieldText(row, field));
            delete row;
        }
        return texts;
    };
    const auto whole = rowTexts(false);
    ASSERT_EQ(whole.size(), 2u) << m_messages->AllTexts();
    EXPECT_NE(std::find(whole[0].begin(), whole[0].end(), "MOD1"), whole[0].end());
    EXPECT_EQ(rowTexts(true), whole) << m_messages->AllTexts();
}

// A value typed into a field, or stored on saving, and whether the field's rules take it.
struct RuleCase {
    int kind;
    int field;
    const char* text;
    bool typing; // checked key by key as the user types (else as a whole on saving)
    bool taken;
    const char* folded = nullptr; // the text with the typed key as the rules turned it
};

TEST_P(SystemProfileObjectsDb, FieldRulesTakeAndRefuse) {
    constexpr int kPerformance = 105, kNetwork = 102, kContinuous = 104, kLanguage = 117;
    constexpr int kSize = 2, kSystemType = 10, kExtraRecords = 8, kPrintName = 4, kPrintType = 5, kSign = 5;
    const RuleCase cases[] = {
        {kPerformance, kSize, "", false, true},
        {kPerformance, kSize, "64", false, true},
        {kPerformance, kSize, "9997", false, true},
        {kPerformance, kSize, "63", false, false},
        {kPerformance, kSize, "9998", false, false},
        {kNetwork, kSystemType, "60", false, true},
        {kNetwork, kSystemType, "61", false, true},
        {kNetwork, kSystemType, "62", false, false},
        {kContinuous, kExtraRecords, "EIGTq", true, true, "EIGTQ"},
        {kContinuous, kExtraRecords, "EIx", true, false},
        {kContinuous, kExtraRecords, "EIGTQ", false, true},
        {kContinuous, kExtraRecords, "EX", false, false},
        {kContinuous, kPrintName, "&uni", true, true},
        {kContinuous, kPrintName, "PRT 1", true, false},
        {kContinuous, kPrintName, "&unique", false, true},
        {kContinuous, kPrintName, "PRT 1", false, false},
        {kContinuous, kPrintType, "TL", false, true},
        {kContinuous, kPrintType, "VS", false, false},
        {kLanguage, kSign, "-*", false, true},
        {kLanguage, kSign, "*-", false, true},
        {kLanguage, kSign, "()", false, true},
        {kLanguage, kSign, "--", false, false},
        {kLanguage, kSign, ")(", false, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.field) + " \"" + c.text + "\"" +
                     (c.typing ? " typed" : " saved"));
        CEDIObRow* row = nullptr;
        auto manager = NewObject(c.kind, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        CEDIObject& object = *manager->GetObject();
        BOOL taken = FALSE;
        if (c.typing) {
            // The text as it would read with the last key typed, as the edit box offers it.
            std::string text = c.text;
            int key = text.back();
            const int at = int(text.size());
            taken = object.ValidateFieldEdit(row, c.field, text, key, at, at);
            if (c.folded != nullptr)
                EXPECT_EQ(text.substr(0, text.size() - 1) + char(key), c.folded);
        } else {
            const std::string text = c.text;
            taken = object.ValidateField(row, c.field, tcText, &text);
        }
        EXPECT_EQ(taken != FALSE, c.taken) << m_messages->AllTexts();
        TakeMessages();
    }
}

// The mailbox password is the host's as it is: stored and refused, it shows in no message and no statement.
TEST_P(SystemProfileObjectsDb, TheMailboxPasswordReachesNoMessageAndNoStatement) {
    constexpr int kMailbox = 101, kPassword = 4;
    CEDIObRow* row = nullptr;
    auto manager = NewObject(kMailbox, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& mailbox = *manager->GetObject();
    for (const std::string refused : {"PASS WORD9", "PASSWORD9PASSWORD9"})
        EXPECT_FALSE(mailbox.ValidateField(row, kPassword, tcText, &refused));
    EXPECT_FALSE(TakeMessages().empty());
    Set(row, 0, "BOX1");
    Set(row, 1, "NET1");
    Set(row, kPassword, "PASSWORD9");
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("NETPASS", "EDIPSRQ"), (TextRows{{"PASSWORD9"}}));
    EXPECT_EQ(m_messages->AllTexts().find("PASSWORD9"), std::string::npos) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->AllTexts().find("PASS WORD9"), std::string::npos) << m_messages->AllTexts();
    for (const std::string& statement : m_statements)
        EXPECT_EQ(statement.find("PASSWORD9"), std::string::npos) << statement;
}

PARTNER_DB_TEST_SUITE(SystemProfileObjectsDb);

} // namespace
