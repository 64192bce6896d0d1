// CEDIObManager: imports through the managed object, so that the object kind's own rules (keys, dependent
// rows, locks) hold for imported data as they hold for editing: one record of an export/import file as a
// row, the existence check of an object's header record, and a whole file as one object.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ImportDecider.h"
#include "objmgr/ImportRecordReader.h"
#include "objmgr/SelectionEntry.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <optional>
#include <utility>

namespace {
constexpr UINT kFileImported = 11513;
constexpr UINT kLockedByOther = 11574;
constexpr UINT kNotAvailable = 11599;
// Answers of the kind's questions when a file's object exists: another identity, replace.
constexpr int kAnotherIdentity = 1;
constexpr int kReplaceAnswer = IDYES;
constexpr int kAnotherIdentityAnswer = IDNO;

// The key values of the row, in key-field order; they stay the row's.
BOOL CollectKeyValues(CEDIObject& object, CEDIObRow& row, std::vector<int>& fields, std::vector<int>& types,
                      std::vector<const void*>& values) {
    if (!object.GetKeyFields(fields) || !object.GetKeyColumnIds(types))
        return FALSE;
    return RunWithRetry(CEDIObManager::kSourceName, __LINE__, [&] {
        values.clear();
        for (int field : fields)
            values.push_back(row.GetValue(field));
        return TRUE;
    });
}
} // namespace

BOOL CEDIObManager::OpenByRowKey(CEDIObRow* row, BOOL rebuild, BOOL resetRows, BOOL execute) {
    CEDIObject& object = *row->GetObject();
    std::vector<int> fields;
    std::vector<int> types;
    std::vector<const void*> values;
    if (!CollectKeyValues(object, *row, fields, types, values))
        return FALSE;
    return object.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, rebuild, resetRows,
                       execute);
}

BOOL CEDIObManager::IndexStoredKeys() {
    std::vector<int> fields;
    if (!m_pObject->GetKeyFields(fields) || m_context.system == nullptr)
        return FALSE;
    std::vector<int> columns;
    for (const int field : fields)
        columns.push_back(m_pObject->GetFieldColumn(field));
    auto keys = std::make_unique<CStoredRowIndex>(m_pObject->GetObjectType(), std::move(columns));
    if (!keys->Read(*m_context.system))
        return FALSE;
    m_pStoredKeys = std::move(keys);
    m_indexedOwner.reset();
    return TRUE;
}

BOOL CEDIObManager::IndexOwnerKeys(CEDIObRow& row) {
    std::vector<int> fields;
    std::vector<int> types;
    std::vector<const void*> values;
    if (!CollectKeyValues(*m_pObject, row, fields, types, values))
        return FALSE;
    if (fields.size() < 2 || values.front() == nullptr || m_context.system == nullptr)
        return TRUE;
    const std::string owner = FormatTypedValue(types.front(), values.front(), FALSE);
    if (m_pStoredKeys && m_indexedOwner == owner)
        return TRUE;
    std::vector<int> columns;
    for (const int field : fields)
        columns.push_back(m_pObject->GetFieldColumn(field));
    auto keys = std::make_unique<CStoredRowIndex>(m_pObject->GetObjectType(), columns);
    if (!keys->Read(*m_context.system, {columns.front()}, {types.front()}, {values.front()}))
        return FALSE;
    m_pStoredKeys = std::move(keys);
    m_indexedOwner = owner;
    return TRUE;
}

BOOL CEDIObManager::KeyMayBeStored(CEDIObRow& row, BOOL& may) {
    may = TRUE;
    if ((!m_pStoredKeys || m_indexedOwner) && !IndexOwnerKeys(row))
        return FALSE;
    if (!m_pStoredKeys)
        return TRUE;
    std::vector<int> fields;
    std::vector<int> types;
    std::vector<const void*> values;
    if (!CollectKeyValues(*m_pObject, row, fields, types, values))
        return FALSE;
    CStoredRowIndex::Values texts;
    // A value the column's exit refuses is left to the database, which reports it.
    if (!m_pStoredKeys->MakeValues(values, types, texts))
        return TRUE;
    may = m_pStoredKeys->MayHold(texts);
    if (!may)
        m_pStoredKeys->Add(std::move(texts), false);
    m_bImportKeyNew = !may;
    return TRUE;
}

