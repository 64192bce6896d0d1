/*
 * Builds a whole EDI standard as SQL rows with predictable names, so that a test can work out what
 * any row holds. WriteDictionary collects the rows of each table as literal tuples and inserts
 * them table by table, then has WriteTable add the code lists that the elements name. References
 * between segments, elements and composites wrap round by modulo, so they point at rows that the
 * same call writes.
 */
#include "tests/support/StandardsFixture.h"

#include "tests/support/FixtureRows.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// The width is a minimum: 7 with prefix E and width 4 gives E0007, while a longer number keeps its
// digits. The result is cut at 23 characters.
std::string Id(const char* prefix, int number, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, width, number);
    return text;
}

std::string Number(int value) {
    return std::to_string(value);
}

// "(a, b, ...)" of the values.
std::string Tuple(std::initializer_list<std::string> values) {
    // The values must already be SQL literals, as nothing is quoted here. A size above 1 means
    // that a value follows the opening bracket, so a comma is due.
    std::string tuple = "(";
    for (const std::string& value : values)
        tuple += (tuple.size() > 1 ? ", " : "") + value;
    return tuple + ")";
}

std::string Segment(int n) {
    return SqlText(Id("S", n, 3));
}
std::string Element(int n) {
    return SqlText(Id("E", n, 4));
}
std::string Composite(int n) {
    return SqlText(Id("C", n, 3));
}

} // namespace

StandardsFixture::StandardsFixture(CDatabase& db, std::string qualifier)
    : m_db(db), m_qualifier(std::move(qualifier)) {}

std::string StandardsFixture::Table(const char* name) const {
    return m_qualifier.empty() ? name : m_qualifier + "." + name;
}

void StandardsFixture::Insert(const char* table, const char* columns, const std::vector<std::string>& rows) {
    InsertRows(m_db, Table(table), columns, rows);
}

// Only the first four characters of the dictionary count: X12AB with n 2 gives LX12A002.
// Dictionaries that agree in those four share their code list names.
std::string StandardsFixture::CodeListName(const std::string& dictionary, int n) {
    return Id(("L" + dictionary.substr(0, 4)).c_str(), n, 3);
}

