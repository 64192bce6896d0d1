// Data type and length of an item from its USAGE and PICTURE.
#include "copybook/CopybookParser.h"

#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookState.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace {
// WithDigit writes the decimals as one character, so 9 is the highest count a type code can hold.
constexpr int kMaxDecimals = 9;

// Counted positions of a PICTURE string.
struct PictureCounts {
    int64_t digits = 0; // 9 and Z
    int64_t letters = 0;
    int64_t alphanumerics = 0;
    int64_t others = 0; // + - .
    bool sign = false;
    bool implied = false;
    // Digits seen before the V. For 9(5)V99 this is 5 of 7 digits, which leaves 2 decimals.
    int64_t digitsAtV = 0;
    int64_t digitsAtPeriod = 0;
    bool invalid = false;
};

// A repeat count: one or more digits, at least 1; huge counts saturate.
int64_t RepeatCount(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    // Limiting the value after each digit keeps the next multiplication by 10 well inside 64 bits,
    // however long the count is.
    int64_t value = 0;
    for (char c : text)
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    return value;
}

// The digit must be 0 to 9, or the character added would not be a digit. 'P' and 2 give "P2".
std::string WithDigit(char letter, int64_t digit) {
    return std::string(1, letter) + char('0' + digit);
}

int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
}
} // namespace

