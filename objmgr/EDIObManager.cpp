// CEDIObManager: set-up, the selection, loading, the editor entry points and the title.
#include "objmgr/EDIObManager.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "objmgr/EditorPages.h"
#include "objmgr/ImportRecordReader.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/SelectionEntry.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cstring>

// Keeps an ordered selection of key-value entries with a cursor over it and loads the entry under
// the cursor into one reusable object, which an editor frame then shows. Init has to succeed
// first, since the loading code uses the object and key set without testing them.
// InitSelectionKeys then fixes the key columns and types, AddSelection copies entries against
// those types, and the Move methods select, load, open for edit and show through MoveTo. The
// cursor m_nCurrent may rest one step outside the list at either end, where the current entry
// reads as nullptr.
IMPLEMENT_DYNCREATE(CEDIObManager, CDocument)

namespace {
// Message reported when the editor frame cannot be created; the answer IDRETRY makes
// OpenEditorFrame try again.
constexpr UINT kFrameNotCreated = 11523;
constexpr const char* kUntitled = "<untitled>";
} // namespace

CEDIObManager::CEDIObManager() = default;

CEDIObManager::~CEDIObManager() {
    m_selections.clear();
    m_pKeySet.reset();
    // Attached objects are not owned here, so each is told to drop its link to this manager before
    // the manager goes.
    for (CEDIObject* object : m_attachedObjects)
        object->ForgetRelatedManager(this);
    m_attachedObjects.clear();
    // The template pointer is set only while the document is in the template's list, so this takes
    // it out of that list.
    if (m_pEditTemplate)
        DeleteContents();
    // The object was given the address of m_context, which is declared after m_pObject and would
    // otherwise be destroyed before it.
    m_pObject.reset();
    ClearParameters();
    if (m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->UnregisterObject(this);
}

// ---- set-up ----

BOOL CEDIObManager::Init(CEDILogicalDB* system, int objectType, CEDIObject* parent) {
    // Builds the parts in one guarded step, then binds and registers them; a throw in the first
    // step or a failure in the second drops the object, the key set and the attached parent again.
    m_nObjectType = objectType;
    const BOOL made = RunWithRetry(kSourceName, __LINE__, [&] {
        try {
            m_context.manager = this;
            m_context.system = system;
            // The parent is entered once at most, because IsAttachedOnce judges by the length of
            // this list.
            if (parent && std::find(m_attachedObjects.begin(), m_attachedObjects.end(), parent) ==
                              m_attachedObjects.end())
                m_attachedObjects.push_back(parent);
            m_pKeySet = std::make_unique<CEDIObSet>(objectType);
            m_pObject.reset(CreateEDIObject(objectType));
            m_pFormatter = MakeImportRecordReader();
            return TRUE;
        } catch (...) {
            // Undone before the rethrow, so that a repeated run starts without leftovers of this
            // one.
            m_attachedObjects.clear();
            m_pKeySet.reset();
            m_pObject.reset();
            throw;
        }
    });
    // The factory can hand back nullptr without throwing, so the object is tested apart from the
    // result of the step.
    if (!made || !m_pObject)
        return FALSE;
    // The object receives a pointer to the manager's own context, so the manager must outlive it.
    BOOL bound = m_pObject->Create(&m_context, objectType, nullptr, nullptr, TRUE);
    if (bound) {
        // Without an installed registry nothing is registered, which is no failure.
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            m_bRegistered = registry->RegisterObject(this, kRegistryKind, m_pObject->GetTypeName());
            bound = m_bRegistered;
        }
    }
    if (!bound) {
        m_pObject.reset();
        m_pKeySet.reset();
        m_attachedObjects.clear();
    }
    return bound;
}

