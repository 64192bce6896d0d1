// CADFHeaderTabPageOverview: the Overview page (dialog 287) of a data format's editor: the format's tree
// below a band with its dictionary and name, read-only. Edit... or a double-click opens the editor of the
// loop, record, structure or field a node stands for; Refresh reads the members anew from the database;
// Expand opens the selected branch completely. The page reads the format's overview rows itself on each
// load, on Refresh and after each save (what the save stored), and rebuilds the tree each time, so no node
// outlives the row it points at.
#pragma once

#include "dataformat/ADFTree.h"
#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"
#include "editor/Tree.h"

#include <memory>

class CADFHeaderOvrRow;

class CADFHeaderTabPageOverview : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CADFHeaderTabPageOverview)

public:
    static constexpr UINT kDialogId = 287;
    static constexpr UINT kTreeId = 287;
    enum Control {
        kDictionaryEdit = 1341,
        kNameEdit = 1364,
        kEditButton = 1344,
        kRefreshButton = 1347,
        kExpandButton = 1350
    };
    // Where the tree starts below the band, in pixels.
    static constexpr int kTreeTop = 80;

    CADFHeaderTabPageOverview();
    ~CADFHeaderTabPageOverview() override;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    // The tree and the member rows below the format go before the document that read them.
    BOOL ReleasePage() override;
    void OnSaved(BOOL saved) override;
    void SetEditable(BOOL editable) override;

    void OnEdit();
    void OnRefresh();
    void OnExpand();
    // Opens the editor of the member the node stands for; nothing for the format's own node.
    void OnNodeDoubleClick(CTreeNodeInfo* node);
    LRESULT OnPageActivated();

    CTree& GetTreeWindow() { return m_treeWindow; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // Reads the format's members anew and shows them; FALSE when a read failed (reported).
    BOOL Rebuild();
    void CloseEditor();

    CCtlBoundEdit m_dictionaryEdit;
    CCtlBoundEdit m_nameEdit;
    CADFTree m_tree;
    CTree m_treeWindow;
    std::unique_ptr<CADFHeaderOvrRow> m_pOverview;
};
