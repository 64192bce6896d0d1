/*
 * Converts column and field values between the numbers, bytes and texts of a row and the codes or
 * words that are displayed, exported and imported. A value usually arrives as a type tag with an
 * untyped pointer: TextOf, NumberOf or FlagByteOf reads it by that tag, a small table with a
 * fallback maps it, and StoreText or StoreNumber writes the result. Texts for display and export
 * are built under BuildText's retry. A few exits also need the functions handed to
 * InstallColumnExitServices, and do without those that are not set.
 */
#include "core/ColumnExits.h"

#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <cctype>

namespace {

// Source name under which the exits report their failures.
constexpr const char* kSourceName = "Exitobj";

constexpr UINT IDS_UNEXPECTED_DATA_TYPE = 10510;
constexpr int kErrorBadHexText = 3;
constexpr int kErrorBadFieldType = 2;

// Shared by the exits. Each use tests the member first: without it a root type export writes "N",
// zero padding adds nothing and a failed name rule goes unreported.
ColumnExitServices g_services;

// Fixed text is named apart because its pointer leads straight to characters, while the character
// types point to a std::string; TextOf relies on that difference.
bool IsTextType(int type) {
    return type == tcFixedText || IsCharacterType(type);
}

// Types whose value is accessed as a LONG. The range test depends on the order of the type
// constants, so a type added between its two ends is treated as a LONG too.
bool IsNumberType(int type) {
    return type == tcFlag || type == tcSmallInt || type == tcInteger ||
           (type >= tcDate && type <= tcDateTimeStampInsert);
}

// Only one byte lies behind the pointer, so these types must not be handled by the LONG branches.
bool IsSingleByteType(int type) {
    return type == tcByte || type == tcByte21;
}

// A null pointer or a type that is not text gives an empty text, which sends the table lookups to
// their fallback.
std::string TextOf(int type, const void* value) {
    if (!value)
        return {};
    if (type == tcFixedText)
        return static_cast<const char*>(value);
    if (IsCharacterType(type))
        return *static_cast<const std::string*>(value);
    return {};
}

// Null and unhandled types count as 0, and 0 is a listed code in several tables: a null usage
// indicator is exported as "T" through its entry for 0, not through the fallback.
LONG NumberOf(int type, const void* value) {
    if (!value)
        return 0;
    if (IsNumberType(type))
        return *static_cast<const LONG*>(value);
    if (IsSingleByteType(type))
        return *static_cast<const BYTE*>(value);
    if (IsTextType(type)) {
        // A text counts by its decimal value, read as the standard conversion reads it.
        LONG number = 0;
        ConvertTypedValue(tcInteger, &number, type, value);
        return number;
    }
    // Only the first byte counts: an array of 1 and 9 gives 1, an empty one 0.
    if (IsByteArrayType(type)) {
        const auto& bytes = *static_cast<const TypedBytes*>(value);
        return bytes.empty() ? 0 : bytes.front();
    }
    return 0;
}

// The one byte a flag-byte column shows: by the value's representation.
BYTE FlagByteOf(int type, const void* value) {
    if (!value)
        return 0;
    if (IsByteArrayType(type)) {
        const auto& bytes = *static_cast<const TypedBytes*>(value);
        return bytes.empty() ? 0 : bytes.front();
    }
    // A number is reduced to 0 or 1, unlike a byte: the LONG 5 shows as "01", the single byte 5 as
    // "05".
    if (IsNumberType(type))
        return *static_cast<const LONG*>(value) != 0 ? 1 : 0;
    if (IsSingleByteType(type))
        return *static_cast<const BYTE*>(value);
    // A text gives the code of its first character, not its numeric value: "5" becomes 0x35.
    const std::string text = TextOf(type, value);
    return text.empty() ? 0 : static_cast<BYTE>(text.front());
}

// Two upper-case hex digits. Written out rather than formatted: a list of many rows shows one per row.
std::string HexByte(BYTE byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high half comes first: 0x4F gives index 4 and index 15, so "4F".
    return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

// Builds a text under the retry convention; a failure that is not retried leaves the text empty.
template <class Build> void BuildText(std::string& text, Build&& build) {
    // The callable may run again on a retry, so it has to return the whole text each time; the
    // assignment replaces what an earlier try left.
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            text = build();
            return TRUE;
        }))
        text.clear();
}