// Entries already selected are dropped because their values were stored under the old key types.
// Columns and types are filled in parallel, one type per column, and AddSelection and
// OpenWithEntry rely on that pairing.
BOOL CEDIObManager::InitSelectionKeys(const std::vector<int>* keys, const std::vector<int>* types,
                                      BOOL byFieldIndex) {
    m_selections.clear();
    m_nCurrent = -1;
    m_keyColumns.clear();
    m_keyTypes.clear();
    // The next open must pass the new key columns, as the object may still be filtered by earlier
    // ones.
    m_bApplyKeyFilter = TRUE;
    return RunWithRetry(kSourceName, __LINE__, [&] {
        try {
            if (keys && !keys->empty()) {
                for (std::size_t i = 0; i < keys->size(); ++i) {
                    const int key = (*keys)[i];
                    m_keyColumns.push_back(byFieldIndex ? m_pObject->GetFieldColumn(key) : key);
                    // A types list shorter than the keys is allowed: with keys 3 and 5 and the
                    // single type 7, key 3 gets type 7 and key 5 gets the type the object or the
                    // key set reports.
                    if (types && i < types->size())
                        m_keyTypes.push_back((*types)[i]);
                    else
                        m_keyTypes.push_back(byFieldIndex ? m_pObject->GetFieldType(key)
                                                          : m_pKeySet->GetColumnType(key));
                }
                // Field indexes were turned into column numbers above, so from here on the keys
                // are columns whichever way they came in.
                m_bKeysByFieldIndex = FALSE;
                return TRUE;
            }
            if (!m_pKeySet->GetKeyColumns(m_keyColumns) || !m_pKeySet->GetKeyColumnTypes(m_keyTypes))
                return FALSE;
            m_bKeysByFieldIndex = FALSE;
            return TRUE;
        } catch (...) {
            // Both lists are emptied together; a repeated run would otherwise append after a
            // half-filled set.
            m_keyColumns.clear();
            m_keyTypes.clear();
            throw;
        }
    });
}

// Appends an entry built with the current key types, so InitSelectionKeys has to come first. The
// cursor does not move.
BOOL CEDIObManager::AddSelection(const std::vector<const void*>& keyValues) {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        m_selections.push_back(std::make_unique<SelectionEntry>(keyValues, m_keyTypes));
        return TRUE;
    });
}

SelectionEntry* CEDIObManager::GetCurrentSelection() const {
    return m_nCurrent >= 0 && m_nCurrent < int(m_selections.size()) ? m_selections[m_nCurrent].get()
                                                                    : nullptr;
}

// Erasing moves the following entries down, so the unchanged cursor now points at the successor:
// with entries A, B, C and the cursor on B, C is returned. The removed entry is freed, so pointers
// to it must not be used afterwards.
SelectionEntry* CEDIObManager::RemoveCurrentSelection() {
    if (m_nCurrent >= 0 && m_nCurrent < int(m_selections.size()))
        m_selections.erase(m_selections.begin() + m_nCurrent);
    // When the last entry went, an open action puts the cursor before the list; other actions
    // leave it one past the end, from where SelectPrevious reaches the new last entry. Both return
    // nullptr.
    if (m_nCurrent >= int(m_selections.size()) && m_nAction == actionOpen)
        m_nCurrent = -1;
    return GetCurrentSelection();
}

// On an empty selection the cursor still becomes 0 and the result is nullptr, which LoadFirst
// passes on as the whole table.
SelectionEntry* CEDIObManager::SelectFirst() {
    m_nCurrent = 0;
    return GetCurrentSelection();
}

// An empty selection gives the cursor -1 and the result nullptr.
SelectionEntry* CEDIObManager::SelectLast() {
    m_nCurrent = int(m_selections.size()) - 1;
    return GetCurrentSelection();
}

// Stops one past the end: with three entries the cursor goes from 2 to 3 and stays there, and one
// SelectPrevious leads back to entry 2.
SelectionEntry* CEDIObManager::SelectNext() {
    if (m_nCurrent < int(m_selections.size()))
        ++m_nCurrent;
    return GetCurrentSelection();
}

// Stops at -1, one before the first entry, so that a single SelectNext returns to entry 0.
SelectionEntry* CEDIObManager::SelectPrevious() {
    if (m_nCurrent >= 0)
        --m_nCurrent;
    return GetCurrentSelection();
}

