/*
 * Runs the typed-value functions, which take a numeric type code and an untyped pointer, through
 * tables of small cases and checks the exact results. A wrapper owns each value it allocates and
 * frees it under the code it was made with, so a test can stop at a failed assertion without
 * leaking it. The fixture pins the time zone and the user's date format before each test, because
 * the date texts expected here depend on both. Conversions, comparisons and texts are tested
 * first, then write stamps, clearing and freeing, and last the values placed side by side in a
 * caller's block.
 */
#include "core/TypedValue.h"

#include "services/UserDateFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

namespace {

// Owns one typed value for the length of a test.
class Value {
public:
    // Length matters for fixed text, where it is the buffer size including the terminator; the
    // tests leave it at 0 for the other kinds unless they show that it has no effect.
    Value(int type, int length = 0) : m_type(type), m_value(AllocTypedValue(type, length)) {}
    // The code must be the one used for allocation, since it alone tells what object stands behind
    // the pointer.
    ~Value() { FreeTypedValue(m_type, m_value); }
    // A copy would hold the same pointer, and the two destructors would free it twice.
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    void* get() const { return m_value; }
    // Nothing checks T: it must be the type behind the code, such as LONG for tcFlag and tcInteger
    // or std::string for tcText.
    template <class T> T& as() const { return *static_cast<T*>(m_value); }

private:
    int m_type;
    void* m_value;
};

class TypedValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected clock times hold in UTC only: 946645200 is 11 hours before 2000-01-01 00:00
        // UTC, hence 13:00 on 1999-12-31. tzset makes the C library take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        // The date format is one shared object, so a format set by an earlier test would otherwise
        // change the display texts.
        TheUserDateFormat() = CUserDateFormat();
    }
};

TEST_F(TypedValueTest, UnknownCodeIsInert) {
    // Codes 0 to 37 can be allocated, as the placement test at the end shows; 38 is the first one
    // past them.
    EXPECT_EQ(AllocTypedValue(38, 10), nullptr);
    Value text(tcText);
    text.as<std::string>() = "keep";
    // Copy and convert differ for an unknown code: copying reports failure, while converting
    // reports success and leaves the target alone, whichever side has the unknown code.
    EXPECT_FALSE(CopyTypedValue(38, text.get(), text.get()));
    EXPECT_TRUE(ConvertTypedValue(38, text.get(), tcText, text.get()));
    // The source pointer is null, so an unknown source code has to be recognised before the source
    // is read.
    EXPECT_TRUE(ConvertTypedValue(tcText, text.get(), 99, nullptr));
    EXPECT_EQ(text.as<std::string>(), "keep");
    EXPECT_EQ(CompareTypedValues(38, text.get(), nullptr, FALSE), 0);
    EXPECT_EQ(FormatTypedValue(38, text.get(), TRUE), "");
    // If this call did free the string, the destructor of text would free it a second time.
    FreeTypedValue(38, text.get()); // ignored: the value is still ours
}

TEST_F(TypedValueTest, StorageClassesAndTypeFamilies) {
    const struct {
        int type;
        int storage;
    } cases[] = {{0, 0},   {12, 0},  {22, 0},  {1, 1},   {2, 2},   {21, 2},  {5, 5},
                 {19, 5},  {9, 9},   {10, 10}, {11, 11}, {24, 11}, {32, 11}, {16, 16},
                 {17, 16}, {20, 20}, {4, 4},   {33, 4},  {37, 4},  {3, 3},   {38, 3}};
    // Codes with one storage class share one representation: 24 and 32 are both kept as 11, for
    // example. The unknown code 38 falls into class 3 and gets no class of its own.
    for (const auto& c : cases)
        EXPECT_EQ(GetStorageClass(c.type), c.storage) << "code " << c.type;
    EXPECT_TRUE(IsCharacterType(7));
    EXPECT_FALSE(IsCharacterType(3));
    EXPECT_TRUE(IsByteArrayType(22));
    EXPECT_FALSE(IsByteArrayType(2));
}

