#include "dataformat/ADFTableRows.h"

#include "core/EDIObSet.h"
#include "core/TypedValue.h"

#include <cstdlib>

namespace {
const std::string kNoText;

std::string ColumnValue(CEDIObSet& set, int column) {
    const void* value = set.GetColumnValue(column);
    if (value == nullptr || set.IsFieldNull(value))
        return {};
    const int type = set.GetColumnType(column);
    if (type == tcInteger || type == tcFlag)
        return std::to_string(*static_cast<const LONG*>(value));
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text ? *text : std::string();
}
} // namespace

const std::string& CADFTableRows::Row::Text(const char* column) const {
    const int index = m_pTable->ColumnIndex(column);
    return index < 0 ? kNoText : m_values[std::size_t(index)];
}

long CADFTableRows::Row::Number(const char* column) const {
    return std::strtol(Text(column).c_str(), nullptr, 10);
}

std::size_t CADFTableRows::Read(CEDIObSet& set, int keyColumn) {
    const auto& columns = set.GetTableDesc()->columns;
    m_columns.clear();
    for (const auto& column : columns)
        m_columns.emplace_back(column.name);
    std::size_t read = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++read) {
        std::vector<std::string> values;
        values.reserve(m_columns.size());
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            values.push_back(ColumnValue(set, int(c)));
        std::string name = values[std::size_t(keyColumn)];
        m_rows[std::move(name)].emplace_back(*this, std::move(values));
    }
    return read;
}

const std::vector<CADFTableRows::Row>* CADFTableRows::Find(const std::string& name) const {
    const auto found = m_rows.find(name);
    return found == m_rows.end() ? nullptr : &found->second;
}

int CADFTableRows::ColumnIndex(const char* column) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return int(i);
    return -1;
}
