/*
 * Turns the text of a layout into a ReportLayout and writes table names into statements.
 * LayoutReader goes through the lines once, splits each into words and lets Apply store them in
 * the current part, which is the report or, between SUBREPORT and ENDSUBREPORT, a subreport. Rules
 * that span several lines are checked after the last one. ExpandTableMarkers works later on a
 * parsed part, so it picks up locations changed in the meantime.
 */
#include "platform/report/ReportLayout.h"

#include "platform/base/StrUtil.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr const char* kMagic = "VLREPORT";
constexpr const char* kVersion = "1";
constexpr int kMaxWidth = 250;

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "SEG_1" passes; "1SEG" and the empty text do not.
bool IsIdentifier(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    for (char c : text)
        if (!IsIdentifierChar(c))
            return false;
    return true;
}

// A column of a statement's result (MAPID), or of a table (SEG.MAPID) in a link.
bool IsColumnName(const std::string& text) {
    // Digits alone, such as "3", are accepted as well, although an identifier cannot start with a
    // digit.
    return IsTableLocation(text) || (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           }));
}

// A data file sits beside its layout: a plain file name.
bool IsPlainFileName(const std::string& text) {
    // Both kinds of slash are refused, and so are the two dot names, because the text is appended
    // to the layout's folder.
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
           text.find('\\') == std::string::npos;
}

// The words of a line; quoted texts keep their blanks. nullopt when a quote is not closed.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes a doubled quote stands for one: "3"" pipe" is read as 3" pipe. Any
                // other quote ends the text.
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word += line[i++];
            }
            if (!closed)
                return std::nullopt;
        } else {
            // An unquoted word runs to the next blank; a quote in the middle of it is an ordinary
            // character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        // A pair of quotes with nothing between them adds an empty word, so an empty argument
        // still counts as one.
        words.push_back(std::move(word));
    }
    return words;
}

// Reads one layout. m_next is the next line to take and is advanced by both Read and
// ReadStatement; m_part is the part that the keywords currently fill.
class LayoutReader {
public:
    LayoutReader(const std::string& text, ReportLayout& layout, std::string& error)
        : m_lines(str::Split(text, '\n')), m_layout(layout), m_error(error) {}

    bool Read() {
        // Assigns into the existing object, so m_part, which points at its report, stays valid.
        m_layout = ReportLayout();
        bool magicSeen = false;
        while (m_next < m_lines.size()) {
            // Taken before m_next moves on, so messages count lines from 1.
            const std::size_t number = m_next + 1;
            const std::string line = str::Trim(m_lines[m_next++]);
            if (line.empty() || line[0] == '#')
                continue;
            const auto words = SplitWords(line);
            if (!words)
                return Fail(number, "a quoted text is not closed");
            // The first line that is neither blank nor a comment must be the format's name and
            // version; keywords are accepted only after it.
            if (!magicSeen) {
                if (words->size() != 2 || (*words)[0] != kMagic || (*words)[1] != kVersion)
                    return Fail(number, "the file is not a report layout of version 1");
                magicSeen = true;
                continue;
            }
            if (!Apply(*words, number))
                return false;
        }
        if (!magicSeen)
            return Fail(0, "the file is empty");
        // The end of the text was reached inside a subreport.
        if (m_part != &m_layout.report)
            return Fail(m_lines.size(), "SUBREPORT \"" + m_part->name + "\" has no ENDSUBREPORT");
        for (const ReportPart& part : m_layout.subreports)
            if (!CheckPart(part))
                return false;
        if (m_layout.outline && m_layout.report.columns.empty())
            return Fail(0, "The report's OUTLINE indents its first COLUMN, and the report has none");
        return CheckPart(m_layout.report);
    }

private:
    bool Fail(std::size_t line, const std::string& reason) {
        m_error = line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
        return false;
    }

    // Run only once all lines are read, since a part's lines may come in any order: TABLE before
    // STATEMENT is complete only when the STATEMENT has been seen.
    bool CheckPart(const ReportPart& part) {
        const std::string what = part.name.empty() ? "The report" : "Subreport \"" + part.name + "\"";
        if (!part.columns.empty() && !part.fields.empty())
            return Fail(0, what + " has both COLUMN and FIELD lines; a part shows one or the other");
        if (!part.dataFile.empty() && (!part.tables.empty() || !part.statement.empty()))
            return Fail(0, what + " reads a DATAFILE and tables at once");
        if (!part.tables.empty() && part.statement.empty())
            return Fail(0, what + " has tables but no STATEMENT");
        if (!part.name.empty() && !part.dataFile.empty())
            return Fail(0, what + ": a subreport reads tables, not a data file");
        return true;
    }

    // The keyword itself is words[0] and is not counted as an argument. A line that reaches this
    // point has at least that word, so the subtraction cannot wrap.
    bool Count(const std::vector<std::string>& words, std::size_t least, std::size_t most, std::size_t line) {
        if (words.size() - 1 < least || words.size() - 1 > most)
            return Fail(line, words[0] + " takes " + std::to_string(least) +
                                  (least == most ? "" : " to " + std::to_string(most)) + " argument(s)");
        return true;
    }

