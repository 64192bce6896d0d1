#include "core/StoredRowIndex.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

#include <utility>

namespace {
constexpr const char* kModule = "Storedix";
} // namespace

CStoredRowIndex::CStoredRowIndex(int objectType, std::vector<int> columns)
    : m_columns(std::move(columns)), m_pCatalogue(std::make_unique<CEDIObSet>(objectType)) {}

CStoredRowIndex::~CStoredRowIndex() = default;

// A database may compare texts without regard to case, and a fixed-width value may come back padded:
// texts that differ only so are candidates, which at worst sends the caller to the database.
std::string CStoredRowIndex::Matched(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return str::Upper(text);
}

BOOL CStoredRowIndex::Read(CEDILogicalDB& system, const std::vector<int>& filterColumns,
                           const std::vector<int>& filterTypes,
                           const std::vector<const void*>& filterValues) {
    m_rows.clear();
    m_byFirst.clear();
    CEDIObSet* set = system.GetSet(m_pCatalogue->GetObjectType());
    if (set == nullptr)
        return FALSE;
    const BOOL read = RunWithRetry(kModule, __LINE__, [&] {
        m_rows.clear();
        m_byFirst.clear();
        // The sort order comes first: setting it starts the statement's conditions afresh.
        if (!set->SetSelectColumns(m_columns) || !set->SetSortOrder({}, {}, TRUE) ||
            (!filterColumns.empty() &&
             (!set->SetFilter(filterColumns, filterTypes, TRUE) || !set->SetParameterValues(filterValues))) ||
            !set->Open(CRecordset::forwardOnly, CRecordset::readOnly))
            return FALSE;
        std::vector<const void*> values;
        for (; !set->IsEOF(); set->MoveNext()) {
            set->GetCurrentValues(m_columns, values);
            Values texts(m_columns.size());
            for (std::size_t i = 0; i < m_columns.size(); ++i) {
                std::string text;
                if (values[i] != nullptr &&
                    !ConvertTypedValue(tcText, &text, set->GetColumnType(m_columns[i]), values[i]))
                    return FALSE;
                texts[i] = std::move(text);
            }
            Add(texts, false);
        }
        return TRUE;
    });
    system.ReleaseSet(set);
    if (!read) {
        m_rows.clear();
        m_byFirst.clear();
    }
    return read;
}

BOOL CStoredRowIndex::MakeValues(const std::vector<const void*>& values, const std::vector<int>& types,
                                 Values& texts) const {
    texts.assign(m_columns.size(), std::nullopt);
    for (std::size_t i = 0; i < m_columns.size() && i < values.size(); ++i) {
        if (values[i] == nullptr)
            continue;
        std::string text;
        if (!m_pCatalogue->GetParameterText(m_columns[i], types[i], values[i], text))
            return FALSE;
        texts[i] = std::move(text);
    }
    return TRUE;
}

bool CStoredRowIndex::Matches(const std::vector<std::string>& row, const Values& matched) {
    for (std::size_t i = 0; i < row.size() && i < matched.size(); ++i)
        if (matched[i] && *matched[i] != row[i])
            return false;
    return true;
}

std::vector<CStoredRowIndex::Row*> CStoredRowIndex::Candidates(const Values& texts) {
    Values matched(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            matched[i] = Matched(*texts[i]);
    std::vector<Row*> rows;
    if (matched.empty() || !matched.front()) {
        for (Row& row : m_rows)
            if (Matches(row.matched, matched))
                rows.push_back(&row);
        return rows;
    }
    const auto [first, last] = m_byFirst.equal_range(*matched.front());
    for (auto it = first; it != last; ++it)
        if (Matches(m_rows[it->second].matched, matched))
            rows.push_back(&m_rows[it->second]);
    return rows;
}

bool CStoredRowIndex::HoldsExactly(const Row& row, const Values& texts) {
    for (std::size_t i = 0; i < row.texts.size() && i < texts.size(); ++i)
        if (texts[i] && *texts[i] != row.texts[i])
            return false;
    return true;
}

void CStoredRowIndex::Add(const Values& texts, bool exact) {
    if (m_columns.empty())
        return;
    Row row;
    row.exact = exact;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        row.texts.push_back(i < texts.size() && texts[i] ? *texts[i] : std::string());
        row.matched.push_back(Matched(row.texts.back()));
    }
    m_byFirst.emplace(row.matched.front(), m_rows.size());
    m_rows.push_back(std::move(row));
}
