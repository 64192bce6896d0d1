// CEDIObject: the export worker. It walks the records of the opened recordset, writes each with its
// dependents before or after it and the objects it refers to, and writes a header record at most once per
// run, whichever path reaches it first. An object's usages go with it as the user picks them.
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ExportRelatedRows.h"
#include "core/ObjectFactory.h"
#include "core/UsageExportDialog.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>
#include <utility>

namespace {
// Carries an export from one object down to what hangs on it: Export settles the root type, and
// ExportRows loops over the set and asks each row for its related objects and children. Options,
// done pairs, key set and file are handed down through the calls, so a later walk can see which
// headers are already out. The usage path gets keys from a dialog and sends each one through
// ExportRows. m_pExportKey is a working buffer of the object and must be built for a row before it
// is looked up or remembered. A step that fails ends the walk with FALSE.
constexpr UINT kNotAvailable = 11599;
// The usage kinds an object exports with itself: send, receive and data transformation rule usages.
constexpr int kUsageKinds[] = {202, 203, 222};

// The related records of one walk over an object's records, given to the object while the walk lasts.
class CWalkRelatedScope {
public:
    // The slot receives the address of m_related before that member is constructed, which is fine
    // because nothing reads through it yet. The previous pointer is kept, so a walk started inside
    // another one can hand the slot back.
    CWalkRelatedScope(CExportRelatedRows*& slot, const CEDIObject& walker)
        : m_slot(slot), m_outer(std::exchange(slot, &m_related)), m_related(walker) {}
    ~CWalkRelatedScope() { m_slot = m_outer; }
    // The slot points into this very object, so a copy would restore it a second time.
    CWalkRelatedScope(const CWalkRelatedScope&) = delete;
    CWalkRelatedScope& operator=(const CWalkRelatedScope&) = delete;

private:
    CExportRelatedRows*& m_slot;
    CExportRelatedRows* m_outer;
    CExportRelatedRows m_related;
};
} // namespace

BOOL CEDIObject::Export(int rootType, ExportOptions& options, ExportDonePairs& done,
                        ExportedKeys* exportedKeys, CEIFile* file, BOOL skipDependents,
                        BOOL dependentsFirst) {
    m_nOperation = opExport;
    // The root exports under its own type; an object reached from another one keeps the root type
    // its caller passed.
    if (m_pRoot == this)
        rootType = m_nObjectType;
    return ExportRows(rootType, options, done, exportedKeys, file, skipDependents, dependentsFirst, FALSE);
}

// Expects m_pExportKey to hold the key of the walk row, as ExportRows builds it for headers. The
// key is remembered only after the write succeeded, so a record that failed to write never counts
// as exported.
BOOL CEDIObject::WriteAndRememberWalkRow(ExportedKeys* exportedKeys, CEIFile* file) {
    if (!m_pWalkRow->WriteExportRecord(file))
        return FALSE;
    if (!IsHeaderType() || !exportedKeys)
        return TRUE;
    return RunWithRetry(kSourceName, __LINE__, [&] {
        exportedKeys->insert(*m_pExportKey);
        return TRUE;
    });
}

// For each record the order is: related objects of the first pass, the record, its children, then
// the second pass of related objects. With dependentsFirst the record moves to the end. With
// skipDependents and without relatedAnyway only the first pass and the record remain.
BOOL CEDIObject::ExportRows(int rootType, ExportOptions& options, ExportDonePairs& done,
                            ExportedKeys* exportedKeys, CEIFile* file, BOOL skipDependents,
                            BOOL dependentsFirst, BOOL relatedAnyway) {
    if (!ReadRow(m_pWalkRow, FALSE, TRUE))
        return FALSE;
    // The records pass into the file, never onto a screen: no display texts are made on the way.
    const CDisplayTextsOffScope scope(m_pSet, TRUE);
    const CWalkRelatedScope related(m_pExportRelatedRows, *this);
    const BOOL exportRelated = !skipDependents || relatedAnyway;
    while (m_pWalkRow && !m_pSet->IsEOF()) {
        CEDIObRow& row = *m_pWalkRow;
        BOOL written = FALSE;
        // Only headers are checked for repeats; other records, or a run without a key set, are
        // written each time the walk meets them.
        if (IsHeaderType() && exportedKeys) {
            if (!row.BuildExportKey(m_nObjectType, m_pExportKey))
                return FALSE;
            written = exportedKeys->count(*m_pExportKey) != 0;
        }
        if (!written) {
            BOOL ok = row.ExportRelated(rootType, options, done, exportedKeys, file, TRUE);
            if (ok && !dependentsFirst)
                ok = WriteAndRememberWalkRow(exportedKeys, file);
            if (ok && !skipDependents)
                ok = row.ExportChildren(rootType, options, done, exportedKeys, file);
            if (ok && exportRelated)
                ok = row.ExportRelated(rootType, options, done, exportedKeys, file, FALSE);
            if (ok && dependentsFirst)
                ok = WriteAndRememberWalkRow(exportedKeys, file);
            if (!ok)
                return FALSE;
        }
        // Also reached for a record that was skipped as already written; without this step the
        // loop would stay on it.
        if (!ReadNextRow(m_pWalkRow, FALSE, FALSE))
            return FALSE;
    }
    return TRUE;
}

