// The three record layouts: what the writer puts in a record, that reading a record and writing it again
// gives the same bytes, what the readers accept besides, and the single-value reader.
#include "exchange/EIFormat.h"
#include "core/EDIObRow.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "exchange/ExportLayout.h"
#include "platform/base/StrUtil.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Object type numbers handed to TestRow. Where a test calls the value reader and checks the type
// it returns, it expects the same number back.
constexpr int kLanguageProfile = 117;
constexpr int kCodeList = 304;
constexpr int kUserInterfaceLog = 3;
constexpr int kControlStringDetail = 702;
constexpr int kContactsCrossReference = 205;

// A number that is neither fixed nor tagged is named comma-separated. The names appear only in
// failure messages and traces.
const char* LayoutName(int layout) {
    return layout == kLayoutFixed ? "fixed" : layout == kLayoutTagged ? "tagged" : "comma-separated";
}

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(EIFormat, TheContactsCrossReferenceRecordInEachLayout) {
    // ACME and J. SMITH in their widths 16 and 40: 59 characters and CR LF.
    const std::string fixed = "7P3ACME" + Blanks(12) + "J. SMITH" + Blanks(32) + "\r\n";
    // Checks the hand-built text before it is compared: 3 for the code, 4 + 12 for ACME, 8 + 32
    // for J. SMITH and 2 for CR LF make 61. A miscounted blank stops the test here instead of
    // looking like an error of the writer.
    ASSERT_EQ(fixed.size(), 3u + 16u + 40u + 2u);
    const std::pair<int, std::string> expected[] = {
        {kLayoutFixed, fixed},
        {kLayoutTagged, "7P3  TPNICKN(ACME)  TPCONNM(J. SMITH)\r\n"},
        {kLayoutCsv, "7P3,\"ACME\",\"J. SMITH\"\r\n"},
    };
    for (const auto& [layout, record] : expected) {
        ExportImage image(layout);
        TestRow contacts(kContactsCrossReference);
        contacts.Set(0, "ACME").Set(1, "J. SMITH");
        EXPECT_EQ(image.Write(contacts), record) << LayoutName(layout);
    }
}

TEST(EIFormat, SpecialCharactersAreMarkedWhereverTheyStand) {
    // Tagged marks "?" and ")", comma-separated "?", '"' and ","; CR and LF become blanks in both.
    struct Case {
        const char* value;
        // The text between the parentheses only; the expected record below adds them.
        const char* tagged;
        // The enclosing quotation marks are part of this text, so the expected record adds nothing
        // around it.
        const char* csv;
    };
    const Case cases[] = {
        {"PLAIN", "PLAIN", "\"PLAIN\""}, {")START", "?)START", "\")START\""},
        {"A)B?", "A?)B??", "\"A)B??\""}, {"say \"hi\", ok", "say \"hi\", ok", "\"say ?\"hi?\"?, ok\""},
        {"END?", "END??", "\"END??\""},  {"two\r\nrows", "two  rows", "\"two  rows\""},
    };
    for (const Case& c : cases) {
        for (const auto& [layout, text] :
             {std::pair{kLayoutTagged, c.tagged}, std::pair{kLayoutCsv, c.csv}}) {
            ExportImage image(layout);
            TestRow contacts(kContactsCrossReference);
            contacts.Set(0, "ACME").Set(1, c.value);
            // TPNICKN stays ACME throughout, so a difference can only come from the marks in
            // TPCONNM.
            const std::string expected = layout == kLayoutTagged
                                             ? "7P3  TPNICKN(ACME)  TPCONNM(" + std::string(text) + ")\r\n"
                                             : "7P3,\"ACME\"," + std::string(text) + "\r\n";
            EXPECT_EQ(image.Write(contacts), expected) << c.value << " " << LayoutName(layout);
        }
    }
}

