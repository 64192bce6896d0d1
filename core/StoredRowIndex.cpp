/*
 * Answers look-ups against rows held in memory, through hash indexes built on demand. Read and Add
 * fill m_rows, and MakeValues turns a caller's values into texts. Candidates and MayHold form a
 * key from the texts given and find it in the index for just that set of columns; HoldsExactly
 * then tells true matches from mere candidates. The indexes address rows by position, so m_rows
 * only grows until Clear empties it together with them.
 */
#include "core/StoredRowIndex.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <utility>

namespace {
constexpr const char* kModule = "Storedix";
} // namespace

CStoredRowIndex::CStoredRowIndex(int objectType, std::vector<int> columns)
    : m_columns(std::move(columns)), m_pCatalogue(std::make_unique<CEDIObSet>(objectType)) {}

// Defined here because unique_ptr needs the complete CEDIObSet to delete it, and the header only
// declares that class.
CStoredRowIndex::~CStoredRowIndex() = default;

// A database may compare texts without regard to case, and a fixed-width value may come back padded:
// texts that differ only so are candidates, which at worst sends the caller to the database.
std::string CStoredRowIndex::Matched(std::string_view text) {
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty; "Abc  " becomes "ABC".
    return str::Upper(text.substr(0, text.find_last_not_of(' ') + 1));
}

BOOL CStoredRowIndex::Read(CEDILogicalDB& system, const std::vector<int>& filterColumns,
                           const std::vector<int>& filterTypes,
                           const std::vector<const void*>& filterValues) {
    Clear();
    CEDIObSet* set = system.GetSet(m_pCatalogue->GetObjectType());
    if (set == nullptr)
        return FALSE;
    const BOOL read = RunWithRetry(kModule, __LINE__, [&] {
        // A repeated attempt must not add to the rows of one that broke off part-way.
        Clear();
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
            Add(std::move(texts), false);
        }
        return TRUE;
    });
    system.ReleaseSet(set);
    // A partial set of rows would make MayHold deny rows that are stored, so a failed read keeps
    // none.
    if (!read)
        Clear();
    return read;
}

BOOL CStoredRowIndex::MakeValues(const std::vector<const void*>& values, const std::vector<int>& types,
                                 Values& texts) const {
    texts.assign(m_columns.size(), std::nullopt);
    // Columns past the end of values stay absent and so match anything; types must reach at least
    // as far as the values used.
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

void CStoredRowIndex::Clear() {
    m_rows.clear();
    m_byGiven.clear();
}

// Each text is preceded by its length, so that no two sets of texts make the same key. The length goes in
// as its bytes: a look-up per imported record builds a key, and a number's text would cost a string each.
void CStoredRowIndex::AppendKeyPart(std::string& key, std::string_view matched) {
    const std::size_t length = matched.size();
    key.append(reinterpret_cast<const char*>(&length), sizeof length).append(matched);
}

std::string CStoredRowIndex::KeyOf(const std::vector<std::string>& matched, const GivenColumns& given) {
    std::string key;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i])
            AppendKeyPart(key, matched[i]);
    return key;
}

CStoredRowIndex::RowsByKey& CStoredRowIndex::RowsFor(const GivenColumns& given) {
    // The first look-up with this set of columns pays for a walk over all rows; later ones find
    // the index ready.
    const auto [found, added] = m_byGiven.try_emplace(given);
    if (added)
        for (std::size_t position = 0; position < m_rows.size(); ++position)
            found->second.emplace(KeyOf(m_rows[position].matched, given), position);
    return found->second;
}

CStoredRowIndex::GivenColumns CStoredRowIndex::LookUpKey(const Values& texts, std::string& key) const {
    const std::size_t count = std::min(texts.size(), m_columns.size());
    GivenColumns given(count, false);
    key.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (texts[i]) {
            // The parts must follow in column order and in the same form as in KeyOf, or the
            // look-up would miss rows that match.
            AppendKeyPart(key, Matched(*texts[i]));
            given[i] = true;
        }
    return given;
}

// The pointers lead into m_rows, so a later Add or Read may leave them dangling: use them before
// either. With no value given, every row is a candidate.
std::vector<CStoredRowIndex::Row*> CStoredRowIndex::Candidates(const Values& texts) {
    std::string key;
    const GivenColumns given = LookUpKey(texts, key);
    std::vector<Row*> rows;
    if (std::find(given.begin(), given.end(), true) == given.end()) {
        for (Row& row : m_rows)
            rows.push_back(&row);
        return rows;
    }
    const auto [first, last] = RowsFor(given).equal_range(key);
    for (auto it = first; it != last; ++it)
        rows.push_back(&m_rows[it->second]);
    return rows;
}

bool CStoredRowIndex::MayHold(const Values& texts) {
    std::string key;
    const GivenColumns given = LookUpKey(texts, key);
    if (std::find(given.begin(), given.end(), true) == given.end())
        return !m_rows.empty();
    const RowsByKey& rows = RowsFor(given);
    return rows.find(key) != rows.end();
}

bool CStoredRowIndex::HoldsExactly(const Row& row, const Values& texts) {
    // Compares the texts as they were kept, not the matched ones: a row holding "ABC" is a
    // candidate for "abc" but fails here. The row's exact mark plays no part in the answer.
    for (std::size_t i = 0; i < row.texts.size() && i < texts.size(); ++i)
        if (texts[i] && *texts[i] != row.texts[i])
            return false;
    return true;
}

void CStoredRowIndex::Add(Values texts, bool exact) {
    if (m_columns.empty())
        return;
    Row row;
    row.exact = exact;
    row.texts.reserve(m_columns.size());
    row.matched.reserve(m_columns.size());
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        row.texts.push_back(i < texts.size() && texts[i] ? std::move(*texts[i]) : std::string());
        row.matched.push_back(Matched(row.texts.back()));
    }
    // The size before push_back is the position the new row is about to take, so the indexes are
    // extended first.
    for (auto& [given, rows] : m_byGiven)
        rows.emplace(KeyOf(row.matched, given), m_rows.size());
    m_rows.push_back(std::move(row));
}