    // Stores one line in the layout, or fails with the line's number. Whether a keyword is allowed
    // depends on the current part: titles, page headers and footers, OUTLINE and SUBREPORT need
    // the report, LINK and ENDSUBREPORT a subreport.
    bool Apply(const std::vector<std::string>& words, std::size_t line) {
        const std::string& keyword = words[0];
        const bool inSubreport = m_part != &m_layout.report;
        if (keyword == "TITLE" || keyword == "PAGEHEADER" || keyword == "PAGEFOOTER") {
            if (inSubreport)
                return Fail(line, keyword + " belongs to the report, not to a subreport");
            if (!Count(words, 1, 1, line))
                return false;
            if (keyword == "TITLE")
                m_layout.title = words[1];
            else
                (keyword == "PAGEHEADER" ? m_layout.pageHeader : m_layout.pageFooter).push_back(words[1]);
            return true;
        }
        if (keyword == "TABLE") {
            if (!Count(words, 2, 2, line))
                return false;
            if (!IsIdentifier(words[1]) || !IsTableLocation(words[2]))
                return Fail(line, "TABLE takes an alias and a location such as QUALIFIER.TABLE");
            // Compared without regard to case because ExpandTableMarkers looks aliases up that
            // way; "s" and "S" would make @S ambiguous.
            for (const ReportTable& table : m_part->tables)
                if (str::EqualsNoCase(table.alias, words[1]))
                    return Fail(line, "the alias " + words[1] + " is used twice");
            m_part->tables.push_back({words[1], words[2]});
            return true;
        }
        if (keyword == "STATEMENT")
            return Count(words, 0, 0, line) && ReadStatement(line);
        if (keyword == "DATAFILE") {
            if (!Count(words, 1, 1, line))
                return false;
            if (!IsPlainFileName(words[1]))
                return Fail(line, "DATAFILE names a file beside the layout, without a folder");
            m_part->dataFile = words[1];
            return true;
        }
        if (keyword == "GROUP") {
            if (!Count(words, 2, 2, line))
                return false;
            if (!IsColumnName(words[1]))
                return Fail(line, "GROUP names a column of the statement");
            m_part->groupColumn = words[1];
            m_part->groupLabel = words[2];
            return true;
        }
        if (keyword == "COLUMN")
            return ReadColumn(words, line);
        if (keyword == "OUTLINE")
            return ReadOutline(words, line, inSubreport);
        if (keyword == "FIELD") {
            if (!Count(words, 2, 3, line))
                return false;
            if (!IsColumnName(words[1]))
                return Fail(line, "FIELD names a column of the statement");
            // The 0 fills the place of the width, which a FIELD line does not give. The last
            // argument is optional and left empty when absent.
            m_part->fields.push_back({words[1], words[2], 0, words.size() > 3 ? words[3] : ""});
            return true;
        }
        if (keyword == "LINK") {
            if (!inSubreport)
                return Fail(line, "LINK belongs to a subreport");
            if (!Count(words, 2, 2, line))
                return false;
            // The subreport's column is written into an SQL condition when the rows are read, so
            // it must be a name; the report's column is only looked up and may be digits.
            if (!IsColumnName(words[1]) || !IsTableLocation(words[2]))
                return Fail(line, "LINK takes the report's column and the subreport's column");
            m_part->links.push_back({words[1], words[2]});
            return true;
        }
        if (keyword == "SUBREPORT") {
            if (inSubreport)
                return Fail(line, "a subreport cannot hold another subreport");
            if (!Count(words, 1, 1, line))
                return false;
            if (words[1].empty())
                return Fail(line, "a subreport needs a name");
            // Names must differ because OpenSubreport finds a subreport by name and takes the
            // first match.
            for (const ReportPart& part : m_layout.subreports)
                if (part.name == words[1])
                    return Fail(line, "the subreport name " + words[1] + " is used twice");
            // Growing the vector may move its elements, so m_part is set only after the new one is
            // added. It remains valid while the subreport is open, as a nested SUBREPORT is
            // refused above.
            m_layout.subreports.emplace_back().name = words[1];
            m_part = &m_layout.subreports.back();
            return true;
        }
        if (keyword == "ENDSUBREPORT") {
            if (!inSubreport)
                return Fail(line, "ENDSUBREPORT without SUBREPORT");
            m_part = &m_layout.report;
            return Count(words, 0, 0, line);
        }
        return Fail(line, "unknown keyword " + keyword);
    }

    bool ReadColumn(const std::vector<std::string>& words, std::size_t line) {
        if (!Count(words, 3, 4, line))
            return false;
        if (!IsColumnName(words[1]))
            return Fail(line, "COLUMN names a column of the statement");
        // Converting the number back and comparing refuses anything but plain digits: "12x" reads
        // as 12 but does not equal "12", and "012" fails the same way.
        const std::optional<int> width = str::LeadingInt(words[3]);
        if (!width || std::to_string(*width) != words[3] || *width < 1 || *width > kMaxWidth)
            return Fail(line,
                        "a column's width is a number of characters from 1 to " + std::to_string(kMaxWidth));
        m_part->columns.push_back({words[1], words[2], *width, words.size() > 4 ? words[4] : ""});
        return true;
    }

