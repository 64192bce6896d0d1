// CQueryListDlg: the "Query List Window", where the user finds the stored queries of a functional area and
// query type (the tabs of the area's list window) and creates, edits, copies, deletes and runs them. The
// last area, type and query are kept in the user's state and chosen again next time. Run shows the query's
// result in a list window once this dialog has closed.
#pragma once

#include "objmgr/ListChoiceDlg.h"

#include <optional>
#include <string>

class CQueryListDlg : public CListChoiceDlg {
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
    static constexpr const char* kStateName = "QueryList";

    explicit CQueryListDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;

    // The chosen query, as the state keeps it.
    std::string& m_strQueryName = m_strItemName;

private:
    struct ResultToShow {
        std::string system;
        std::string queryName;
        int queryType;
    };

    void AddAreaTypes(CListBox& types) override;
    void AddItems(CListBox& items) override;
    void OnNew();
    void OnEdit() override;
    void OnCopy();
    void OnDelete();
    void OnRun();

    std::optional<ResultToShow> m_result;
};