// Stores a code text into a column or field of any character type.
BOOL StoreText(int type, void* value, const char* text) {
    // A plain character pointer is what tcFixedText stands for, so the code goes through the
    // standard conversion with that source type.
    return ConvertTypedValue(type, value, tcFixedText, text);
}

// Stores a number into a numeric, byte or text value.
BOOL StoreNumber(int type, void* value, LONG number) {
    if (IsNumberType(type)) {
        *static_cast<LONG*>(value) = number;
        return TRUE;
    }
    // Only the low eight bits are kept: 256 is stored as 0.
    if (IsSingleByteType(type)) {
        *static_cast<BYTE*>(value) = static_cast<BYTE>(number);
        return TRUE;
    }
    // The whole array is replaced by a single byte, whatever its length was.
    if (IsByteArrayType(type)) {
        *static_cast<TypedBytes*>(value) = {static_cast<BYTE>(number)};
        return TRUE;
    }
    if (IsCharacterType(type))
        return StoreText(type, value, std::to_string(number).c_str());
    // A type without a branch above is refused and its value left untouched.
    return FALSE;
}

// A code text for a number by a table of cases; `other` for every number not listed.
struct NumberCode {
    LONG number;
    const char* code;
};
// The first matching entry wins. With the partner type table 2 gives "B", and 7 gives whatever
// fallback the caller passed.
template <std::size_t N> const char* CodeOf(LONG number, const NumberCode (&codes)[N], const char* other) {
    for (const NumberCode& entry : codes)
        if (entry.number == number)
            return entry.code;
    return other;
}

// A number for a code text by a table of cases; `other` for every text not listed.
struct CodeNumber {
    const char* code;
    LONG number;
};
// The comparison is exact, case included, which is why the usage indicator table lists both cases
// of its letters.
template <std::size_t N>
LONG NumberOfCode(const std::string& text, const CodeNumber (&codes)[N], LONG other) {
    for (const CodeNumber& entry : codes)
        if (text == entry.code)
            return entry.number;
    return other;
}

// A store exit: a text source takes the standard conversion, a number source is mapped to its code.
template <std::size_t N>
BOOL StoreCode(int type, void* value, int sourceType, const void* source, const NumberCode (&codes)[N],
               const char* other) {
    // A text is taken to be a code already and is not looked up in the table. A number is: with
    // the map type table 1 becomes "R" and 5 becomes the fallback "A".
    if (IsTextType(sourceType))
        return ConvertTypedValue(type, value, sourceType, source);
    return StoreText(type, value, CodeOf(NumberOf(sourceType, source), codes, other));
}

// A set exit: number sources of the listed types are copied, a text source is mapped, others refused.
template <std::size_t N>
BOOL SetNumberFromCode(int type, void* value, int sourceType, const void* source,
                       std::initializer_list<int> copiedTypes, const CodeNumber (&codes)[N], LONG other) {
    // A listed type is copied without a look at the table, so a small integer 9 stays 9.
    for (int copied : copiedTypes)
        if (sourceType == copied)
            return StoreNumber(type, value, NumberOf(sourceType, source));
    if (IsTextType(sourceType))
        return StoreNumber(type, value, NumberOfCode(TextOf(sourceType, source), codes, other));
    // A source that is neither listed nor text, such as a byte array, leaves the target unchanged.
    return FALSE;
}

// The result is TRUE in every case; a text that could not be built shows only as an empty one.
template <std::size_t N>
BOOL ExportCode(std::string& text, int type, const void* value, const NumberCode (&codes)[N],
                const char* other) {
    BuildText(text, [&] { return std::string(CodeOf(NumberOf(type, value), codes, other)); });
    return TRUE;
}

