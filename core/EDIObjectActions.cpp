// CEDIObject: the default hooks of the object actions that work on one current row (delete, rename,
// copy, the existence check, the import questions, compile, create standard, print and usage export).
// Object kinds override the hooks to carry an action into their members.
#include "core/CtrlString.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectActionDialogs.h"
#include "core/ObjectManager.h"
#include "core/ReportRunner.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr UINT kHeaderExists = 11652;
constexpr UINT kDataExists = 11656;
constexpr UINT kReplaceOrRename = 11657;
constexpr UINT kExistsLocked = 11658;
constexpr UINT kHeldByOther = 11661;
// The layout name under which each object type stores its detail report.
constexpr const char* kDetailFormat = "Detail Format";
} // namespace

void CEDIObject::ReportHeldByOther(int line, CEDIObRow* row) {
    const CEDILogicalDB* system = GetLogicalDB();
    GetMessageLog().ReportMessage(kSourceName, line, kHeldByOther, m_pSet->GetLockOwner(), GetKeyText(row),
                                  GetTypeName(), system ? system->GetSystemName() : std::string());
}

BOOL CEDIObject::New(const std::vector<const void*>* keyValues, const std::vector<int>* keyFields,
                     const std::vector<int>* keyTypes, BOOL byFieldIndex) {
    m_nOperation = opNew;
    const int lock = m_pSet->GetLockColumn();
    if (lock >= 0) {
        const std::string text = GetLockText(m_nObjectType);
        m_pSet->SetFieldValue(lock, tcTrimmedText, &text, nullptr, nullptr);
    }
    m_pCurrentRow = NewRow();
    if (!m_pCurrentRow)
        return FALSE;
    std::vector<int> fields;
    if (keyFields && !byFieldIndex)
        for (int column : *keyFields)
            fields.push_back(FindField(column));
    const std::vector<int>* given = keyFields && !byFieldIndex ? &fields : keyFields;
    if (m_pCurrentRow->InitNew(FALSE, keyValues, given, keyTypes, TRUE) && EditNew())
        return TRUE;
    delete m_pCurrentRow; // the row's destructor clears the current row
    return FALSE;
}

BOOL CEDIObject::OpenForEdit() {
    m_nOperation = opOpen;
    CEDIObRow* row = NewRow();
    m_pCurrentRow = row;
    if (row && LoadRow(row) && LockRow(row))
        return TRUE;
    delete row;
    return FALSE;
}

// Frees whatever lock is stored in the record, whoever holds it: the row is taken as locked by this client.
BOOL CEDIObject::Unlock() {
    m_nOperation = opUnlock;
    CEDIObRow* row = NewRow();
    m_pCurrentRow = row;
    if (row && LoadRow(row)) {
        row->SetLockedByMe(TRUE);
        if (UnlockRow(row))
            return TRUE;
    }
    delete row;
    return FALSE;
}

int CEDIObject::RunNameAction(int operation) {
    m_nOperation = operation;
    int result = FALSE;
    CEDIObRow* current = NewRow();
    m_pCurrentRow = current;
    CEDIObRow* named = current && LoadRow(current) ? NewRow() : nullptr;
    if (named && named->CopyFrom(*current)) {
        const int answer = operation == opRename ? AskRenameName(named) : AskCopyName(named);
        if (answer == IDCANCEL) {
            result = IDCANCEL;
        } else if (answer == IDOK && operation == opRename && IsLockedByOther()) {
            ReportHeldByOther(__LINE__, current);
        } else if (answer == IDOK && operation == opRename) {
            CCaptureWaitCursor waitCursor;
            BOOL ok = RenameRecord(current, named);
            for (int f = 0; ok && f < m_nFieldCount; ++f)
                if (IsFieldBound(f) && named->IsColumnModified(f))
                    ok = current->SetValue(f, m_fieldTypes[f], named->GetValue(f), FALSE, TRUE);
            delete named;
            named = nullptr;
            result = ok && m_pManager && m_pManager->SaveObject(TRUE, FALSE);
        } else if (answer == IDOK) {
            // The copy hook deletes the new row itself.
            CEDIObRow* handed = named;
            named = nullptr;
            result = CopyRecord(current, handed);
        }
    }
    delete named;
    FreeRows();
    m_pCurrentRow = nullptr;
    return result;
}