// One row written, read into a new row and written again.
struct RoundTrip {
    const char* what;
    int objectType;
    // Sets only the fields the case is about; the others stay as TestRow leaves them and are still
    // compared after reading.
    std::function<void(TestRow&)> fill;
    // Field and the text the row read back holds; an empty list: every field as written.
    std::vector<std::pair<int, std::string>> readBack = {};
    // A text every layout's record holds.
    std::string inRecord = {};
};

// GoogleTest finds this by the argument's namespace and prints the case by its description. It has
// to stay in the namespace of RoundTrip to be found.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.what;
}

const RoundTrip kRoundTrips[] = {
    {"question marks, parentheses, quotes and commas", kContactsCrossReference,
     [](TestRow& r) { r.Set(0, "A)B?").Set(1, "say \"hi\", (ok)?"); }},
    {"CR and LF become blanks",
     kContactsCrossReference,
     [](TestRow& r) { r.Set(0, "two\r\nrows").Set(1, "x\ry"); },
     {{0, "two  rows"}, {1, "x y"}}},
    {"a blank field", kContactsCrossReference, [](TestRow& r) { r.Set(1, "ONLY NAME"); }},
    {"numbers 0 and 65536", kControlStringDetail,
     [](TestRow& r) { r.Set(0, "MAP1").Set(6, "MP").Set(3, "65536").Set(4, "0"); }},
    {"date and time", kControlStringDetail,
     [](TestRow& r) { r.Set(0, "MAP1").Set(6, "MP").Set(1, "20240131").Set(2, "1015"); }},
    {"a time stamp in seconds", kUserInterfaceLog,
     [](TestRow& r) { r.Set(0, "1706692500").Set(1, "TESTER").Set(2, "14304").Set(5, "logged"); }},
    {"bytes 0x0A 0xFF",
     kControlStringDetail,
     [](TestRow& r) {
         // 0x0A is a line feed. The case expects the digits 0AFF in every layout, so the byte
         // never stands in the record as a line end.
         r.Set(0, "MAP1").Set(6, "MP").SetBytes(7, {0x0A, 0xFF});
     },
     {},
     "0AFF"},
    {"a profile record",
     kLanguageProfile,
     [](TestRow& r) { r.Set(0, "EN").Set(7, "English").Set(5, "-"); },
     {},
     "LANGPROF"},
};

class LayoutRoundTrip : public testing::TestWithParam<std::tuple<RoundTrip, int>> {};