BOOL CEDIObManager::HasNextSelected() const {
    return m_selections.size() > 1 && m_nCurrent >= 0 && m_nCurrent < int(m_selections.size()) - 1;
}

BOOL CEDIObManager::HasPreviousSelected() const {
    return m_selections.size() > 1 && m_nCurrent > 0 && m_nCurrent < int(m_selections.size());
}

// The cursor keeps its value; the range check in GetCurrentSelection answers nullptr while the
// list is empty.
void CEDIObManager::ClearSelections() {
    m_selections.clear();
}

// ---- restriction parameters ----

BOOL CEDIObManager::SetParameters(const std::vector<const void*>& values, const std::vector<int>& columns,
                                  const std::vector<int>& types) {
    // Adds to the parameters already kept and stops at the end of the shortest list. After a
    // failure the ones added before it stay.
    for (std::size_t i = 0; i < values.size() && i < columns.size() && i < types.size(); ++i)
        if (!AddParameter(values[i], columns[i], types[i]))
            return FALSE;
    return TRUE;
}

BOOL CEDIObManager::AddParameter(const void* value, int column, int type) {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        // Only fixed text needs a length, counted with its terminating zero: "ABC" gives 4. Other
        // types, and a null value, pass 0.
        const int length =
            type == tcFixedText && value ? int(std::strlen(static_cast<const char*>(value))) + 1 : 0;
        void* copy = AllocTypedValue(type, length);
        if (copy && value)
            CopyTypedValue(type, copy, value);
        // Until the list has taken the copy nothing else owns it, so a failed insertion must free
        // it here.
        try {
            m_paramValues.push_back(copy);
        } catch (...) {
            FreeTypedValue(type, copy);
            throw;
        }
        m_paramColumns.push_back(column);
        m_paramTypes.push_back(type);
        return TRUE;
    });
}

void CEDIObManager::ClearParameters() {
    // Freeing the values needs their types, so the type list is cleared only afterwards.
    FreeTypedValueArray(m_paramValues, m_paramTypes);
    m_paramColumns.clear();
    m_paramTypes.clear();
}

// Hands out pointers to the manager's own lists: the caller frees nothing, and the values are gone
// after ClearParameters.
void CEDIObManager::GetParameterArrays(const std::vector<void*>*& values, const std::vector<int>*& columns,
                                       const std::vector<int>*& types) const {
    values = &m_paramValues;
    columns = &m_paramColumns;
    types = &m_paramTypes;
}

// Attaching the same object again changes nothing and still returns TRUE.
BOOL CEDIObManager::AttachObject(CEDIObject* object) {
    if (std::find(m_attachedObjects.begin(), m_attachedObjects.end(), object) == m_attachedObjects.end())
        m_attachedObjects.push_back(object);
    return TRUE;
}

void CEDIObManager::DetachObject(CEDIObject* object) {
    const auto found = std::find(m_attachedObjects.begin(), m_attachedObjects.end(), object);
    if (found != m_attachedObjects.end())
        m_attachedObjects.erase(found);
}

// ---- loading ----

std::string CEDIObManager::GetSystemName() const {
    return m_context.system ? m_context.system->GetSystemName() : std::string();
}

BOOL CEDIObManager::CheckConnection() {
    return m_context.system && m_context.system->CheckConnection();
}

std::string CEDIObManager::FormatEntry(const SelectionEntry* entry) {
    return entry ? m_pObject->FormatKeyValues(entry->GetValues(), entry->GetTypes()) : std::string();
}

int CEDIObManager::AskAboutObject(UINT id, const SelectionEntry* entry) {
    return GetMessageLog().ReportMessage(kSourceName, __LINE__, id, FormatEntry(entry),
                                         m_pObject->GetTypeName(), GetSystemName());
}

