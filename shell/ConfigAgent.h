// CConfigAgent: the program's one entry to the client configuration database. It reads the profile keys
// that name it (the command line may override data source and qualifier for one run), opens it as a
// system, refuses a database of another release, brings its stored queries to the fix-pack level, learns
// the user ID, the installed systems and the functional areas, opens recordsets on the configuration
// tables, and stores and restores the per-user state of registered objects in TAppState.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CAppState;
class CEDILogicalDB;
class CEDIObSet;
class ProfileStore;

class CConfigAgent : public CObject {
    DECLARE_SERIAL(CConfigAgent)

public:
    // Object types of the configuration tables.
    enum TableType {
        typeSystems = 0,
        typeListDocs = 1,
        typeMessageLog = 3,
        typeQueries = 4,
        typeAppState = 5,
        typeReports = 6
    };
    static constexpr const char* kRelease = "040100";
    static constexpr const char* kClientRelease = "4.1";
    static constexpr const char* kDefaultConfigName = "Config41";
    static constexpr const char* kAnonymousUser = "Anonymous";
    // The most state bytes TAppState.ObInfo holds.
    static constexpr std::size_t kMaxStateBytes = 3500;

    CConfigAgent();
    ~CConfigAgent() override;

    // Wiring by the application object: its profile (switched to the registry by now), the command line
    // after the program name, and the application state whose registry the agent reads.
    void Attach(ProfileStore* profile, std::string commandLine, CAppState* appState);

    BOOL Initialize();
    BOOL OpenConfigDatabase();
    BOOL ReadUserAndSystems();
    BOOL Close();

    CEDILogicalDB* GetConfigDB() const { return m_pConfigDB.get(); }
    const std::string& GetConfigName() const { return m_strConfigName; }
    const std::string& GetConfigDSN() const { return m_strConfigDSN; }
    const std::string& GetConfigQualifier() const { return m_strConfigQualifier; }
    const std::string& GetServerPlatform() const { return m_strServerPlatform; }
    const std::string& GetUserId() const { return m_strUserId; }
    const std::vector<std::string>& GetSystemList() const { return m_systems; }
    const std::vector<std::string>& GetFunctionalAreaList() const { return m_functionalAreas; }

    // Each opener answers an open recordset, or nullptr; hand it back with CloseRecordset.
    CEDIObSet* OpenSystemSet(const std::string* systemName);
    CEDIObSet* OpenListDocSet(const std::string& documentName);
    CEDIObSet* OpenQuerySet(int queryType, const std::string& queryName);
    CEDIObSet* OpenReportSet(int reportType, const std::string& reportName);
    CEDIObSet* OpenAppStateSet(const std::string& userId, int kind, const std::string& name);
    CEDIObSet* OpenMessageLogSet(const std::string& userId);
    void CloseRecordset(CEDIObSet* set);

    void SaveObjectState(CObject* object);
    void RestoreObjectState(CObject* object);

    void Serialize(CArchive& ar) override;

private:
    struct FilterTerm {
        int column;
        const void* value;
    };

    BOOL OpenConfigDatabaseOnce();
    BOOL ReadProfileKeys();
    void ApplyCommandLine();
    BOOL CheckHoldsConfiguration();
    BOOL CheckRelease();
    void BringToFixPack();
    BOOL ReadUserAndSystemsOnce();
    CEDIObSet* OpenTable(int objectType, const std::vector<FilterTerm>& terms, BOOL selectAll);
    // TQuery and TReport: the type (-1 any) in column 0, the name (empty any) in column 1.
    CEDIObSet* OpenTypedNamedTable(int objectType, int type, const std::string& name);
    // The object's registry entry when its state is kept: registered, named, not the configuration system.
    const class CAppStateEntry* StateEntryOf(const CObject* object) const;

    std::string m_strConfigName;
    std::string m_strConfigDSN;
    std::string m_strConfigQualifier;
    std::string m_strServerPlatform;
    std::string m_strUserId;
    std::unique_ptr<CEDILogicalDB> m_pConfigDB;
    std::vector<std::string> m_systems;
    std::vector<std::string> m_functionalAreas;

    ProfileStore* m_pProfile = nullptr;
    std::string m_strCommandLine;
    CAppState* m_pAppState = nullptr;
};