// Equal bytes after a second writing would not show a field that is lost both times, so the test
// also compares each field's text with the row first written. It then holds the single-value
// reader against the record reader, and the reader of several values against the single-value
// reader.
TEST_P(LayoutRoundTrip, WritesTheSameBytesAfterReading) {
    const auto& [c, layout] = GetParam();
    MessageRecorder messages;
    ExportImage image(layout);
    TestRow written(c.objectType);
    c.fill(written);
    const std::string record = image.Write(written);
    // Write gives an empty text when it refuses a row, and nothing below would mean anything then.
    ASSERT_FALSE(record.empty()) << LayoutName(layout);
    // A case that names no text passes here, since searching for an empty text finds it at
    // position 0.
    EXPECT_NE(record.find(c.inRecord), std::string::npos) << record;

    TestRow read(c.objectType);
    ASSERT_TRUE(image.file.GetFormat().ParseRecord(record, image.file, read.row)) << record;
    EXPECT_EQ(image.Write(read), record) << LayoutName(layout);

    // The position counts along the record, while the field is the row's own number. Everything in
    // the loop after the next line goes by the field.
    for (int position = 0; position < written.object.GetExportFieldCount(); ++position) {
        const int field = written.object.GetExportField(position);
        std::string expected = written.Text(field);
        for (const auto& [changed, text] : c.readBack)
            if (changed == field)
                expected = text;
        // A binary field's text is its hexadecimal digits, two per byte, so a padding blank shows
        // as 20. In a field four bytes long, 0AFF would be expected back as 0AFF2020.
        const bool binary = written.object.GetFieldDesc(field).keyword.kind == KEYWORD_KIND_BINARY;
        // A fixed record holds the bytes padded with blanks to the field's width.
        if (layout == kLayoutFixed && binary)
            while (expected.size() < 2 * std::size_t(written.object.GetFieldLength(field, nullptr)))
                expected += "20";
        EXPECT_EQ(read.Text(field), expected) << written.object.GetFieldCaption(field);

        // The single-value reader finds what the record reader read.
        std::string value;
        int at = -1;
        int type = -1;
        // A profile record carries its profile id as value 0, which is no field of the row. Row
        // field 0, the language EN, is therefore asked for as 1.
        const int asked = c.objectType == kLanguageProfile ? field + 1 : field;
        ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, asked, image.file, value, at, type));
        EXPECT_EQ(type, c.objectType);
        // The single-value reader returns a fixed value with its padding. For a value of blanks
        // only, the search gives npos, adding 1 wraps to 0, and the whole text is erased.
        if (layout == kLayoutFixed)
            value.erase(value.find_last_not_of(' ') + 1);
        // A tagged record leaves out numbers that are zero.
        const bool absentZero = layout == kLayoutTagged && read.Text(field) == "0" &&
                                CEIFormat::IsNumericType(written.object.GetFieldType(field));
        // For binary fields only the success of the call and the record's type are checked here,
        // not the text.
        if (!binary) {
            EXPECT_EQ(value, absentZero ? "" : read.Text(field)) << written.object.GetFieldCaption(field);
        }
    }

    // Every field at once, asked for against the record's order and one of them twice, as one at a time.
    std::vector<int> asked;
    // Going from the last field to the first means the reader cannot pass by simply returning
    // values in the order they stand in the record.
    for (int position = written.object.GetExportFieldCount() - 1; position >= 0; --position)
        asked.push_back(written.object.GetExportField(position) + (c.objectType == kLanguageProfile ? 1 : 0));
    // The first number asked for now stands at both ends of the list. The reader owes one value
    // per request, in the order of the requests, not one per distinct field.
    asked.push_back(asked.front());
    std::vector<CEIFormat::RecordValue> values;
    int type = -1;
    ASSERT_TRUE(image.file.GetFormat().GetRecordValues(record, asked, image.file, values, type));
    ASSERT_EQ(values.size(), asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        std::string value;
        int at = -1;
        ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, asked[i], image.file, value, at, type));
        EXPECT_EQ(values[i].text, value) << asked[i];
        EXPECT_EQ(values[i].position, at) << asked[i];
    }
    // Reading and writing must also be silent: a message would mean that a reader complained about
    // a record it nevertheless accepted.
    EXPECT_TRUE(messages.ids.empty());
}

// Eight cases in three layouts make 24 tests. A row added to the table runs in all three layouts,
// so its expectations must hold in each.
INSTANTIATE_TEST_SUITE_P(EIFormat, LayoutRoundTrip,
                         testing::Combine(testing::ValuesIn(kRoundTrips),
                                          testing::Values(kLayoutFixed, kLayoutTagged, kLayoutCsv)));

// Records written otherwise than the writer would, and the record the row read from them writes.
struct Reading {
    const char* what;
    int layout;
    std::string record;
    std::string rewritten;
    std::string keptTpconnm = {}; // TPCONNM of the row before reading
};

void PrintTo(const Reading& c, std::ostream* os) {
    *os << c.what;
}

// What the writer makes of ACME and J. SMITH. The three tagged readings below differ from it in
// form only and must all come back to it.
const std::string kCanonicalTagged = "7P3  TPNICKN(ACME)  TPCONNM(J. SMITH)\r\n";

class Readings : public testing::TestWithParam<Reading> {};