// The key columns and types go along only until one open with them has succeeded; later opens pass
// just the new values. A failed open leaves the flag set, so the next attempt passes the columns
// again.
BOOL CEDIObManager::OpenWithEntry(const SelectionEntry* entry) {
    const std::vector<const void*>* values = entry ? &entry->GetValues() : nullptr;
    if (m_bApplyKeyFilter) {
        const BOOL opened = m_pObject->Open(values, &m_keyColumns, &m_keyTypes, nullptr, nullptr, nullptr,
                                            m_bKeysByFieldIndex, TRUE, TRUE, TRUE);
        if (opened)
            m_bApplyKeyFilter = FALSE;
        return opened;
    }
    return m_pObject->Open(values, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, FALSE, TRUE, TRUE);
}

// Returns the result of the open at once unless it succeeded without records for an entry with key
// values and skipMissing is set. Example: A and B are selected and both are missing. The user is
// asked about A, A is removed, B takes its place and is opened; as nothing follows B, the closing
// message appears and the load fails.
BOOL CEDIObManager::LoadSelection(const SelectionEntry* entry, BOOL skipMissing) {
    SetModifiedFlag(FALSE);
    for (;;) {
        const BOOL opened = OpenWithEntry(entry);
        if (!opened || !skipMissing || m_pObject->HasRecords() || !entry || entry->GetValues().empty())
            return opened;
        if (!HasNextSelected()) {
            // The id after the question is the variant without a choice, 11512 for the default
            // 11511.
            AskAboutObject(m_nNotAvailableMsg + 1, entry);
            return FALSE;
        }
        if (AskAboutObject(m_nNotAvailableMsg, entry) == IDCANCEL)
            return FALSE;
        // HasNextSelected was TRUE, so a successor exists and the new entry is not nullptr.
        entry = RemoveCurrentSelection();
    }
}

// Unlike LoadFirst, this fails without an entry instead of opening the whole table.
BOOL CEDIObManager::LoadCurrent(BOOL skipMissing) {
    const SelectionEntry* entry = GetCurrentSelection();
    return entry && LoadSelection(entry, skipMissing);
}

BOOL CEDIObManager::LoadFirst(BOOL skipMissing) {
    // An empty selection opens the object on its whole table.
    return LoadSelection(SelectFirst(), skipMissing);
}

BOOL CEDIObManager::LoadLast(BOOL skipMissing) {
    const SelectionEntry* entry = SelectLast();
    return entry && LoadSelection(entry, skipMissing);
}

BOOL CEDIObManager::LoadNext(BOOL skipMissing) {
    const SelectionEntry* entry = SelectNext();
    return entry && LoadSelection(entry, skipMissing);
}

BOOL CEDIObManager::LoadPrevious(BOOL skipMissing) {
    const SelectionEntry* entry = SelectPrevious();
    return entry && LoadSelection(entry, skipMissing);
}

// ---- the editor entry points ----

BOOL CEDIObManager::OpenObject(const std::vector<const void*>* values, const std::vector<int>* fields,
                               const std::vector<int>* types, BOOL byFieldIndex) {
    // A new object belongs to no selected entry, so the selection is emptied before the object is
    // reset and preset.
    m_selections.clear();
    CCaptureWaitCursor waitCursor;
    m_bEditable = TRUE;
    SetModifiedFlag(FALSE);
    m_bNewObject = TRUE;
    m_bCreatedInEditor = TRUE;
    m_nAction = actionNew;
    m_bOwnTransaction = TRUE;
    // The order matters: each step runs only if the one before succeeded, so the frame opens only
    // on a prepared object.
    return CheckConnection() && m_pObject->Reset() && m_pObject->New(values, fields, types, byFieldIndex) &&
           OpenEditorFrame();
}

// The path is ignored; what opens is decided by the selection, which must be filled beforehand.
BOOL CEDIObManager::OnOpenDocument(const char*) {
    m_bOwnTransaction = TRUE;
    m_bNewObject = FALSE;
    return CheckConnection() && MoveFirst();
}

