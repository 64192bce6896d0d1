// CEDIObManager: the operations over the selected objects, each reporting in the Execution Status Window
// (title, one line per object, closing line) and asking per failed object whether to retry, skip or stop.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "objmgr/BatchOperation.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/Query.h"
#include "objmgr/SelectionEntry.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr UINT kConfirmDelete = 11538;
constexpr UINT kCompileSourceMissing = 11553;
constexpr UINT kNotesOnlyForComposites = 11556;
constexpr UINT kNotAvailableHere = 11599;
constexpr const char* kStatusIndent = "    ";
// ShowList uses these three values together: an object of this type gets standard notes only if
// the text of the field at this index equals the constant below. Other object types skip the test.
constexpr int kDataElementType = 303;
constexpr int kElementTypeField = 2;
constexpr const char* kCompositeElementType = "CD";

// Sets a member for the length of an operation and puts the earlier value back.
template <class T> class Restore {
public:
    // The initialiser list copies the member before the body overwrites it, so m_saved holds the
    // earlier value.
    Restore(T& member, T value) : m_member(member), m_saved(member) { member = value; }
    // Runs on every way out of the scope, early returns and exceptions included, which is why the
    // callers need no reset of their own before each return.
    ~Restore() { m_member = m_saved; }
    // A copy would write the saved value back a second time, possibly over a newer one.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    // A reference, so the member must outlive the guard.
    T& m_member;
    T m_saved;
};

// FALSE becomes "failed", which makes the loop ask the user. A run that should end quietly has to
// return BatchStepResult::stop itself, as RenameOrCopy does.
BatchStepResult StepResultOf(BOOL done) {
    return done ? BatchStepResult::done : BatchStepResult::failed;
}
} // namespace

// On success the status output stays open: RunSelectionLoop writes the closing line and ends it,
// so the caller must go on to that loop with withStatus TRUE.
BOOL CEDIObManager::BeginStatus(const BatchOperation& operation) {
    CMessageLog& log = GetMessageLog();
    if (!log.BeginStatusOutput())
        return FALSE;
    log.AddStatusLine(operation.title);
    return TRUE;
}

// Expects the first entry to be current already, and loaded if the steps work on a loaded object.
// The result is FALSE only when an exception is not retried or the question about a failed object
// ends the run. Skipped objects, a cancel found by polling and a step's "stop" all return TRUE.
// With three objects and the second skipped by No, the transcript closes "completed with errors."
// and the result is still TRUE.
BOOL CEDIObManager::RunSelectionLoop(const BatchOperation& operation, const BatchSteps& steps,
                                     BOOL currentOnly, BOOL withStatus) {
    CMessageLog& log = GetMessageLog();
    BOOL canceled = FALSE;
    BOOL errors = FALSE;
    BOOL failed = FALSE;
    // Set again only on moving to another object, so a retried object keeps its single line in the
    // transcript.
    BOOL lineDue = TRUE;
    while (const SelectionEntry* entry = GetCurrentSelection()) {
        // Operations with this flag poll before and after each attempt, the others only after a
        // success. A cancel seen here changes the closing line but not the return value.
        if (operation.pollAroundEachAttempt && log.PumpStatusMessages()) {
            canceled = TRUE;
            break;
        }
        if (lineDue && withStatus)
            log.AddStatusLine(kStatusIndent + FormatEntry(entry));
        lineDue = FALSE;
        BatchStepResult result = BatchStepResult::failed;
        try {
            result = steps.run();
        } catch (...) {
            // A retry after an exception goes straight back to steps.run() for the same entry;
            // steps.again() is called only after an answered failure. Any other answer ends the
            // whole run, not just this object.
            if (ReportCurrentException(kSourceName, __LINE__) == IDRETRY)
                continue;
            errors = failed = TRUE;
            break;
        }
        // Polled before the result is looked at: on a cancel, a failed object is no longer asked
        // about, and a finished one keeps what was done to it.
        if (operation.pollAroundEachAttempt && log.PumpStatusMessages()) {
            canceled = TRUE;
            break;
        }
        // Leaves all flags as they are, so the run counts as ended without failure.
        if (result == BatchStepResult::stop)
            break;
        if (result == BatchStepResult::done) {
            if (!operation.pollAroundEachAttempt && log.PumpStatusMessages()) {
                canceled = TRUE;
                break;
            }
            // The step moves the selection on itself. When it answers FALSE the loop ends with the
            // flags as they stand.
            if (currentOnly || !steps.next())
                break;
            lineDue = TRUE;
            continue;
        }
        // Decides only which question is put: one text while further objects follow, another for
        // the last object or a run on the current one alone.
        const BOOL more = !currentOnly && HasNextSelected();
        const int answer = AskAboutObject(more ? operation.moreMessage : operation.lastMessage, entry);
        // A Cancel pressed while the object failed (a compile stops on it) is answered by the question:
        // retrying or going on must not find it still set and stop at once.
        if (answer == IDRETRY || answer == IDYES || answer == IDNO)
            log.ResumeStatusOutput();
        // Retry and Yes both mean the same object once more. again() prepares it first, which for
        // the loading steps means loading it anew.
        if (answer == IDRETRY || answer == IDYES) {
            if (!steps.again())
                break;
            continue;
        }
        // Reached for No and for every answer that ends the run. In the second case canceled is
        // set as well and wins in the closing line.
        errors = TRUE;
        if (answer == IDNO) {
            if (currentOnly || !steps.next())
                break;
            lineDue = TRUE;
            continue;
        }
        canceled = failed = TRUE;
        break;
    }
    if (withStatus) {
        const std::string outcome =
            canceled ? " canceled."
                     : std::string(" completed") + (errors ? " with errors." : " successfully.");
        log.AddStatusLine(operation.closingWord + outcome);
        log.EndStatusOutput();
    }
    return !failed;
}