// The row is judged by what it writes after reading, so a field that was read wrongly or lost
// shows up in the rewritten record.
TEST_P(Readings, AreAcceptedLikeTheWritersOwn) {
    const Reading& c = GetParam();
    MessageRecorder messages;
    ExportImage image(c.layout);
    TestRow row(kContactsCrossReference);
    // Fills TPCONNM before reading, so that a value the record leaves out or blank can be told
    // from one that overwrites the field with nothing.
    if (!c.keptTpconnm.empty())
        row.Set(1, c.keptTpconnm);
    ASSERT_TRUE(image.file.GetFormat().ParseRecord(c.record, image.file, row.row));
    EXPECT_EQ(image.Write(row), c.rewritten);
    EXPECT_TRUE(messages.ids.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EIFormat, Readings,
    testing::Values(Reading{"a tag that names no field", kLayoutTagged,
                            "7P3  XYZ(1)  TPNICKN(ACME)  TPCONNM(J. SMITH)\r\n", kCanonicalTagged},
                    Reading{"blanks before the parenthesis", kLayoutTagged,
                            "7P3  TPNICKN  (ACME)  TPCONNM (J. SMITH)\r\n", kCanonicalTagged},
                    Reading{"a last line without CR LF", kLayoutTagged,
                            "7P3  TPNICKN(ACME)  TPCONNM(J. SMITH)", kCanonicalTagged},
                    Reading{"a fixed record that ends early keeps the other fields", kLayoutFixed,
                            "7P3ACME" + Blanks(12) + "\r\n",
                            "7P3ACME" + Blanks(12) + "KEPT" + Blanks(36) + "\r\n", "KEPT"},
                    Reading{"a blank fixed field keeps its value", kLayoutFixed,
                            "7P3ACME" + Blanks(12) + Blanks(40) + "\r\n",
                            "7P3ACME" + Blanks(12) + "KEPT" + Blanks(36) + "\r\n", "KEPT"},
                    Reading{"an empty value keeps its field", kLayoutCsv, "7P3,\"ACME\",\r\n",
                            "7P3,\"ACME\",\"KEPT\"\r\n", "KEPT"},
                    Reading{"a bare value", kLayoutCsv, "7P3,ACME,\"J. SMITH\"\r\n",
                            "7P3,\"ACME\",\"J. SMITH\"\r\n"}));

TEST(EIFormat, AProfileRecordCarriesItsProfileIdFirst) {
    const std::pair<int, std::string> expected[] = {
        {kLayoutFixed, "7P2LANGPROFEN    "},
        {kLayoutTagged, "7P2  PROFID(LANGPROF)  LANGID(EN)"},
        {kLayoutCsv, "7P2,\"LANGPROF\",\"EN\","},
    };
    for (const auto& [layout, start] : expected) {
        ExportImage image(layout);
        TestRow profile(kLanguageProfile);
        // Only the language is set. The LANGPROF expected in the record is therefore added by the
        // writer and does not come from the row.
        profile.Set(0, "EN");
        const std::string record = image.Write(profile);
        EXPECT_EQ(record.substr(0, start.size()), start) << LayoutName(layout);
        std::string value;
        int at = -1;
        int type = -1;
        ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, 0, image.file, value, at, type));
        EXPECT_EQ(value, "LANGPROF");
        EXPECT_EQ(type, kLanguageProfile);
        // The position is an offset into the whole record and points at the value itself, past any
        // quotation mark or parenthesis: 3 in the fixed record, 12 in the tagged one and 5 in the
        // comma-separated one.
        EXPECT_EQ(record.compare(std::size_t(at), 8, "LANGPROF"), 0);
    }
}

