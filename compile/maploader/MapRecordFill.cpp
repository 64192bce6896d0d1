/*
 * Turns column values and numbers into the fixed-width, unterminated texts of the host records.
 * Numbers are first printed into a local buffer with room for the terminator, and then just the
 * digits are copied into the field.
 */
#include "compile/maploader/MapRecordFill.h"

#include "compile/maploader/MapHostRecords.h"

#include <algorithm>
#include <cstdio>

namespace maprec {

// Blanks the whole field first, so a shorter value leaves no old bytes behind it.
void PutText(char* field, std::size_t width, std::string_view value) {
    std::memset(field, ' ', width);
    std::memcpy(field, value.data(), std::min(width, value.size()));
}

char Flag(std::string_view column) {
    return column.empty() ? '\0' : column[0];
}

// 7 gives "007" and 1234 gives "234".
void PutSequenceDigits(char (&field)[3], long sequence) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03ld", sequence % 1000);
    std::memcpy(field, digits, sizeof field);
}

std::string LoopKey(int level, std::string_view loopId) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "&%x", unsigned(level));
    return prefix + std::string(loopId);
}

void PutOccurrenceQualifier(char (&field)[16], long occurrence) {
    PutText(field, std::to_string(occurrence) + " ");
}

bool PutElementQualifier(char (&field)[16], std::string_view elementId, long segmentSequence,
                         long elementSequence) {
    // Checked before anything is written: 10000 would print five digits and shift the second
    // number.
    if (segmentSequence < 0 || segmentSequence > kLargestQualifierSequence || elementSequence < 0 ||
        elementSequence > kLargestQualifierSequence)
        return false;
    char numbers[16];
    // Segment 12 and element 3 give "00120003" in bytes 8 to 15.
    std::snprintf(numbers, sizeof numbers, "%04ld%04ld", segmentSequence, elementSequence);
    PutText(field, 8, elementId);
    std::memcpy(field + 8, numbers, 8);
    return true;
}

void PutNodeNumber(char (&field)[5], std::int16_t node) {
    if (node < 0) {
        std::memset(field, ' ', sizeof field);
        return;
    }
    // Five places hold the largest 16-bit number, 32767.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%5d", int(node));
    std::memcpy(field, digits, sizeof field);
}

} // namespace maprec