// Walks the picture once to count its positions, then derives type and length from the counts and
// the usage. COMP-1, COMP-2 and index items have fixed lengths and need no picture. A return after
// a warning leaves the earlier type and length in place, which are CH and 1 for a new item.
void CCopybookItem::AnalyzePicture() {
    const uint32_t usage = GetEffectiveUsage();
    if (usage == kUsageComp1) {
        length = 4;
        return;
    }
    if (usage == kUsageComp2) {
        length = 8;
        return;
    }
    if (usage == kUsageIndex) {
        SetDataType("BN");
        length = 4;
        return;
    }
    if (picture.empty())
        return;

    auto warn = [this](int messageId) { AddCopybookWarning(messageId, picture, line); };
    PictureCounts n;
    // Points to the count that a repeat enlarges. In 9(5) the 9 itself counts one digit, and the
    // closing parenthesis adds the other four.
    int64_t* repeatTarget = &n.others;
    size_t countStart = std::string::npos; // just after the open parenthesis, while inside one
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c =
            (picture[i] >= 'a' && picture[i] <= 'z') ? static_cast<char>(picture[i] - 'a' + 'A') : picture[i];
        if (c == '(') {
            countStart = i + 1;
            continue;
        }
        if (c == ')') {
            // A count that is not a positive number would give no or negative positions.
            const int64_t count =
                countStart == std::string::npos
                    ? 0
                    : RepeatCount(std::string_view(picture).substr(countStart, i - countStart));
            if (count < 1) {
                warn(kMsgPicRepeatCount);
                return;
            }
            *repeatTarget += count - 1;
            repeatTarget = &n.others;
            countStart = std::string::npos;
            continue;
        }
        // Characters inside the parentheses are not picture symbols; RepeatCount checks them when
        // the parenthesis closes.
        if (countStart != std::string::npos)
            continue;
        switch (c) {
        case '9':
        case 'Z':
            ++n.digits;
            repeatTarget = &n.digits;
            break;
        case 'A':
            ++n.letters;
            repeatTarget = &n.letters;
            break;
        case 'X':
            ++n.alphanumerics;
            repeatTarget = &n.alphanumerics;
            break;
        // S sets a flag but counts no position. A misplaced or second S gives a warning and the
        // analysis goes on.
        case 'S':
            if (n.sign || i != 0)
                warn(kMsgPicExtraSign);
            n.sign = true;
            break;
        case 'V':
            if (n.implied)
                warn(kMsgPicExtraDecimal);
            n.digitsAtV = n.digits;
            n.implied = true;
            break;
        case '+':
        case '-':
            ++n.others;
            break;
        case '.':
            ++n.others;
            n.digitsAtPeriod = n.digits;
            break;
        default:
            // The character takes no position. The flag defers the warning to the end of the walk,
            // so several bad characters give one message.
            n.invalid = true;
            break;
        }
    }
    if (n.invalid)
        warn(kMsgPicInvalidCharacter);
    int64_t decimals = 0;
    if (n.implied) {
        decimals = n.digits - n.digitsAtV;
        if (decimals < 0 || decimals > kMaxDecimals) {
            warn(kMsgPicDecimalPosition);
            return;
        }
    }
    int64_t pointDecimals = 0;
    // 999.99 has 3 digits at the period and 5 in all, so 2 decimals. The period itself is counted
    // in others.
    if (n.digitsAtPeriod > 0) {
        pointDecimals = n.digits - n.digitsAtPeriod;
        if (pointDecimals < 0 || pointDecimals > kMaxDecimals) {
            warn(kMsgPicInvalidCharacter);
            return;
        }
    }
    const bool hasText = n.letters != 0 || n.alphanumerics != 0;

    // S9(4)V99 has 6 digits, 2 of them decimals, and becomes I2 with length 4. Without S and V,
    // 9(4) becomes BN with length 2. More than 18 digits give a warning and leave the length as it
    // was.
    if (usage == kUsageBinary) {
        if (hasText || n.digits == 0) {
            warn(kMsgPicBinarySymbol);
            return;
        }
        if (n.implied)
            SetDataType(WithDigit(n.sign ? 'I' : 'B', decimals).c_str());
        else
            SetDataType(n.sign ? "IT" : "BN");
        // Binary lengths follow our record layout (up to 8 digits in 4 bytes, 9 to 18 in 8), not a
        // compiler's (which holds 9 digits in 4 bytes).
        if (n.digits <= 4)
            length = 2;
        else if (n.digits <= 8)
            length = 4;
        else if (n.digits <= 18)
            length = 8;
        else
            warn(kMsgPicBinaryDigits);
        return;
    }
    if (usage == kUsagePacked) {
        if (hasText || n.digits == 0) {
            warn(kMsgPicPackedSymbol);
            return;
        }
        // The temporary string lives until the whole statement ends, so its c_str() stays valid
        // during the call.
        SetDataType(n.implied ? WithDigit('P', decimals).c_str() : "PD");
        // Two digits share a byte and the sign takes a last half byte: 5 digits need 3 bytes, and
        // so do 4, because the division rounds down before 1 is added.
        length = Saturated(n.digits / 2 + 1);
        return;
    }

    // Display: S and V take no position, not even with SIGN ... SEPARATE.
    length = Saturated(std::max<int64_t>(1, n.digits + n.letters + n.alphanumerics + n.others));
    // The sign position picks the letter. S9(3)V9 becomes L1 with a leading sign and Z1 with a
    // trailing or unstated one. L carries a digit even without a V, so S9(3) becomes L0.
    if (n.sign) {
        switch (GetSign()) {
        case kSignLeading:
            SetDataType(WithDigit('L', decimals).c_str());
            break;
        case kSignTrailingSeparate:
            SetDataType("CH");
            break;
        case kSignLeadingSeparate:
            SetDataType(n.implied ? WithDigit('N', decimals).c_str() : "N");
            break;
        default:
            SetDataType(n.implied ? WithDigit('Z', decimals).c_str() : "ZD");
            break;
        }
    } else if (!hasText && pointDecimals > 0) {
        // An unsigned picture with a written period, such as 999.99, becomes R2 with length 6, the
        // period included.
        SetDataType(WithDigit('R', pointDecimals).c_str());
    } else if (!hasText) {
        SetDataType(n.implied ? WithDigit('N', decimals).c_str() : "N");
    } else if (n.alphanumerics != 0) {
        SetDataType("CH");
    } else {
        // Only A can be the text here, since X was handled above: AAA gives A, and A mixed with
        // digits gives AN.
        SetDataType(n.digits == 0 ? "A" : "AN");
    }
}
