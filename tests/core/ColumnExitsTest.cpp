/*
 * Checks the conversion functions that object fields use when a value is displayed, stored, set,
 * imported, exported or edited. A typed value travels as a type code and an untyped pointer, so
 * the helpers derive both from one variant and the tables of cases stay short. Targets start with
 * a marker value, which shows whether an exit wrote to them or left them alone. Some exits also
 * ask installed services for the object type or the root of an export, or report a failure through
 * them. These services are shared by the whole process, so a test that installs them has to clear
 * them again.
 */
#include "core/ColumnExits.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "platform/base/Seams.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

// A typed value of one of the representations the exits meet.
using Value = std::variant<std::string, LONG, TypedBytes>;

// The code must describe what PointerOf points at, because an exit casts the pointer by it.
// Numbers are passed as tcSmallInt, so a test that needs another number type has to name it
// itself.
int TypeOf(const Value& value) {
    if (std::holds_alternative<std::string>(value))
        return tcTrimmedText;
    if (std::holds_alternative<LONG>(value))
        return tcSmallInt;
    return tcBinary;
}

// Gives the address of the held alternative, not of the variant. It is valid only while the value
// lives and keeps the same alternative.
const void* PointerOf(const Value& value) {
    return std::visit([](const auto& held) { return static_cast<const void*>(&held); }, value);
}

// The text starts as "stale", so an exit that leaves its output untouched fails the comparison.
std::string Display(ColumnDisplayExit exit, const Value& value) {
    std::string text = "stale";
    exit(text, 0, TypeOf(value), PointerOf(value));
    return text;
}

