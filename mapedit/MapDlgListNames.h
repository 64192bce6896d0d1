// CMapDlgListNames: "Existing Map Names" (238), a modeless list of the names and descriptions of every map of
// the system, opened beside the window that asked for it so that the user can pick a name that is free. It
// tells its parent when it opens and closes (so that the parent's button can be disabled meanwhile), keeps
// its place and column layout per user, and deletes itself when it closes.
#pragma once

#include "editor/CtlMultiColList.h"
#include "editor/EDIDialog.h"

class CEDIObRow;

class CMapDlgListNames : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgListNames)

public:
    static constexpr UINT kTemplateId = 238;
    static constexpr int kList = 2158;
    // The map header's relation to every map header of the system.
    static constexpr int kAllMapsRelation = 55;
    static constexpr const char* kStateName = "DLG_MAP_LIST_NAMES";

    explicit CMapDlgListNames(CWnd* parent);

    // Registers, creates, places and shows the list of the row's child relation. On FALSE the caller deletes
    // the object.
    BOOL Open(CEDIObRow* row, int relation);
    // Stores the per-user state, tells the parent, destroys the window and deletes this object.
    void Close();

    BOOL OnInitDialog() override;
    // Beside the parent the first time; afterwards where the user left it, pulled back onto the screen.
    void PlaceWindow() override;
    // The dialog's record, a second version mark with the window's left and top, then the list's layout.
    void Serialize(CArchive& ar) override;
    void OnCancel() override;

    CCtlMultiColList& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // Cancel and the close box end the list from within its own window's events: it closes once they are
    // over.
    void OnClose() override;

private:
    static constexpr UINT kCloseLater = WM_USER + 23;

    BOOL AddColumns();
    BOOL LoadRows();

    int m_nRelation = 0;
    CEDIObRow* m_pRow = nullptr;
    CCtlMultiColList m_list;
};