    bool ReadOutline(const std::vector<std::string>& words, std::size_t line, bool inSubreport) {
        if (inSubreport)
            return Fail(line, "OUTLINE belongs to the report, not to a subreport");
        if (m_layout.outline)
            return Fail(line, "a report has one OUTLINE");
        // Five words are the keyword, the marker column, the two values and at least one key
        // column; all words from the fifth on become key columns.
        if (words.size() < 5)
            return Fail(line, "OUTLINE takes the marker column, its opening and returning values and the "
                              "columns that name a row");
        ReportOutline outline{words[1], words[2], words[3], {words.begin() + 4, words.end()}};
        // With equal values a row that opens a level could not be told from one that returns.
        if (!IsColumnName(outline.markColumn) || outline.openValue == outline.returnValue)
            return Fail(line, "OUTLINE takes a marker column and two different values");
        for (const std::string& column : outline.keyColumns)
            if (!IsColumnName(column))
                return Fail(line, "OUTLINE names columns of the rows");
        m_layout.outline = std::move(outline);
        return true;
    }

    // Takes the lines after the keyword as they come, up to a line holding just END. Comments and
    // blank lines are not skipped here, and faults are reported at the line of the STATEMENT
    // keyword.
    bool ReadStatement(std::size_t line) {
        if (!m_part->statement.empty())
            return Fail(line, "a part has one STATEMENT");
        std::vector<std::string> lines;
        while (m_next < m_lines.size()) {
            const std::string text = str::TrimRight(m_lines[m_next++]);
            if (str::Trim(text) == "END") {
                if (lines.empty())
                    return Fail(line, "the STATEMENT is empty");
                // Joins the lines with CR LF, so "SELECT A" and "FROM @T" stay two lines of one
                // statement.
                for (const std::string& part : lines)
                    m_part->statement += (m_part->statement.empty() ? "" : "\r\n") + part;
                return true;
            }
            lines.push_back(str::Trim(text));
        }
        return Fail(line, "the STATEMENT has no END");
    }

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    ReportLayout& m_layout;
    // Declared after m_layout because its initial value is taken from it, and members are
    // initialised in the order of declaration.
    ReportPart* m_part = &m_layout.report;
    std::string& m_error;
};

} // namespace

// Splits at the first dot only. "MAIN.SEG" passes, while "A.B.C" fails because the rest, "B.C",
// still holds a dot.
bool IsTableLocation(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        return IsIdentifier(text);
    return IsIdentifier(text.substr(0, dot)) && IsIdentifier(text.substr(dot + 1));
}

// Parses into a layout of its own and moves it out on success, so a failed parse leaves the
// caller's layout as it was and sets only the error.
bool ParseReportLayout(const std::string& text, ReportLayout& layout, std::string& error) {
    ReportLayout read;
    if (!LayoutReader(text, read, error).Read())
        return false;
    layout = std::move(read);
    return true;
}

// Replaces each @alias that names a table of the part by the table's location and alias. With
// alias S at MAIN.SEGMENT, "FROM @S" becomes "FROM MAIN.SEGMENT S"; with alias SEGMENT it becomes
// "FROM MAIN.SEGMENT".
std::string ExpandTableMarkers(const ReportPart& part) {
    const std::string& statement = part.statement;
    std::string expanded;
    expanded.reserve(statement.size() + 64);
    std::size_t i = 0;
    while (i < statement.size()) {
        const char c = statement[i];
        // An @ directly after a letter, digit or underscore, as in A@B, does not start a marker
        // and is copied.
        if (c != '@' || (i > 0 && IsIdentifierChar(statement[i - 1]))) {
            expanded += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < statement.size() && IsIdentifierChar(statement[end]))
            ++end;
        const std::string alias = statement.substr(i + 1, end - i - 1);
        const ReportTable* table = nullptr;
        for (const ReportTable& candidate : part.tables)
            if (str::EqualsNoCase(candidate.alias, alias))
                table = &candidate;
        // Without a matching table only the @ is copied here; the characters after it then pass
        // through the loop as ordinary text.
        if (table == nullptr) {
            expanded += c;
            ++i;
            continue;
        }
        // A table known by its own name needs no alias, and then the selections the program writes, which
        // name columns as TABLE.COLUMN or QUALIFIER.TABLE.COLUMN, find it.
        const std::size_t dot = table->location.find('.');
        const std::string name = dot == std::string::npos ? table->location : table->location.substr(dot + 1);
        expanded +=
            str::EqualsNoCase(name, table->alias) ? table->location : table->location + " " + table->alias;
        // Continues behind the alias, which would otherwise be copied after the name that replaced
        // it.
        i = end;
    }
    return expanded;
}
