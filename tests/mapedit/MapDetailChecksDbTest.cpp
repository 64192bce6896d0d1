// The checks of a map's detail rows as the map editor's dialogs run them, on rows of a stored system
// (SQLite and PostgreSQL, with and without qualifier): the HL qualification of a segment mapping, the
// element mapping checks with the host literal record built byte for byte, the date-edit rule of an element
// under a send map, a receive map and on its own, and the export key of an EDI syntax row.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/LiteralCheck.h"
#include "core/TypedValue.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapSegmentObject.h"
#include "mapedit/MapSyntaxObject.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/FixtureRows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kMapKind = 500;
constexpr int kSegmentRelation = 22;
constexpr int kElementRelation = 24;

// Sets the host's literal rules aside while it lives, for the checks of the map editor's own.
class AcceptingLiteralCheck : public ILiteralCheck {
public:
    AcceptingLiteralCheck() : m_installed(SetLiteralCheck(this)) {}
    ~AcceptingLiteralCheck() override { SetLiteralCheck(m_installed); }
    BOOL CheckLiteral(const LiteralRecord&) override { return TRUE; }

private:
    ILiteralCheck* m_installed;
};

class MapDetailChecks : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        for (const auto& [map, type] : {std::pair{"SEND", "S"}, std::pair{"RECV", "R"}})
            Execute("INSERT INTO " + Qualified("EDIMAPHEAD") +
                    " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, "
                    "COMPREQD) VALUES (" +
                    SqlText(map) + ", '', 'Map', 'X12V4010', '850', 'SAMPLE', 'ORDERS', " + SqlText(type) +
                    ", 'S', 'Y')");
    }
    void TearDown() override {
        m_managers.clear();
        DataFormatDbTest::TearDown();
    }

    // A new row of the detail kind: under the map's header ("SEND" or "RECV") through the relation, or on
    // its own when map is empty.
    CEDIObRow* NewDetailRow(const std::string& map, int kind, int relation) {
        CEDIObRow* row = nullptr;
        if (map.empty()) {
            m_managers.push_back(NewObject(kind, row));
            return row;
        }
        CEDIObRow* header = nullptr;
        m_managers.push_back(OpenForEdit(kMapKind, {map}, header));
        if (header == nullptr)
            return nullptr;
        CEDIObject* child = header->OpenChild(relation, CEDIObject::opOpen, FALSE, nullptr, nullptr, TRUE);
        return child != nullptr && child->CreateNewRow(row, TRUE) ? row : nullptr;
    }

    static void SetNumber(CEDIObRow* row, int field, long number) {
        LONG value = number;
        ASSERT_TRUE(row->SetValue(field, tcInteger, &value, FALSE, TRUE)) << field;
    }

    std::vector<std::unique_ptr<CEDIObManager>> m_managers;
};