// The answer depends on the object's root type, not on the field's value. It is fetched before
// BuildText, so a retry of the text does not ask for it again.
BOOL ExportYesForRoot(std::string& text, CEIFile* file, CEDIObject* object, int rootType) {
    const bool rootMatches = g_services.exportRootType && g_services.exportRootType(file, object) == rootType;
    BuildText(text, [&] { return std::string(rootMatches ? "Y" : "N"); });
    return TRUE;
}

// Used for storing and exporting with "A" for other numbers. kMapDirectionTexts is the way back:
// it gives 2 for "A", which is exported as "A" again.
constexpr NumberCode kMapTypeCodes[] = {{0, "S"}, {1, "R"}};
// Only 1 needs an entry, as the callers pass "S" for the rest; kMapBaseTexts likewise lists only
// "T" and leaves 0 for other texts.
constexpr NumberCode kSourceTargetCodes[] = {{1, "T"}};
constexpr NumberCode kUsageIndicatorCodes[] = {{0, "T"}, {1, "P"}, {2, "I"}};
// The fallback differs by direction: an unlisted number is stored as "E" but exported as an empty
// text.
constexpr NumberCode kPartnerTypeCodes[] = {{0, "E"}, {1, "A"}, {2, "B"}};
// Its caller passes "Y" as fallback, so 5 gives "Y" here, while kYesNoCodes with its fallback "N"
// turns 5 into "N".
constexpr NumberCode kLogActiveCodes[] = {{0, "N"}, {1, "Y"}};
constexpr NumberCode kYesNoCodes[] = {{1, "Y"}};

constexpr CodeNumber kYesNoFlagTexts[] = {{"N", 0}, {"Y", 1}};
constexpr CodeNumber kPartnerTypeTexts[] = {{"E", 0}, {"A", 1}, {"B", 2}};
constexpr CodeNumber kMapDirectionTexts[] = {{"S", 0}, {"R", 1}};
constexpr CodeNumber kMapBaseTexts[] = {{"T", 1}};
// Y and N are accepted beside the usual letters: Y gives 0 as T does, and N gives 1 as P does.
constexpr CodeNumber kUsageIndicatorTexts[] = {{"T", 0}, {"t", 0}, {"P", 1}, {"p", 1}, {"I", 2},
                                               {"i", 2}, {"Y", 0}, {"y", 0}, {"N", 1}, {"n", 1}};

// A display exit that looks up the whole text.
struct TextCase {
    const char* code;
    const char* display;
};
template <std::size_t N>
void DisplayByText(std::string& text, const std::string& code, const TextCase (&cases)[N],
                   const char* other) {
    // The whole code must match: "S" finds its entry, "Send" gets the fallback.
    BuildText(text, [&] {
        for (const TextCase& entry : cases)
            if (code == entry.code)
                return std::string(entry.display);
        return std::string(other);
    });
}

// A display exit that looks up the first character (an empty value matches nothing).
template <std::size_t N>
void DisplayByFirstChar(std::string& text, const std::string& code, const TextCase (&cases)[N],
                        const char* other) {
    // Cutting an empty text gives an empty text, which equals no table code. With the usage
    // indicator cases "Prod" is cut to "P" and shows as "Production".
    DisplayByText(text, code.substr(0, 1), cases, other);
}

// Lower-case letters give -1 here, so the caller has to raise the case first.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Replaces the whole set, so members left unset in the new one are lost from the old one.
void InstallColumnExitServices(const ColumnExitServices& services) {
    g_services = services;
}

// ---- column display exits

void ExitLockColumn(std::string& text, int, int type, const void* value) {
    // The text names the holder of the lock: "USER1" shows as "Yes - USER1", and an empty or null
    // value as "No".
    const std::string holder = TextOf(type, value);
    BuildText(text, [&] { return holder.empty() ? std::string("No") : "Yes - " + holder; });
}