int CEDIObject::Rename() {
    return RunNameAction(opRename);
}

int CEDIObject::Copy() {
    return RunNameAction(opCopy);
}

template <class Hook>
BOOL CEDIObject::ForAllRows(int operation, BOOL setOnlyWhenNone, BOOL close, Hook&& hook) {
    if (!setOnlyWhenNone || m_nOperation == opNone)
        m_nOperation = operation;
    BOOL ok = TRUE;
    while (ok && m_pSet->IsOpen() && !m_pSet->IsEOF()) {
        CEDIObRow* row = NewRow();
        m_pCurrentRow = row;
        ok = row && LoadRow(row);
        if (ok && IsLockedByOther()) {
            ReportHeldByOther(__LINE__, row);
            ok = FALSE;
        }
        ok = ok && hook(row) && m_pSet->MoveNext();
    }
    if (close) {
        m_pCurrentRow = nullptr;
        CloseSet();
    }
    return ok;
}

BOOL CEDIObject::DeleteAllRows() {
    return ForAllRows(opDelete, TRUE, TRUE, [this](CEDIObRow* row) {
        if (!DeleteRecord())
            return FALSE;
        row->MarkDeleted(TRUE, TRUE);
        return TRUE;
    });
}

BOOL CEDIObject::RenameAllRows(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return ForAllRows(opRename, FALSE, TRUE, [&](CEDIObRow*) { return RenameRecord(oldRow, newRow); });
}

BOOL CEDIObject::CopyAllRows(CEDIObRow* oldRow, CEDIObRow* newRow) {
    return ForAllRows(opCopy, FALSE, FALSE, [&](CEDIObRow*) { return CopyRecord(oldRow, newRow); });
}

BOOL CEDIObject::Delete(BOOL notify, CEDIObRow* row) {
    if (m_nOperation == opNone)
        m_nOperation = opDelete;
    if (row) {
        m_pCurrentRow = row;
        row->Clear();
    } else {
        m_pCurrentRow = NewRow();
        if (!m_pCurrentRow)
            return FALSE;
    }
    CEDIObRow* current = m_pCurrentRow;
    if (!LoadRow(current))
        return FALSE;
    if (IsLockedByOther()) {
        ReportHeldByOther(__LINE__, current);
        m_pCurrentRow = nullptr;
        return FALSE;
    }
    BOOL deleted = DeleteRecord();
    if (deleted) {
        current->MarkDeleted(TRUE, TRUE);
        if (notify)
            deleted = m_pManager && m_pManager->SaveObject(TRUE, FALSE);
    }
    m_pCurrentRow = nullptr;
    return deleted;
}

// The object's comment (its self relation's child) opened for a row; its first record, when there is one,
// is read and, when asked, marked deleted. TRUE when the object has no comment.
BOOL CEDIObject::ReadComment(CEDIObRow* row, BOOL freeRows, BOOL markDeleted) {
    const int self = GetSelfRelation();
    if (self < 0)
        return TRUE;
    CEDIObject* comment = row->OpenChild(self, -1, freeRows, nullptr, nullptr, TRUE);
    if (!comment)
        return FALSE;
    BOOL read = TRUE;
    if (comment->HasRecords()) {
        CEDIObRow* first = nullptr;
        read = comment->ReadRow(first, TRUE, TRUE);
        if (read && first && markDeleted)
            first->MarkDeleted(TRUE, TRUE);
    }
    comment->CloseSet();
    return read;
}

