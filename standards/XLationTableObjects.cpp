/*
 * Validates, deletes and exports the definition rows that code lists and the two translation table
 * kinds share. ValidateRow refuses a new name that another kind holds, taking the answer from
 * m_takenNames when the name is there and reading the other kinds itself when it is not.
 * ValidateAll fills that map for a batch of new names before the rows are validated, so it only
 * saves reads and changes no rule. The concrete classes add no code of their own: the object type
 * selects the XLationTableKind that steers the shared methods.
 */
#include "standards/XLationTableObjects.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "core/RowsByName.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "standards/StandardsKinds.h"
#include "standards/ValidationReadAhead.h"

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

IMPLEMENT_DYNAMIC(CXLationTableObject, CMemberOwnerObject)
IMPLEMENT_DYNCREATE(CCodelistObject, CXLationTableObject)
IMPLEMENT_DYNCREATE(CFXTableObject, CXLationTableObject)
IMPLEMENT_DYNCREATE(CRXTableObject, CXLationTableObject)

namespace {
constexpr const char* kModule = "xlttable";
constexpr UINT kNameTaken = 11652;

// Whether a table of the kind has the name, read through a stored object of that kind with the name bound
// (a read inside an import's transaction, where no query may run).
BOOL IsNameTaken(EDIObjectContext* context, int kind, const std::string& name, BOOL& taken) {
    // The return value tells whether the read worked, and taken what it found. If Create or Open
    // fails, taken is left untouched, so a caller must test the return value before it treats the
    // name as free.
    auto tables = std::make_unique<CEDIObject>();
    const std::vector<const void*> values{&name};
    const std::vector<int> fields{stdkind::kTableNameField};
    const std::vector<int> types{tcText};
    if (!tables->Create(context, kind, nullptr, nullptr, FALSE) ||
        !tables->Open(&values, &fields, &types, nullptr, nullptr, &fields, TRUE, TRUE, TRUE, TRUE))
        return FALSE;
    taken = tables->HasRecords();
    tables->CloseSet();
    return TRUE;
}
} // namespace

BOOL CXLationTableObject::ValidateRow(CEDIObRow* row) {
    const std::string name = CtlFieldText(row, stdkind::kTableNameField);
    // Rows that are not new and rows without a name skip the lookup and get the base class's
    // checks alone.
    if (!row->IsNew() || name.empty())
        return CMemberOwnerObject::ValidateRow(row);
    CEDILogicalDB* system = GetLogicalDB();
    const auto lookedUp = m_takenNames.find(name);
    try {
        const std::array<int, 2>& others = GetTableKind().otherKinds;
        // Index k stands for the same kind here and in ValidateAll, as both walk otherKinds. For a
        // new code list (304), 0 is 508 and 1 is 509; a name that both have is reported for 508,
        // because the first hit ends the check.
        for (std::size_t k = 0; k < others.size(); ++k) {
            BOOL taken = FALSE;
            if (lookedUp != m_takenNames.end())
                taken = lookedUp->second[k];
            else if (!IsNameTaken(GetContext(), others[k], name, taken))
                return FALSE;
            if (taken) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kNameTaken, name,
                                              GetObjectDisplayName(others[k]),
                                              system ? system->GetSystemName() : std::string());
                return FALSE;
            }
        }
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
    return CMemberOwnerObject::ValidateRow(row);
}

// Leaves out the rows ValidateRow would not look up (not new, or unnamed), so the batch reads no
// name in vain.
std::vector<std::string> CXLationTableObject::NewRowNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (int i = 0; i < GetRowCount(); ++i) {
        const CEDIObRow* row = GetRow(i);
        if (!row->HasData() || row->IsGone() || !row->IsNew())
            continue;
        std::string name = CtlFieldText(row, stdkind::kTableNameField);
        // The set keeps its own copy of the name, which is why the string can still be moved into
        // the result. Names stay in row order.
        if (!name.empty() && seen.insert(name).second)
            names.push_back(std::move(name));
    }
    return names;
}

BOOL CXLationTableObject::ValidateAll() {
    const std::vector<std::string> names = NewRowNames();
    // The first callback reads ahead, the second validates the rows, and the last empties the map.
    // Entries left behind would answer later ValidateRow calls with old results in place of a
    // fresh read.
    return ValidateWithReadAhead(
        kModule, __LINE__,
        [&] {
            // A single row is looked up by itself.
            if (names.size() < 2)
                return TRUE;
            // Each name is entered as free before anything is read. A name that no table has is
            // then still found in the map, and ValidateRow runs no query for it.
            for (const std::string& name : names)
                m_takenNames[name] = {false, false};
            const std::array<int, 2>& others = GetTableKind().otherKinds;
            BOOL read = TRUE;
            for (std::size_t k = 0; read && k < others.size(); ++k) {
                // The readers last for one kind only; the callback keeps nothing of a row but the
                // flag it sets.
                std::vector<std::unique_ptr<CEDIObject>> readers;
                read = ReadRowsByName(GetContext(), others[k], {}, {}, stdkind::kTableNameField, names,
                                      {stdkind::kTableNameField}, readers, [&](CEDIObRow& row) {
                                          const auto found =
                                              m_takenNames.find(CtlFieldText(&row, stdkind::kTableNameField));
                                          if (found != m_takenNames.end())
                                              found->second[k] = true;
                                      });
            }
            return read;
        },
        [this] { return CMemberOwnerObject::ValidateAll(); }, [this] { m_takenNames.clear(); });
}

BOOL CXLationTableObject::DeleteMemberRows(BOOL withSelf, BOOL& keepRow) {
    // Set before the first return, so the caller gets it on every path, failures included.
    keepRow = TRUE;
    if (!withSelf)
        return TRUE;
    // Without a row there is no key, and no statement may run with empty key values.
    const CEDIObRow* row = GetCurrentRow();
    if (row == nullptr)
        return FALSE;
    CMemberRows members = Members();
    return members.DeleteAll(members.KeysOf(row));
}

BOOL CXLationTableObject::FetchRowValues(CEDIObRow* row) {
    // The base class goes first because the second offset is computed from the first length in the
    // row.
    if (!CMemberOwnerObject::FetchRowValues(row))
        return FALSE;
    try {
        const std::string all = "ALL";
        const std::string entry = "ENTRY";
        const std::string field = "FIELD";
        const LONG firstOffset = 0;
        // The second field starts where the first ends: a first length of 5 puts the first field
        // at offsets 0 to 4 and the second at 5. An empty length gives 0.
        const LONG secondOffset = std::atol(CtlFieldText(row, stdkind::kFirstLengthField).c_str());
        const struct {
            int field;
            int type;
            const void* value;
        } computed[] = {
            {stdkind::kPublicAuthorityField, tcText, &all},
            {stdkind::kKeyIdField, tcText, &entry},
            {stdkind::kFirstIdField, tcText, &entry},
            {stdkind::kFirstOffsetField, tcSmallInt, &firstOffset},
            {stdkind::kSecondIdField, tcText, &field},
            {stdkind::kSecondOffsetField, tcSmallInt, &secondOffset},
        };
        // Computed fields that are not bound are passed over, so a fetch without the export fields
        // is not failed by them.
        for (const auto& value : computed)
            if (IsFieldBound(value.field) && !row->SetValueAndOriginal(value.field, value.type, value.value))
                return FALSE;
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}