// Every code: the numbers its column takes follow its parameter's SQL type (16 bits for SQL_SMALLINT, 32
// for SQL_INTEGER), and a number is read whole from a text, so that one its column cannot hold is seen
// before the value's 32 bits cut it into another.
TEST_F(TypedValueTest, EachIntegerCodeTakesTheNumbersItsBindingCarries) {
    constexpr std::int64_t kSmall = 32767, kLong = 2147483647;
    // The upper end is inclusive, so the count itself is asked for as well as the codes below it.
    for (int type = 0; type <= tcTypeCodeCount; ++type) {
        // A flag belongs to the 16-bit group although its value in memory is a LONG; the column
        // decides the range.
        const bool small = type == tcFlag || type == tcSmallInt;
        // This relies on the date and time codes being numbered without a gap from tcDate to
        // tcDateTimeStampInsert.
        const bool whole = type == tcInteger || (type >= tcDate && type <= tcDateTimeStampInsert);
        const std::optional<WholeNumberRange> column = GetColumnNumberRange(type);
        // An assertion, because the lines below read the optional and must not do so when only one
        // side has a range.
        ASSERT_EQ(column.has_value(), small || whole) << "code " << type;
        ASSERT_EQ(GetValueNumberRange(type).has_value(), small || whole) << "code " << type;
        if (!column)
            continue;
        const std::int64_t high = small ? kSmall : kLong;
        // The low end is one further from zero than the high end: -32767 - 1 gives -32768 for the
        // small codes.
        EXPECT_EQ(column->low, -high - 1) << "code " << type;
        EXPECT_EQ(column->high, high) << "code " << type;
        // The value's range is wider than its column's for small codes: 40000 fits the LONG in
        // memory but not a column that ends at 32767. Both ranges are needed to tell these cases
        // apart.
        EXPECT_EQ(GetValueNumberRange(type)->high, kLong) << "code " << type;
    }
    // The number comes back as written, even out of range: 40000 exceeds 32767, -32769 is one
    // below the lowest small value, and 99999999999 needs more than 32 bits. Reading stops at the
    // first character that is no digit, so "12x" gives 12, and a text without a number gives 0,
    // which differs from no number at all.
    const struct {
        int target;
        std::string text;
        std::optional<std::int64_t> number;
    } texts[] = {{tcSmallInt, "40000", 40000},
                 {tcSmallInt, "-32769", -32769},
                 {tcInteger, "99999999999", 99999999999},
                 {tcDate, "12x", 12},
                 {tcSmallInt, "none", 0},
                 {tcFlag, "40000", std::nullopt}, // a flag takes a text as yes or no
                 {tcText, "40000", std::nullopt}};
    for (const auto& c : texts)
        EXPECT_EQ(GetConvertedNumber(c.target, tcText, &c.text), c.number) << c.target << " " << c.text;
    const LONG number = 40000;
    // From a numeric source a flag does report the number; only its text sources are read as yes
    // or no.
    EXPECT_EQ(GetConvertedNumber(tcFlag, tcInteger, &number), 40000);
    EXPECT_EQ(GetConvertedNumber(tcSmallInt, tcInteger, &number), 40000);
}

TEST_F(TypedValueTest, CompareFollowsEachRepresentation) {
    // Three equal bytes leave the length to decide, so the shorter array sorts first, and swapping
    // the arguments swaps the sign.
    Value abc(tcBinary), abcd(tcBinary);
    abc.as<TypedBytes>() = {'a', 'b', 'c'};
    abcd.as<TypedBytes>() = {'a', 'b', 'c', 'd'};
    EXPECT_LT(CompareTypedValues(tcBinary, abc.get(), abcd.get(), FALSE), 0);
    EXPECT_GT(CompareTypedValues(tcBinary, abcd.get(), abc.get(), FALSE), 0);

    // Flags compare by truth and not by number: 1 and 7 are equal, while 0 sorts before 5. zero is
    // never assigned, so the test also relies on a new flag being 0.
    Value zero(tcFlag), five(tcFlag), one(tcFlag), seven(tcFlag);
    five.as<LONG>() = 5;
    one.as<LONG>() = 1;
    seven.as<LONG>() = 7;
    EXPECT_LT(CompareTypedValues(tcFlag, zero.get(), five.get(), FALSE), 0);
    EXPECT_EQ(CompareTypedValues(tcFlag, one.get(), seven.get(), FALSE), 0);

    // The later stamp has the smaller day, 2 against 3, so the order comes out right only if the
    // year is weighed before the day.
    Value later(tcTimestamp), earlier(tcTimestamp);
    later.as<TypedTimestamp>() = {2001, 1, 2, 0, 0, 0, 0};
    earlier.as<TypedTimestamp>() = {2000, 1, 3, 0, 0, 0, 0};
    EXPECT_GT(CompareTypedValues(tcTimestamp, later.get(), earlier.get(), FALSE), 0);

    Value upper(tcTrimmedText), lower(tcTrimmedText);
    upper.as<std::string>() = "ABC";
    lower.as<std::string>() = "abc";
    // In plain order 'A' (65) comes before 'a' (97); the last argument set to TRUE ignores case
    // and makes the two equal.
    EXPECT_LT(CompareTypedValues(tcTrimmedText, upper.get(), lower.get(), FALSE), 0);
    EXPECT_EQ(CompareTypedValues(tcTrimmedText, upper.get(), lower.get(), TRUE), 0);

    Value byteHigh(tcByte), byteLow(tcByte);
    // As a signed byte 200 would be -56 and sort below 100, so this pair proves an unsigned
    // comparison.
    byteHigh.as<BYTE>() = 200;
    byteLow.as<BYTE>() = 100;
    EXPECT_GT(CompareTypedValues(tcByte, byteHigh.get(), byteLow.get(), FALSE), 0);
}

