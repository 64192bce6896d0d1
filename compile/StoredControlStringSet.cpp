/*
 * Buffers the new rows of one control string, identified by map id and type, and swaps them for
 * the stored ones at save time. Open prepares the row object without running its query, AddRow
 * fills rows in memory, and MarkAllRowsDeleted only raises a flag. The stored rows are read and
 * marked deleted in Save, which SaveSets calls once it has the writer turns; SaveAll wraps that in
 * a transaction of its own, while callers of SaveSets bring theirs.
 */
#include "compile/StoredControlStringSet.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr std::array<int, 5> kControlStringDetailKinds{702, 703, 705, 706, 707};

// Column positions handed to the row object, so the order here must match the column order of the
// detail kinds.
enum Field { kMapId, kGenDate, kGenTime, kCsBytes, kCsLinum, kCsCont, kCsType, kStrings };
} // namespace

CStoredControlStringSet::CStoredControlStringSet() = default;
CStoredControlStringSet::~CStoredControlStringSet() = default;

BOOL CStoredControlStringSet::Open(CEDILogicalDB& system, int kind, const std::string& mapId,
                                   const std::string& csType) {
    if (std::find(kControlStringDetailKinds.begin(), kControlStringDetailKinds.end(), kind) ==
        kControlStringDetailKinds.end())
        return FALSE;
    m_context = EDIObjectContext{nullptr, &system};
    m_object = std::make_unique<CEDIObject>();
    m_mapId = mapId;
    m_csType = csType;
    // Reopening forgets the first row of an earlier compile, so FirstAddedRow is null again until
    // AddRow runs.
    m_firstAdded.reset();
    if (!m_object->Create(&m_context, kind, nullptr, nullptr, FALSE) || !OpenRows(FALSE)) {
        m_object.reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CStoredControlStringSet::OpenRows(BOOL execute) {
    const std::vector<const void*> values{&m_mapId, &m_csType};
    const std::vector<int> fields{kMapId, kCsType};
    const std::vector<int> types{tcText, tcText};
    // Rows added before keep their place: only the read is new.
    return m_object->Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, execute);
}

bool CStoredControlStringSet::AddRow(const csgen::ControlStringRow& row) {
    CEDIObRow* added = nullptr;
    if (!m_object || !m_object->CreateNewRow(added, TRUE))
        return false;
    // Only the first row is remembered, without its string bytes; the drivers take the header's
    // generation date and time from it.
    if (!m_firstAdded) {
        m_firstAdded = row;
        m_firstAdded->strings.clear();
    }
    const LONG bytes = row.csBytes;
    const LONG line = row.csLinum;
    const TypedBytes strings(reinterpret_cast<const BYTE*>(row.strings.data()),
                             reinterpret_cast<const BYTE*>(row.strings.data() + row.strings.size()));
    return added->SetValue(kMapId, tcText, &row.mapId, FALSE, TRUE) &&
           added->SetValue(kGenDate, tcText, &row.genDate, FALSE, TRUE) &&
           added->SetValue(kGenTime, tcText, &row.genTime, FALSE, TRUE) &&
           added->SetValue(kCsBytes, tcInteger, &bytes, FALSE, TRUE) &&
           added->SetValue(kCsLinum, tcSmallInt, &line, FALSE, TRUE) &&
           added->SetValue(kCsCont, tcText, &row.csCont, FALSE, TRUE) &&
           added->SetValue(kCsType, tcText, &row.csType, FALSE, TRUE) &&
           added->SetValue(kStrings, tcLongBinary, &strings, FALSE, TRUE);
}

bool CStoredControlStringSet::MarkAllRowsDeleted() {
    m_replaceStored = m_object != nullptr;
    return m_replaceStored;
}

// The pointer refers to the set's own copy and is good only until the next Open.
const csgen::ControlStringRow* CStoredControlStringSet::FirstAddedRow() const {
    return m_firstAdded ? &*m_firstAdded : nullptr;
}

// The tabs keep the parts apart: id "AB" with type "C" differs from "A" with "BC". Needs an opened
// set.
std::string CStoredControlStringSet::TurnName() const {
    return m_object->GetObSet()->GetTableName(TRUE) + '\t' + m_mapId + '\t' + m_csType;
}

BOOL CStoredControlStringSet::Save() {
    // A set that was never opened has nothing to write and counts as saved.
    if (!m_object)
        return TRUE;
    if (m_replaceStored) {
        std::vector<CEDIObRow*> rows;
        if (!OpenRows(TRUE) || !m_object->ReadAllRows(rows))
            return FALSE;
        for (CEDIObRow* row : rows)
            row->MarkDeleted(TRUE, TRUE);
        // Read once: a save repeated after a rollback deletes the same rows again.
        m_replaceStored = false;
    }
    return m_object->Save(FALSE);
}

BOOL CStoredControlStringSet::SaveSets(std::span<CStoredControlStringSet* const> sets) {
    std::vector<std::pair<std::string, CEDIDatabase*>> turns;
    for (const CStoredControlStringSet* set : sets)
        if (set != nullptr && set->m_object)
            turns.emplace_back(set->TurnName(), set->m_object->GetObSet()->GetLink());
    // Sorting makes the turns be requested in the same order however the caller lists its sets.
    // Two sets on the same table, id and type, such as a map whose two data formats share a name,
    // yield equal entries and take one turn.
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
    for (const auto& [name, link] : turns)
        if (!link->TakeWriterTurn(name))
            return FALSE;
    // Saving starts only after every turn is held, so a refused turn leaves all sets unwritten.
    for (CStoredControlStringSet* set : sets)
        if (set != nullptr && !set->Save())
            return FALSE;
    return TRUE;
}

BOOL CStoredControlStringSet::SaveAll(CEDILogicalDB& system, std::span<CStoredControlStringSet* const> sets,
                                      CEDIObject* header) {
    if (!system.BeginTrans())
        return FALSE;
    if ((header != nullptr && !header->Save(FALSE)) || !SaveSets(sets)) {
        system.Rollback();
        return FALSE;
    }
    return system.CommitTrans();
}