namespace {
// The loop over every selected object from the first, each loaded before its operation runs.
BatchSteps LoadingSteps(CEDIObManager& manager, std::function<BatchStepResult()> run) {
    // The order is run, next, again. The manager is captured by reference, so the steps must not
    // outlive it; both callers use them up within one call of the loop.
    return {std::move(run), [&manager] { return manager.LoadNext(TRUE); },
            [&manager] { return manager.LoadCurrent(TRUE); }};
}
} // namespace

// Unlock, delete and create standard: every selected object from the first is loaded and handed to the
// object's operation, with the transcript in the status window.
BOOL CEDIObManager::RunOverSelection(BatchOperationIndex index, const std::function<BOOL()>& run) {
    if (m_selections.empty() || !CheckConnection())
        return FALSE;
    const BatchOperation& operation = GetBatchOperation(index);
    BOOL result = FALSE;
    // The status output is opened only once the first object is loaded, so a failed load leaves no
    // transcript without objects. CloseSet below runs in either case.
    if (LoadFirst(TRUE)) {
        m_nAction = operation.action;
        m_bEditable = TRUE;
        result = BeginStatus(operation) &&
                 RunSelectionLoop(operation, LoadingSteps(*this, [&run] { return StepResultOf(run()); }),
                                  FALSE, TRUE);
    }
    m_pObject->CloseSet();
    return result;
}

BOOL CEDIObManager::UnlockSelected() {
    m_bOwnTransaction = TRUE;
    m_bNewObject = FALSE;
    return RunOverSelection(batchUnlock, [this] { return m_pObject->Unlock(); });
}

BOOL CEDIObManager::DeleteSelected() {
    // Asked once for the whole selection, before anything is loaded. Declining returns TRUE
    // because nothing failed.
    if (GetMessageLog().ReportMessage(kSourceName, __LINE__, kConfirmDelete, m_pObject->GetTypeName(),
                                      GetSystemName()) != IDOK)
        return TRUE;
    m_bOwnTransaction = TRUE;
    m_bEditable = TRUE;
    m_bNewObject = FALSE;
    // The current row is fetched inside the lambda, at each attempt, because every load can put
    // another row in its place.
    return RunOverSelection(batchDelete,
                            [this] { return m_pObject->Delete(TRUE, m_pObject->GetCurrentRow()); });
}

BOOL CEDIObManager::CreateStandardFromADF() {
    return RunOverSelection(batchCreateStandard, [this] { return m_pObject->CreateStandard(); });
}

// Rename and copy run without status window; a name dialog cancelled ends the run and is no failure.
BOOL CEDIObManager::RenameOrCopy(int action) {
    if (m_selections.empty())
        return FALSE;
    const BatchOperation& operation = GetBatchOperation(action == actionRename ? batchRename : batchCopy);
    m_bOwnTransaction = TRUE;
    m_bEditable = TRUE;
    m_bNewObject = TRUE;
    m_nAction = operation.action;
    if (!CheckConnection() || !LoadFirst(TRUE))
        return FALSE;
    return RunSelectionLoop(
        operation,
        LoadingSteps(*this,
                     [this, action] {
                         // The dialog answer has three outcomes: IDOK goes on to the next object,
                         // IDCANCEL ends the run quietly, and anything else counts as a failure
                         // and brings up the question.
                         const int answer = action == actionRename ? m_pObject->Rename() : m_pObject->Copy();
                         if (answer == IDCANCEL)
                             return BatchStepResult::stop;
                         return answer == IDOK ? BatchStepResult::done : BatchStepResult::failed;
                     }),
        FALSE, FALSE);
}