TEST_F(TypedValueTest, PlainTextToFlag) {
    const struct {
        const char* text;
        // Only the exact texts "Y" and "1" mean true; "YES" begins with the right letter and still
        // gives 0.
        LONG flag;
    } cases[] = {{"N", 0}, {"0", 0}, {"Y", 1}, {"1", 1}, {"YES", 0}, {"", 0}, {"X", 0}};
    for (const auto& c : cases) {
        Value flag(tcFlag);
        // Starting from 9 shows that the conversion writes the 0 itself and does not merely leave
        // a new value untouched.
        flag.as<LONG>() = 9;
        // A fixed text source is a plain C string, so the literal can be passed without a Value
        // around it.
        ASSERT_TRUE(ConvertTypedValue(tcFlag, flag.get(), tcFixedText, c.text));
        EXPECT_EQ(flag.as<LONG>(), c.flag) << c.text;
    }
}

// Each text code has its own reading of true. "N" is 1 as tcText but 0 as tcFlagNotN, and tcFlagYN
// accepts "Y" and rejects "y", so the source code must be passed correctly.
TEST_F(TypedValueTest, FlagTextsBothWays) {
    const struct {
        int textType;
        const char* text;
        LONG flag;
    } cases[] = {{tcText, "0", 0},     {tcText, "N", 1},     {tcFlagYN, "Y", 1}, {tcFlagYN, "y", 0},
                 {tcFlagNotN, "N", 0}, {tcFlagNotN, "x", 1}, {tcFlag12, "1", 1}, {tcFlag12, "2", 0}};
    for (const auto& c : cases) {
        Value text(c.textType), flag(tcFlag);
        text.as<std::string>() = c.text;
        ASSERT_TRUE(ConvertTypedValue(tcFlag, flag.get(), c.textType, text.get()));
        EXPECT_EQ(flag.as<LONG>(), c.flag) << c.textType << " " << c.text;
    }
    const struct {
        int textType;
        // The flag 5 becomes "1", the same text as a flag of 1 would: the way back writes the
        // truth of the flag, not its number.
        LONG flag;
        const char* text;
    } back[] = {{tcFlag12, 5, "1"}, {tcFlag12, 0, "2"}, {tcFlagYN, 1, "Y"}, {tcFlagNotN, 0, "N"}};
    for (const auto& c : back) {
        Value flag(tcFlag), text(c.textType);
        flag.as<LONG>() = c.flag;
        ASSERT_TRUE(ConvertTypedValue(c.textType, text.get(), tcFlag, flag.get()));
        EXPECT_EQ(text.as<std::string>(), c.text) << c.textType << " " << c.flag;
    }
}