void CEDIObManager::BeginImportAction() {
    m_selections.clear();
    m_nCurrent = -1;
    m_nAction = actionImport;
    m_pObject->SetOperation(CEDIObject::opImport);
    m_bEditable = TRUE;
}

BOOL CEDIObManager::OwnsRow(const CEDIObRow* row) const {
    for (int i = 0; i < m_pObject->GetRowCount(); ++i)
        if (m_pObject->GetRow(i) == row)
            return TRUE;
    return FALSE;
}

// The two rows are kept from record to record. The import row is not cleared here: every caller sets it
// up afresh with InitNew, which writes each value, its original and the column states. The existing row
// is cleared only when a stored record was read into it, which the next record's save must not see
// (marked deleted when the record replaced it).
BOOL CEDIObManager::PrepareImportRows() {
    if (m_pImportRow && OwnsRow(m_pImportRow)) {
        m_pImportRow->SetLockedByMe(FALSE);
    } else {
        m_pObject->SetBoundFields(nullptr);
        m_pImportRow = m_pObject->NewRow();
        if (!m_pImportRow)
            return FALSE;
    }
    const BOOL read = m_bExistingRowRead;
    m_bExistingRowRead = FALSE;
    if (m_pExistingRow && OwnsRow(m_pExistingRow)) {
        if (read)
            m_pExistingRow->Clear();
        return TRUE;
    }
    m_pExistingRow = m_pObject->NewRow();
    return m_pExistingRow != nullptr;
}

BOOL CEDIObManager::InitImportRow(CEIFile& file) {
    if (!m_pImportRow->InitNew(TRUE, nullptr, nullptr, nullptr, TRUE))
        return FALSE;
    if (m_pFormatter->AbsentFieldsTakeDefaults(file))
        return TRUE;
    // A record of this release leaves out only empty values: a field it carries starts empty, whatever its
    // default; a field no record carries keeps its default.
    CEDIObject& object = *m_pObject;
    return RunWithRetry(kSourceName, __LINE__, [&] {
        for (int position = 0; position < object.GetExportFieldCount(); ++position) {
            const int field = object.GetExportField(position);
            if (!object.GetFieldDefault(field) || !object.IsFieldBound(field))
                continue;
            const int type = object.GetFieldType(field);
            void* empty = AllocTypedValue(type, object.GetFieldLength(field, nullptr));
            const BOOL cleared = m_pImportRow->SetValue(field, type, empty, FALSE, FALSE);
            FreeTypedValue(type, empty);
            if (!cleared)
                return FALSE;
        }
        return TRUE;
    });
}

BOOL CEDIObManager::HasRecordReader() {
    if (m_pFormatter)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotAvailable);
    return FALSE;
}

BOOL CEDIObManager::ReadExistingRecord(BOOL& found, BOOL& locked) {
    found = locked = FALSE;
    BOOL mayBeStored = TRUE;
    if (!KeyMayBeStored(*m_pImportRow, mayBeStored) || !OpenByRowKey(m_pImportRow, FALSE, FALSE, mayBeStored))
        return FALSE;
    if (!m_pObject->HasRecords())
        return TRUE;
    found = TRUE;
    locked = m_pObject->IsLockedByOther();
    m_bExistingRowRead = TRUE;
    return m_pObject->ReadRow(m_pExistingRow, FALSE, FALSE);
}

void CEDIObManager::FreeImportChildren() {
    for (CEDIObRow* row : {m_pImportRow, m_pExistingRow})
        if (row && OwnsRow(row))
            row->DeleteChildren();
}

