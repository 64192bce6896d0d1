// CToolBar: a row of command buttons loaded from a tool-bar resource, with separators. A button shows its
// picture from the bitmap of the resource's id (a strip of pictures of the resource's size, one per
// button in order, separators having none), its tool tip and status prompt from the command's string, and
// sends its command to the frame; a separator can be widened to make room for a control placed over it.
// A button without picture shows its tool tip's text.
#pragma once

#include "platform/ui/ControlBar.h"
#include "platform/ui/StandardIds.h"

#include <memory>
#include <vector>

class CBitmap;
class QAction;

inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKED = 0x00010000;
inline constexpr UINT TBBS_DISABLED = 0x00040000;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // Builds the buttons of the tool-bar resource with the pictures of its bitmap; FALSE when there is no
    // such resource.
    BOOL LoadToolBar(UINT resourceId);
    // Replaces the buttons: one per id, ID_SEPARATOR for a separator.
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(CSize button, CSize image);
    void SetBarStyle(DWORD style) override;

    int GetCount() const { return int(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    // TBBS_SEPARATOR or TBBS_BUTTON, with TBBS_DISABLED and TBBS_CHECKED as the button shows them.
    UINT GetButtonStyle(int index) const;
    // Changes a button; `image` is the button's picture in the bar's strip, for a separator its width in
    // pixels.
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    // The item's rectangle in the bar's client coordinates.
    void GetItemRect(int index, CRect* rect) const;
    // The tool tip a button shows.
    std::string GetButtonToolTip(int index) const;

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    struct Button;
    BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
    void AddButton(UINT id, UINT style, int image, int position);
    void RemoveButton(int index);

    std::vector<std::unique_ptr<Button>> m_buttons;
    CSize m_imageSize{16, 15};
    // The bar's strip of pictures; empty when its resource has none.
    std::unique_ptr<CBitmap> m_pictures;
};
