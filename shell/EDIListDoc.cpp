/*
 * Carries out an action chosen in a list window on the rows the current section holds as selected.
 * The view stores that selection before it calls DoAction, because the grid is not consulted here.
 * Some actions on systems and on the message log are handled by local dialogs; the rest go to an
 * object manager created for that one action, which is deleted afterwards unless it becomes an
 * editor's document. While an action runs, a counter makes CanCloseFrame refuse, so the section
 * and its query outlive nested message loops.
 */
#include "shell/EDIListDoc.h"

#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "platform/ui/Edit.h"
#include "services/MessageBoxes.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"
#include "shell/ActionAvailability.h"
#include "shell/AppState.h"
#include "shell/ConfigAgent.h"
#include "shell/EDIListFrame.h"
#include "shell/EDITreeView.h"
#include "shell/ListDocSection.h"
#include "shell/ShellDialogHost.h"
#include "shell/SystemEditDlg.h"
#include "shell/TreeFrame.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CEDIListDoc, CListDoc, 0x408)

namespace {
constexpr UINT kDeleteSystemQuestion = 10405;
constexpr int kActionExportToSystem = 15;

constexpr int kSystemsType = 0;
// Types not named here go straight to RunObjectAction; these two go there as well for actions that
// DoAction does not single out.
constexpr int kMessageLogType = 3;
// Message-log columns shown by the details box.
constexpr int kLastUpdateColumn = 0;
// These number the query's columns, not the cells of a row. The user can choose and reorder
// columns, so ShownPosition must translate them first.
constexpr int kMessageIdColumn = 2;
constexpr int kMessageColumn = 5;

// The first selected row that exists, or nullptr.
CQueryRow* FirstSelectedRow(CListDocSection& section, CQuery& query) {
    if (section.GetSelectedRows().empty())
        return nullptr;
    const UINT row = section.GetSelectedRows().front();
    // A stored index can lie past the end of the rows: with 10 rows, index 10 gives nullptr. The
    // pointer belongs to the query and is good only while the query keeps that row.
    return row < query.GetRows().size() ? query.GetRows()[row].get() : nullptr;
}
} // namespace

CEDIListDoc::CEDIListDoc() = default;

CEDIListDoc::~CEDIListDoc() {
    if (!m_bRegistered)
        return;
    // State is saved while the document is still registered; the registry may be gone by now, and
    // then nothing is saved.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        registry->SaveObjectState(this);
        registry->UnregisterObject(this);
    }
}

BOOL CEDIListDoc::OnOpenDocument(const char* name) {
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (registry != nullptr && !m_bRegistered) {
        // The flag stops a second open from registering the document twice, and tells the
        // destructor whether there is anything to save. A failed registration only loses the saved
        // state; the list still opens.
        m_bRegistered =
            registry->RegisterObject(this, CAppState::kindListDocument, name != nullptr ? name : "");
        if (m_bRegistered)
            registry->RestoreObjectState(this);
    }
    // The base class comes last so that it builds the list from the restored state.
    return CListDoc::OnOpenDocument(name);
}

// New is the one action that passes without a selection. After that the object type decides, so a
// selection alone does not enable an action.
BOOL CEDIListDoc::CanDoAction(int action, BOOL hasSelection) {
    if (m_pSection == nullptr || m_pSection->GetQuery() == nullptr)
        return FALSE;
    if (action != CEDIObManager::actionNew && !hasSelection)
        return FALSE;
    return IsActionAllowed(m_pSection->GetQuery()->GetObjectType(), action);
}

// Any one reason is enough to refuse. Refusing only beeps and returns FALSE: the running work is
// not cancelled, and the close has to be asked for again later. The base class decides when none
// of the reasons holds.
BOOL CEDIListDoc::CanCloseFrame(CFrameWnd* frame) {
    // Imports and query fills of a tree window run in its view and dispatch messages meanwhile.
    if (const auto* treeFrame = dynamic_cast<const CTreeFrame*>(frame); treeFrame != nullptr) {
        const CEDITreeView* view = treeFrame->GetTreeView();
        if ((view != nullptr && view->GetImportCount() != 0) || treeFrame->IsLoading()) {
            MessageBeep(UINT(-1));
            return FALSE;
        }
    }
    if (m_nRunningActions != 0) {
        MessageBeep(UINT(-1));
        return FALSE;
    }
    // A list still loading into this frame would lose its window under the running fetch.
    if (const auto* listFrame = dynamic_cast<const CEDIListFrame*>(frame);
        listFrame && listFrame->IsLoading()) {
        MessageBeep(UINT(-1));
        return FALSE;
    }
    return CListDoc::CanCloseFrame(frame);
}

