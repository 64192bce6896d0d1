/*
 * Reads records in place: a step function moves the caller's position past what it read and
 * returns how the step ended, so the next call continues from there. ScanTaggedRecord repeats the
 * tagged step until one yields no field, and LastTaggedRecord keeps that result for a repeated
 * request. Comma-separated values have no such loop here; the caller repeats NextCsvValue.
 */
#include "exchange/RecordScan.h"

#include <algorithm>

namespace scan {

namespace {
constexpr char kEscape = '?';
constexpr char kQuote = '"';
} // namespace

// Both characters are needed: a lone CR or LF is ordinary data and stays in the value.
bool AtCrLf(std::string_view line, std::size_t position) {
    return position + 1 < line.size() && line[position] == '\r' && line[position + 1] == '\n';
}

bool AtRecordEnd(std::string_view line, std::size_t position) {
    return position >= line.size() || AtCrLf(line, position);
}

TaggedStep NextTaggedField(std::string_view line, std::size_t& position, TaggedField& field) {
    while (position < line.size() && line[position] == ' ')
        ++position;
    if (AtRecordEnd(line, position))
        return TaggedStep::EndOfRecord;
    const std::size_t tagStart = position;
    while (!AtRecordEnd(line, position) && line[position] != '(' && line[position] != ' ')
        ++position;
    field.tag.assign(line.substr(tagStart, position - tagStart));
    field.value.clear();
    while (position < line.size() && line[position] == ' ')
        ++position;
    if (AtRecordEnd(line, position))
        return TaggedStep::BreakAfterTag;
    if (line[position] != '(')
        return TaggedStep::NoParenthesis;
    // Set only once the parenthesis is found, so a reused field that stops earlier keeps its old
    // offset.
    field.valueStart = ++position;
    for (;;) {
        // Copies the run up to the next character that needs a look.
        const std::size_t stop = std::min(line.find_first_of(")?\r", position), line.size());
        field.value.append(line.substr(position, stop - position));
        position = stop;
        if (AtRecordEnd(line, position))
            return TaggedStep::UnclosedValue;
        const char character = line[position++];
        if (character == ')')
            return TaggedStep::Field;
        if (character == kEscape) {
            if (position >= line.size())
                return TaggedStep::UnclosedValue;
            // With "A(x?)y)" the escaped parenthesis is copied here and the value becomes "x)y".
            field.value += line[position++];
        } else {
            field.value += character;
        }
    }
}

void ScanTaggedRecord(std::string_view line, std::size_t position, TaggedRecord& record) {
    // The fields' texts of an earlier record are overwritten in place, keeping their room.
    for (record.count = 0;; ++record.count) {
        // The slot is added before the step runs, so fields[count] exists for Stopped() even when
        // no field was read.
        if (record.count == record.fields.size())
            record.fields.emplace_back();
        record.end = NextTaggedField(line, position, record.fields[record.count]);
        if (record.end != TaggedStep::Field)
            return;
    }
}

const TaggedRecord& LastTaggedRecord::Scan(const std::string& line, std::size_t position) {
    // Without m_scanned, an empty line at position 0 would match the initial members and return a
    // record never scanned. The returned reference is overwritten by the next scan of another text
    // or position.
    if (!m_scanned || position != m_position || line != m_line) {
        ScanTaggedRecord(line, position, m_record);
        m_line = line;
        m_position = position;
        m_scanned = true;
    }
    return m_record;
}

CsvStep NextCsvValue(std::string_view line, std::size_t& position, std::string& value,
                     std::size_t& valueStart) {
    value.clear();
    if (AtRecordEnd(line, position))
        return CsvStep::EndOfRecord;
    if (line[position] != ',')
        return CsvStep::NoDelimiter;
    ++position;
    valueStart = position;
    // An empty value leaves the position on the following comma, which the next call needs as its
    // delimiter.
    if (AtRecordEnd(line, position) || line[position] == ',')
        return CsvStep::Value;
    const bool quoted = line[position] == kQuote;
    if (quoted) {
        valueStart = ++position;
        if (position < line.size() && line[position] == ',')
            return CsvStep::UnclosedValue;
    }
    for (;;) {
        if (position >= line.size())
            return quoted ? CsvStep::UnclosedValue : CsvStep::Value;
        const char character = line[position];
        if (character == kQuote) {
            ++position;
            return CsvStep::Value;
        }
        // A bare comma ends a quoted value too, so one inside must be escaped: from position 0,
        // ,"A?,B",C gives "A,B" with valueStart 2 and leaves the position at 7.
        if (character == ',' || AtCrLf(line, position))
            return CsvStep::Value;
        if (character == kEscape) {
            if (position + 1 >= line.size())
                return CsvStep::UnclosedValue;
            value += line[position + 1];
            position += 2;
        } else {
            value += character;
            ++position;
        }
    }
}

} // namespace scan