// A record shown to the user hides every password in it, in each layout, whole or damaged anywhere: where a
// value's end cannot be told, the rest of the record is hidden.
TEST(EIFormat, ARecordShownHidesItsPasswordsWholeOrDamaged) {
    constexpr int kEnvelopeProfile = 112;
    MessageRecorder messages;
    for (int layout : {kLayoutFixed, kLayoutTagged, kLayoutCsv}) {
        SCOPED_TRACE(LayoutName(layout));
        ExportImage image(layout);
        TestRow profile(kEnvelopeProfile);
        // Fields are looked up by keyword, so the test does not depend on their numbers in the
        // envelope profile.
        auto field = [&](const char* keyword) { return profile.row->FindFieldByKeyword(keyword); };
        profile.Set(field("EDIFKEY"), "E1")
            .Set(field("UNB11"), "REF")
            .Set(field("UNB12"), "PWTWELVE")
            .Set(field("UNG13"), "PWTHIRTEEN");
        const std::string record = image.Write(profile);
        ASSERT_NE(record.find("PWTWELVE"), std::string::npos) << record;
        const std::size_t secret = record.find("PWTWELVE");
        const std::size_t reference = record.find("REF");
        // The value before the password damaged: its closing parenthesis gone, an opening quotation mark or
        // a character more.
        std::string damaged = record;
        // In the tagged record the character after REF is its closing parenthesis; without it the
        // value runs on into the password's tag. In the other layouts one more quotation mark
        // before REF shifts the password by a column or upsets the pairing of quotation marks.
        if (layout == kLayoutTagged)
            damaged.erase(reference + 3, 1);
        else
            damaged.insert(reference, "\"");
        // The cut keeps four characters of the password, PWTW, so the text searched for below is
        // still there to be hidden. The last case needs a tag and repeats the whole record in the
        // other layouts.
        const struct {
            const char* name;
            std::string text;
        } cases[] = {
            {"whole", record},
            {"cut inside a password", record.substr(0, secret + 4) + "\r\n"},
            {"damaged before a password", damaged},
            {"a tag without its parenthesis before a password",
             layout == kLayoutTagged ? str::ReplaceAll(record, "UNB11(", "UNB11 X(") : record},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string shown = image.file.GetFormat().MaskSecrets(c.text, layout);
            // Both passwords begin with PWT, so one search covers them. The two checks after it
            // make sure that asterisks stand in their place and that the key E1 stays readable,
            // which hiding the entire record would fail.
            EXPECT_EQ(shown.find("PWT"), std::string::npos) << shown;
            EXPECT_NE(shown.find("****"), std::string::npos) << shown;
            EXPECT_NE(shown.find("E1"), std::string::npos) << shown;
        }
    }
    EXPECT_TRUE(messages.ids.empty());
}

TEST(EIFormat, AFixedValueWiderThanItsWidthRefusesTheRecord) {
    MessageRecorder messages;
    ExportImage image(kLayoutFixed);
    TestRow contacts(kContactsCrossReference);
    // One character more than the 16 columns of TPNICKN. The writer must refuse the row with a
    // message and an empty record, not cut the name.
    contacts.Set(0, std::string(17, 'N')).Set(1, "J. SMITH");
    EXPECT_EQ(image.Write(contacts), "");
    EXPECT_EQ(messages.ids, std::vector<UINT>{14305});

    // Two hexadecimal digits per byte are the width of a one-byte field, not more.
    ExportImage codeListImage(kLayoutFixed);
    TestRow codeList(kCodeList);
    codeList.Set(0, "COLOURS").SetBytes(2, {0x0A});
    const std::string record = codeListImage.Write(codeList);
    // COLOURS and one blank fill 8 columns, and the fields of 6, 35 and 6 columns after it are
    // blank, which makes 58 characters with the code.
    EXPECT_EQ(record.substr(0, 3 + 8 + 6 + 35 + 6), "8B1COLOURS " + Blanks(6 + 35 + 6)) << record;
    EXPECT_NE(record.find("0A"), std::string::npos);
    // Still the one message from the refused row above: the one-byte field was written without
    // complaint.
    EXPECT_EQ(messages.ids.size(), 1u);
}

struct HexCase {
    std::string digits;
    bool accepted;
    TypedBytes bytes;
};

