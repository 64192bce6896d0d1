/*
 * Narrows a batch of rows to insert down to those that need an exact check of their own. Each
 * row's original key values become one text, the values equal in all rows become the filter of a
 * single SELECT, and the keys it returns are gathered in a set for look-up. The recordset is the
 * object's own, so it is closed before its filter is changed and put back on the full key filter
 * after a successful read.
 */
#include "core/StoredKeyCheck.h"

#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"

#include <string>
#include <unordered_set>

namespace {
// Ends each column's text within a key's text.
constexpr char kColumnEnd = '\x1f';

// A key value's text as the exact check compares it: in the column's type, characters without their
// trailing blanks.
std::string KeyColumnText(CEDIObSet& set, int column, int sourceType, const void* value) {
    // The value is converted to the column's type first, so that a key given in another source
    // type is formatted the way the stored column is; the converted value belongs to this
    // function, which frees it once the text is made.
    const int type = set.GetColumnType(column);
    void* converted = nullptr;
    if (!set.SetFieldValue(column, sourceType, value, &converted, nullptr))
        return {};
    std::string text = FormatTypedValue(type, converted, FALSE);
    FreeTypedValue(type, converted);
    return IsCharacterType(type) ? str::TrimRight(text, " ") : text;
}

// The key text of the record the recordset stands on.
std::string StoredKeyText(CEDIObSet& set, const std::vector<int>& keyColumns) {
    std::string key;
    for (int column : keyColumns) {
        const int type = set.GetColumnType(column);
        if (IsCharacterType(type)) {
            if (const std::string* text = set.GetColumnString(column, TRUE, TRUE))
                key += *text;
        } else {
            key += FormatTypedValue(type, set.GetColumnValue(column), FALSE);
        }
        key += kColumnEnd;
    }
    return key;
}
} // namespace

BOOL MarkRowsToCheck(CEDIObject& object, const std::vector<CEDIObRow*>& rows, std::vector<char>& check) {
    CEDIObSet& set = *object.GetObSet();
    std::vector<int> keyColumns;
    std::vector<int> keyFields;
    std::vector<int> keyTypes;
    if (!set.GetKeyColumns(keyColumns) || !object.GetKeyFields(keyFields) ||
        !object.GetKeyColumnIds(keyTypes))
        return FALSE;
    // An early TRUE leaves check as the caller filled it, so it must arrive with one element per
    // row, already set to TRUE.
    if (rows.size() < 2 || keyColumns.size() != keyFields.size() || keyTypes.size() != keyFields.size())
        return TRUE;
    for (int column : keyColumns)
        if (!set.IsColumnSelected(column))
            return TRUE;

    std::vector<std::string> keys;
    keys.reserve(rows.size());
    std::vector<std::string> firstTexts;
    // A column stays common while every row's text equals the first row's: keys (5, 1) and (5, 2)
    // leave only the first column, and the SELECT asks for the records with 5 there.
    std::vector<bool> common(keyColumns.size(), true);
    for (CEDIObRow* row : rows) {
        std::string key;
        for (std::size_t k = 0; k < keyColumns.size(); ++k) {
            const std::string text =
                KeyColumnText(set, keyColumns[k], keyTypes[k], row->GetOriginalValue(keyFields[k]));
            if (firstTexts.size() < keyColumns.size())
                firstTexts.push_back(text);
            else if (firstTexts[k] != text)
                common[k] = false;
            key += text;
            key += kColumnEnd;
        }
        keys.push_back(std::move(key));
    }
    std::vector<int> filterColumns;
    std::vector<int> filterTypes;
    std::vector<const void*> filterValues;
    for (std::size_t k = 0; k < keyColumns.size(); ++k) {
        if (!common[k])
            continue;
        filterColumns.push_back(keyColumns[k]);
        filterTypes.push_back(keyTypes[k]);
        filterValues.push_back(rows.front()->GetOriginalValue(keyFields[k]));
    }
    // With nothing in common the SELECT would read the whole table.
    if (filterColumns.empty())
        return TRUE;

    std::unordered_set<std::string> stored;
    set.Close();
    BOOL read = set.SetFilter(filterColumns, filterTypes, TRUE) && set.SetParameterValues(filterValues) &&
                set.Open(CRecordset::snapshot, 0);
    while (read && !set.IsEOF()) {
        stored.insert(StoredKeyText(set, keyColumns));
        read = set.MoveNext();
    }
    set.Close();
    if (!read || !set.SetFilter(keyColumns, keyTypes, TRUE))
        return FALSE;
    std::unordered_set<std::string> earlier;
    // A key repeated within the list is marked from its second appearance on: with keys A, B, A
    // and only B stored, the marks are 0, 1, 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        check[i] = char(stored.count(keys[i]) > 0 || !earlier.insert(keys[i]).second);
    return TRUE;
}