TEST_F(TypedValueTest, TextConversions) {
    Value bytes(tcBinary);
    ASSERT_TRUE(ConvertTypedValue(tcBinary, bytes.get(), tcFixedText, "A"));
    // One byte exactly: the terminator of the C string is not taken into the array.
    EXPECT_EQ(bytes.as<TypedBytes>(), TypedBytes{'A'});
    // The same target is used again, so an empty text has to remove the byte left by the
    // conversion before.
    ASSERT_TRUE(ConvertTypedValue(tcBinary, bytes.get(), tcFixedText, ""));
    EXPECT_TRUE(bytes.as<TypedBytes>().empty());

    Value trimmed(tcTrimmedText), source(tcText);
    source.as<std::string>() = " ab  ";
    ASSERT_TRUE(ConvertTypedValue(tcTrimmedText, trimmed.get(), tcText, source.get()));
    // Only trailing blanks go; the leading one is part of the value.
    EXPECT_EQ(trimmed.as<std::string>(), " ab");

    const struct {
        const char* text;
        LONG number;
    } numbers[] = {{"12abc", 12}, {"abc", 0}, {"-7", -7}, {"", 0}};
    for (const auto& c : numbers) {
        Value number(tcSmallInt);
        ASSERT_TRUE(ConvertTypedValue(tcSmallInt, number.get(), tcFixedText, c.text));
        EXPECT_EQ(number.as<LONG>(), c.number) << c.text;
    }

    Value count(tcInteger), text(tcText);
    count.as<LONG>() = -42;
    ASSERT_TRUE(ConvertTypedValue(tcText, text.get(), tcInteger, count.get()));
    EXPECT_EQ(text.as<std::string>(), "-42");
    Value flag(tcFlag);
    // A flag is reduced to 1 or 0 on its way to text, whereas the integer above keeps its digits
    // and sign.
    flag.as<LONG>() = 3;
    ASSERT_TRUE(ConvertTypedValue(tcText, text.get(), tcFlag, flag.get()));
    EXPECT_EQ(text.as<std::string>(), "1");
}

TEST_F(TypedValueTest, FixedTextStaysInsideItsBuffer) {
    Value fixed(tcFixedText, 4);
    // The capacity counts the terminator, so four characters of room hold three of text: "LONGER
    // TEXT" is cut to "LON".
    EXPECT_EQ(FixedTextCapacity(fixed.get()), 4u);
    ASSERT_TRUE(ConvertTypedValue(tcFixedText, fixed.get(), tcFixedText, "LONGER TEXT"));
    EXPECT_STREQ(static_cast<const char*>(fixed.get()), "LON");
    ASSERT_TRUE(ConvertTypedValue(tcFixedText, fixed.get(), tcFixedText, "A"));
    EXPECT_STREQ(static_cast<const char*>(fixed.get()), "A");
    // The length passed, 10, is larger than the buffer. Clearing goes by the buffer's own capacity
    // and leaves three blanks and the terminator, where trusting the argument would write past the
    // end.
    ClearTypedValue(tcFixedText, fixed.get(), 10);
    EXPECT_STREQ(static_cast<const char*>(fixed.get()), "   ");
}

TEST_F(TypedValueTest, PlainTextAndSqlLiterals) {
    Value real(tcDouble), single(tcFloat16);
    // A newly allocated real number gives an empty text, with or without SQL quoting, and not "0".
    EXPECT_EQ(FormatTypedValue(tcDouble, real.get(), FALSE), "");
    EXPECT_EQ(FormatTypedValue(tcFloat16, single.get(), TRUE), "");

    Value byte(tcByte);
    byte.as<BYTE>() = 79;
    // 79 is 4 * 16 + 15, hence 4F. A single byte is written as x'4F', while the byte array below
    // uses the 0x form and keeps its leading zero byte.
    EXPECT_EQ(FormatTypedValue(tcByte, byte.get(), TRUE), "x'4F'");
    EXPECT_EQ(FormatTypedValue(tcByte, byte.get(), FALSE), "4F");

    Value bytes(tcLongBinary);
    bytes.as<TypedBytes>() = {0x00, 0xAB, 0x7F};
    EXPECT_EQ(FormatTypedValue(tcLongBinary, bytes.get(), TRUE), "0x00AB7F");

    Value name(tcTrimmedText);
    name.as<std::string>() = "O'Neil";
    EXPECT_EQ(FormatTypedValue(tcTrimmedText, name.get(), TRUE), "'O''Neil'");
    // Only the quote character in use is doubled: with the double quote as delimiter, the
    // apostrophe in the name stays single.
    EXPECT_EQ(FormatTypedValue(tcTrimmedText, name.get(), TRUE, "\""), "\"O'Neil\"");
    EXPECT_EQ(FormatTypedValue(tcTrimmedText, name.get(), FALSE), "O'Neil");

    Value seconds(tcDateTimeStampWrite);
    seconds.as<LONG>() = 946645200;
    // Seconds held in a LONG are written as a bare number even as a literal; the CTime below, for
    // the same moment, becomes a quoted date and time.
    EXPECT_EQ(FormatTypedValue(tcDateTimeStampWrite, seconds.get(), TRUE), "946645200");

    Value time(tcTimeValue);
    time.as<CTime>() = CTime(946645200);
    EXPECT_EQ(FormatTypedValue(tcTimeValue, time.get(), TRUE), "'1999-12-31 13:00:00'");

    Value stamp(tcTimestamp);
    stamp.as<TypedTimestamp>() = {2001, 2, 3, 4, 5, 6, 7000};
    EXPECT_EQ(FormatTypedValue(tcTimestamp, stamp.get(), TRUE), "{ts '2001-02-03 04:05:06.007000'}");
    // The display text has no separators and also shows the last field differently: 7000 is 007000
    // in the literal and 000007 here.
    EXPECT_EQ(FormatTypedValueDisplay(tcTimestamp, stamp.get(), FALSE), "20010203040506000007");
}

