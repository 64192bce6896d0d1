// CListDoc: the document of a list window: one named list definition of the configuration database shown
// for one system, one section (tab) per TListDoc row, each section a stored query. It titles the window
// after the system, the definition and the current query, lets the user choose the query and columns of
// the current tab, keeps the user's query choice per tab, and keeps the shown rows current when objects
// are saved, deleted, locked or unlocked elsewhere in the program.
#pragma once

#include "platform/ui/Document.h"
#include "shell/ListWindowReopen.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;
class CListDocSection;
class CQuery;
class IListSectionView;
struct ObjectNotice;

class CListDoc : public CDocument, public IListWindowDocument {
    DECLARE_SERIAL(CListDoc)

public:
    static constexpr DWORD kStateVersion = 0x4040;

    CListDoc();
    ~CListDoc() override;

    // Builds the sections from the TListDoc rows of the name and selects the current one.
    BOOL OnOpenDocument(const char* name) override;
    BOOL SelectSection(int index);
    // Makes the query (loaded here when it is not yet) the current section's query, taking it over when
    // it is another one, and titles the window.
    BOOL SetQueryText(CQuery* query);
    CListDocSection* GetSection() const { return m_pSection; }
    // The column chooser on the current section; TRUE on OK.
    BOOL ChooseColumns();
    virtual void DoAction(int action) {}
    // A lock notice or a record notice: the shown row of the changed object follows the change.
    virtual void OnObjectNotify(ObjectNotice* notice, IListSectionView* view);
    void Serialize(CArchive& ar) override;

    // A section built by the caller (query-result windows), appended after the others.
    void AddSection(std::unique_ptr<CListDocSection> section);
    const std::vector<std::unique_ptr<CListDocSection>>& GetSections() const { return m_sections; }
    int GetSectionCount() const { return int(m_sections.size()); }
    int GetCurrentTab() const { return m_nCurrentTab; }
    void SetCurrentTab(int tab) { m_nCurrentTab = BYTE(tab); }
    const std::vector<std::string>& GetTabQueryNames() const { return m_tabQueryNames; }
    CEDILogicalDB* GetSystem() const { return m_pSystem; }
    void SetSystem(CEDILogicalDB* system) { m_pSystem = system; }
    const std::string& GetDocName() const { return m_strDocName; }
    void SetDocName(const std::string& name) { m_strDocName = name; }

    // Position of the column among the query's selected columns (its cell in a result row), or -1.
    static int ShownPosition(const CQuery& query, int column);

    std::string GetListName() const override { return m_strDocName; }
    std::string GetSystemName() const override;

protected:
    std::string m_strDocName;
    CEDILogicalDB* m_pSystem = nullptr;
    CListDocSection* m_pSection = nullptr;
    std::vector<std::unique_ptr<CListDocSection>> m_sections;
    std::vector<std::string> m_tabQueryNames;
    BYTE m_nCurrentTab = 0;

private:
    BOOL ReadSections();
};
