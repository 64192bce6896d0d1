// CDocDefPane: a scrolling child window that holds document-definition trees one under the other, 2 pixels
// apart, at one left edge. Each tree sizes itself to its items and never scrolls; the pane scrolls them all
// as one surface, with the scroll bars its content needs. It fans the editor's messages out to its trees,
// answers the trees' questions (the pane's drag kind) and passes others on to its parent. The map editor's
// source and target panes derive from it and build the trees. Once its window is gone the pane deletes
// itself: an owner makes it with new and never deletes it after its window exists.
//
// The map editor's own description calls GetKind GetDragKind.
#pragma once

#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CDocDefTreeCtl;
class CDocumentDetail;
class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class CView;

class CDocDefPane : public CWnd {
    DECLARE_DYNCREATE(CDocDefPane)

public:
    static constexpr const char* kWindowText = "VLCLIENT_DOCDEF_WND";
    // Space around and between the trees.
    static constexpr int kGap = 2;
    // The line step when no tree tells its item height.
    static constexpr int kDefaultLineHeight = 20;

    CDocDefPane();
    ~CDocDefPane() override;

    // Makes the pane over the parent's client area.
    virtual BOOL Create(CEDIObManager* document, CWnd* parent, CView* owner, UINT id);
    // Takes the edited object and its current row from the document and builds the trees (LoadTrees); no
    // trees stay when that fails.
    virtual BOOL Load(CDocumentDetail* detail);
    // The subclass builds its trees here with InsertTree; the base has none.
    virtual BOOL LoadTrees(CDocumentDetail* detail);
    // Removes the trees and forgets the object and row.
    virtual void Reset();
    // The drag kind of the pane's trees' items (WM_DOCDEF_GETKIND): 0 here.
    virtual int GetKind();
    virtual BOOL SetMode(int mode);
    virtual BOOL Refresh();
    virtual BOOL QueryTrees();
    virtual BOOL NotifyTrees(WPARAM value);
    virtual BOOL ForwardObjectNotify(WPARAM wParam, LPARAM lParam);

    // Adds the tree (created on this pane) at the index (-1 appends), lays the trees out from there and takes
    // the tree's item height into the line step. FALSE (the tree gone) when memory ran out.
    BOOL InsertTree(int index, int documentValue, const std::string& typeCode,
                    const std::string& dictionaryName, const std::string& definitionName,
                    std::unique_ptr<CDocDefTreeCtl> tree);
    BOOL RemoveTree(const std::string& typeCode, const std::string& dictionaryName,
                    const std::string& definitionName);
    // Moves the tree to the index (-1: the end); the others keep their order.
    BOOL MoveTree(int newIndex, const std::string& typeCode, const std::string& dictionaryName,
                  const std::string& definitionName);
    BOOL GetTreeInfo(int index, std::string& typeCode, std::string& dictionaryName,
                     std::string& definitionName, CDocDefTreeCtl*& tree) const;
    // The index of the tree with the three texts, or -1.
    int FindTree(const std::string& typeCode, const std::string& dictionaryName,
                 const std::string& definitionName) const;
    int FindTreeWindow(const CWnd* tree) const;
    int GetTreeCount() const { return int(m_trees.size()); }
    void RemoveTrees();
    int GetLineHeight() const { return m_nLineHeight; }
    int GetMode() const { return m_nMode; }

    CEDIObManager* GetDocumentManager() const { return m_pDocument; }
    CEDIObject* GetObject() const { return m_pObject; }
    CEDIObRow* GetCurrentRow() const { return m_pCurrentRow; }
    CView* GetOwnerView() const { return m_pOwner; }

protected:
    void PostNcDestroy() override;
    void OnPaint() override;

private:
    struct TreeEntry;

    void MapPaneMessages();
    // Moves the trees from the index on one under the other, the first to `start`.
    void LayOutFrom(std::size_t index, CPoint start);
    CRect TreeRect(std::size_t index) const;
    LRESULT OnTreeSized(const CWnd* tree);
    void UpdateScrollBars();
    void OnScroll(int bar, UINT code);

    BOOL m_bLayingOut = FALSE;
    int m_nMode = 0;
    int m_nLineHeight = -1;
    CEDIObManager* m_pDocument = nullptr;
    CEDIObject* m_pObject = nullptr;
    CEDIObRow* m_pCurrentRow = nullptr;
    CWnd* m_pParent = nullptr;
    CView* m_pOwner = nullptr;
    std::vector<std::unique_ptr<TreeEntry>> m_trees;
};
