// CMapPane: one cell of the Details page of a data transformation map. A composite pane splits its area
// again with a static splitter whose cells are panes; a leaf pane hosts one content window (the source or
// target document-definition pane, the command tree, a variable pane). Panes lay themselves out, keep each
// user's cell sizes from one opening to the next, and route the page's messages down to the content windows
// and the content windows' requests up to the page. A pane frees itself once its window is gone.
#pragma once

#include "platform/ui/Wnd.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CEDIObManager;
class CMapDetailDoc;
class CMapDocDefPane;
class CMapPaneVar;
class CMapTreeCtl;
class CSplitterWnd;

class CMapPane : public CWnd {
    DECLARE_DYNCREATE(CMapPane)

public:
    enum Type : int {
        root = 1,
        documents = 2,
        commandsAndVariables = 3,
        source = 4,
        target = 5,
        variables = 6,
        commands = 7,
        globalVariables = 8,
        localVariables = 9,
        specialVariables = 10
    };
    static constexpr int kRegistryKind = 13;
    static constexpr LONG kStateVersion = 0x4040;
    static constexpr int kCellCount = 4;
    static constexpr const char* kWindowClass = "VLCLIENT_PANE_VIEW";
    static constexpr UINT kRootControlId = 2275;
    static constexpr UINT kInvalidTypeMessage = 16921;
    static constexpr UINT kSplitterFailedMessage = 16922;
    static constexpr UINT kCellFailedMessage = 16923;

    // The splitter grid of a pane type and the types of its cells, row-major.
    struct Layout {
        int columns = 1;
        int rows = 1;
        std::vector<UINT> childTypes;
    };
    static Layout LayoutOf(int type);
    // The state key of the type at the position; FALSE (reported) for a type outside 1 to 10.
    static BOOL MakeStateKey(int type, int position, std::string& key);
    // The position each cell of the child types gets (the counters of the cells' keys).
    static std::vector<int> CellPositions(const std::vector<UINT>& childTypes);
    // The sizes of the cells of a composite pane type in a client area of the size, before the user moved
    // a bar.
    static std::array<CSize, kCellCount> InitialSizes(int type, CSize client);

    CMapPane();
    ~CMapPane() override;

    // Stores the document, the page (the Details page, or any window that answers its requests) and type,
    // sets the type's layout, makes the state key, registers the pane and restores its stored state. FALSE
    // only when the layout or the key failed.
    BOOL Initialize(CEDIObManager* document, CWnd* page, int type, int position);
    // Builds the splitter and the cell panes of a composite pane; TRUE at once for a leaf.
    BOOL CreateChildren();
    // The per-user record: version, columns and rows, the child types, the four cell sizes.
    void Serialize(CArchive& ar) override;

    int GetType() const { return m_nType; }
    const std::string& GetStateKey() const { return m_strStateKey; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    const std::vector<UINT>& GetChildTypes() const { return m_childTypes; }
    CSize GetCellSize(int index) const { return m_cellSizes[std::size_t(index)]; }
    CSplitterWnd* GetSplitter() const { return m_pSplitter.get(); }
    // The cell pane at the index, row-major; nullptr when there is none.
    CMapPane* GetChildPane(int index) const;
    // The document-definition pane of a source or target leaf, once data came.
    CMapDocDefPane* GetDocDefPane() const;
    // The command tree of the mapping commands leaf, once its data came.
    CMapTreeCtl* GetCommandTree() const;
    // The variable pane of a variables leaf (types 8 to 10); it may exist before its window.
    CMapPaneVar* GetVariablePane() const { return m_pVariablePane.get(); }

protected:
    void PostNcDestroy() override;

private:
    void MapPaneMessages();
    void SetLayout();
    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendToCells(UINT message, WPARAM wParam, LPARAM lParam, bool stopAtFalse);
    BOOL AttachData(LPARAM data);
    BOOL CreateDocDefPane();
    BOOL CreateCommandTree(const CMapDetailDoc& document);
    // The variable pane object of the leaf's type, made on first use.
    BOOL MakeVariablePane();
    BOOL AttachVariables(LPARAM list);
    // A control id for a content window, from the page's editor view.
    UINT NextContentId() const;
    CWnd* GetContent() const;
    // The cells' sizes as the splitter's ideal widths and heights for a pane of the client size.
    void ApplyCellSizes(CSize client);
    void OnSize(int width, int height);
    void OnDestroyPane();

    std::unique_ptr<CSplitterWnd> m_pSplitter;
    int m_nColumns = 1;
    int m_nRows = 1;
    std::vector<UINT> m_childTypes;
    std::array<CSize, kCellCount> m_cellSizes{};
    int m_nType = 0;
    std::string m_strStateKey;
    // The Details page: the panes send it their requests; its editor view gives the content windows ids.
    CWnd* m_pPage = nullptr;
    CEDIObManager* m_pDocument = nullptr;
    // The content window is found by its id: it frees itself with its window.
    UINT m_nContentId = 0;
    BOOL m_bRegistered = FALSE;
    // Cells keep their proportions as the pane grows or shrinks until the user moves a bar: the page is
    // made at its small template size and sized only afterwards. Without a stored layout they are the
    // type's first sizes made anew for each size (TRUE); stored sizes are shared out in their proportions.
    BOOL m_bFollowsSize = FALSE;
    std::unique_ptr<CMapPaneVar> m_pVariablePane;
};
