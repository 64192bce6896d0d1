/*
 * Keeps an ordered list of the program's registered objects, each with a kind and a name, and
 * serves lookups, notices and shutdown from it. Attach comes first: it supplies the agent that
 * saves and restores object states and installs this object as the global registry and system
 * host. Initialize then registers the object itself, restores its state and derives the date
 * formats. CollectOpenObjects turns the open list windows into texts that Serialize stores and
 * ReopenObjects replays. Entries do not own their objects; ReleaseObject and CloseAll delete those
 * explicitly.
 */
#include "shell/AppState.h"

#include "core/EDILogicalDB.h"
#include "core/QuotedList.h"
#include "platform/base/Archive.h"
#include "platform/base/IntlSettings.h"
#include "platform/ui/Wnd.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"
#include "services/UserDateFormat.h"
#include "shell/ConfigAgent.h"
#include "shell/ListWindowReopen.h"
#include "shell/RegisteredObjectClasses.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAppStateEntry, CObject)
IMPLEMENT_SERIAL(CAppState, CObject, 0x408)

namespace {
constexpr const char* kModule = "Appstate";
constexpr UINT kInitializeFailed = 12131;
// Every stored state record starts with this mark; readers skip it.
constexpr LONG kStateVersionMark = 0x4040;
} // namespace

CAppState::CAppState() = default;

CAppState::~CAppState() {
    // Clears the global pointers, which would otherwise still point at the destroyed object.
    Detach();
}

void CAppState::Attach(CConfigAgent* agent, const ProfileStore* profile, IListWindowOpener* opener) {
    // The pointers are kept, not owned, and must stay valid while they are in use. Without an
    // agent, saving and restoring do nothing; without an opener, no windows are reopened.
    m_pAgent = agent;
    m_pProfile = profile;
    m_pOpener = opener;
    SetObjectStateRegistry(this);
    SetSystemHost(this);
    m_bInstalled = TRUE;
}

void CAppState::Detach() {
    if (!m_bInstalled)
        return;
    // Another object may have been installed since Attach; its registration must not be cleared.
    if (GetObjectStateRegistry() == this)
        SetObjectStateRegistry(nullptr);
    if (GetSystemHost() == this)
        SetSystemHost(nullptr);
    m_bInstalled = FALSE;
}

// ---- initialisation and own state ----

BOOL CAppState::Initialize() {
    BOOL ready = FALSE;
    try {
        if (RegisterObject(this, kindService, kStateName)) {
            RestoreObjectState(this);
            if (m_pAgent)
                m_strUserId = m_pAgent->GetUserId();
            // Derive reports its own failure and leaves the locale's formats in place.
            ready = TheUserDateFormat().Derive(IntlSettings(m_pProfile));
        }
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
    }
    // A failed registration, a failed derivation and an exception all end here with ready still
    // FALSE, so one message covers them.
    if (!ready)
        GetMessageLog().ReportMessage(kModule, __LINE__, kInitializeFailed);
    return ready;
}

void CAppState::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The loading branch below reads these fields in the same order and widths, so a change
        // here needs the same change there. Both counts precede the texts because the reader needs
        // them to know how many strings belong to each list.
        ar << kStateVersionMark << m_bRestoreListWindows << BYTE(0) << WORD(m_openListWindows.size())
           << WORD(m_secondList.size());
        for (const std::string& text : m_openListWindows)
            ar << text;
        for (const std::string& text : m_secondList)
            ar << text;
        ar << LONG(m_nListDisplayMode);
        return;
    }
    LONG mark = 0;
    BYTE unused = 0;
    WORD openCount = 0;
    WORD secondCount = 0;
    ar >> mark >> m_bRestoreListWindows >> unused >> openCount >> secondCount;
    // Loading appends to the lists and does not clear them first.
    for (WORD i = 0; i < openCount; ++i)
        m_openListWindows.push_back(ar.ReadArchiveString());
    for (WORD i = 0; i < secondCount; ++i)
        m_secondList.push_back(ar.ReadArchiveString());
    // Read through a LONG because the value was stored as one; the member may have another type.
    LONG mode = 0;
    ar >> mode;
    m_nListDisplayMode = mode;
}

