// The fill rules of the map host records: texts cut at the field's width and blank padded, one-byte flags
// from a column's first character (0x00 for an empty column), and the numbers the generators read as text:
// the three-digit segment position, the loop key, and the qualifier texts of kinds "N" and "D". A number too
// wide for its text is refused rather than cut, since a cut number would name another segment or element.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace maprec {

void PutText(char* field, std::size_t width, std::string_view value);
template <std::size_t N> void PutText(char (&field)[N], std::string_view value) {
    PutText(field, N, value);
}
template <class Record> void Blank(Record& record) {
    std::memset(&record, ' ', sizeof record);
}

// The column's first character; 0x00 when it is empty.
char Flag(std::string_view column);

// The segment's tree position modulo 1000 in three digits with leading zeros.
void PutSequenceDigits(char (&field)[3], long sequence);
// "&", the loop level in lower-case hexadecimal, then the loop ID ("&0" outside loops).
std::string LoopKey(int level, std::string_view loopId);
// Kind "N": the occurrence number in decimal followed by one blank.
void PutOccurrenceQualifier(char (&field)[16], long occurrence);
// Kind "D": the qualifying element's ID in 8, this occurrence's segment sequence and the element's
// sequence in 4 digits each with leading zeros. FALSE, nothing written, when a sequence is past 9999.
bool PutElementQualifier(char (&field)[16], std::string_view elementId, long segmentSequence,
                         long elementSequence);
// An HL node number right-aligned and blank filled in five; blanks for none (negative).
void PutNodeNumber(char (&field)[5], std::int16_t node);

} // namespace maprec