BOOL CEDIObject::DeleteRecord() {
    return ReadComment(m_pCurrentRow, FALSE, TRUE);
}

BOOL CEDIObject::DeleteDependents(CEDIObRow* row, BOOL withSelf, BOOL& keepRow) {
    m_pCurrentRow = row;
    keepRow = TRUE;
    if (withSelf && !ReadComment(row, TRUE, TRUE))
        return FALSE;
    return DeleteMemberRows(withSelf, keepRow);
}

// The comment is read so that the save gives it the new key.
BOOL CEDIObject::RenameRecord(CEDIObRow*, CEDIObRow*) {
    return ReadComment(m_pCurrentRow, FALSE, FALSE);
}

// The copied relations are read so that the save inserts them under the new key. Called for a child
// object with its parent's rows (CopyAllRows), the rows are the parent's: they are neither copied into the
// child's row nor deleted, and the parent's action saves.
BOOL CEDIObject::CopyRecord(CEDIObRow*, CEDIObRow* newRow) {
    CCaptureWaitCursor waitCursor;
    const BOOL ownRow = newRow && newRow->GetObject() == this;
    CEDIObRow* current = m_pCurrentRow;
    BOOL ok = TRUE;
    for (int r = 0; ok && r < m_nRelationCount; ++r) {
        if (!(m_relations[r].flags & RELATION_COPIED))
            continue;
        CEDIObject* child = current->OpenChild(r, -1, FALSE, nullptr, nullptr, TRUE);
        if (!child) {
            ok = FALSE;
            break;
        }
        // The rows stay in the child's own list, where the save finds them.
        std::vector<CEDIObRow*> rows;
        ok = child->ReadAllRows(rows);
        child->CloseSet();
    }
    if (!ownRow)
        return ok;
    for (int f = 0; ok && f < m_nFieldCount; ++f)
        if (IsFieldBound(f) && newRow->IsColumnModified(f))
            ok = current->SetValue(f, m_fieldTypes[f], newRow->GetValue(f), FALSE, TRUE);
    delete newRow;
    return ok && m_pManager && m_pManager->SaveObject(TRUE, FALSE);
}

int CEDIObject::OpenByKey(CEDIObRow* row) {
    std::vector<const void*> values;
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            values.clear();
            for (int field : m_keyFields)
                values.push_back(row->GetValue(field));
            return TRUE;
        }))
        return 0;
    auto probe = std::make_unique<CEDIObject>();
    if (!probe->Create(m_pContext, m_nObjectType, nullptr, nullptr, FALSE) ||
        !probe->Open(&values, &m_keyFields, &m_keyTypes, nullptr, nullptr, &m_keyFields, TRUE, TRUE, TRUE,
                     TRUE))
        return 0;
    if (!probe->HasRecords())
        return 2;
    ReportObjectMessage(__LINE__, IsHeaderType() ? kHeaderExists : kDataExists, row);
    return 1;
}

int CEDIObject::OpenByKeyForExport(CEDIObRow* row) {
    return OpenByKey(row);
}

int CEDIObject::OpenByKeyForEdit(CEDIObRow* row) {
    return OpenByKey(row);
}

int CEDIObject::AskAlternateNameLocked(void*, CEDIObRow* row) {
    return ReportObjectMessage(__LINE__, kExistsLocked, row);
}

int CEDIObject::AskReplaceExisting(void*, CEDIObRow* row) {
    std::string question;
    const CEDILogicalDB* system = GetLogicalDB();
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            question = str::Format(LoadString(kReplaceOrRename).c_str(), GetKeyText(row).c_str(),
                                   GetTypeName().c_str(), system ? system->GetSystemName().c_str() : "");
            return TRUE;
        }))
        return IObjectActionDialogs::kQuestionFailed;
    IObjectActionDialogs* dialogs = GetObjectActionDialogs();
    return dialogs ? dialogs->AskQuestion(question, "Replace", "Retry")
                   : IObjectActionDialogs::kQuestionFailed;
}