// ---- the registry ----

CAppState::EntryList::const_iterator CAppState::FindEntry(const CObject* object) const {
    // Objects are matched by address, not by name, so two objects with equal names stay distinct.
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [object](const auto& entry) { return entry->m_pObject == object; });
}

BOOL CAppState::RegisterObject(CObject* object, int kind, const std::string& name) {
    // Registering an object again succeeds but keeps the kind and name of the first registration.
    if (FindEntry(object) != m_entries.end())
        return TRUE;
    try {
        m_entries.push_back(std::make_unique<CAppStateEntry>(object, kind, name));
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

void CAppState::UnregisterObject(CObject* object) {
    // Removes the entry and leaves the object alive; an unknown object is ignored.
    const auto it = FindEntry(object);
    if (it != m_entries.end())
        m_entries.erase(it);
}

void CAppState::SaveObjectState(CObject* object) {
    if (m_pAgent)
        m_pAgent->SaveObjectState(object);
}

void CAppState::RestoreObjectState(CObject* object) {
    if (m_pAgent)
        m_pAgent->RestoreObjectState(object);
}

CAppStateEntry* CAppState::FindObject(const CObject* object) const {
    const auto it = FindEntry(object);
    return it != m_entries.end() ? it->get() : nullptr;
}

int CAppState::CountObjects(int kind, const std::string& name) const {
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return entry->m_nKind == kind && entry->m_strName == name;
    }));
}

int CAppState::CountObjects(int kind) const {
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [&](const auto& entry) { return entry->m_nKind == kind; }));
}

CObject* CAppState::FindObjectByName(int kind, const std::string& name) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return entry->m_nKind == kind && entry->m_strName == name;
    });
    return it != m_entries.end() ? (*it)->m_pObject : nullptr;
}

CObject* CAppState::FindNextObject(const CObject* object, int kind, const std::string& name) const {
    auto it = FindEntry(object);
    if (it == m_entries.end())
        return nullptr;
    // The search starts behind the given object. Beginning with FindObjectByName and passing each
    // result back in visits the matches in order of registration, until null ends the walk.
    it = std::find_if(std::next(it), m_entries.end(),
                      [&](const auto& entry) { return entry->m_nKind == kind && entry->m_strName == name; });
    return it != m_entries.end() ? (*it)->m_pObject : nullptr;
}

CObject* CAppState::CreateRegisteredObject(int kind, const std::string& name) {
    const auto known = std::find_if(kRegisteredObjectClasses.begin(), kRegisteredObjectClasses.end(),
                                    [kind](const RegisteredObjectClass& c) { return c.kind == kind; });
    if (known == kRegisteredObjectClasses.end())
        return nullptr;
    // The class is created by its name at run time, so the table decides which kinds can be made
    // here.
    CObject* object = CRuntimeClass::CreateObject(known->className);
    if (object == nullptr)
        return nullptr;
    if (!RegisterObject(object, kind, name)) {
        // No entry refers to the object yet and the caller gets null, so it has to be deleted
        // here.
        delete object;
        return nullptr;
    }
    RestoreObjectState(object);
    return object;
}

BOOL CAppState::ReleaseObject(CObject* object) {
    if (object == nullptr)
        return FALSE;
    // The state is saved while the object is still registered and intact. The entry goes before
    // the object does, so the list never holds a pointer to a deleted object.
    SaveObjectState(object);
    UnregisterObject(object);
    delete object;
    return TRUE;
}

// ---- notices ----

LRESULT CAppState::SendToObject(ObjectNotice* notice, CWnd* window, BOOL send) {
    if (window == nullptr)
        return 0;
    const LPARAM data = reinterpret_cast<LPARAM>(notice);
    // SendMessage returns after the window has handled the notice. PostMessage returns at once and
    // passes just the address, so a posted notice must stay alive until the window has handled it.
    return send ? window->SendMessage(kObjectNoticeMessage, 0, data)
                : window->PostMessage(kObjectNoticeMessage, 0, data);
}