void ExitMapTypeText(std::string& text, int, int type, const void* value) {
    // Codes other than these two, the empty one included, show the fallback.
    static constexpr TextCase cases[] = {{"S", "Send Map"}, {"R", "Receive Map"}};
    DisplayByText(text, TextOf(type, value), cases, "Data Transformation Map");
}

void ExitSourceTargetText(std::string& text, int, int type, const void* value) {
    static constexpr TextCase cases[] = {{"T", "Target"}};
    DisplayByText(text, TextOf(type, value), cases, "Source");
}

void ExitSyntaxTypeText(std::string& text, int, int type, const void* value) {
    static constexpr TextCase cases[] = {{"F", "Data Format"}, {"E", "EDI Standard"}};
    DisplayByText(text, TextOf(type, value), cases, "XML");
}

void ExitScopeText(std::string& text, int, int type, const void* value) {
    static constexpr TextCase cases[] = {
        {"L", "Loop"}, {"S", "Session"}, {"G", "Group"}, {"I", "Interchange"}};
    DisplayByText(text, TextOf(type, value), cases, "Document");
}

void ExitDataTypeText(std::string& text, int, int type, const void* value) {
    // Only the first character is compared, so "N5" also shows as "Integer".
    static constexpr TextCase cases[] = {{"B", "Boolean"}, {"N", "Integer"}, {"R", "Real"}, {"X", "Binary"}};
    DisplayByFirstChar(text, TextOf(type, value), cases, "Character");
}

void ExitEnvelopeTypeText(std::string& text, int, int type, const void* value) {
    static constexpr TextCase cases[] = {{"E", "Envelope Standard Dictionary"}};
    DisplayByText(text, TextOf(type, value), cases, "EDI Standard Dictionary");
}

void ExitUsageIndicatorText(std::string& text, int, int type, const void* value) {
    // An empty or unlisted code shows as "Unknown" here, whereas the store and export exits turn
    // an unlisted number into "T".
    static constexpr TextCase cases[] = {{"I", "Information"}, {"P", "Production"}, {"T", "Test"}};
    DisplayByFirstChar(text, TextOf(type, value), cases, "Unknown");
}

void ExitLogActiveText(std::string& text, int, int type, const void* value) {
    static constexpr TextCase cases[] = {{"Y", "Yes"}};
    DisplayByFirstChar(text, TextOf(type, value), cases, "No");
}

void ExitCDRecordsText(std::string& text, int, int type, const void* value) {
    // The value is looked up as a number, so the text "1" finds the second entry and a null value,
    // counted as 0, the first.
    static constexpr NumberCode cases[] = {{0, "Raw Data"}, {1, "C & D Record"}};
    BuildText(text, [&] { return std::string(CodeOf(NumberOf(type, value), cases, "<Invalid Data>")); });
}

void ExitFlagByteText(std::string& text, int, int type, const void* value) {
    BuildText(text, [&] { return HexByte(FlagByteOf(type, value)); });
}

void ExitValidationLevelText(std::string& text, int, int type, const void* value) {
    // The low two bits are the level: byte 0x07 gives 3. The text "2" works as well, since its
    // character code 0x32 leaves 2, but a LONG shows only 0 or 1.
    BuildText(text, [&] { return std::to_string(FlagByteOf(type, value) & 0x3); });
}

void ExitServerPlatformText(std::string& text, int, int type, const void* value) {
    const std::string platform = TextOf(type, value);
    // An empty platform and "HPX" share one display name; other names are shown as they are.
    BuildText(text,
              [&] { return platform.empty() || platform == "HPX" ? std::string("HPX-KR/770") : platform; });
}

// ---- column store exits

BOOL ExitMapTypeStore(int, int type, void* value, int sourceType, const void* source) {
    // Numbers other than 0 and 1 are stored as "A", the code ExitMapTypeText shows through its
    // fallback.
    return StoreCode(type, value, sourceType, source, kMapTypeCodes, "A");
}

BOOL ExitSourceTargetStore(int, int type, void* value, int sourceType, const void* source) {
    return StoreCode(type, value, sourceType, source, kSourceTargetCodes, "S");
}