TEST(EIFormat, HexadecimalDigitsDecodeInEitherCaseOrNotAtAll) {
    // The refused texts fail for different reasons: 0AF has an odd number of digits, while 0G and
    // "0A F" have an even length but hold a character that is no digit.
    const HexCase cases[] = {
        {"0AFF", true, {0x0A, 0xFF}},
        {"0aff", true, {0x0A, 0xFF}},
        {"", true, {}},
        {"0AF", false, {}},
        {"0G", false, {}},
        {"0A F", false, {}},
    };
    for (const HexCase& c : cases) {
        TypedBytes bytes;
        EXPECT_EQ(CEIFormat::HexDecode(bytes, c.digits) != FALSE, c.accepted) << c.digits;
        // What the bytes hold after a refusal is left open, so only accepted texts are compared.
        if (c.accepted) {
            EXPECT_EQ(bytes, c.bytes) << c.digits;
        }
    }
    std::string text;
    // The leading zero byte shows that the count decides how much is encoded, and that each byte
    // gives two digits even when it is small.
    const BYTE bytes[] = {0x00, 0x0A, 0xFF};
    CEIFormat::HexEncode(text, bytes, 3);
    EXPECT_EQ(text, "000AFF");
}

// A record cut short before the fields fails as the first field asked for, as reading one at a time does.
TEST(EIFormat, SeveralValuesOfARecordCutShortFailAsTheFirstFieldAlone) {
    const std::pair<int, std::string> records[] = {
        {kLayoutTagged, "7P3  TPNICKN(ACME"},
        {kLayoutCsv, "7P3,\"ACME"},
    };
    for (const auto& [layout, record] : records) {
        ExportImage image(layout);
        int type = -1;
        // Asking in both orders shows that the failure belongs to the field asked for first, not
        // to the one standing first in the record.
        for (const std::vector<int>& asked : {std::vector<int>{1, 0}, std::vector<int>{0, 1}}) {
            // Collects what the single-value reader says up to its first failure, where the loop
            // stops. That is the message the reader of several values has to give.
            MessageRecorder alone;
            for (const int field : asked) {
                std::string value;
                int at = -1;
                if (!image.file.GetFormat().GetRecordValue(record, field, image.file, value, at, type))
                    break;
            }
            // Made while the first recorder still exists. The comparison counts on the newer one
            // receiving the messages from here on, so that each holds those of its own reader.
            MessageRecorder together;
            std::vector<CEIFormat::RecordValue> values;
            EXPECT_FALSE(image.file.GetFormat().GetRecordValues(record, asked, image.file, values, type));
            ASSERT_EQ(together.texts.size(), 1u) << record;
            EXPECT_EQ(together.texts, alone.texts) << record;
        }
    }
}

TEST(EIFormat, TheTaggedValueReaderMatchesWholeKeywordsOnly) {
    ExportImage image(kLayoutTagged);
    // The tail of another keyword and a value's text hold "TPNICKN(" before the field itself.
    const std::string record = "7P3  XTPNICKN(BAD)  TPCONNM(see TPNICKN(X?))  TPNICKN(A?)B)\r\n";
    std::string value;
    int at = -1;
    int type = -1;
    ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, 0, image.file, value, at, type));
    EXPECT_EQ(value, "A)B");
    // The position refers to the record as written, where the mark still stands before the
    // parenthesis, while the value has it removed. The two lengths can therefore differ.
    EXPECT_EQ(record.substr(std::size_t(at), 2), "A?");
    ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, 1, image.file, value, at, type));
    EXPECT_EQ(value, "see TPNICKN(X)");
    EXPECT_EQ(type, kContactsCrossReference);

    // A record of no known kind leaves the text as it was.
    value = "untouched";
    ASSERT_TRUE(image.file.GetFormat().GetRecordValue("7QQ  A(1)\r\n", 0, image.file, value, at, type));
    EXPECT_EQ(value, "untouched");
    // The variable still held the position of the value read before, so -1 shows that the reader
    // resets it even when it leaves the text alone.
    EXPECT_EQ(at, -1);
}

TEST(EIFormat, AnEmptyValueHasNoPositionToOverwrite) {
    const std::pair<int, std::string> records[] = {
        {kLayoutTagged, "7P3  TPNICKN(ACME)  TPCONNM()\r\n"},
        {kLayoutCsv, "7P3,\"ACME\",\"\"\r\n"},
        {kLayoutCsv, "7P3,\"ACME\","},
    };
    for (const auto& [layout, record] : records) {
        ExportImage image(layout);
        // Starting from a text and a position of 0 shows that both are overwritten. An empty value
        // clears the text, unlike a record of an unknown kind, which leaves it.
        std::string value = "untouched";
        int at = 0;
        int type = -1;
        ASSERT_TRUE(image.file.GetFormat().GetRecordValue(record, 1, image.file, value, at, type));
        EXPECT_EQ(value, "") << record;
        EXPECT_EQ(at, -1) << record;
    }
}

