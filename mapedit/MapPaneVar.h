// CMapPaneVar: the content window of a variable pane of a data transformation map's Details page: a report
// list with one line per variable. It lets the user drag a variable into the command tree, takes drops of
// definition items and other variables onto its lines (which become mapping commands through the panes),
// shows the context menu of its kind and keeps the list's column layout with its map pane's record. What the
// lines hold and what the commands do belongs to the variable lists (CMapPaneVarList); the pane itself
// answers every data question with "no".
#pragma once

#include "editor/CtlMultiColList.h"
#include "editor/DocDefDropSource.h"
#include "editor/DocDefDropTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>

class CArchive;
class CDocumentItem;
class CDocumentList;
class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class COleDataObject;
class COleDataSource;
class CView;
struct DragEventInfo;

class CMapPaneVar : public CWnd {
    DECLARE_DYNCREATE(CMapPaneVar)

public:
    static constexpr const char* kWindowClass = "VLCLIENT_DOCDEF_WND";
    static constexpr const char* kModule = "MapPaneVar";
    static constexpr UINT kCannotCreateList = 18001;
    static constexpr UINT kCannotCreatePane = 18002;
    static constexpr LONG kStateVersion = 0x4040;
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT kScrollInterval = 75;

    CMapPaneVar();
    ~CMapPaneVar() override;

    // Whether a pane of the kind takes the dragged item onto a line whose upper-case name is `lineKey`.
    // Items of another editor never come this far.
    static BOOL AcceptsItem(int paneKind, const CDocumentItem& item, const std::string& lineKey);

    // The window over the owner pane's client area, the list in it (a control id from the editor view), the
    // columns with the stored layout, and the drop target.
    virtual BOOL Create(CEDIObManager* document, CWnd* ownerPane, CView* editorView, UINT id);
    // Takes the editor's object and row, then fills the list.
    virtual BOOL Load(CDocumentList* list);
    virtual BOOL AddColumns();
    virtual BOOL FillList(CDocumentList* list);
    virtual BOOL CanDrag(int row);
    // TRUE when the double click on the line was handled.
    virtual BOOL OnDoubleClick(int row);
    virtual BOOL IsCommandEnabled(UINT command, int row);
    virtual BOOL GetDataType(int row, char& type);
    virtual BOOL GetMaxLength(int row, int& length);
    virtual BOOL GetInitialValue(int row, std::string& value);
    virtual BOOL SetEditable(BOOL editable);
    virtual BOOL Release();
    virtual BOOL Save();
    virtual BOOL Saved(BOOL saved);
    virtual BOOL OnDragEnd(DragEventInfo* info);

    // The list's layout after the version word; the map pane appends it to its own record.
    void Serialize(CArchive& ar) override;

    int GetKind() const { return m_nKind; }
    BOOL IsEditable() const { return m_bEditable; }
    CCtlMultiColList& GetList() { return m_list; }
    // The document item of a line (also of the line a drop lands on); FALSE when the line has none.
    BOOL BuildRowItem(int row, std::unique_ptr<CDocumentItem>& item);
    // The upper-case name of a line.
    std::string LineKey(int row) const;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

    BOOL m_bEditable = FALSE;
    BOOL m_bCreated = FALSE;
    BOOL m_bDropRegistered = FALSE;
    int m_nHoveredRow = -1;
    UINT_PTR m_nScrollTimer = 0;
    unsigned int m_nScrollTicks = 0;
    CEDIObManager* m_pDocument = nullptr;
    CEDIObject* m_pObject = nullptr;
    CEDIObRow* m_pCurrentRow = nullptr;
    CWnd* m_pOwnerPane = nullptr;
    CView* m_pEditorView = nullptr;
    CCtlMultiColList m_list;
    UINT m_nListId = 0;
    CDocDefDropTarget m_dropTarget;
    CDocDefDropSource m_dropSource;
    std::unique_ptr<CDocumentItem> m_pDragItem;
    std::unique_ptr<COleDataSource> m_pDragData;
    std::string m_strNameTitle = "Variable Name";
    int m_nMenuId = -1;
    int m_nKind = 0;
    int m_nKeyField = -1;
    int m_nNameField = -1;
    int m_nDescriptionField = -1;
    int m_nScopeField = -1;
    int m_nDataTypeField = -1;
    int m_nMaxLengthField = -1;
    int m_nInitialValueField = -1;
    CMenu m_menu;
    BOOL m_bMenuLoaded = FALSE;

private:
    void PaneMessages();
    void ReportSystemError(UINT messageId, int line);
    void ShowContextMenu(int row, CPoint screenPoint);
    void OnBeginDrag(int row);
    BOOL StartDrag(COleDataSource* data, int row);
    void OnDragEnter(DragEventInfo* info);
    void OnDragOver(DragEventInfo* info);
    void OnDragLeave();
    void OnDrop(DragEventInfo* info);
    void MoveDropHighlight(int row);
    void StopScrollTimer();
    void OnScrollTimer();
    CDocumentItem* DraggedItem(const COleDataObject* data) const;
    int RowAt(LONG x, LONG y) const;

    // Tells a drag still running in StartDrag that the pane has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
