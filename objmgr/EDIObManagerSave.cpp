// CEDIObManager: the save path (pages, validation, one transaction, write, commit, after-save) and the
// questions asked before an editor is put away.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/EditorPages.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr UINT kSaveChanged = 11524; // Yes/No/Cancel; + 1 OK/Cancel
constexpr UINT kSaveNew = 11526;     // Yes/No/Cancel; + 1 OK/Cancel
constexpr UINT kUnlockWarning = 11528;
} // namespace

// Each step runs only if those before it succeeded, but closing the sets, telling the pages and
// the pending close happen after a failure too. Only a failed connection check leaves before all
// that, and the pages then get no PagesSaved.
BOOL CEDIObManager::SaveObject(BOOL finishing, BOOL checkConnection) {
    if (checkConnection && !CheckConnection())
        return FALSE;
    // Declared outside the retried lambda so that the cursor lasts until the function returns.
    std::unique_ptr<CCaptureWaitCursor> waitCursor;
    BOOL result = TRUE;
    m_bSaving = TRUE;
    if (m_pEditView) {
        result = RunWithRetry(kSourceName, __LINE__, [&] {
            waitCursor = std::make_unique<CCaptureWaitCursor>();
            return TRUE;
        });
        result = result && m_pEditView->SavePages();
    }
    CEDIObject& object = *m_pObject;
    result = result && object.SetKeysFromParent() && object.ValidateModifiedFields() && object.ValidateAll();
    // Covers page storing and validation only; it is already off during the write.
    m_bSaving = FALSE;
    result = result && WriteObject(finishing);
    if (m_bOwnTransaction) {
        object.CloseSet();
        object.CloseChildSets();
    }
    if (m_pEditView)
        m_pEditView->PagesSaved(result);
    // Closing may delete this document, so it comes last.
    if (m_bCloseAfterSave) {
        // Reset first, since the document may be gone once OnCloseDocument returns; after that
        // only the local result is read.
        m_bCloseAfterSave = FALSE;
        OnCloseDocument();
    }
    return result;
}

// With its own transaction this begins, saves and then commits or rolls back. Otherwise it only
// saves: the commit, the clearing of the modified flag and AfterSave do not happen here.
BOOL CEDIObManager::WriteObject(BOOL finishing) {
    CEDIObject& object = *m_pObject;
    if (m_bOwnTransaction) {
        object.CloseChildSets();
        object.CloseSet();
        if (!m_context.system->BeginTrans())
            return FALSE;
    }
    if (object.Save(finishing))
        return m_bOwnTransaction ? CommitObject(finishing) : TRUE;
    if (m_bOwnTransaction)
        m_context.system->Rollback();
    return FALSE;
}

BOOL CEDIObManager::CommitObject(BOOL finishing) {
    if (!m_context.system->CommitTrans())
        return FALSE;
    // Cleared only once the commit has succeeded, so after a failed one QuerySaveObject can still
    // ask about the changes.
    SetModifiedFlag(FALSE);
    return AfterSave(finishing);
}

// The stored key of the object's current row becomes the one selection entry.
BOOL CEDIObManager::RebuildSelectionFromRow() {
    std::vector<int> columns;
    if (!m_pKeySet->GetKeyColumns(columns) || !InitSelectionKeys(&columns, nullptr, FALSE))
        return FALSE;
    CEDIObRow* row = m_pObject->GetCurrentRow();
    if (!row)
        return FALSE;
    std::vector<const void*> values;
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            // The lambda may run again after a failure; without this, two key columns that failed
            // after the first would end as three values.
            values.clear();
            for (int column : columns)
                values.push_back(row->GetValue(m_pObject->FindField(column)));
            return TRUE;
        }))
        return FALSE;
    if (!AddSelection(values))
        return FALSE;
    SelectFirst();
    return TRUE;
}

BOOL CEDIObManager::AfterSave(BOOL finishing) {
    BOOL result = m_pObject->CommitRows();
    // A new object that stays open turns into an opened one, so the next question is kSaveChanged
    // rather than kSaveNew; a finishing save skips this.
    if (result && m_nAction == actionNew && !finishing) {
        if (m_pEditView)
            m_pEditView->LockKeyFields(TRUE);
        m_bNewObject = FALSE;
        m_nAction = actionOpen;
        m_pObject->SetOperation(CEDIObject::opOpen);
        SetTitle(nullptr);
        result = RebuildSelectionFromRow();
    }
    // A failure after the commit leaves the editor out of step with the database: it closes once the save
    // is over.
    if (!result && m_pEditView)
        m_bCloseAfterSave = TRUE;
    return result;
}

// TRUE lets the caller go on: there was nothing to save, the save succeeded or the answer was No.
BOOL CEDIObManager::QuerySaveObject(BOOL finishing, BOOL allowDiscard) {
    if (finishing && !m_pObject->SaveRelatedManagers())
        return FALSE;
    BOOL result = TRUE;
    BOOL saved = FALSE;
    if (IsModified() && m_bEditable) {
        // A new object that may not be discarded gives 11526 + 1 = 11527, which offers OK/Cancel
        // and so no way on without saving.
        const UINT question = (m_nAction == actionNew ? kSaveNew : kSaveChanged) + (allowDiscard ? 0 : 1);
        const int answer =
            GetMessageLog().ReportMessage(kSourceName, __LINE__, question, m_pObject->GetKeyText(nullptr),
                                          m_pObject->GetTypeName(), GetSystemName());
        if (answer == IDYES || answer == IDOK) {
            result = SaveObject(finishing, TRUE);
            saved = result;
        } else if (answer != IDNO) {
            result = FALSE;
        }
    }
    if (!result || !finishing)
        return result;
    if (m_pEditView)
        m_pEditView->ReleasePages();
    // After No, or with nothing changed, rows may still be held, so their release is tried below;
    // a successful save skips it.
    if (!m_bEditable || saved)
        return result;
    if (CheckConnection()) {
        // A failed release has been reported; the editor may close all the same.
        m_pObject->UnlockHeldRows();
        return result;
    }
    // Without a connection the rows cannot be unlocked, so the user is warned, and only Cancel
    // keeps the editor open.
    return GetMessageLog().ReportMessage(kSourceName, __LINE__, kUnlockWarning,
                                         m_pObject->GetKeyText(nullptr), m_pObject->GetTypeName(),
                                         GetSystemName()) != IDCANCEL;
}

BOOL CEDIObManager::OnSaveDocument(const char*) {
    return SaveObject(TRUE, TRUE);
}

BOOL CEDIObManager::CanCloseFrame(CFrameWnd*) {
    return QuerySaveObject(TRUE, TRUE);
}

BOOL CEDIObManager::SaveModified() {
    return QuerySaveObject(TRUE, TRUE);
}