TEST_P(MapDetailChecks, AnHLSegmentRowReportsItsFirstBrokenRule) {
    struct HL {
        const char* map;
        long node;
        long baseNode;
        const char* code;
        const char* parentCode;
        const char* codeField;
        const char* parentCodeField;
        const char* path;
        std::vector<UINT> messages;
    };
    const HL cases[] = {
        {"SEND", 2, -1, "20", "1", "", "", "", {15581}},
        {"RECV", 2, -1, "20", "1", "", "", "", {}},
        {"SEND", 2, -1, "20", "0", "", "", "", {}},
        {"SEND", 2, 0, "20", "1", "", "", "", {15582}},
        {"SEND", 2, 100000, "20", "1", "", "", "", {15582}},
        {"SEND", 99999, 99999, "20", "", "", "", "", {}},
        {"SEND", 0, 1, "20", "1", "", "", "", {15583}},
        {"SEND", 1, 1, "", "1", "", "", "", {15584}},
        {"SEND", 2, 1, "20", "", "", "", "", {15585}},
        {"SEND", 1, 1, "20", "", "", "HLPARENT", "", {15586}},
        {"RECV", 1, 1, "20", "", "HLCODE", "", "HL.PATH", {15587}},
        {"SEND", 1, 1, "20", "", "HLCODE", "", "HL.PATH", {}},
        {"SEND", 2, 1, "20", "1", "HLCODE", "", "HL.PATH", {15589}},
        {"SEND", 2, 1, "20", "1", "HLCODE", "", "", {15588}},
        // Without a map row the field rule is that of a send map.
        {"", 2, 1, "20", "1", "HLCODE", "", "HL.PATH", {15589}},
    };
    for (const HL& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " node " + std::to_string(c.node) + "/" +
                     std::to_string(c.baseNode) + " " + c.code + "/" + c.parentCode + " " + c.codeField +
                     "/" + c.parentCodeField);
        CEDIObRow* row = NewDetailRow(c.map, 5502, kSegmentRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        SetNumber(row, 14, c.node);
        SetNumber(row, 15, c.baseNode);
        Set(row, 16, c.code);
        Set(row, 17, c.parentCode);
        Set(row, 18, c.codeField);
        Set(row, 19, c.parentCodeField);
        Set(row, 12, c.path);
        auto* segments = static_cast<CMapSegmentObject*>(row->GetObject());
        TakeMessages();
        EXPECT_EQ(segments->ValidateHLFields(row), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
    }
    // The range messages carry the limits; the captions are the column labels.
    EXPECT_NE(
        m_messages->AllTexts().find("The data in the \"Base Node Number\" field must be in the range 1 - "
                                    "99999 or can be zero (0) in some situations."),
        std::string::npos)
        << m_messages->AllTexts();
    // A row that is no HL mapping is never examined.
    CEDIObRow* plain = NewDetailRow("SEND", 5502, kSegmentRelation);
    ASSERT_NE(plain, nullptr);
    SetNumber(plain, 14, 0);
    SetNumber(plain, 15, 0);
    Set(plain, 18, "HLCODE");
    EXPECT_TRUE(plain->GetObject()->ValidateRow(plain));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(MapDetailChecks, AnElementMappingNeedsASourceMatchingAccumulatorsAndAllowedActions) {
    const AcceptingLiteralCheck hostRulesAside;
    struct Mapping {
        int mapType;
        const char* ediType;
        std::optional<std::string> formatType;
        const char* field;
        const char* snippet;
        std::vector<std::pair<const char*, const char*>> accumulators; // accumulator, action
        std::vector<UINT> messages;
    };
    const Mapping cases[] = {
        {0, "IV", std::nullopt, "", "", {}, {}},
        {1, "IV", "AN", "", "", {}, {15509}},
        {1, "AN", "AN", "   ", "  ", {}, {15509}},
        {-1, "AN", "AN", "", "", {}, {}},
        {0, "AN", "AN", "PO", "", {{"", ""}, {"G1", ""}}, {15501}},
        {0, "AN", "AN", "PO", "", {{"", ""}, {"", "A"}}, {15501}},
        {0, "AN", "AN", "PO", "", {{"G1", "M"}, {"G2", "MI"}}, {15503}},
        {0, "N", "N", "PO", "", {{"G1", "AM"}}, {}},
        {0, "N", "AN", "PO", "", {{"G1", "AM"}}, {15504}},
        {0, "N", std::nullopt, "", "'5'", {{"G1", "A"}}, {}},
        {0, "DT", "N", "PO", "", {{"G1", "M"}}, {15502}},
        {1, "N", "AN", "PO", "", {{"T1", "M"}, {"T2", "A"}}, {}},
        {1, "AN", std::nullopt, "", "'X'", {{"T1", "M"}}, {15502}},
        {1, "AN", "N", "PO", "", {{"T1", "A"}}, {15504}},
        // A code outside the table is the field rule's to refuse.
        {0, "AN", "AN", "PO", "", {{"G1", "Q"}}, {}},
    };
    for (const Mapping& c : cases) {
        SCOPED_TRACE(std::to_string(c.mapType) + " " + c.ediType + "/" + c.formatType.value_or("none") + " " +
                     c.field + "/" + c.snippet + " " + std::to_string(c.accumulators.size()));
        CEDIObRow* row = NewDetailRow("SEND", 5503, kElementRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        Set(row, 9, c.field);
        Set(row, 30, c.snippet);
        for (std::size_t k = 0; k < c.accumulators.size(); ++k) {
            Set(row, int(22 + 2 * k), c.accumulators[k].first);
            Set(row, int(23 + 2 * k), c.accumulators[k].second);
        }
        auto* elements = static_cast<CMapElementObject*>(row->GetObject());
        TakeMessages();
        EXPECT_EQ(elements->ValidateMapping(row, c.mapType, c.ediType, c.formatType),
                  c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
    }
    EXPECT_NE(m_messages->AllTexts().find(
                  "Accumulator field \"Accumulator 2\" and its corresponding action code "
                  "field \"Accumulator Action 2\" must both be filled in or both be blank."),
              std::string::npos)
        << m_messages->AllTexts();
}

// The literal of an element under the host's rules as the program installs them: an unknown special
// literal is refused with 16122, a known one passes.
TEST_P(MapDetailChecks, AnElementLiteralIsCheckedWithTheHostRules) {
    for (const auto& [snippet, accepted] : {std::pair{"&FOO", false}, std::pair{"&DATE", true}}) {
        SCOPED_TRACE(snippet);
        CEDIObRow* row = NewDetailRow("SEND", 5503, kElementRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        Set(row, 30, snippet);
        auto* elements = static_cast<CMapElementObject*>(row->GetObject());
        TakeMessages();
        EXPECT_EQ(elements->ValidateMapping(row, 0, "AN", std::string("AN")), accepted ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), accepted ? std::vector<UINT>{} : std::vector<UINT>{16122})
            << m_messages->AllTexts();
        m_managers.clear();
    }
    EXPECT_NE(m_messages->AllTexts().find("An invalid literal keyword was specified."), std::string::npos)
        << m_messages->AllTexts();
}

TEST_P(MapDetailChecks, AnElementTakesOneSpecialHandlingAndASubstringWithinTheElement) {
    struct Special {
        long dateEdit;
        const char* codeList;
        const char* exit;
        long position;
        long length;
        std::optional<std::string> formatType;
        const char* ediType;
        std::vector<UINT> messages;
    };
    const Special cases[] = {
        {3, "CL1", "", 0, 0, "AN", "AN", {15505}},
        {0, "CL1", "EX1", 0, 0, "AN", "AN", {15505}},
        {3, "", "", 3, 8, "AN", "AN", {15506}},
        {0, "", "", 3, 8, "DT", "DT", {15506}},
        {3, "", "", 0, 0, "AN", "AN", {}},
        {0, "", "", 3, 8, "AN", "AN", {}},
        {0, "", "", 3, 9, "AN", "AN", {15508}},
        {0, "", "", 3, 0, "AN", "AN", {15507}},
        {0, "", "", 0, 4, std::nullopt, "AN", {15507}},
        {0, "CL1", "", 1, 10, "AN", "AN", {}},
    };
    for (const Special& c : cases) {
        SCOPED_TRACE(std::to_string(c.dateEdit) + " " + c.codeList + "/" + c.exit + " " +
                     std::to_string(c.position) + "+" + std::to_string(c.length));
        CEDIObRow* row = NewDetailRow("SEND", 5503, kElementRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        SetNumber(row, 19, c.dateEdit);
        Set(row, 18, c.codeList);
        Set(row, 17, c.exit);
        SetNumber(row, 20, c.position);
        SetNumber(row, 21, c.length);
        auto* elements = static_cast<CMapElementObject*>(row->GetObject());
        TakeMessages();
        EXPECT_EQ(elements->ValidateSpecialHandling(row, 0, c.formatType, c.ediType, "10"),
                  c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
    }
    const std::string texts = m_messages->AllTexts();
    EXPECT_NE(
        texts.find("Only one of the fields \"Date Edit\", \"Code List\", \"Translation Table\", or \"Field "
                   "Exit\" can be specified."),
        std::string::npos)
        << texts;
    EXPECT_NE(texts.find("The \"Position\" and \"Length\" fields must both be zero or both be non-zero."),
              std::string::npos)
        << texts;
}

// The host literal record of an element mapping, worked out by hand from its layout: the map's data format
// name (16), the field (30), the EDI data type (2), four accumulators and four actions (2 each), the literal
// (80) and "S" or "R" (1), blank-filled, never terminated.
TEST_P(MapDetailChecks, TheHostLiteralRecordOfAnElementIsExactToTheByte) {
    const std::string blanks80(80, ' ');
    const std::string longSnippet = "'" + std::string(78, 'X') + "'";
    const std::string longField = "A_FIELD_NAME_OF_THIRTY_CHARS_";
    const struct {
        const char* map;
        std::string field;
        std::string snippet;
        std::vector<const char*> accumulators; // ACCUM1..4 then ACTION1..4
        const char* ediType;
        std::string expected;
    } cases[] = {
        {"SEND",
         "PO_NUMBER",
         "'ABC'",
         {"G1", "", "T9", "", "A", "", "MI", ""},
         "AN",
         "ORDERS          "
         "PO_NUMBER                     "
         "AN"
         "G1  T9  "
         "A   MI  "
         "'ABC'                                                                           "
         "S"},
        {"RECV",
         longField + "X",
         longSnippet,
         {"G0", "G1", "G2", "G3", "A", "M", "I", "Z"},
         "N",
         "ORDERS          "
         "A_FIELD_NAME_OF_THIRTY_CHARS_X"
         "N "
         "G0G1G2G3"
         "A M I Z "
         "'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'"
         "R"},
        {"",
         "",
         "",
         {"", "", "", "", "", "", "", ""},
         "",
         std::string(16 + 30 + 2 + 16, ' ') + blanks80 + "R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        ASSERT_EQ(c.expected.size(), 145u);
        CEDIObRow* row = NewDetailRow(c.map, 5503, kElementRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        Set(row, 9, c.field);
        Set(row, 30, c.snippet);
        for (int k = 0; k < 4; ++k) {
            Set(row, 22 + 2 * k, c.accumulators[std::size_t(k)]);
            Set(row, 23 + 2 * k, c.accumulators[std::size_t(k) + 4]);
        }
        const CEDIObject* root = row->GetObject()->GetRoot();
        const CEDIObRow* header = root->GetObjectType() == kMapKind ? root->GetCurrentRow() : nullptr;
        const LiteralRecord record = CMapElementObject::MakeElementLiteralRecord(row, header, c.ediType);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), sizeof record), c.expected);
    }
}

// DATEEDIT takes a send code under a send map, a receive code under a receive map, either on its own; 0
// always, a code above the table never. A refused code is reported with the column's caption.
TEST_P(MapDetailChecks, TheDateEditCodeFollowsTheDirectionOfItsMap) {
    const struct {
        const char* map;
        const char* code;
        bool passes;
    } cases[] = {
        {"SEND", "0", true},   {"RECV", "0", true},  {"", "0", true},       {"SEND", "3", true},
        {"RECV", "3", false},  {"RECV", "17", true}, {"SEND", "17", false}, {"SEND", "32", false},
        {"RECV", "32", false}, {"", "32", false},    {"", "3", true},       {"", "17", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + c.code);
        CEDIObRow* row = NewDetailRow(c.map, 5503, kElementRelation);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        const std::string code = c.code;
        TakeMessages();
        EXPECT_EQ(row->GetObject()->ValidateField(row, 19, tcText, &code), c.passes ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.passes ? std::vector<UINT>{} : std::vector<UINT>{15561});
    }
    EXPECT_NE(m_messages->AllTexts().find("\"Date Edit\""), std::string::npos) << m_messages->AllTexts();
}

// The control-string rows of an EDI syntax row are keyed by the dictionary name, without its trailing
// blanks, directly followed by the document name; other relations get no key.
TEST_P(MapDetailChecks, AnEdiSyntaxRowKeysTheStandardsControlStringRows) {
    CEDIObRow* row = nullptr;
    auto manager = NewObject(5532, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    auto* syntax = static_cast<CMapSyntaxObject*>(manager->GetObject());
    for (const char* dictionary : {"X12V4010", "X12V4010  "}) {
        Set(row, 5, dictionary);
        Set(row, 6, "850");
        int marker = 7;
        std::vector<const void*> values{&marker};
        std::vector<int> types{tcInteger};
        ASSERT_TRUE(syntax->AddExportKeys(row, CMapSyntaxObject::kControlStringRelation, values, types));
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(*static_cast<const std::string*>(values[1]), "X12V4010850");
        EXPECT_EQ(types, (std::vector<int>{tcInteger, tcText}));
        ASSERT_TRUE(syntax->AddExportKeys(row, 0, values, types));
        EXPECT_EQ(values.size(), 2u);
    }
}

DATAFORMAT_DB_TEST_SUITE(MapDetailChecks);

} // namespace
