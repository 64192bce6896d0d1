/*
 * Builds the stored form of the built-in queries in memory, without touching a database. The
 * fix-pack rows come first and already hold their lists as text, so FromFixPack only copies them;
 * FromTable has to work out its lists, looking up each column name in the registered table of the
 * query's type. A name that cannot be found ends the whole build with an exception, so no partial
 * set of rows is returned.
 */
#include "tools/schema/BuiltInQueryRows.h"

#include "core/QuotedList.h"
#include "core/TableRegistry.h"
#include "shell/FixPackQueries.h"
#include "tools/schema/BuiltInQueryTable.h"

#include <stdexcept>

namespace {

int ColumnNumber(int type, std::string_view column) {
    // An unregistered type falls through to the same throw as an unknown column. The number is the
    // zero-based position in the descriptor, so reordering a table's columns changes the numbers
    // written for it.
    if (const TableDesc* desc = FindTableDesc(type))
        for (std::size_t i = 0; i < desc->columns.size(); ++i)
            if (column == desc->columns[i].name)
                return static_cast<int>(i);
    throw std::logic_error("The built-in queries of type " + std::to_string(type) + " name a column \"" +
                           std::string(column) + "\" that its table does not have.");
}

std::string NumberList(int type, std::initializer_list<const char*> columns) {
    std::string text;
    for (const char* column : columns)
        text += (text.empty() ? "" : ",") + std::to_string(ColumnNumber(type, column));
    return text;
}

std::string QuotedList(const std::vector<std::string>& items) {
    std::string text;
    // A query without conditions gets an empty text here, without a call to ExchangeStringList.
    if (!items.empty())
        ExchangeStringList(text, items, TRUE);
    return text;
}

StoredQueryRow FromTable(const BuiltInQuery& query) {
    StoredQueryRow row;
    row.type = query.type;
    row.name = query.name;
    row.description = query.description;
    row.selectColumns = NumberList(query.type, query.selected);
    row.sortColumns = NumberList(query.type, query.sorted);
    // One direction for each sort column, all of them 1: three sorted columns give "1,1,1".
    for (std::size_t i = 0; i < query.sorted.size(); ++i)
        row.sortDirections += i == 0 ? "1" : ",1";
    std::vector<std::string> values;
    std::vector<std::string> prompts;
    std::vector<std::string> operators;
    // The column list and the three quoted lists grow together, so entry i of each belongs to the
    // same condition.
    for (const BuiltInCondition& condition : query.conditions) {
        row.filterColumns += (row.filterColumns.empty() ? "" : ",") +
                             std::to_string(ColumnNumber(query.type, condition.column));
        values.emplace_back(condition.value);
        prompts.emplace_back(condition.prompt);
        operators.emplace_back(condition.sqlOperator);
    }
    row.filterValues = QuotedList(values);
    row.filterPrompts = QuotedList(prompts);
    row.filterOperators = QuotedList(operators);
    row.flags = kBuiltInQueryFlags;
    return row;
}

StoredQueryRow FromFixPack(const FixPackQueryRow& query) {
    // The filter lists of a fix-pack row may be null, and a std::string must not be built from a
    // null pointer.
    auto text = [](const char* value) { return std::string(value ? value : ""); };
    return {kTransactionStoreQueryType,
            query.name,
            "",
            query.selectColumns,
            query.sortColumns,
            query.sortDirections,
            text(query.filterColumns),
            text(query.filterValues),
            text(query.filterPrompts),
            text(query.filterOperators),
            kFixPackQueryFlags};
}

} // namespace

std::vector<StoredQueryRow> BuiltInQueryRows() {
    std::vector<StoredQueryRow> rows;
    for (const FixPackQueryRow& query : kFixPackQueryRows)
        rows.push_back(FromFixPack(query));
    for (const BuiltInQuery& query : kBuiltInQueries)
        rows.push_back(FromTable(query));
    return rows;
}