int CEDIObject::AskRenameName(CEDIObRow* newRow) {
    IObjectActionDialogs* dialogs = GetObjectActionDialogs();
    return dialogs ? dialogs->AskRenameName(*this, *newRow) : IObjectActionDialogs::kNameNotShown;
}

int CEDIObject::AskCopyName(CEDIObRow* newRow) {
    IObjectActionDialogs* dialogs = GetObjectActionDialogs();
    return dialogs ? dialogs->AskCopyName(*this, *newRow) : IObjectActionDialogs::kNameNotShown;
}

BOOL CEDIObject::CreateStandard() {
    const int remembered = m_nOperation;
    m_nOperation = opCreateStandard;
    CEDIObRow* made = nullptr;
    BOOL ok = TRUE;
    if (!m_pCurrentRow) {
        made = NewRow();
        m_pCurrentRow = made;
        ok = made && LoadRow(made);
    }
    if (ok)
        ok = DoCreateStandard() && m_pManager && m_pManager->SaveObject(made != nullptr, FALSE);
    delete made; // a row made here goes, and with it the current row
    m_nOperation = remembered;
    return ok;
}

BOOL CEDIObject::Compile() {
    const int remembered = m_nOperation;
    m_nOperation = opCompile;
    CEDIObRow* made = nullptr;
    BOOL lockTaken = FALSE;
    BOOL ok = TRUE;
    if (!m_pCurrentRow) {
        made = NewRow();
        m_pCurrentRow = made;
        if (made && IsLockedByOther()) {
            ReportHeldByOther(__LINE__, made);
            ok = FALSE;
        } else {
            ok = made && LoadRow(made) && LockRow(made);
            lockTaken = ok && made->IsLockedByMe();
            // A client that lost the lock to another in the meantime must not write over it.
            if (ok && !made->IsEditable()) {
                ReportHeldByOther(__LINE__, made);
                ok = FALSE;
            }
        }
    }
    if (ok) {
        CCtrlString* driver = nullptr;
        ok = GetCompiler(driver) && driver;
        ok = ok && driver->Compile(GetLogicalDB(), m_pCurrentRow);
        // A compile that wrote no control string leaves the object as it was: nothing to mark compiled.
        if (ok && driver->WroteControlString())
            ok = AfterCompile() && m_pManager && m_pManager->SaveObject(made != nullptr, FALSE);
        delete driver;
    }
    if (!ok && lockTaken)
        UnlockRow(m_pCurrentRow);
    delete made; // a row made here goes, and with it the current row
    m_nOperation = remembered;
    return ok;
}

// The detail report: the record selected by its key values, printed or previewed with the layout stored for
// the type under "Detail Format".
BOOL CEDIObject::PrintDetail(const std::string* title, const PrinterSettings* printer,
                             const std::vector<int>& keyColumns, const std::vector<int>& keyTypes,
                             const std::vector<const void*>& keyValues) {
    IReportRunner* runner = GetReportRunner();
    if (runner == nullptr || m_pSet == nullptr || keyColumns.size() < keyValues.size() ||
        keyTypes.size() < keyValues.size())
        return FALSE;
    std::string selection;
    std::string layout;
    const BOOL built = RunWithRetry(kSourceName, __LINE__, [&] {
        selection.clear();
        const std::string table = GetTableName(FALSE);
        for (std::size_t i = 0; i < keyValues.size(); ++i) {
            if (i > 0)
                selection += " AND ";
            selection += table + ".";
            m_pSet->AppendColumnEquals(keyColumns[i], selection, keyValues[i], keyTypes[i]);
        }
        layout = runner->GetReportLayoutName(m_nObjectType, kDetailFormat);
        return TRUE;
    });
    if (!built)
        return FALSE;
    return runner->RunReport(layout, selection, m_nObjectType, GetLogicalDB(), title ? *title : std::string(),
                             printer, title == nullptr);
}