// A receive usage whose routing key answers as the test says.
class RoutingKeyUsage : public CEDIObject {
public:
    BOOL BuildRoutingKey(CEDIObRow*) override {
        ++calls;
        return answer;
    }
    int calls = 0;
    BOOL answer = TRUE;
};

TEST(EIFormat, AReceiveUsageRebuildsItsRoutingKeyAfterReadingAndFailsWithIt) {
    constexpr int kReceiveUsage = 203;
    RoutingKeyUsage usage;
    ASSERT_TRUE(usage.Init(kReceiveUsage));
    ASSERT_TRUE(usage.Reset());
    CEDIObRow* row = nullptr;
    // The row is made by this usage, and it is the only way ParseRecord can reach the override, as
    // neither the record nor the image knows the object.
    ASSERT_TRUE(usage.CreateNewRow(row, FALSE));
    ExportImage image(kLayoutTagged);
    EXPECT_TRUE(image.file.GetFormat().ParseRecord("3T6\r\n", image.file, row));
    usage.answer = FALSE;
    EXPECT_FALSE(image.file.GetFormat().ParseRecord("3T6\r\n", image.file, row));
    // One call for each record read, the failing one included.
    EXPECT_EQ(usage.calls, 2);
}

// The usages write their validation level one column wide where the registry gives it two: every field
// after it is read where the writer put it, by the single-value reader as by the record reader.
TEST(EIFormat, FixedUsageFieldsAfterTheValidationLevelAreReadWhereWritten) {
    MessageRecorder messages;
    for (const int kind : {202, 203}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CEDIObject> usage(CreateEDIObject(kind));
        ASSERT_NE(usage, nullptr);
        ASSERT_TRUE(usage->Init(kind));
        ASSERT_TRUE(usage->Reset());
        CEDIObRow* written = nullptr;
        ASSERT_TRUE(usage->CreateNewRow(written, FALSE));
        const int receiver = written->FindFieldByKeyword("TPNICKN");
        const int sender = written->FindFieldByKeyword("APPLTPID");
        // Values of two different characters reveal a shift: read one column late, P1 would come
        // out as 1.
        for (const auto& [field, text] : {std::pair{receiver, "P3"}, {sender, "P1"}}) {
            const std::string value = text;
            ASSERT_TRUE(written->SetValue(field, tcText, &value, FALSE, FALSE));
        }
        ExportImage image(kLayoutFixed);
        ASSERT_TRUE(written->WriteExportRecord(&image.file));
        const std::string record = image.file.GetRecord();

        std::vector<CEIFormat::RecordValue> values;
        int type = -1;
        ASSERT_TRUE(
            image.file.GetFormat().GetRecordValues(record, {receiver, sender}, image.file, values, type));
        ASSERT_EQ(values.size(), 2u);
        // Fixed values come back padded to their width, so the blanks are trimmed before
        // comparing.
        EXPECT_EQ(str::TrimRight(values[0].text), "P3") << record;
        EXPECT_EQ(str::TrimRight(values[1].text), "P1") << record;

        CEDIObRow* read = nullptr;
        ASSERT_TRUE(usage->CreateNewRow(read, FALSE));
        ASSERT_TRUE(image.file.GetFormat().ParseRecord(record, image.file, read));
        // The same field through the record reader, so that both readers are held to the place
        // where the writer put it.
        EXPECT_EQ(FormatTypedValue(usage->GetFieldType(sender), read->GetValue(sender), FALSE), "P1");
    }
    EXPECT_TRUE(messages.ids.empty());
}

} // namespace