void CAppState::SendToKind(ObjectNotice* notice, int kind, BOOL send) {
    // A receiver may close windows while it handles the notice: the receivers are taken first, and each is
    // served only while it is still registered.
    std::vector<CObject*> receivers;
    // Entries with a name are passed over, even when their kind matches.
    for (const auto& entry : m_entries)
        if (entry->m_nKind == kind && entry->m_strName.empty())
            receivers.push_back(entry->m_pObject);
    // An object that is no window becomes null in the cast, and SendToObject then does nothing.
    for (CObject* object : receivers)
        if (FindEntry(object) != m_entries.end())
            SendToObject(notice, dynamic_cast<CWnd*>(object), send);
}

void CAppState::NotifyObjects(ObjectNotice* notice, BOOL send) {
    if (notice == nullptr)
        return;
    // With send set, the list frames have handled the notice before the first editor frame gets
    // it.
    SendToKind(notice, kindListFrame, send);
    SendToKind(notice, kindEditorFrame, send);
}

// ---- list windows of the last run ----

BOOL CAppState::CollectOpenObjects() {
    m_openListWindows.clear();
    m_secondList.clear();
    try {
        for (const auto& entry : m_entries) {
            if (entry->m_nKind != kindListDocument)
                continue;
            // The cast goes from the object to the interface; a document that does not offer it is
            // left out.
            const auto* document = dynamic_cast<const IListWindowDocument*>(entry->m_pObject);
            if (document == nullptr)
                continue;
            std::string text;
            // The list name comes first and the system name second, the order in which
            // ReopenObjects takes them apart. A failure is thrown so that it shares the cleanup
            // below.
            if (!ExchangeStringList(text, {document->GetListName(), document->GetSystemName()}, TRUE))
                throw CMemoryException();
            m_openListWindows.push_back(std::move(text));
        }
    } catch (...) {
        // A partly filled list is dropped, so an error leaves no windows to reopen rather than
        // some of them. The result is TRUE even then.
        m_openListWindows.clear();
        m_secondList.clear();
    }
    return TRUE;
}

BOOL CAppState::ReopenObjects() {
    if (m_pOpener == nullptr)
        return TRUE;
    try {
        for (const std::string& text : m_openListWindows) {
            std::vector<std::string> fields;
            SplitToStringArray(fields, text, TRUE);
            // Guarantees that both fields exist before they are read: a text with one field gets
            // an empty system name, and fields beyond the second are dropped.
            fields.resize(2);
            const std::string& listName = fields[0];
            const std::string& systemName = fields[1];
            if (IsTreeViewMode()) {
                // A system that cannot be opened skips its own tree, and the loop goes on with the
                // next text. An exception, by contrast, ends the whole loop.
                if (CEDILogicalDB* system = m_pOpener->OpenSystem(systemName))
                    m_pOpener->OpenDatabaseTree(system, listName);
            } else {
                m_pOpener->OpenListWindowForObject(systemName, listName);
            }
        }
    } catch (...) {
        // The windows opened so far stay open.
    }
    return TRUE;
}

void CAppState::CloseAll() {
    // Works from the newest entry to the oldest and checks the list afresh on each pass, because
    // deleting one object may unregister others.
    while (!m_entries.empty()) {
        // The entry leaves the list before its object is deleted, so a destructor that calls
        // UnregisterObject finds nothing to remove and cannot disturb this loop. This object is
        // itself registered as a service, so the test below also keeps it from deleting itself.
        std::unique_ptr<CAppStateEntry> entry = std::move(m_entries.back());
        m_entries.pop_back();
        // Services and the main frame are members or frames that are destroyed elsewhere.
        if (entry->m_nKind != kindService)
            delete entry->m_pObject;
    }
}

std::string CAppState::GetConfigName() const {
    // Without an agent the name is empty.
    return m_pAgent ? m_pAgent->GetConfigName() : std::string();
}