void CEDIListDoc::DoAction(int action) {
    if (m_pSection == nullptr || m_pSection->GetQuery() == nullptr)
        return;
    // Decrements on every way out, exceptions included; a missed decrement would keep the window
    // open for good. It counts rather than flags because a dialog's message loop can start a
    // second action: 0, 1, 2, then back to 1 while the outer one still runs.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(m_nRunningActions);
    CQuery& query = *m_pSection->GetQuery();
    const int type = query.GetObjectType();
    const bool selected = !m_pSection->GetSelectedRows().empty();
    // The order of the tests matters only in that RunObjectAction is the fallback. Open on a
    // selected message log row shows a box, for example, while any other action on that list
    // reaches the object manager.
    if (type == kMessageLogType && action == CEDIObManager::actionOpen && selected)
        ShowMessageDetails(query);
    else if (type == kSystemsType && action == CEDIObManager::actionOpen && selected)
        EditSystem(query);
    else if (type == kSystemsType && action == CEDIObManager::actionNew)
        NewSystem();
    else if (type == kSystemsType && action == CEDIObManager::actionDelete)
        DeleteSystems(query);
    else
        RunObjectAction(action, query);
}

// Sets the manager up in a fixed order: type, query parameters, key layout, selected rows, then
// the action. A failure in any step returns before the action starts, and the unique_ptr deletes
// the manager.
void CEDIListDoc::RunObjectAction(int action, CQuery& query) {
    auto manager = std::make_unique<CEDIObManager>();
    if (!manager->Init(m_pSystem, query.GetObjectType(), nullptr))
        return;
    std::vector<void*>* values = nullptr;
    std::vector<int>* columns = nullptr;
    std::vector<int>* types = nullptr;
    query.GetParameterArrays(values, columns, types);
    // A vector of void* does not convert to one of const void*, so the pointers are copied into a
    // new vector. The values they point to are not copied.
    if (!manager->SetParameters(std::vector<const void*>(values->begin(), values->end()), *columns, *types))
        return;
    if (action == CEDIObManager::actionNew) {
        std::vector<const void*> keyValues;
        std::vector<int> keyColumns;
        std::vector<int> keyTypes;
        // The new object starts with the keys the list is restricted to. If opening fails,
        // ownership stays here and the manager is deleted.
        if (!GetFixedKeyValues(query, keyValues, keyColumns, keyTypes) ||
            !manager->OpenObject(&keyValues, &keyColumns, &keyTypes, TRUE))
            return;
        // The manager is now the document of the new object's editor.
        manager.release();
        return;
    }
    // The key columns and types describe the keys that AddSelection receives below, so they are
    // set before the first row is added.
    if (!manager->InitSelectionKeys(&query.GetKeyColumns(), &query.GetKeyTypes(), FALSE))
        return;
    for (UINT index : m_pSection->GetSelectedRows()) {
        // Rows that are out of range or marked deleted are skipped and the others still take part.
        // If none remains, the action is still called, with an empty selection.
        if (index >= query.GetRows().size() || query.GetRows()[index]->m_nDeleted != 0)
            continue;
        const CQueryRow& row = *query.GetRows()[index];
        // One row that cannot be added gives up the whole action, before anything has been done to
        // the rows already added.
        if (!manager->AddSelection(row.GetKeys()))
            return;
    }
    // Only Open can hand the manager on. After the other cases it is destroyed when this function
    // returns, so nothing may keep a pointer to it. An unknown action does nothing.
    switch (action) {
    case CEDIObManager::actionOpen:
        if (manager->OnOpenDocument(nullptr))
            manager.release(); // the editor's document now
        return;
    case CEDIObManager::actionCopy:
        manager->CopySelected();
        break;
    case CEDIObManager::actionRename:
        manager->RenameSelected();
        break;
    case CEDIObManager::actionDelete:
        manager->DeleteSelected();
        break;
    case CEDIObManager::actionUnlock:
        manager->UnlockSelected();
        break;
    case CEDIObManager::actionExport:
        manager->ExportToFile(CEDIObManager::exportChosenFile, nullptr);
        break;
    case CEDIObManager::actionPrint:
        manager->PrintSelected(FALSE, nullptr);
        break;
    case CEDIObManager::actionPrintPreview:
        manager->PreviewSelected(FALSE);
        break;
    case CEDIObManager::actionUsages:
        manager->ShowUsages(FALSE);
        break;
    case CEDIObManager::actionCompile:
        manager->CompileSelected(FALSE, -1);
        break;
    case kActionExportToSystem:
        manager->ExportToSystem(nullptr);
        break;
    case CEDIObManager::actionCreateStandard:
        manager->CreateStandardFromADF();
        break;
    case CEDIObManager::actionStandardNotes:
        manager->ShowStandardNotes(FALSE);
        break;
    default:
        break;
    }
}