TEST_F(TypedValueTest, DisplayTexts) {
    // Each type in this table is stored as a std::string, which the loop relies on. A tcDate8 text
    // needs eight digits: one that is too short or starts with a blank displays as nothing. In
    // tcFlagNotN anything but "N" is a yes, even an empty text.
    const struct {
        int type;
        const char* text;
        const char* display;
    } cases[] = {
        {tcFlagYN, "Y", "Yes"},
        {tcFlagYN, "N", "No"},
        {tcFlagNotN, "N", "No"},
        {tcFlagNotN, "", "Yes"},
        {tcFlag12, "1", "Yes"},
        {tcFlag12, "2", "No"},
        {tcDate8, "19991231", "12/31/99"},
        {tcDate8, "1999123", ""},
        {tcDate8, " 9991231", ""},
        {tcTime6, "130509", "01:05:09 PM"},
        {tcTime6, "000000", "12:00:00 AM"},
        {tcText, "a'b", "a'b"},
    };
    for (const auto& c : cases) {
        Value value(c.type);
        value.as<std::string>() = c.text;
        EXPECT_EQ(FormatTypedValueDisplay(c.type, value.get(), FALSE), c.display) << c.type << " " << c.text;
    }
    Value flag(tcFlag);
    EXPECT_EQ(FormatTypedValueDisplay(tcFlag, flag.get(), TRUE), "'No'");
    Value text(tcText);
    text.as<std::string>() = "a'b";
    EXPECT_EQ(FormatTypedValueDisplay(tcText, text.get(), TRUE), "'a''b'");

    Value date(tcDate), zero(tcDateTime);
    date.as<LONG>() = 946645200;
    EXPECT_EQ(FormatTypedValueDisplay(tcDate, date.get(), FALSE), "12/31/99");
    // The same LONG is read under another code, which works because both codes store seconds. Zero
    // seconds mean no date here and display as empty, not as a day in 1970.
    EXPECT_EQ(FormatTypedValueDisplay(tcDateTime, date.get(), FALSE), "12/31/99  01:00:00 PM");
    EXPECT_EQ(FormatTypedValueDisplay(tcDateTime, zero.get(), FALSE), "");
}

TEST_F(TypedValueTest, WriteStamps) {
    // The write codes here are stamped whether or not a row is being inserted, the insert codes
    // only when it is, and ordinary dates and integers not at all.
    const struct {
        int type;
        BOOL inserting;
        bool stamped;
    } cases[] = {{tcDateStampWrite, FALSE, true},
                 {tcTimeOfDayStampWrite, TRUE, true},
                 {tcDateTimeStampWrite, FALSE, true},
                 {tcDateStampInsert, FALSE, false},
                 {tcTimeOfDayStampInsert, TRUE, true},
                 {tcDateTimeStampInsert, FALSE, false},
                 {tcDateTime, TRUE, false},
                 {tcInteger, TRUE, false}};
    for (const auto& c : cases) {
        Value value(c.type);
        StampTypedValue(c.type, value.get(), c.inserting, "me");
        // A new value is 0, so anything else must come from the stamp.
        EXPECT_EQ(value.as<LONG>() != 0, c.stamped) << c.type << " inserting " << c.inserting;
    }
    // Stamping also does the text work before a write: the user code takes the name passed in,
    // trimmed text loses its trailing blanks, and plain text is left as it is.
    Value user(tcUserId), trimmed(tcTrimmedText), text(tcText);
    trimmed.as<std::string>() = " a  ";
    text.as<std::string>() = " a  ";
    StampTypedValue(tcUserId, user.get(), FALSE, "me");
    StampTypedValue(tcTrimmedText, trimmed.get(), FALSE, "me");
    StampTypedValue(tcText, text.get(), TRUE, "me");
    EXPECT_EQ(user.as<std::string>(), "me");
    EXPECT_EQ(trimmed.as<std::string>(), " a");
    EXPECT_EQ(text.as<std::string>(), " a  ");
}

