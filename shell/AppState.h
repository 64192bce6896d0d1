// CAppState: the registry of the client's open objects by kind and name, the notices that keep open list
// and editor frames current, the list windows to reopen at the next start and the list display mode. It
// keeps each registered object's per-user state through the configuration agent.
#pragma once

#include "core/SystemSeams.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"
#include "services/ObjectStateRegistry.h"

#include <memory>
#include <string>
#include <vector>

class CConfigAgent;
class CWnd;
class IListWindowOpener;
class ProfileStore;
struct ObjectNotice;

// One registered object: the registry owns the entry, not the object.
class CAppStateEntry : public CObject {
    DECLARE_DYNAMIC(CAppStateEntry)

public:
    CAppStateEntry(CObject* object, int kind, std::string name)
        : m_strName(std::move(name)), m_nKind(kind), m_pObject(object) {}

    std::string m_strName;
    int m_nKind = -1;
    CObject* m_pObject = nullptr;
};

class CAppState : public CObject, public IObjectStateRegistry, public ISystemHost {
    DECLARE_SERIAL(CAppState)

public:
    // Registry kinds; the kind is also the ObType under which an object's state is stored.
    enum Kind {
        kindSystem = 0,
        kindListDocument = 1,
        kindListSection = 2,
        kindObjectDocument = 4,
        kindListFrame = 8,
        kindEditorFrame = 9,
        kindDialog = 10,
        kindService = 11,
        kindEditorView = 12,
        kindMapPane = 13,
    };
    enum ListDisplayMode { multilineTabs = 0, singleLineTabs = 1, treeView = 2 };
    static constexpr const char* kStateName = "AppState";

    CAppState();
    ~CAppState() override;

    // Wiring by the application object: the agent that keeps the per-user states and names the
    // configuration system, the profile whose [Intl] section gives the date formats, and the opener of the
    // list windows. Installs the state as the program's registry of open objects.
    void Attach(CConfigAgent* agent, const ProfileStore* profile, IListWindowOpener* opener);
    // Uninstalls it again (the destructor does too).
    void Detach();

    BOOL Initialize();

    BOOL RegisterObject(CObject* object, int kind, const std::string& name) override;
    void UnregisterObject(CObject* object) override;
    // Forwarded to the configuration agent.
    void SaveObjectState(CObject* object) override;
    void RestoreObjectState(CObject* object) override;

    CAppStateEntry* FindObject(const CObject* object) const;
    int CountObjects(int kind, const std::string& name) const;
    int CountObjects(int kind) const;
    CObject* FindObjectByName(int kind, const std::string& name) const;
    CObject* FindNextObject(const CObject* object, int kind, const std::string& name) const;
    CObject* CreateRegisteredObject(int kind, const std::string& name);
    BOOL ReleaseObject(CObject* object);

    LRESULT SendToObject(ObjectNotice* notice, CWnd* window, BOOL send);
    void NotifyObjects(ObjectNotice* notice, BOOL send) override;

    BOOL CollectOpenObjects();
    BOOL ReopenObjects();
    void CloseAll();
    void Serialize(CArchive& ar) override;

    std::string GetConfigName() const override;

    int GetListDisplayMode() const { return m_nListDisplayMode; }
    void SetListDisplayMode(int mode) { m_nListDisplayMode = mode; }
    BOOL IsTreeViewMode() const { return m_nListDisplayMode == treeView; }
    BOOL IsListViewMode() const { return m_nListDisplayMode != treeView; }

    const std::vector<std::string>& GetOpenListWindows() const { return m_openListWindows; }
    std::size_t GetEntryCount() const { return m_entries.size(); }

    std::string m_strUserId = "admin";
    BYTE m_bRestoreListWindows = 1;

private:
    using EntryList = std::vector<std::unique_ptr<CAppStateEntry>>;

    EntryList::const_iterator FindEntry(const CObject* object) const;
    void SendToKind(ObjectNotice* notice, int kind, BOOL send);

    EntryList m_entries;
    std::vector<std::string> m_openListWindows;
    std::vector<std::string> m_secondList; // stored and read back, never filled
    int m_nListDisplayMode = multilineTabs;
    CConfigAgent* m_pAgent = nullptr;
    const ProfileStore* m_pProfile = nullptr;
    IListWindowOpener* m_pOpener = nullptr;
    BOOL m_bInstalled = FALSE;
};
