/*
 * Keeps the key texts of a finished read and decides from them which rows can be inserted without
 * a read of their own. Remember records the filter's values and the sorted keys and sets m_known
 * as its last step, so an early return leaves nothing known. NewForCertain brings the new rows and
 * the rows to be deleted into the same text form and compares them with that state. Doubt is
 * answered with FALSE, which costs a read but does not skip one.
 */
#include "core/StoredKeysRead.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"

#include <algorithm>

namespace {
// Ends each field's text within a key's text.
constexpr char kFieldEnd = '\x1f';

// A value's text as stored keys compare: characters without their trailing blanks.
std::string ValueText(int type, const void* value) {
    const std::string text = FormatTypedValue(type, value, FALSE);
    return IsCharacterType(type) ? str::TrimRight(text, " ") : text;
}

// Whether the row holds a value of each field: a read that selects some fields leaves the others empty.
bool HoldsFields(const CEDIObRow* row, const std::vector<int>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [row](int field) { return row->GetOriginalValue(field) != nullptr; });
}

// The key the row's record has (or, for a new row, will have).
std::string KeyText(const CEDIObject& object, const std::vector<int>& keyFields, const CEDIObRow* row) {
    std::string key;
    for (const int field : keyFields) {
        key += ValueText(object.GetFieldType(field), row->GetOriginalValue(field));
        // Without the end mark the fields "ab", "c" and "a", "bc" would make the same key.
        key += kFieldEnd;
    }
    return key;
}
} // namespace

void CStoredKeysRead::Remember(const CEDIObject& object, const std::vector<const CEDIObRow*>& stored) {
    Forget();
    std::vector<int> keyFields;
    if (!object.GetKeyFields(keyFields) || keyFields.empty() || object.GetFilterCount() == 0)
        return;
    // A key field that is not bound, or is empty in one row, would give a key text that stands for
    // no real key, so the whole read is then left unused.
    const bool keysRead = std::all_of(keyFields.begin(), keyFields.end(),
                                      [&](int field) { return object.IsFieldBound(field); }) &&
                          std::all_of(stored.begin(), stored.end(),
                                      [&](const CEDIObRow* row) { return HoldsFields(row, keyFields); });
    if (!keysRead)
        return;
    for (int i = 0; i < object.GetFilterCount(); ++i) {
        const int field = object.GetFilterField(i);
        if (object.GetFilterValue(i) == nullptr ||
            std::find(keyFields.begin(), keyFields.end(), field) == keyFields.end()) {
            m_scope.clear();
            return;
        }
        m_scope.emplace_back(field, ValueText(object.GetFilterType(i), object.GetFilterValue(i)));
    }
    // Duplicates are kept, since NewForCertain counts how often a key was read; the sorting
    // afterwards is what equal_range relies on.
    for (const CEDIObRow* row : stored)
        m_keys.push_back(KeyText(object, keyFields, row));
    std::sort(m_keys.begin(), m_keys.end());
    m_known = true;
}

void CStoredKeysRead::Forget() {
    m_known = false;
    m_scope.clear();
    m_keys.clear();
}

std::vector<char> CStoredKeysRead::NewForCertain(const CEDIObject& object,
                                                 const std::vector<CEDIObRow*>& rows,
                                                 const std::vector<const CEDIObRow*>& deletedFirst) const {
    std::vector<char> certain(rows.size(), char(FALSE));
    std::vector<int> keyFields;
    if (!m_known || !object.GetKeyFields(keyFields))
        return certain;
    std::vector<int> scopeFields;
    for (const auto& filter : m_scope)
        scopeFields.push_back(filter.first);
    const auto holdsKey = [&](const CEDIObRow* row) {
        return HoldsFields(row, keyFields) && HoldsFields(row, scopeFields);
    };
    // One row without its key or filter fields makes the answer FALSE for the whole list, since
    // its key could not be compared with the others.
    if (!std::all_of(rows.begin(), rows.end(), holdsKey) ||
        !std::all_of(deletedFirst.begin(), deletedFirst.end(), holdsKey))
        return certain;
    std::vector<std::string> freed;
    for (const CEDIObRow* row : deletedFirst)
        freed.push_back(KeyText(object, keyFields, row));
    std::sort(freed.begin(), freed.end());
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const CEDIObRow* row : rows)
        keys.push_back(KeyText(object, keyFields, row));
    std::vector<std::string> sortedKeys = keys;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Outside the filter that was read, a key's absence from m_keys proves nothing.
        const bool inScope = std::all_of(m_scope.begin(), m_scope.end(), [&](const auto& filter) {
            return ValueText(object.GetFieldType(filter.first), rows[i]->GetOriginalValue(filter.first)) ==
                   filter.second;
        });
        const auto same = std::equal_range(sortedKeys.begin(), sortedKeys.end(), keys[i]);
        // A key stored more than once (the table's key is wider than the object's) is never freed for
        // certain by one delete.
        const auto read = std::equal_range(m_keys.begin(), m_keys.end(), keys[i]);
        const auto deleted = std::equal_range(freed.begin(), freed.end(), keys[i]);
        // A key that was read once and is deleted first counts as free; read twice, it does not,
        // even with a delete of that key in the list.
        const bool free =
            read.first == read.second || (read.second - read.first == 1 && deleted.first != deleted.second);
        // Two new rows of the same key both stay FALSE, since sortedKeys holds that key twice:
        // whichever is inserted second would meet the first.
        certain[i] = char(inScope && same.second - same.first == 1 && free);
    }
    return certain;
}