// Shared course of the four moves; the member pointer decides which entry is loaded, with missing
// objects skipped after a question.
BOOL CEDIObManager::MoveTo(BOOL (CEDIObManager::*load)(BOOL)) {
    CCaptureWaitCursor waitCursor;
    // Set before the load because RemoveCurrentSelection places the cursor according to the
    // action.
    m_nAction = actionOpen;
    m_bCreatedInEditor = FALSE;
    m_bEditable = TRUE;
    if (!(this->*load)(TRUE) || !m_pObject->OpenForEdit())
        return FALSE;
    if (OpenEditorFrame())
        return TRUE;
    // The object was already opened for edit, so without a window the row's lock has to be given
    // back.
    m_pObject->UnlockRow(m_pObject->GetCurrentRow());
    return FALSE;
}

BOOL CEDIObManager::MoveFirst() {
    return MoveTo(&CEDIObManager::LoadFirst);
}

BOOL CEDIObManager::MoveLast() {
    return MoveTo(&CEDIObManager::LoadLast);
}

BOOL CEDIObManager::MoveNext() {
    return MoveTo(&CEDIObManager::LoadNext);
}

BOOL CEDIObManager::MovePrevious() {
    return MoveTo(&CEDIObManager::LoadPrevious);
}

// The first call creates the frame and enters the document in the template; later calls find the
// template set and only reload the pages, so moving through the selection reuses one window.
BOOL CEDIObManager::OpenEditorFrame() {
    BOOL created = FALSE;
    if (!m_pEditTemplate) {
        IObManagerHost* host = GetObManagerHost();
        CDocTemplate* editorTemplate = host ? host->GetEditorTemplate() : nullptr;
        if (!editorTemplate)
            return FALSE;
        CFrameWnd* frame = nullptr;
        while (!(frame = editorTemplate->CreateNewFrame(this, nullptr)))
            if (GetMessageLog().ReportMessage(kSourceName, __LINE__, kFrameNotCreated) != IDRETRY)
                return FALSE;
        editorTemplate->AddDocument(this);
        m_pEditTemplate = editorTemplate;
        editorTemplate->InitialUpdateFrame(frame, this, TRUE);
        // The views exist only once the frame has been created. The pointer stays nullptr if the
        // first view has no editor pages, and the call then fails below.
        m_pEditView = GetViews().empty() ? nullptr : dynamic_cast<IEditorPages*>(GetViews().front());
        created = TRUE;
    }
    if (m_pEditView && m_pEditView->LoadPages())
        return TRUE;
    // Only a frame made by this call is closed; one that was already open stays when its pages
    // fail to load.
    if (created) {
        // The frame goes; the document stays for its creator to delete.
        m_bAutoDelete = FALSE;
        OnCloseDocument();
    }
    return FALSE;
}

// ---- the document ----

void CEDIObManager::SetTitle(const std::string& title) {
    CDocument::SetTitle(title);
}

// The built title reads the key of the current row, so the object must be loaded first. For system
// SYS1, type Map and key A1 it is "SYS1 - Map - A1"; a new object or an empty key puts kUntitled
// last.
void CEDIObManager::SetTitle(const char* text) {
    if (text) {
        CDocument::SetTitle(text);
        return;
    }
    std::string title;
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            std::string name;
            if (m_nAction != actionNew)
                name = m_pObject->GetKeyText(m_pObject->GetCurrentRow());
            title = GetSystemName() + " - " + m_pObject->GetTypeName() + " - " +
                    (name.empty() ? kUntitled : name);
            return TRUE;
        }))
        return;
    CDocument::SetTitle(title);
}

// Clearing the flag also clears the object's own, while setting it marks the document alone. The
// object is tested because it may not have been created yet.
void CEDIObManager::SetModifiedFlag(BOOL modified) {
    CDocument::SetModifiedFlag(modified);
    if (!modified && m_pObject)
        m_pObject->SetModified(FALSE);
}

// Detaches the document from its editor but keeps the loaded object. A second call does nothing
// more, and a later OpenEditorFrame would create a new frame.
void CEDIObManager::DeleteContents() {
    if (m_pEditTemplate) {
        m_pEditTemplate->RemoveDocument(this);
        m_pEditTemplate = nullptr;
    }
    m_pEditView = nullptr;
}