void StandardsFixture::WriteDictionary(const std::string& name, const Size& size) {
    const std::string dictionary = SqlText(name);
    Insert("EDISTDSTH", "STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
           {Tuple({dictionary, "'X'", "'004010'", "'1'", "'X'", "'Standard'", "''"})});

    std::vector<std::string> transactions, details, transactionNotes;
    for (int t = 1; t <= size.transactions; ++t) {
        const std::string id = SqlText(Id("T", t, 3));
        transactions.push_back(Tuple({dictionary, id, "'PO'", "'Transaction'", "''"}));
        // A segment, a loop (level 1) of two segments holding a loop (level 2) of one, and a last segment.
        const int levels[kTransactionRows] = {0, 1, 1, 2, 1, 0};
        for (int p = 0; p < kTransactionRows; ++p) {
            // Each transaction starts one segment further on. With 3 segments, transaction 1 uses
            // S002, S003, S001, S002, S003, S001. The size needs at least one segment, or the
            // modulo divides by zero.
            const int segment = (t + p) % size.segments + 1;
            // Positions 2 and 4 open the outer and the inner loop, and only they carry the loop
            // repeat of 10.
            const bool starts = p == 1 || p == 3;
            details.push_back(
                Tuple({dictionary, id, "1", Number(p + 1), Segment(segment), p == 0 ? "'M'" : "'O'", "1", "0",
                       starts ? "10" : "0", "0", Number(levels[p])}));
        }
        transactionNotes.push_back(
            Tuple({dictionary, id, "1", "1", "'N'", "1", "'P'", "1", "2", "0", "0", "0", "'Note'"}));
    }
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", transactions);
    Insert(
        "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, LOOPLVL",
        details);
    Insert("EDISTDTXN",
           "STDID, TRNID, TABLENO, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, RELN03, RELN04, "
           "RELN05, "
           "NOTEDESC",
           transactionNotes);

    std::vector<std::string> segments, segmentRows, segmentNotes;
    for (int s = 1; s <= size.segments; ++s) {
        segments.push_back(Tuple({dictionary, Segment(s), "'Segment'", "''"}));
        for (int p = 1; p <= size.elementsPerSegment; ++p) {
            // Every fifth row is a composite when there are any.
            const int n = (s - 1) * size.elementsPerSegment + p - 1;
            // n counts element rows from 0 across all segments, so neighbouring segments take
            // different elements. In kSmall, row 2 of S003 has n = 5 and names E0002 (5 % 4 + 1).
            // Its segments have only two rows, so none of them names the composite. Testing for
            // composites first also avoids a modulo by zero.
            const std::string member = size.composites > 0 && p % 5 == 0 ? Composite(n % size.composites + 1)
                                                                         : Element(n % size.elements + 1);
            segmentRows.push_back(
                Tuple({dictionary, Segment(s), Number(p), member, p == 1 ? "'M'" : "'O'", "1"}));
        }
        segmentNotes.push_back(Tuple({dictionary, Segment(s), "1", "'N'", "1", "1", "2", "0", "0", "0", "0",
                                      "0", "0", "0", "0", "'Note'"}));
    }
    Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK", segments);
    Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE", segmentRows);
    Insert(
        "EDISTDSGN",
        "STDID, SEGID, POSNO, NOTETYPE, PARAGRAPHNO, RELN01, RELN02, RELN03, RELN04, RELN05, RELN06, RELN07, "
        "RELN08, RELN09, RELN10, NOTEDESC",
        segmentNotes);

    std::vector<std::string> elements, compositeRows, compositeNotes;
    for (int e = 1; e <= size.elements; ++e) {
        // The first codeLists elements get type ID and a list name, the others type AN and NULL.
        // The name must come from CodeListName, as the loop at the end writes the lists under the
        // same names.
        const std::string codeList = e <= size.codeLists ? SqlText(CodeListName(name, e)) : "NULL";
        elements.push_back(Tuple({dictionary, Element(e), e <= size.codeLists ? "'ID'" : "'AN'", "1", "35",
                                  codeList, "'Element'", "''"}));
    }
    for (int c = 1; c <= size.composites; ++c) {
        // Composites share the header table with the simple elements, told apart by type CD and
        // the C prefix.
        elements.push_back(Tuple({dictionary, Composite(c), "'CD'", "1", "1", "NULL", "'Composite'", "''"}));
        // Composites take their elements in runs of three: with 1000 elements, C001 holds E0001 to
        // E0003 and C002 holds E0004 to E0006.
        for (int p = 1; p <= 3; ++p)
            compositeRows.push_back(Tuple({dictionary, Composite(c), Number(p),
                                           Element(((c - 1) * 3 + p - 1) % size.elements + 1), "'O'", "1"}));
        compositeNotes.push_back(
            Tuple({dictionary, Composite(c), "1", "'N'", "1", "0", "0", "0", "0", "0", "'Note'"}));
    }
    Insert("EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK", elements);
    Insert("EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE", compositeRows);
    Insert("EDISTDCDN",
           "STDID, COMPID, POSNO, NOTETYPE, PARAGRAPHNO, RELN01, RELN02, RELN03, RELN04, RELN05, NOTEDESC",
           compositeNotes);

    // The key length of 5 fits the entries V0001 to V9999 that WriteTable makes.
    for (int l = 1; l <= size.codeLists; ++l)
        WriteTable(CodeListName(name, l), "V", 5, 63, size.valuesPerCodeList);
}

void StandardsFixture::WriteTable(const std::string& name, const char* type, int firstLength,
                                  int secondLength, int entries) {
    // The field lengths are stored as three-digit text, so 5 becomes '005', while KEYLN and RECLN
    // take plain numbers; a code list of 5 and 63 has a RECLN of 68.
    const auto length = [](int value) { return SqlText(Id("", value, 3)); };
    Insert("EDIPSTD",
           "TBLID, TBLDSC, TBLTYPE, KEYLN, RECLN, NUMFLDS, FLD1LEN, FLD1TYP, FLD2LEN, FLD2TYP, LOGLOCK",
           {Tuple({SqlText(name), "'Table'", SqlText(type), Number(firstLength),
                   Number(firstLength + secondLength), "2", length(firstLength), "'CH'", length(secondLength),
                   "'CH'", "''"})});
    std::vector<std::string> rows;
    for (int v = 1; v <= entries; ++v)
        rows.push_back(Tuple({SqlText(name), SqlText(Id("V", v, 4)), SqlText("Value " + std::to_string(v))}));
    // The type is a char pointer, so it is made a string to compare the text and not the address.
    Insert(std::string(type) == "V" ? "EDIPSTV" : "EDIPSTT", "TBLID, ENTRY, FIELD", rows);
}
