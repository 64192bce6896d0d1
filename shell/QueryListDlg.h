// CQueryListDlg: the "Query List Window", where the user finds the stored queries of a functional area and
// query type (the tabs of the area's list window) and creates, edits, copies, deletes and runs them. The
// last area, type and query are kept in the user's state and chosen again next time. Run shows the query's
// result in a list window once this dialog has closed.
#pragma once

#include "platform/ui/Dialog.h"

#include <optional>
#include <string>

class CArchive;
class CListBox;

class CQueryListDlg : public CDialog {
    DECLARE_SERIAL(CQueryListDlg)

public:
    static constexpr UINT kTemplateId = 262;
    enum Control {
        kAreaCombo = 1299,
        kTypeList = 1080,
        kQueryList = 1081,
        kNewButton = 1075,
        kEditButton = 1077,
        kDeleteButton = 1082,
        kCopyButton = 1084,
        kRunButton = 1025,
        kCloseButton = 1023,
    };
    // The per-user state: registered under kind 10 with this name, led by a version word.
    static constexpr int kStateKind = 10;
    static constexpr const char* kStateName = "QueryList";
    static constexpr LONG kStateVersion = 0x4040;

    explicit CQueryListDlg(CWnd* parent = nullptr);
    // Saves the state and leaves the registry.
    ~CQueryListDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Enter presses Close; Escape does nothing.
    void OnOK() override {}
    void OnCancel() override {}
    // The version word, then area, type and query name as archive strings. A record that cannot be read
    // whole leaves all three empty.
    void Serialize(CArchive& ar) override;

    std::string m_strArea;
    std::string m_strType;
    std::string m_strQueryName;
    int m_nQueryType = 0;

private:
    struct ResultToShow {
        std::string system;
        std::string queryName;
        int queryType;
    };

    CListBox* List(int id);
    BOOL SetUp();
    void ChooseArea(const std::string& area, const std::string& type, const std::string& queryName);
    void FillTypes(const std::string& type, const std::string& queryName);
    void FillQueries(const std::string& queryName);
    // The selected query's name; FALSE while no type or no query is selected.
    BOOL SelectedQuery(std::string& name);
    void RememberQuery();
    void OnAreaChanged();
    void OnTypeChanged();
    void OnNew();
    void OnEdit();
    void OnCopy();
    void OnDelete();
    void OnRun();

    BOOL m_bRegistered = FALSE;
    BOOL m_bHasType = FALSE;
    std::optional<ResultToShow> m_result;
};