BOOL ExitUsageIndicatorStore(int, int type, void* value, int sourceType, const void* source) {
    return StoreCode(type, value, sourceType, source, kUsageIndicatorCodes, "T");
}

BOOL ExitPartnerTypeStore(int, int type, void* value, int sourceType, const void* source) {
    return StoreCode(type, value, sourceType, source, kPartnerTypeCodes, "E");
}

BOOL ExitLogActiveStore(int, int type, void* value, int sourceType, const void* source) {
    // Only the number 0 stores "N"; other numbers, listed or not, store "Y".
    return StoreCode(type, value, sourceType, source, kLogActiveCodes, "Y");
}

// The source is read as a number whatever its representation (a text by its decimal value), so a text
// source never has its bytes taken for a number.
BOOL ExitLogFlagStore(int, int type, void* value, int sourceType, const void* source) {
    // Only exactly 1 sets the flag: 2 stores 0.
    return StoreNumber(type, value, NumberOf(sourceType, source) == 1 ? 1 : 0);
}

// Only "0" and "1" (as text, or as the numbers 0 and 1) are stored; anything else is refused.
BOOL ExitZeroOneStore(int, int type, void* value, int sourceType, const void* source) {
    // Stays -1, and so is refused, for source types that neither branch below takes, such as byte
    // arrays.
    LONG number = -1;
    if (IsTextType(sourceType)) {
        const std::string text = TextOf(sourceType, source);
        // The text is compared whole rather than converted, so "01" and an empty text are refused
        // instead of counting as 1 and 0.
        number = text == "1" ? 1 : text == "0" ? 0 : -1;
    } else if (IsNumberType(sourceType) || IsSingleByteType(sourceType)) {
        number = NumberOf(sourceType, source);
    }
    if (number != 0 && number != 1)
        return FALSE;
    return StoreNumber(type, value, number);
}

// ---- field set exits

BOOL ExitSetYesNoFlag(int, int type, void* value, int sourceType, const void* source) {
    return SetNumberFromCode(type, value, sourceType, source, {tcFlag}, kYesNoFlagTexts, 1);
}

BOOL ExitSetPartnerType(int, int type, void* value, int sourceType, const void* source) {
    return SetNumberFromCode(type, value, sourceType, source, {tcSmallInt}, kPartnerTypeTexts, 0);
}

BOOL ExitSetMapDirection(int, int type, void* value, int sourceType, const void* source) {
    // Texts other than "S" and "R" give 2, the number the export exit writes as "A".
    return SetNumberFromCode(type, value, sourceType, source, {tcFlag, tcSmallInt}, kMapDirectionTexts, 2);
}

BOOL ExitSetMapBase(int, int type, void* value, int sourceType, const void* source) {
    return SetNumberFromCode(type, value, sourceType, source, {tcFlag, tcSmallInt}, kMapBaseTexts, 0);
}

BOOL ExitSetUsageIndicator(int, int type, void* value, int sourceType, const void* source) {
    return SetNumberFromCode(type, value, sourceType, source, {tcSmallInt}, kUsageIndicatorTexts, 0);
}

BOOL ExitSetLogFlag(int, int type, void* value, int sourceType, const void* source) {
    if (sourceType == tcFlag)
        return StoreNumber(type, value, NumberOf(sourceType, source));
    // For an array the first byte decides, and only 1 sets the flag; a flag source above is copied
    // as it is.
    if (IsByteArrayType(sourceType))
        return StoreNumber(type, value, NumberOf(sourceType, source) == 1 ? 1 : 0);
    return TRUE;
}

// ---- field import exits

BOOL ExitImportYesFlag(int, int type, void* value, const std::string& text) {
    // Only "Y" gives 1, so an empty text imports as 0.
    return StoreNumber(type, value, text == "Y" ? 1 : 0);
}