BOOL CEDIObManager::RenameSelected() {
    return RenameOrCopy(actionRename);
}

BOOL CEDIObManager::CopySelected() {
    return RenameOrCopy(actionCopy);
}

BOOL CEDIObManager::CompileSelected(BOOL currentOnly, int notAvailableMessage) {
    // -1 keeps the message already set. CompileThrough passes its own, so that a missing source is
    // reported in the terms of the compile.
    if (notAvailableMessage != -1)
        m_nNotAvailableMsg = UINT(notAvailableMessage);
    Restore<int> action(m_nAction, actionCompile);
    const int compileType = m_pObject->GetCompileObjectType();
    // The manager made by CompileThrough comes back to this method with the other type.
    const BOOL result = compileType == m_nObjectType ? CompileOwnSelection(currentOnly)
                                                     : CompileThrough(compileType, currentOnly);
    m_nNotAvailableMsg = kNotAvailableMessage;
    return result;
}

BOOL CEDIObManager::CompileOwnSelection(BOOL currentOnly) {
    // With currentOnly nothing is loaded here: the compile works on the object the manager already
    // holds.
    if (!CheckConnection() || (!currentOnly && !LoadFirst(TRUE)))
        return FALSE;
    const BatchOperation& operation = GetBatchOperation(batchCompile);
    if (!BeginStatus(operation))
        return FALSE;
    return RunSelectionLoop(operation,
                            LoadingSteps(*this,
                                         [this] {
                                             m_bEditable = TRUE;
                                             return StepResultOf(m_pObject->Compile());
                                         }),
                            currentOnly, TRUE);
}

// The compile runs on objects of another type with the same keys: a manager of that type compiles them,
// reporting a selected object without such a source as not available.
BOOL CEDIObManager::CompileThrough(int compileType, BOOL currentOnly) {
    auto compiler = std::make_unique<CEDIObManager>();
    // The unique_ptr owns this manager, so it must not delete itself as well.
    compiler->m_bAutoDelete = FALSE;
    if (!compiler->Init(m_context.system, compileType, nullptr) ||
        !compiler->InitSelectionKeys(&m_keyColumns, &m_keyTypes, m_bKeysByFieldIndex))
        return FALSE;
    // Only the key values are handed over. With five objects selected and currentOnly set, the
    // other manager gets one entry, so running over its whole selection compiles just that one.
    if (currentOnly) {
        const SelectionEntry* entry = GetCurrentSelection();
        if (!entry || !compiler->AddSelection(entry->GetValues()))
            return FALSE;
    } else {
        for (const auto& entry : m_selections)
            if (!compiler->AddSelection(entry->GetValues()))
                return FALSE;
    }
    // The other manager has loaded nothing yet, so it always starts from its first entry.
    return compiler->CompileSelected(FALSE, kCompileSourceMissing);
}

// A null previewTitle means printing, a non-null one previewing; the pointer selects the action,
// the printer setup and the transcript.
BOOL CEDIObManager::PrintSelected(BOOL currentOnly, const std::string* previewTitle) {
    Restore<int> action(m_nAction, previewTitle ? actionPrintPreview : actionPrint);
    // One set of settings serves the whole batch: the setup dialog fills it once and the run step
    // counts its job number up.
    PrinterSettings printer;
    if (!previewTitle) {
        IObManagerHost* host = GetObManagerHost();
        if (!host) {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotAvailableHere);
            return TRUE;
        }
        if (host->RunPrinterSetup(printer) != IDOK)
            return TRUE;
    }
    if (!CheckConnection())
        return FALSE;
    // Selecting is enough, without loading, because PrintDetail is given the key values of each
    // entry.
    if (!currentOnly)
        SelectFirst();
    const BatchOperation& operation = GetBatchOperation(batchPrint);
    // Must match what is passed to the loop below, which ends the status output only if it was
    // begun here.
    const BOOL withStatus = !previewTitle && !currentOnly;
    if (withStatus && !BeginStatus(operation))
        return FALSE;
    // If the second of three objects fails once and then prints, the job numbers used are n, n+1,
    // n+1 and n+2. Nothing is loaded for an object, so again() has nothing to prepare and just
    // answers TRUE.
    const BatchSteps steps = {[&] {
                                  const SelectionEntry* entry = GetCurrentSelection();
                                  const BOOL printed =
                                      m_pObject->PrintDetail(previewTitle, previewTitle ? nullptr : &printer,
                                                             m_keyColumns, m_keyTypes, entry->GetValues());
                                  // The next object printed is the next job of the batch; a retried one is
                                  // the same job again.
                                  if (printed)
                                      ++printer.jobNumber;
                                  return StepResultOf(printed);
                              },
                              [this] { return SelectNext() != nullptr; }, [] { return TRUE; }};
    return RunSelectionLoop(operation, steps, currentOnly, withStatus);
}