BOOL CEDIObManager::ImportRecord(const std::string& record, CEIFile* file, IImportDecider* importer,
                                 BOOL updateInPlace) {
    CEDIObject& object = *m_pObject;
    m_bImportKeyNew = FALSE;
    if (!object.CanImport() && !importer->ImportsWholeTable())
        return TRUE;
    BeginImportAction();
    object.SetImportsWholeTable(importer->ImportsWholeTable());
    m_bOwnTransaction = FALSE;
    if (!HasRecordReader() || !PrepareImportRows() || !InitImportRow(*file) ||
        !m_pFormatter->ParseRecord(record, *file, m_pImportRow))
        return FALSE;
    BOOL result = TRUE;
    BOOL skipped = FALSE;
    std::optional<IImportDecider::Outcome> outcome;
    if ((object.IsHeaderType() || object.IsCommentType()) && importer->GetCheckExisting()) {
        BOOL found = FALSE;
        BOOL locked = FALSE;
        result = ReadExistingRecord(found, locked);
        if (result && found && locked) {
            GetMessageLog().ReportMessage(
                kSourceName, __LINE__, kLockedByOther, m_pObject->GetObSet()->GetLockOwner(),
                object.GetKeyText(m_pImportRow), object.GetTypeName(), GetSystemName());
            result = FALSE;
        } else if (result && found && updateInPlace) {
            // The stored record is updated under its own key.
            m_pImportRow->ClearNew();
            std::vector<int> keys;
            result = object.GetKeyFields(keys);
            for (int field : keys)
                m_pImportRow->ClearColumnModified(field);
            outcome = IImportDecider::Outcome::updatedInPlace;
        } else if (result && found) {
            if (importer->AskReplace(m_pImportRow)) {
                result = object.Delete(FALSE, m_pExistingRow);
                if (result)
                    m_pImportRow->MarkNew();
                outcome = IImportDecider::Outcome::replaced;
            } else {
                skipped = TRUE;
            }
        } else if (result) {
            m_pImportRow->MarkNew();
            outcome = IImportDecider::Outcome::added;
        }
    } else {
        m_pImportRow->MarkNew();
        // A failed batch names the record of a row that is always inserted by this text.
        if (!object.IsHeaderType() && !object.IsCommentType())
            object.GetObSet()->SetInsertRowName(m_pFormatter->MaskSecrets(record, *file));
    }
    if (result && !skipped) {
        BOOL writeNow = FALSE;
        result = object.DeleteDependents(m_pImportRow, updateInPlace, writeNow);
        // A new header row goes in a batch too, whose failure may come records later: it names this record.
        if (result && writeNow && m_pImportRow->IsNew())
            object.GetObSet()->SetInsertRowName(m_pFormatter->MaskSecrets(record, *file));
        if (result && writeNow)
            result = SaveObject(TRUE, FALSE);
        if (result && outcome)
            importer->ObjectImported(m_pImportRow, *outcome);
    }
    FreeImportChildren();
    return result;
}

BOOL CEDIObManager::ImportObject(const std::string& record, BOOL* exists, CEIFile* file, CEDIObRow** row) {
    *exists = FALSE;
    CCaptureWaitCursor waitCursor;
    BeginImportAction();
    m_bOwnTransaction = FALSE;
    if (!HasRecordReader())
        return FALSE;
    CEDIObject& object = *m_pObject;
    if (m_pImportRow && OwnsRow(m_pImportRow)) {
        if (!m_pImportRow->InitNew(FALSE, nullptr, nullptr, nullptr, TRUE))
            return FALSE;
    } else if (!object.CreateNewRow(m_pImportRow, FALSE)) {
        return FALSE;
    }
    *row = m_pImportRow;
    if (!m_pFormatter->ParseRecord(record, *file, m_pImportRow) || !OpenByRowKey(m_pImportRow, FALSE, FALSE))
        return FALSE;
    *exists = object.HasRecords();
    return TRUE;
}

BOOL CEDIObManager::ImportObjectFile(CEIFile* file, const std::string& path) {
    BeginImportAction();
    CEDIObject& object = *m_pObject;
    if (!PrepareImportRows() || !m_pImportRow->InitNew(TRUE, nullptr, nullptr, nullptr, TRUE))
        return FALSE;
    BOOL result = FALSE;
    for (;;) {
        if (!object.OnImportExisting(path, file, m_pImportRow))
            break;
        BOOL found = FALSE;
        BOOL locked = FALSE;
        if (!ReadExistingRecord(found, locked))
            break;
        if (!found) {
            m_pImportRow->MarkNew();
            result = TRUE;
            break;
        }
        if (locked) {
            if (object.AskAlternateNameLocked(file, m_pExistingRow) == kAnotherIdentity)
                continue;
            break;
        }
        const int answer = object.AskReplaceExisting(file, m_pExistingRow);
        if (answer == kAnotherIdentityAnswer)
            continue;
        if (answer == kReplaceAnswer && object.Delete(FALSE, m_pExistingRow)) {
            m_pImportRow->MarkNew();
            result = TRUE;
        }
        break;
    }
    if (result)
        result = object.LoadFromFile(path, file, m_pImportRow) && SaveObject(TRUE, FALSE);
    if (result)
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kFileImported);
    FreeImportChildren();
    return result;
}