// Copies pointers, not values: the results point at the query's parameter values and must not be
// used after those change or go away.
BOOL CEDIListDoc::GetFixedKeyValues(CQuery& query, std::vector<const void*>& values,
                                    std::vector<int>& columns, std::vector<int>& types) {
    std::vector<void*>* parameterValues = nullptr;
    std::vector<int>* parameterColumns = nullptr;
    std::vector<int>* parameterTypes = nullptr;
    query.GetParameterArrays(parameterValues, parameterColumns, parameterTypes);
    return RunWithRetry(kSourceName, __LINE__, [&] {
        // The body may run more than once, so each try starts from empty arrays; otherwise a
        // repeat would append the keys a second time.
        values.clear();
        columns.clear();
        types.clear();
        for (std::size_t i = 0; i < parameterColumns->size(); ++i) {
            // A negative column marks a parameter that belongs to no key column. The three arrays
            // run in parallel, so columns {-1, 0, 2} give columns {0, 2} with the values and types
            // at indices 1 and 2.
            if ((*parameterColumns)[i] < 0)
                continue;
            values.push_back((*parameterValues)[i]);
            columns.push_back((*parameterColumns)[i]);
            types.push_back((*parameterTypes)[i]);
        }
        return TRUE;
    });
}

void CEDIListDoc::ShowMessageDetails(CQuery& query) {
    try {
        const CQueryRow* row = FirstSelectedRow(*m_pSection, query);
        const int id = ShownPosition(query, kMessageIdColumn);
        const int time = ShownPosition(query, kLastUpdateColumn);
        const int text = ShownPosition(query, kMessageColumn);
        // A negative position means the column is not available. Testing the largest of the three
        // covers them all: positions 2, 0 and 5 need a row of at least 6 cells.
        if (row == nullptr || id < 0 || time < 0 || text < 0 ||
            std::size_t(std::max({id, time, text})) >= row->GetCellCount())
            return;
        MessageBoxFromText("Details of Message " + std::string(row->GetCell(id)) + ", Logged On " +
                               std::string(row->GetCell(time)) + ":\r\n\r\n" + std::string(row->GetCell(text)),
                           MB_OK, 0);
    } catch (...) {
        // The details box is a convenience; a row that cannot be shown shows nothing.
    }
}

// Only the first selected system is edited, however many are selected. The first key is its name.
// The view reads the list again after the action, so nothing is refreshed here.
void CEDIListDoc::EditSystem(CQuery& query) {
    const CQueryRow* row = FirstSelectedRow(*m_pSection, query);
    if (row == nullptr || row->GetKeyCount() == 0)
        return;
    CSystemEditDlg dialog;
    dialog.m_strSystemName = tv::Text(row->GetKey(0));
    dialog.DoModal();
}

void CEDIListDoc::NewSystem() {
    CSystemEditDlg dialog;
    dialog.m_bNewSystem = TRUE;
    dialog.DoModal();
}

void CEDIListDoc::DeleteSystems(CQuery& query) {
    CConfigAgent* agent = GetShellDialogHost().agent;
    // The question is asked once for the whole selection, not for each system.
    if (agent == nullptr ||
        AfxMessageBox(LoadString(kDeleteSystemQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        for (UINT index : m_pSection->GetSelectedRows()) {
            // A row that cannot be used ends the loop. Systems deleted before it stay deleted, as
            // there is no rollback.
            if (index >= query.GetRows().size() || query.GetRows()[index]->GetKeyCount() == 0)
                return;
            const std::string name = tv::Text(query.GetRows()[index]->GetKey(0));
            CEDIObSet* set = agent->OpenSystemSet(&name);
            if (set == nullptr)
                return;
            try {
                // An empty set means there is no record left to delete, and the loop moves on to
                // the next system.
                if (!set->IsEOF())
                    set->Delete();
            } catch (...) {
                // The set is closed on the failure path too, then the exception goes on to the
                // outer handler, which ends the loop.
                agent->CloseRecordset(set);
                throw;
            }
            agent->CloseRecordset(set);
        }
    } catch (...) {
        // A failed delete ends the loop; the list is read again after the action and shows what is left.
    }
}