BOOL CEDIObManager::PreviewSelected(BOOL currentOnly) {
    CCaptureWaitCursor waitCursor;
    // A local copy, since PrintSelected works with a pointer to it for the whole run.
    const std::string title = m_pObject->GetTypeName();
    return PrintSelected(currentOnly, &title);
}

BOOL CEDIObManager::ShowUsages(BOOL currentOnly) {
    return ShowList(actionUsages, currentOnly);
}

BOOL CEDIObManager::ShowStandardNotes(BOOL currentOnly) {
    return ShowList(actionStandardNotes, currentOnly);
}

// Usages and EDI standard notes: the object builds the queries of a list window for its current entry.
BOOL CEDIObManager::ShowList(int listAction, BOOL currentOnly) {
    Restore<int> action(m_nAction, listAction);
    const BOOL notes = listAction == actionStandardNotes;
    std::string title = notes ? m_pObject->GetNotesTitle() : m_pObject->GetUsagesTitle();
    // Remembered before the title is filled in: only a title built here gets the key values
    // appended, one supplied by the object is shown as it is.
    const BOOL defaultTitle = title.empty();
    if (defaultTitle)
        title = (notes ? "EDI Standard Notes for " : "Usages for ") + m_pObject->GetTypeName() + " - ";
    if (notes && !CheckConnection())
        return FALSE;
    if (!currentOnly && !LoadFirst(TRUE))
        return FALSE;
    if (notes) {
        if (!m_pObject->OpenForEdit())
            return FALSE;
        CEDIObRow* row = m_pObject->GetCurrentRow();
        // The lock is given up at once, because from here on the row is only read.
        m_pObject->UnlockRow(row);
        if (m_nObjectType == kDataElementType) {
            std::string elementType;
            // No row, a value that cannot be converted and any other element type are all refused
            // with the same message.
            if (!row ||
                !ConvertTypedValue(tcText, &elementType, m_pObject->GetFieldType(kElementTypeField),
                                   row->GetValue(kElementTypeField)) ||
                elementType != kCompositeElementType) {
                GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotesOnlyForComposites);
                return FALSE;
            }
        }
    }
    IObManagerHost* host = GetObManagerHost();
    // Taken after LoadFirst, so that the key values in the title are those of the loaded object.
    const SelectionEntry* entry = GetCurrentSelection();
    std::vector<std::unique_ptr<CQuery>> lists;
    // Each attempt starts again from this text; otherwise a retry would append the key values to a
    // title that already has them.
    const std::string start = title;
    return RunWithRetry(kSourceName, __LINE__, [&] {
        title = start;
        // An earlier attempt may have left some queries behind or already moved them to the
        // window, so the object builds them afresh.
        lists.clear();
        if (!(notes ? m_pObject->GetStandardNotes(lists) : m_pObject->GetUsages(lists)))
            return FALSE;
        if (defaultTitle && entry) {
            const auto& values = entry->GetValues();
            for (std::size_t i = 0; i < values.size(); ++i) {
                std::string text;
                if (!ConvertTypedValue(tcText, &text, entry->GetTypes()[i], values[i]))
                    return FALSE;
                // Two spaces stand between the values but not before the first: usages of type X
                // with keys A and B give "Usages for X - A  B".
                title += (i ? "  " : "") + text;
            }
        }
        if (!host) {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotAvailableHere);
            return FALSE;
        }
        const int kind = notes ? m_pObject->GetNotesListKind() : m_pObject->GetUsagesListKind();
        // Ownership of the queries passes to the host with this call.
        return host->OpenListWindow(m_context.system, std::move(lists), kind, title);
    });
}