// Exports only the second pass of related objects and writes no record of this object. Each row is
// owned here and deleted before the result is checked, so a failed export does not leak it.
BOOL CEDIObject::ExportRelatedOfRows(int rootType, ExportOptions& options, ExportDonePairs& done,
                                     ExportedKeys* exportedKeys, CEIFile* file) {
    if (m_pRoot == this)
        rootType = m_nObjectType;
    const CWalkRelatedScope related(m_pExportRelatedRows, *this);
    CEDIObRow* row = nullptr;
    if (!ReadFirstRow(row, TRUE, TRUE))
        return FALSE;
    while (row) {
        const BOOL exported = row->ExportRelated(rootType, options, done, exportedKeys, file, FALSE);
        delete row;
        // The loop ends on a null row, so the pointer to the deleted one must not survive into the
        // next read.
        row = nullptr;
        if (!exported || !ReadNextRow(row, TRUE, TRUE))
            return FALSE;
    }
    return TRUE;
}

// The rows stay the caller's: they are neither deleted here nor read from the set. The first
// failure leaves the remaining rows unexported.
BOOL CEDIObject::ExportRelatedOf(const std::vector<CEDIObRow*>& rows, int rootType, ExportOptions& options,
                                 ExportDonePairs& done, ExportedKeys* exportedKeys, CEIFile* file) {
    if (m_pRoot == this)
        rootType = m_nObjectType;
    for (CEDIObRow* row : rows)
        if (!row->ExportRelated(rootType, options, done, exportedKeys, file, FALSE))
            return FALSE;
    return TRUE;
}

// The return value tells whether the keys could be built; the answer itself is in written. An
// empty list counts as written, a non-empty list of non-headers does not. With three rows of which
// the second is missing from the key set, the third is not looked at and written stays FALSE.
BOOL CEDIObject::AllWrittenBefore(const std::vector<CEDIObRow*>& rows, const ExportedKeys* exportedKeys,
                                  BOOL& written) {
    written = rows.empty();
    if (written || !IsHeaderType() || !exportedKeys)
        return TRUE;
    for (CEDIObRow* row : rows) {
        if (!row->BuildExportKey(m_nObjectType, m_pExportKey))
            return FALSE;
        if (exportedKeys->count(*m_pExportKey) == 0)
            return TRUE;
    }
    written = TRUE;
    return TRUE;
}

BOOL CEDIObject::AddExportType(int flag, int objectType, ExportOptions& options) {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        auto item = std::make_unique<CExportTypeItem>(CExportTypeItem{flag, objectType, {}});
        // The list stores a plain pointer, so the item is released only once it is in there; if
        // push_back throws, the unique_ptr still frees it.
        options.push_back(item.get());
        item.release();
        return TRUE;
    });
}

// Both flags must be set on the same relation; one alone does not match. The first match wins, and
// -1 means there is none.
int CEDIObject::GetExportRelation() const {
    for (int r = 0; r < m_nRelationCount; ++r)
        if ((m_relations[r].flags & (RELATION_NO_CHILD_EXPORT | RELATION_EXPORT_FIRST)) ==
            (RELATION_NO_CHILD_EXPORT | RELATION_EXPORT_FIRST))
            return r;
    return -1;
}

// Start with -1 and pass each result back in to step through the relations: after 2, the search
// resumes at 3. A relation needs RELATION_COPIED plus at least one of the other two flags.
int CEDIObject::GetNextChildExportRelation(int after) const {
    for (int r = after + 1; r < m_nRelationCount; ++r) {
        const int flags = m_relations[r].flags;
        if ((flags & RELATION_COPIED) && (flags & (RELATION_SELF | RELATION_PART)))
            return r;
    }
    return -1;
}

BOOL CEDIObject::ExportUsages(int kind, CEDIObRow* row, ExportOptions& options, ExportDonePairs& done,
                              ExportedKeys* exportedKeys, CEIFile* file) {
    BOOL enabled = FALSE;
    // Title and key index are defaults that stand unless GetUsageExportInfo replaces them.
    UsageQuery usages{{}, {}, "Export Usages", -1};
    if (!GetUsageExportInfo(kind, enabled, row, usages.queryName, usages.keyText, usages.title,
                            usages.keyIndex))
        return FALSE;
    if (!enabled)
        return TRUE;
    IUsageExportDialog* dialog = GetUsageExportDialog();
    if (dialog == nullptr) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotAvailable);
        return FALSE;
    }
    ChosenUsages chosen;
    const int answer = dialog->ChooseUsages(GetLogicalDB(), kind, usages, chosen);
    if (answer == IDCANCEL || answer == IUsageExportDialog::kNoUsages)
        return TRUE;
    if (answer != IDOK)
        return FALSE;
    // Confirming without a choice is a success, like cancelling; FALSE is kept for real failures,
    // because it stops the whole export.
    if (chosen.keys.empty())
        return TRUE;
    // One object serves all chosen keys and is reopened for each. The shared key set keeps a
    // header usage that is already out from being written again.
    const std::unique_ptr<CEDIObject> usage(CreateEDIObject(kind));
    if (!usage || !usage->Create(m_pContext, kind, nullptr, nullptr, FALSE))
        return FALSE;
    // Each chosen usage is written with the objects that must precede it, never with its dependents.
    for (const std::vector<const void*>& key : chosen.keys)
        if (!usage->Open(&key, &chosen.keyColumns, &chosen.keyTypes, nullptr, nullptr, nullptr, FALSE, FALSE,
                         FALSE, TRUE) ||
            !usage->ExportRows(kind, options, done, exportedKeys, file, TRUE, FALSE, FALSE))
            return FALSE;
    return TRUE;
}

BOOL CEDIObject::ExportAllUsages(CEDIObRow* row, ExportOptions& options, ExportDonePairs& done,
                                 ExportedKeys* exportedKeys, CEIFile* file) {
    // Cancelling the dialog for 202 still leads on to 203 and 222, since ExportUsages returns TRUE
    // then; only a failure stops the sequence.
    for (int kind : kUsageKinds)
        if (!ExportUsages(kind, row, options, done, exportedKeys, file))
            return FALSE;
    return TRUE;
}
