// The command tree's context menu, keys, clicks and the opening of editors (CMapTreeCtl).
#include "compile/language/MapCmdTokenizer.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeMenu.h"
#include "mapedit/MapTreeMessageIds.h"
#include "mapedit/MapTreeRules.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"

namespace {
// Where a menu opened from the keyboard stands: a little inside the tree's client area.
constexpr int kKeyboardMenuOffset = 5;
constexpr UINT kOpenCommand = 2025;
// The editors of an existing node: the regular one (commands and groups), the one of comments, and the
// special one of conditions, qualifications and MapTo.
constexpr UINT kRegularEditor = 426;
constexpr UINT kCommentEditor = 437;
constexpr UINT kSpecialEditor = 427;

bool IsDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

// The category and kind of the first token of the node's command; FALSE (reported) when it cannot be read.
BOOL ReadFirstToken(const CMapNode& node, int& category, int& kind) {
    std::string text;
    node.GetJoinedCommand(text);
    CMapCmdTokenizer tokenizer(text, 0, TRUE);
    CMapCmdToken token;
    if (!tokenizer.NextToken(token)) {
        GetMessageLog().ReportMessage(CMapTreeCtl::kModule, __LINE__, maptreemsg::kCannotReadCommand,
                                      tokenizer.GetMessage());
        return FALSE;
    }
    category = token.GetCategory();
    kind = token.GetKind();
    return TRUE;
}
} // namespace

BOOL CMapTreeCtl::CanDelete(HTREEITEM item) const {
    const CMapNode* node = GetNode(item);
    return node != nullptr && maptreerules::CanDelete(*node);
}

BOOL CMapTreeCtl::CanOpen(HTREEITEM item) const {
    const CMapNode* node = GetNode(item);
    return node != nullptr && maptreerules::CanOpen(*node);
}

void CMapTreeCtl::ShowContextMenu(CPoint screenPoint, HTREEITEM item) {
    const CMapNode* node = GetNode(item);
    if (node == nullptr)
        return;
    CMenu menu;
    if (!BuildMapTreeMenu(*node, m_bEditable, HasOpenEditor(), menu)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCannotCreateMenu);
        return;
    }
    m_hContextItem = item;
    menu.TrackPopupMenu(TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, this);
}

CPoint CMapTreeCtl::KeyboardMenuPoint() const {
    CPoint point{kKeyboardMenuOffset, kKeyboardMenuOffset};
    ClientToScreen(&point);
    return point;
}

void CMapTreeCtl::OnKeyDown(UINT key) {
    if (key == VK_DELETE) {
        const HTREEITEM selected = GetSelectedItem();
        if (!m_bEditable || selected == nullptr)
            return;
        if (CanDelete(selected))
            DeleteNode(selected, !IsDown(VK_CONTROL), TRUE);
        else
            MessageBeep(MB_ICONWARNING);
        return;
    }
    if ((key == VK_F10 && IsDown(VK_SHIFT)) || key == VK_APPS) {
        if (const HTREEITEM selected = GetSelectedItem())
            ShowContextMenu(KeyboardMenuPoint(), selected);
    }
}

void CMapTreeCtl::OnRightClick() {
    CPoint point;
    GetCursorPos(&point);
    HTREEITEM item = GetNotifyItem();
    if (item == nullptr) {
        CPoint client = point;
        ScreenToClient(&client);
        item = HitTest(client);
    }
    if (item != nullptr && ExpandRecursiveNode(GetNode(item)))
        ShowContextMenu(point, item);
}

void CMapTreeCtl::OnContextMenu(CWnd*, CPoint point) {
    if (point.x == -1 && point.y == -1) {
        if (const HTREEITEM selected = GetSelectedItem())
            ShowContextMenu(KeyboardMenuPoint(), selected);
        return;
    }
    CPoint client = point;
    ScreenToClient(&client);
    if (const HTREEITEM item = HitTest(client))
        ShowContextMenu(point, item);
}

void CMapTreeCtl::OnDoubleClick() {
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    if (const HTREEITEM item = HitTest(point); item != nullptr && CanOpen(item))
        OpenNode(item);
}

void CMapTreeCtl::OnMenuCommand(UINT id) {
    const MapTreeCommand* command = FindMapTreeCommand(id);
    CMapNode* node = GetNode(m_hContextItem);
    if (command == nullptr || node == nullptr)
        return;
    switch (command->action) {
    case MapTreeAction::Open:
        OpenNode(m_hContextItem);
        return;
    case MapTreeAction::Delete:
        DeleteNode(m_hContextItem, TRUE, TRUE);
        m_hContextItem = nullptr;
        return;
    case MapTreeAction::Else:
        InsertElse();
        return;
    case MapTreeAction::Qualify:
    case MapTreeAction::EditorNew:
        OpenEditor(*command, command->dialog, nullptr, node);
        return;
    }
}

BOOL CMapTreeCtl::OpenNode(HTREEITEM item) {
    CMapNode* node = GetNode(item);
    if (node == nullptr)
        return FALSE;
    UINT dialog = kRegularEditor;
    if (node->IsGroup()) {
        dialog = kRegularEditor;
    } else if (node->IsComment()) {
        dialog = kCommentEditor;
    } else if (node->IsIf() || node->IsElseIfOrElse()) {
        dialog = kSpecialEditor;
    } else if (node->IsCommand()) {
        int category = 0;
        int kind = 0;
        if (!ReadFirstToken(*node, category, kind))
            return FALSE;
        const bool command = category == kCatCommand;
        if (node->IsQualify() && !(command && kind == kTokQualify)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kQualifyExpected);
            return FALSE;
        }
        if (node->IsQualify() || (command && kind == kTokMapTo))
            dialog = kSpecialEditor;
    }
    m_hContextItem = item;
    return OpenEditor(*FindMapTreeCommand(kOpenCommand), dialog, node, nullptr);
}

BOOL CMapTreeCtl::OpenEditor(const MapTreeCommand& command, UINT, CMapNode*, CMapNode*) {
    // The command editors and the qualification dialogs come with a later version; until then the user
    // learns that the command is not there yet.
    GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kNotAvailable,
                                  std::string(MapTreeCommandText(command.id)));
    m_hContextItem = nullptr;
    return FALSE;
}
