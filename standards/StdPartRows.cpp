/*
 * Reads the rows of many ids in chunks and hands them to a callback. For each chunk one statement
 * is built with bound values, its rows are collected in memory, sorted, and then passed on.
 * Nothing is kept between calls but the kind, the field list and the order field.
 */
#include "standards/StdPartRows.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

namespace {
constexpr const char* kModule = "stdpartrows";
constexpr int kDictionaryField = 0;
constexpr int kIdField = 1;

// Empty text, text that does not start with a number, and a number too large for int all give 0;
// "20A" gives 20.
int NumberOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Character columns as stored (trailing blanks dropped), numbers in decimal.
std::string ColumnText(CEDIObSet& set, int column) {
    if (const std::string* text = set.GetColumnString(column, TRUE, TRUE))
        return *text;
    return FormatTypedValueDisplay(set.GetColumnType(column), set.GetColumnValue(column), FALSE);
}

struct FoundRow {
    std::string id;
    std::vector<std::string> values;
};
} // namespace

CStdPartRows::CStdPartRows(EDIObjectContext* context, int kind, std::vector<int> fields, int orderField)
    : m_pContext(context), m_nKind(kind), m_fields(std::move(fields)), m_nOrderField(orderField) {}

BOOL CStdPartRows::Read(const std::string& dictionary, const std::vector<std::string>& ids,
                        const RowSink& sink) {
    // With 450 ids the chunks hold 200, 200 and 50; an empty list succeeds without a statement.
    // When a later chunk fails, the sink has already received the rows of the earlier ones.
    for (std::size_t first = 0; first < ids.size(); first += kChunkSize)
        if (!ReadChunk(dictionary, ids.data() + first, std::min(kChunkSize, ids.size() - first), sink))
            return FALSE;
    return TRUE;
}

BOOL CStdPartRows::ReadChunk(const std::string& dictionary, const std::string* ids, std::size_t count,
                             const RowSink& sink) {
    auto object = std::make_unique<CEDIObject>();
    if (!object->Create(m_pContext, m_nKind, nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *object->GetObSet();
    std::vector<std::string> names;
    if (!set.GetColumnNames(names))
        return FALSE;
    // Only markers reach the text: the column names are the schema's, every value is bound.
    std::string condition = names[std::size_t(object->GetFieldColumn(kIdField))] + " IN (";
    // Three ids give "IN (?, ?, ?)". Read never passes a count of 0, which would leave the list
    // empty.
    for (std::size_t i = 0; i < count; ++i)
        condition += i == 0 ? "?" : ", ?";
    condition += ")";
    // The dictionary comes first because its condition precedes the id list. The vector holds
    // pointers to the caller's strings, which must stay in place until the set is open.
    std::vector<const void*> values{&dictionary};
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(&ids[i]);
    // Each attempt sets the filter and the values again before opening, so a retry does not depend
    // on how far the last one came.
    const BOOL opened = RunWithRetry(kModule, __LINE__, [&] {
        return set.SetFilter({object->GetFieldColumn(kDictionaryField)}, {tcText}, TRUE) &&
               set.AddFilterText(condition, std::vector<int>(count, tcText), FALSE) &&
               set.SetParameterValues(values) && set.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    });
    if (!opened)
        return FALSE;
    // Collected before any callback, so a read that breaks off hands over nothing of this chunk.
    std::vector<FoundRow> rows;
    while (!set.IsEOF()) {
        FoundRow& row = rows.emplace_back();
        row.id = ColumnText(set, object->GetFieldColumn(kIdField));
        for (int field : m_fields)
            row.values.push_back(ColumnText(set, object->GetFieldColumn(field)));
        if (!set.MoveNext())
            return FALSE;
    }
    // The tables keep no order: rows come back grouped by id and, within an id, by the order field.
    const auto orderAt = std::find(m_fields.begin(), m_fields.end(), m_nOrderField);
    // With fields 2, 3, 4 and order field 3 this is 1. An order field outside the list, such as
    // -1, gives the list's size, and rows of one id then keep the order they arrived in.
    const std::size_t order = std::size_t(orderAt - m_fields.begin());
    std::stable_sort(rows.begin(), rows.end(), [&](const FoundRow& a, const FoundRow& b) {
        if (a.id != b.id)
            return a.id < b.id;
        // Compared as numbers, since as text "100" would come before "20".
        return order < m_fields.size() && NumberOf(a.values[order]) < NumberOf(b.values[order]);
    });
    for (const FoundRow& row : rows)
        if (!sink(row.id, row.values))
            return FALSE;
    return TRUE;
}