TEST_F(TypedValueTest, CopyClearAndFreeArray) {
    // The two values were allocated with different lengths; for a string the length does not limit
    // or pad what is copied.
    Value source(tcText), target(tcText, 20);
    source.as<std::string>() = "copied";
    ASSERT_TRUE(CopyTypedValue(tcText, target.get(), source.get()));
    EXPECT_EQ(target.as<std::string>(), "copied");
    ClearTypedValue(tcText, target.get(), 20);
    EXPECT_TRUE(target.as<std::string>().empty());

    Value stamp(tcDateStampInsert);
    StampCurrentTime(stamp.get());
    // The clock may pass into the next second between the stamp and this reading, so a small
    // difference is allowed.
    EXPECT_NEAR(stamp.as<LONG>(), static_cast<LONG>(std::time(nullptr)), 2);

    // The null entry checks that gaps are accepted. Values and codes are matched by position, so
    // the two lists must keep the same order.
    std::vector<void*> values = {AllocTypedValue(tcText, 5), nullptr, AllocTypedValue(tcTimestamp, 0)};
    FreeTypedValueArray(values, {tcText, tcFlag, tcTimestamp});
    EXPECT_TRUE(values.empty());
}

// A row keeps all its values in one block: each placed value must be the value AllocTypedValue makes, and
// writing one must not reach into the next.
TEST_F(TypedValueTest, PlacedNewValuesAreAllocatedOnesSideBySide) {
    constexpr int kLength = 6;
    for (int type = 0; type <= 37; ++type) {
        const std::size_t room = PlacedNewTypedValueRoom(type, kLength);
        // The second value starts right where the first one's room ends, so the room itself must
        // be a multiple of the alignment or the second would be misaligned.
        ASSERT_EQ(room % kPlacedValueAlignment, 0u) << "code " << type;
        std::unique_ptr<char[]> block(new char[2 * room]);
        // The filling shows up as a difference below if placing a value leaves part of it unset.
        std::memset(block.get(), 'x', 2 * room);
        void* first = PlaceNewTypedValue(type, block.get(), kLength);
        void* second = PlaceNewTypedValue(type, block.get() + room, kLength);
        Value allocated(type, kLength);
        EXPECT_EQ(CompareTypedValues(type, first, allocated.get(), FALSE), 0) << "code " << type;
        EXPECT_EQ(FormatTypedValue(type, second, FALSE), FormatTypedValue(type, allocated.get(), FALSE))
            << "code " << type;
        if (GetStorageClass(type) == tcFixedText) {
            EXPECT_EQ(FixedTextCapacity(first), std::size_t(kLength));
            // Six characters of room hold five letters and the terminator, hence "OVERF"; a longer
            // copy would run into the second value.
            ASSERT_TRUE(ConvertTypedValue(type, first, tcFixedText, "OVERFLOWING"));
            EXPECT_STREQ(static_cast<const char*>(first), "OVERF");
        } else if (GetStorageClass(type) == tcText) {
            EXPECT_GE(static_cast<std::string*>(first)->capacity(), std::size_t(kLength));
            // A text of 100 characters exceeds the capacity of 6 asked for, so the string has to
            // grow without touching its neighbour.
            const std::string longer(100, 'a');
            ASSERT_TRUE(ConvertTypedValue(type, first, tcText, &longer));
        }
        // Compared again after the first value was overwritten: this is the check that nothing
        // spilled over.
        EXPECT_EQ(CompareTypedValues(type, second, allocated.get(), FALSE), 0) << "code " << type;
        // The values must be ended before the block goes, because a string may own memory outside
        // it; the block itself is released by its unique_ptr.
        EndPlacedTypedValue(type, first);
        EndPlacedTypedValue(type, second);
    }
    EXPECT_EQ(PlacedNewTypedValueRoom(38, kLength), 0u);
    // An unknown code needs no room, and the null address shows that nothing is written for it.
    EXPECT_EQ(PlaceNewTypedValue(38, nullptr, kLength), nullptr);
}

} // namespace
