// The lexical steps shared by the readers of import records and the single-value reader, so that both
// read a record alike: where a record ends, the "TAG(value)" fields of the tagged layout and the
// delimited values of the comma-separated layout, each with its "?" escapes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scan {

// CR LF at the position.
bool AtCrLf(std::string_view line, std::size_t position);
// CR LF at the position, or the end of a line that has none.
bool AtRecordEnd(std::string_view line, std::size_t position);

enum class TaggedStep {
    Field,         // a field was read; the position stands after its ")"
    EndOfRecord,   // only blanks were left
    BreakAfterTag, // the record ended after a tag, before its "("
    NoParenthesis, // another character followed the tag (and its blanks) instead of "("
    UnclosedValue, // the record ended before the value's ")"
};

struct TaggedField {
    std::string tag;
    std::string value;          // without escapes
    std::size_t valueStart = 0; // offset of the value's first character in the line
};

// Reads the next field from the position: blanks, the tag, blanks, "(", the value up to its unescaped
// ")", where "?" takes the next character literally.
TaggedStep NextTaggedField(std::string_view line, std::size_t& position, TaggedField& field);

// The fields of a tagged record from a position, read up to its end or the first step that reads no
// field. The field after the last one read holds the tag that step met.
struct TaggedRecord {
    std::vector<TaggedField> fields;
    std::size_t count = 0;
    TaggedStep end = TaggedStep::EndOfRecord;

    const TaggedField& Stopped() const { return fields[count]; }
};

void ScanTaggedRecord(std::string_view line, std::size_t position, TaggedRecord& record);

// The tagged record scanned last, kept with the text it was scanned from: the readers of one record (the
// importer's look-ups of its values and the record reader) scan it once between them.
class LastTaggedRecord {
public:
    const TaggedRecord& Scan(const std::string& line, std::size_t position);

private:
    std::string m_line;
    std::size_t m_position = 0;
    TaggedRecord m_record;
    bool m_scanned = false;
};

enum class CsvStep {
    Value,         // a value was read (it may be empty)
    EndOfRecord,   // the record ended before the value's delimiter
    NoDelimiter,   // another character stood where a "," was expected
    UnclosedValue, // a quoted value ran past the line, or a "," followed its opening quote
};

// Reads the value after the "," at the position: quoted or bare, up to its closing quote, an unescaped ","
// or the record's end, "?" taking the next character literally; the position stands after it.
CsvStep NextCsvValue(std::string_view line, std::size_t& position, std::string& value,
                     std::size_t& valueStart);

} // namespace scan