TEST(ColumnExits, DisplayTexts) {
    // Empty text is a case of its own: no lock reads "No", an empty data type "Character" and an
    // empty usage "Unknown". The flag byte is shown as two hex digits, so 0x0A gives 0A and the
    // letter A gives its character code 41, while the number 7 gives 01 and not its own value. The
    // validation level of 0x07, a byte with its three lowest bits set, is 3.
    const struct {
        ColumnDisplayExit exit;
        Value value;
        const char* display;
    } cases[] = {
        {ExitLockColumn, std::string("ADMIN"), "Yes - ADMIN"},
        {ExitLockColumn, std::string(), "No"},
        {ExitMapTypeText, std::string("S"), "Send Map"},
        {ExitMapTypeText, std::string("R"), "Receive Map"},
        {ExitMapTypeText, std::string("A"), "Data Transformation Map"},
        {ExitSourceTargetText, std::string("T"), "Target"},
        {ExitSourceTargetText, std::string(), "Source"},
        {ExitSyntaxTypeText, std::string("F"), "Data Format"},
        {ExitSyntaxTypeText, std::string("E"), "EDI Standard"},
        {ExitSyntaxTypeText, std::string("X"), "XML"},
        {ExitScopeText, std::string("I"), "Interchange"},
        {ExitScopeText, std::string("D"), "Document"},
        {ExitDataTypeText, std::string("Nx"), "Integer"},
        {ExitDataTypeText, std::string(), "Character"},
        {ExitEnvelopeTypeText, std::string("E"), "Envelope Standard Dictionary"},
        {ExitEnvelopeTypeText, std::string("D"), "EDI Standard Dictionary"},
        {ExitUsageIndicatorText, std::string("P"), "Production"},
        {ExitUsageIndicatorText, std::string(), "Unknown"},
        {ExitLogActiveText, std::string("Yes"), "Yes"},
        {ExitLogActiveText, std::string("N"), "No"},
        {ExitServerPlatformText, std::string(), "HPX-KR/770"},
        {ExitServerPlatformText, std::string("HPX"), "HPX-KR/770"},
        {ExitServerPlatformText, std::string("UNIX"), "UNIX"},
        {ExitCDRecordsText, LONG(0), "Raw Data"},
        {ExitCDRecordsText, LONG(1), "C & D Record"},
        {ExitCDRecordsText, LONG(2), "<Invalid Data>"},
        {ExitFlagByteText, TypedBytes{0x0A}, "0A"},
        {ExitFlagByteText, TypedBytes{0xF0}, "F0"},
        {ExitFlagByteText, TypedBytes{}, "00"},
        {ExitFlagByteText, LONG(7), "01"},
        {ExitFlagByteText, std::string("A"), "41"},
        {ExitValidationLevelText, TypedBytes{0x07}, "3"},
        {ExitValidationLevelText, TypedBytes{}, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Display(c.exit, c.value), c.display) << c.display;
}

TEST(ColumnExits, StoreExitsMapNumbersAndConvertTexts) {
    // A number becomes its code letter, and a number outside the list still stores something: map
    // type 9 gives A, usage 5 gives T and partner type -1 gives E. A text source is taken as it
    // is.
    const struct {
        ColumnStoreExit exit;
        Value source;
        const char* stored;
    } cases[] = {
        {ExitMapTypeStore, LONG(0), "S"},        {ExitMapTypeStore, LONG(1), "R"},
        {ExitMapTypeStore, LONG(9), "A"},        {ExitMapTypeStore, std::string("R"), "R"},
        {ExitSourceTargetStore, LONG(1), "T"},   {ExitSourceTargetStore, LONG(0), "S"},
        {ExitUsageIndicatorStore, LONG(2), "I"}, {ExitUsageIndicatorStore, LONG(5), "T"},
        {ExitPartnerTypeStore, LONG(2), "B"},    {ExitPartnerTypeStore, LONG(-1), "E"},
        {ExitLogActiveStore, LONG(0), "N"},      {ExitLogActiveStore, LONG(3), "Y"},
    };
    for (const auto& c : cases) {
        std::string column;
        EXPECT_TRUE(c.exit(0, tcText, &column, TypeOf(c.source), PointerOf(c.source)));
        EXPECT_EQ(column, c.stored);
    }
}

TEST(ColumnExits, ZeroOneAndLogFlagStores) {
    // The 7 is neither of the accepted values, so the first check proves that the exit really
    // wrote 1.
    LONG infinite = 7;
    const std::string one = "1", zero = "0", two = "2";
    EXPECT_TRUE(ExitZeroOneStore(0, tcSmallInt, &infinite, tcText, &one));
    EXPECT_EQ(infinite, 1);
    EXPECT_TRUE(ExitZeroOneStore(0, tcSmallInt, &infinite, tcText, &zero));
    EXPECT_EQ(infinite, 0);
    EXPECT_FALSE(ExitZeroOneStore(0, tcSmallInt, &infinite, tcText, &two));
    // The refused text leaves the 0 of the call before it, so a failed store does not damage the
    // field.
    EXPECT_EQ(infinite, 0);

    TypedBytes logFlag;
    const LONG yes = 1, other = 5;
    EXPECT_TRUE(ExitLogFlagStore(0, tcBinary, &logFlag, tcFlag, &yes));
    EXPECT_EQ(logFlag, TypedBytes{1});
    // Only the number 1 sets this flag, and 5 clears it. The log active store above differs: there
    // 3 counts as yes.
    EXPECT_TRUE(ExitLogFlagStore(0, tcBinary, &logFlag, tcFlag, &other));
    EXPECT_EQ(logFlag, TypedBytes{0});
}

TEST(ColumnExits, SetExitsCopyListedNumbersAndMapTexts) {
    // The source type is given separately because the exits distinguish number types: the same 2
    // is copied as tcSmallInt but refused as tcInteger. Accepted does not mean written either: the
    // log flag exit returns TRUE for a text and leaves the field at -1.
    const struct {
        FieldSetExit exit;
        int sourceType;
        Value source;
        BOOL accepted;
        LONG stored;
    } cases[] = {
        {ExitSetYesNoFlag, tcText, std::string("N"), TRUE, 0},
        {ExitSetYesNoFlag, tcText, std::string("?"), TRUE, 1},
        {ExitSetPartnerType, tcText, std::string("A"), TRUE, 1},
        {ExitSetPartnerType, tcSmallInt, LONG(2), TRUE, 2},
        {ExitSetPartnerType, tcInteger, LONG(2), FALSE, -1},
        {ExitSetMapDirection, tcText, std::string("R"), TRUE, 1},
        {ExitSetMapDirection, tcText, std::string("Q"), TRUE, 2},
        {ExitSetMapBase, tcText, std::string("T"), TRUE, 1},
        {ExitSetMapBase, tcSmallInt, LONG(5), TRUE, 5},
        {ExitSetUsageIndicator, tcText, std::string("p"), TRUE, 1},
        {ExitSetUsageIndicator, tcText, std::string("n"), TRUE, 1},
        {ExitSetUsageIndicator, tcText, std::string("i"), TRUE, 2},
        {ExitSetUsageIndicator, tcText, std::string("x"), TRUE, 0},
        {ExitSetLogFlag, tcBinary, TypedBytes{1}, TRUE, 1},
        {ExitSetLogFlag, tcBinary, TypedBytes{2}, TRUE, 0},
        {ExitSetLogFlag, tcText, std::string("1"), TRUE, -1},
    };
    for (const auto& c : cases) {
        // None of the exits is expected to store -1, so finding it afterwards means that the field
        // was left alone.
        LONG field = -1;
        EXPECT_EQ(c.exit(0, tcSmallInt, &field, c.sourceType, PointerOf(c.source)), c.accepted);
        EXPECT_EQ(field, c.stored);
    }
}

TEST(ColumnExits, ImportFlagsAndCodes) {
    // The two flag imports lean to opposite sides. One gives 1 for an exact Y only, so a small y
    // gives 0. The other gives 0 for an exact N only, so x gives 1.
    const struct {
        FieldImportExit exit;
        const char* text;
        LONG stored;
    } numbers[] = {
        {ExitImportYesFlag, "Y", 1},      {ExitImportYesFlag, "N", 0}, {ExitImportYesFlag, "y", 0},
        {ExitImportNoFlag, "N", 0},       {ExitImportNoFlag, "Y", 1},  {ExitImportNoFlag, "x", 1},
        {ExitImportMapDirection, "R", 1}, {ExitImportMapBase, "T", 1}, {ExitImportUsageIndicator, "I", 2},
    };
    for (const auto& c : numbers) {
        LONG field = -1;
        EXPECT_TRUE(c.exit(0, tcFlag, &field, c.text));
        EXPECT_EQ(field, c.stored) << c.text;
    }
    // These exits replace a single value and pass others through: 0 becomes 1 while 5 stays 5, and
    // X becomes C while M stays M.
    const struct {
        FieldImportExit exit;
        const char* text;
        const char* stored;
    } texts[] = {
        {ExitImportZeroAsOne, "0", "1"},
        {ExitImportZeroAsOne, "5", "5"},
        {ExitImportXAsC, "X", "C"},
        {ExitImportXAsC, "M", "M"},
    };
    for (const auto& c : texts) {
        std::string field;
        EXPECT_TRUE(c.exit(0, tcTrimmedText, &field, c.text));
        EXPECT_EQ(field, c.stored);
    }
}

TEST(ColumnExits, ImportHexByteStoresByTheFieldsType) {
    // Collects the message boxes the exit raises, so the test can count them and read their text.
    ScriptedMessageBoxes boxes;
    TypedBytes flags;
    // The same two hex digits are stored as the target type needs them: as one byte, as a number
    // (1F gives 31) or as a character (2A gives the asterisk).
    EXPECT_TRUE(ExitImportHexByte(2, tcBinary, &flags, "0a"));
    EXPECT_EQ(flags, TypedBytes{0x0A});
    LONG logFlag = 0;
    EXPECT_TRUE(ExitImportHexByte(0, tcFlag, &logFlag, "1F"));
    EXPECT_EQ(logFlag, 0x1F);
    std::string separator;
    EXPECT_TRUE(ExitImportHexByte(0, tcTrimmedText, &separator, "2A"));
    EXPECT_EQ(separator, "*");
    EXPECT_TRUE(boxes.shown.empty());

    // The first three texts are refused for their form: one digit, three digits and two letters
    // that are not hex. The last has a good text but a target type the exit cannot store to, which
    // gives the other error number.
    const struct {
        int type;
        const char* text;
        const char* message;
    } refused[] = {
        {tcBinary, "a", "Internal error 3.  Unexpected data type is '0'."},
        {tcBinary, "0a1", "Internal error 3."},
        {tcBinary, "zz", "Internal error 3."},
        {tcDouble, "0A", "Internal error 2.  Unexpected data type is '9'."},
    };
    for (const auto& c : refused) {
        double untouched = 0;
        TypedBytes bytes{0x55};
        // The exit sees only an untyped pointer, so the variable behind it has to fit the type
        // code of the case.
        void* field = c.type == tcDouble ? static_cast<void*>(&untouched) : static_cast<void*>(&bytes);
        // The boxes pile up over the loop, so the count before the call is needed to show that a
        // refusal raises exactly one.
        const std::size_t before = boxes.shown.size();
        EXPECT_FALSE(ExitImportHexByte(0, c.type, field, c.text)) << c.text;
        ASSERT_EQ(boxes.shown.size(), before + 1);
        EXPECT_NE(boxes.shown.back().text.find("10510 - "), std::string::npos);
        EXPECT_NE(boxes.shown.back().text.find(c.message), std::string::npos) << boxes.shown.back().text;
        // A refused text must not leave a half converted value behind, so the byte still holds
        // what it was given at the start.
        EXPECT_EQ(bytes, TypedBytes{0x55});
    }
}

// Runs an export exit and returns its text. It also checks that the exit succeeds and does not ask
// for the field to be skipped. File and object may stay null, as the installed services of these
// tests do not look at them.
std::string Export(FieldExportExit exit, int field, const Value& value, CEIFile* file = nullptr,
                   CEDIObject* object = nullptr) {
    std::string text = "stale";
    BOOL skip = FALSE;
    EXPECT_TRUE(exit(field, text, TypeOf(value), PointerOf(value), skip, "", file, object));
    EXPECT_FALSE(skip);
    return text;
}

TEST(ColumnExits, ExportTexts) {
    // The two yes and no exits part at numbers above 1: 5 is N for the one that wants exactly 1
    // and Y for the one that wants anything but 0. Unlisted codes differ too: partner type 3
    // exports an empty text, usage 7 exports T.
    const struct {
        FieldExportExit exit;
        Value value;
        const char* text;
    } cases[] = {
        {ExitExportYesNo, LONG(1), "Y"},
        {ExitExportYesNo, LONG(5), "N"},
        {ExitExportNonZeroYes, LONG(5), "Y"},
        {ExitExportNonZeroYes, LONG(0), "N"},
        {ExitExportPartnerType, LONG(1), "A"},
        {ExitExportPartnerType, LONG(3), ""},
        {ExitExportMapDirection, LONG(1), "R"},
        {ExitExportMapDirection, LONG(2), "A"},
        {ExitExportMapBase, LONG(1), "T"},
        {ExitExportMapBase, LONG(0), "S"},
        {ExitExportUsageIndicator, LONG(2), "I"},
        {ExitExportUsageIndicator, LONG(7), "T"},
        {ExitExportHexByte, TypedBytes{0x1F}, "1F"},
        {ExitExportPlain, LONG(2), "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Export(c.exit, 0, c.value), c.text) << c.text;
}

// Stands in for the stored object and the export run: the exported object's type and the root's type.
int g_objectType = 0;
int g_rootType = 0;

// The installed functions ignore their arguments and return the two globals, so a test picks the
// object type or the export root by setting a number. Clearing the services afterwards keeps them
// from reaching tests that expect none.
class ExportServices : public ::testing::Test {
protected:
    void SetUp() override {
        ColumnExitServices services;
        services.objectType = [](const CEDIObject*) { return g_objectType; };
        services.exportRootType = [](const CEIFile*, const CEDIObject*) { return g_rootType; };
        InstallColumnExitServices(services);
    }
    void TearDown() override { InstallColumnExitServices({}); }
};

TEST_F(ExportServices, ZeroPaddedUpToTheExportWidth) {
    g_objectType = 304;
    // Pins the width that the next check relies on: a 5 in a field of width 6 gets five zeros in
    // front.
    EXPECT_EQ(FindObjDesc(304)->fields[3].field.keyword.width, 6); // KEYLN
    EXPECT_EQ(Export(ExitExportZeroPadded, 3, LONG(5)), "000005");
    EXPECT_EQ(Export(ExitExportZeroPadded, 7, std::string("12")), "012"); // FLD1LEN, width 3
    // Seven digits in a field of width 6 come out whole. The width is a minimum, and nothing is
    // cut off.
    EXPECT_EQ(Export(ExitExportZeroPadded, 3, LONG(1234567)), "1234567");
    // For this object type the exit finds no width to use, so the number is exported without
    // padding.
    g_objectType = 99;
    EXPECT_EQ(Export(ExitExportZeroPadded, 3, LONG(5)), "5");
}

TEST_F(ExportServices, AllFlagsFollowTheRootOfTheExport) {
    // The column value passed in is empty each time, so the answer can come only from the root
    // type. Each flag is Y for its own root: 300 for transactions, 400 for data formats and 462
    // for DTDs.
    g_rootType = 300;
    EXPECT_EQ(Export(ExitExportAllTransactions, 10, std::string()), "Y");
    EXPECT_EQ(Export(ExitExportAllDataFormats, 5, std::string()), "N");
    g_rootType = 400;
    EXPECT_EQ(Export(ExitExportAllDataFormats, 5, std::string()), "Y");
    g_rootType = 462;
    EXPECT_EQ(Export(ExitExportAllDtds, 2, std::string()), "Y");
    EXPECT_EQ(Export(ExitExportAllTransactions, 10, std::string()), "N");
}

TEST(ColumnExits, WithoutServicesNothingIsPaddedAndNoRootMatches) {
    // With no functions installed the exits must still answer. The number is exported as it stands
    // and the flag is N.
    InstallColumnExitServices({});
    EXPECT_EQ(Export(ExitExportZeroPadded, 3, LONG(5)), "5");
    EXPECT_EQ(Export(ExitExportAllTransactions, 10, std::string()), "N");
}

TEST(ColumnExits, UniqueNameWhileEditing) {
    // While the last argument is FALSE, any beginning of &UNIQUE is accepted in either case,
    // including the empty text, since the user may still be typing. One letter too many or a
    // different one is refused at once.
    const struct {
        const char* text;
        BOOL accepted;
    } cases[] = {
        {"", TRUE},        {"&", TRUE},         {"&U", TRUE},  {"&un", TRUE},    {"&UNIQUE", TRUE},
        {"&uniquE", TRUE}, {"&UNIQUEX", FALSE}, {"&X", FALSE}, {"PRINT", FALSE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExitEditUniqueName(nullptr, 10, c.text, 0, nullptr, FALSE), c.accepted) << c.text;
        // With the last argument TRUE the same exit accepts all of these texts, even the ones it
        // refused just before.
        EXPECT_TRUE(ExitEditUniqueName(nullptr, 10, c.text, 0, nullptr, TRUE)) << c.text;
    }
}

// Holds the field number of the last reported failure; -1 means that none was reported.
int g_reportedField = -1;

TEST(ColumnExits, UniqueNameWhenSaving) {
    ColumnExitServices services;
    // The exit reports through this service instead of returning a text, so the field number is
    // the only trace the test can check.
    services.reportRuleFailure = [](CValidate*, CEDIObRow*, int field) { g_reportedField = field; };
    InstallColumnExitServices(services);

    const std::string lower = "&unique", partial = "&UNIQ", plain = "PRT1";
    EXPECT_TRUE(ExitSaveUniqueName(nullptr, 10, tcTrimmedText, &lower, nullptr, FALSE));
    EXPECT_TRUE(ExitSaveUniqueName(nullptr, 10, tcTrimmedText, &plain, nullptr, TRUE));
    // Checked between the accepted and the refused calls, so that a report made for a good name
    // cannot be hidden by the one that follows.
    EXPECT_EQ(g_reportedField, -1);
    // An unfinished word passes while it is being typed but not when the row is saved, and the
    // report names the field passed in, 15.
    EXPECT_FALSE(ExitSaveUniqueName(nullptr, 15, tcTrimmedText, &partial, nullptr, FALSE));
    EXPECT_EQ(g_reportedField, 15);
    // There is no fixture here to clean up, so the test removes its service itself.
    InstallColumnExitServices({});
}

} // namespace