BOOL ExitImportNoFlag(int, int type, void* value, const std::string& text) {
    // The opposite default of ExitImportYesFlag: only "N" gives 0, so an empty text imports as 1.
    return StoreNumber(type, value, text == "N" ? 0 : 1);
}

BOOL ExitImportMapDirection(int field, int type, void* value, const std::string& text) {
    // The set exit takes an untyped pointer; tcText tells it that the pointer leads to a
    // std::string, so the type and the address must stay paired.
    return ExitSetMapDirection(field, type, value, tcText, &text);
}

BOOL ExitImportMapBase(int field, int type, void* value, const std::string& text) {
    return ExitSetMapBase(field, type, value, tcText, &text);
}

BOOL ExitImportUsageIndicator(int field, int type, void* value, const std::string& text) {
    return ExitSetUsageIndicator(field, type, value, tcText, &text);
}

BOOL ExitImportZeroAsOne(int, int type, void* value, const std::string& text) {
    // Only the exact text "0" is replaced; "00" is stored as it stands.
    return StoreText(type, value, text == "0" ? "1" : text.c_str());
}

BOOL ExitImportXAsC(int, int type, void* value, const std::string& text) {
    return StoreText(type, value, text == "X" ? "C" : text.c_str());
}

// Two hexadecimal digits (either case); anything else is refused rather than read as some byte.
BOOL ExitImportHexByte(int, int type, void* value, const std::string& text) {
    // The length is tested before a character is read. The cast to unsigned char is needed because
    // std::toupper is undefined for negative values other than EOF.
    const int high = text.size() == 2
                         ? HexDigit(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))))
                         : -1;
    const int low = text.size() == 2
                        ? HexDigit(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))))
                        : -1;
    if (high < 0 || low < 0) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, IDS_UNEXPECTED_DATA_TYPE, kErrorBadHexText,
                                      type);
        return FALSE;
    }
    // For "4f" the digits are 4 and 15, so 4 * 16 + 15 gives 79, which is 0x4F.
    const BYTE byte = static_cast<BYTE>(high * 16 + low);
    if (type == tcText || type == tcTrimmedText) {
        // The byte becomes a text of one character: "41" gives the character with code 0x41. "00"
        // gives an empty text, which ExitExportHexByte writes as "00" again.
        const char one[2] = {static_cast<char>(byte), '\0'};
        return StoreText(type, value, one);
    }
    if (IsByteArrayType(type) || IsNumberType(type) || IsSingleByteType(type))
        return StoreNumber(type, value, byte);
    // Reached when the digits were good but the field's type can hold neither the character nor
    // the number; the error code tells this from a bad text.
    GetMessageLog().ReportMessage(kSourceName, __LINE__, IDS_UNEXPECTED_DATA_TYPE, kErrorBadFieldType, type);
    return FALSE;
}

// An export record writes a row's line end as a blank, and a stored row never ends in a blank (its column
// drops trailing blanks), so a value that ends in a blank ended in a line end: it comes back, and the row
// does not run into the next one when the rows are read as one text.
BOOL ExitImportLineEnd(int, int type, void* value, const std::string& text) {
    if (text.empty() || text.back() != ' ')
        return StoreText(type, value, text.c_str());
    std::string withLineEnd = text;
    // Only the last blank is exchanged, so a value ending in two blanks keeps the first one before
    // the line end.
    withLineEnd.back() = '\n';
    return StoreText(type, value, withLineEnd.c_str());
}

// ---- field export exits

BOOL ExitExportYesNo(int, std::string& text, int type, const void* value, BOOL&, const std::string&, CEIFile*,
                     CEDIObject*) {
    // Only 1 exports as "Y"; ExitExportNonZeroYes below differs for other numbers, where 2 gives
    // "Y" instead of "N".
    return ExportCode(text, type, value, kYesNoCodes, "N");
}

BOOL ExitExportNonZeroYes(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                          CEIFile*, CEDIObject*) {
    BuildText(text, [&] { return std::string(NumberOf(type, value) != 0 ? "Y" : "N"); });
    return TRUE;
}

BOOL ExitExportPartnerType(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                           CEIFile*, CEDIObject*) {
    return ExportCode(text, type, value, kPartnerTypeCodes, "");
}

BOOL ExitExportMapDirection(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                            CEIFile*, CEDIObject*) {
    return ExportCode(text, type, value, kMapTypeCodes, "A");
}

BOOL ExitExportMapBase(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                       CEIFile*, CEDIObject*) {
    return ExportCode(text, type, value, kSourceTargetCodes, "S");
}

BOOL ExitExportUsageIndicator(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                              CEIFile*, CEDIObject*) {
    return ExportCode(text, type, value, kUsageIndicatorCodes, "T");
}

BOOL ExitExportAllTransactions(int, std::string& text, int, const void*, BOOL&, const std::string&,
                               CEIFile* file, CEDIObject* object) {
    return ExportYesForRoot(text, file, object, 300);
}

BOOL ExitExportAllDataFormats(int, std::string& text, int, const void*, BOOL&, const std::string&,
                              CEIFile* file, CEDIObject* object) {
    return ExportYesForRoot(text, file, object, 400);
}

BOOL ExitExportAllDtds(int, std::string& text, int, const void*, BOOL&, const std::string&, CEIFile* file,
                       CEDIObject* object) {
    return ExportYesForRoot(text, file, object, 462);
}

BOOL ExitExportHexByte(int, std::string& text, int type, const void* value, BOOL&, const std::string&,
                       CEIFile*, CEDIObject*) {
    // Uses the same byte rule as the display exit, so a LONG is exported as "00" or "01" only.
    BuildText(text, [&] { return HexByte(FlagByteOf(type, value)); });
    return TRUE;
}

BOOL ExitExportZeroPadded(int field, std::string& text, int type, const void* value, BOOL&,
                          const std::string&, CEIFile*, CEDIObject* object) {
    // Stays 0, which means no padding, when the service, the object's description or a valid field
    // index is missing.
    std::size_t width = 0;
    if (g_services.objectType) {
        const ObjDesc* desc = FindObjDesc(g_services.objectType(object));
        if (desc && field >= 0 && field < static_cast<int>(desc->fields.size()))
            width = static_cast<std::size_t>(desc->fields[field].field.keyword.width);
    }
    BuildText(text, [&] {
        std::string plain = FormatTypedValue(type, value, FALSE);
        // Width 5 turns "42" into "00042"; a text already as long as the width or longer is not
        // cut.
        if (plain.size() < width)
            plain.insert(0, width - plain.size(), '0');
        return plain;
    });
    return TRUE;
}

BOOL ExitExportPlain(int, std::string& text, int type, const void* value, BOOL&, const std::string&, CEIFile*,
                     CEDIObject*) {
    BuildText(text, [&] { return FormatTypedValue(type, value, FALSE); });
    return TRUE;
}

// ---- field edit and save exits

BOOL ExitEditUniqueName(CEDIObRow*, int, const std::string& text, UINT, CValidate*, BOOL rulesResult) {
    static constexpr std::string_view unique = "&UNIQUE";
    if (rulesResult)
        return TRUE;
    // Accepts the beginnings of the word while it is being typed, in either case: "&un" is
    // compared with "&UN". An empty text passes, and "&UNIQUEX" fails for its length.
    return text.size() <= unique.size() && str::EqualsNoCase(text, unique.substr(0, text.size()));
}

BOOL ExitSaveUniqueName(CEDIObRow* row, int field, int type, const void* value, CValidate* validator,
                        BOOL rulesResult) {
    // Saving needs the complete word, so "&UNI", which the edit exit lets through, is refused here
    // unless the rules accepted the value.
    if (rulesResult || str::EqualsNoCase(TextOf(type, value), "&UNIQUE"))
        return TRUE;
    // The report is optional, the refusal is not: FALSE is returned with or without the service.
    if (g_services.reportRuleFailure)
        g_services.reportRuleFailure(validator, row, field);
    return FALSE;
}
