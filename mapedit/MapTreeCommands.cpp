// The command tree's context menu, keys, clicks and the opening of editors (CMapTreeCtl).
#include "compile/language/MapCmdTokenizer.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDlgCmdEditVariants.h"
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
#include "services/RetryLoop.h"

namespace {
// Where a menu opened from the keyboard stands: a little inside the tree's client area.
constexpr int kKeyboardMenuOffset = 5;
// The editors of an existing node: the regular one (commands and groups), the one of comments, and the
// special one of conditions, qualifications and MapTo.
constexpr UINT kRegularEditor = 426;
constexpr UINT kCommentEditor = 437;
constexpr UINT kSpecialEditor = 427;
// The editors of new nodes.
constexpr UINT kRegularNewEditor = 431;
constexpr UINT kCommentNewEditor = 438;
constexpr UINT kSpecialNewEditor = 430;
// These two Qualify commands have handlers of their own in OnMenuCommand; the other Qualify
// commands open the editor with their template text.
constexpr UINT kByOccurrenceCommand = 2027;
constexpr UINT kMultiOccurrenceCommand = 2030;

// GetKeyState sets the high bit while a key is down, which makes the short negative; the toggle
// state in the low bit does not count.
bool IsDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

// The category and kind of the first token of the node's command; FALSE (reported) when it cannot be read.
BOOL ReadFirstToken(const CMapNode& node, int& category, int& kind) {
    std::string text;
    node.GetJoinedCommand(text);
    CMapCmdTokenizer tokenizer(text, 0, TRUE);
    CMapCmdToken token;
    // On failure category and kind keep the caller's values, so they may be used only after TRUE.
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

// Enter and double click ask this before they open a node; OpenNode does not repeat the check.
BOOL CMapTreeCtl::CanOpen(HTREEITEM item) const {
    const CMapNode* node = GetNode(item);
    return node != nullptr && maptreerules::CanOpen(*node);
}

// Takes screen coordinates, so callers that hit-test in client coordinates convert a copy and pass
// on the original point.
void CMapTreeCtl::ShowContextMenu(CPoint screenPoint, HTREEITEM item) {
    const CMapNode* node = GetNode(item);
    if (node == nullptr)
        return;
    CMenu menu;
    if (!BuildMapTreeMenu(*node, m_bEditable, HasOpenEditor(), menu)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCannotCreateMenu);
        return;
    }
    // Set before the menu appears, because OnMenuCommand and the insert methods take their node
    // from here and not from the selection, which may be another item.
    m_hContextItem = item;
    menu.TrackPopupMenu(TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, this);
}

CPoint CMapTreeCtl::KeyboardMenuPoint() const {
    CPoint point{kKeyboardMenuOffset, kKeyboardMenuOffset};
    ClientToScreen(&point);
    return point;
}

// Delete does nothing in a read-only tree or without a selection, and beeps on a node that may not
// be deleted. Holding Ctrl turns the second argument of DeleteNode to FALSE; the menu's Delete
// passes TRUE whatever the keys.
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
    // The context-menu key comes as WM_CONTEXTMENU in the keyboard form: answering its key too showed two
    // menus.
    if (key == VK_F10 && IsDown(VK_SHIFT)) {
        if (const HTREEITEM selected = GetSelectedItem())
            ShowContextMenu(KeyboardMenuPoint(), selected);
    }
}

BOOL CMapTreeCtl::PreTranslateMessage(MSG* msg) {
    // Enter opens the selected node as a double click on it does, before the page would take it for its
    // default button.
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN || IsDown(VK_SHIFT) || IsDown(VK_CONTROL) ||
        IsDown(VK_MENU))
        return FALSE;
    const HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr || !CanOpen(selected))
        return FALSE;
    OpenNode(selected);
    // The key counts as handled even when OpenNode fails, so a failed open does not go on to press
    // the page's default button.
    return TRUE;
}

void CMapTreeCtl::OnRightClick() {
    CPoint point;
    GetCursorPos(&point);
    // The item named by the notification comes first; the hit test at the cursor is the fallback
    // when there is none. ExpandRecursiveNode must then succeed before the menu is shown.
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
    // WM_CONTEXTMENU carries -1, -1 when it comes from the keyboard; there is no mouse position
    // then, so the menu belongs to the selected item.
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

// Runs the chosen command on the node remembered by ShowContextMenu. An unknown id, or a context
// item that no longer gives a node, is ignored.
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
        // The deleted item's handle must not serve as the target of a later command.
        m_hContextItem = nullptr;
        return;
    case MapTreeAction::Else:
        InsertElse();
        return;
    case MapTreeAction::Qualify:
        if (command->id == kByOccurrenceCommand)
            OnQualifyByOccurrence();
        else if (command->id == kMultiOccurrenceCommand)
            OnMultiOccurrence();
        else
            QualifyByText(command->templateText);
        return;
    case MapTreeAction::EditorNew:
        // A keyword in the command table selects the special editor; without one the isCommand and
        // isGroup flags decide between the regular and the comment editor.
        if (command->keyword != nullptr)
            InsertSpecialNode(command->keyword, command->templateText, command->positionMessage);
        else
            InsertCommandNode(command->templateText, command->positionMessage, command->isCommand,
                              command->isGroup);
        return;
    }
}

// Chooses the editor by node kind, and the order of the tests matters: a group gets the regular
// editor before anything else is asked. For a plain command the first token decides: one that
// starts with MapTo opens 427, another command that is no qualification opens 426. A command that
// cannot be tokenized opens nothing.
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
        // A qualification node must really start with the Qualify command. If its text begins with
        // another token, the mismatch is reported and no editor opens.
        if (node->IsQualify() && !(command && kind == kTokQualify)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kQualifyExpected);
            return FALSE;
        }
        if (node->IsQualify() || (command && kind == kTokMapTo))
            dialog = kSpecialEditor;
    }
    // Enter and double click arrive without a menu, so the context item is set here too;
    // OpenEditor clears it again if the editor does not open.
    m_hContextItem = item;
    return OpenEditor(dialog, node, WM_MAPCMD_CHANGE, nullptr, nullptr, nullptr, TRUE, FALSE);
}

BOOL CMapTreeCtl::InsertCommandNode(const char* templateText, UINT positionMessage, BOOL isCommand,
                                    BOOL isGroup) {
    // Neither command nor group means a comment, which has its own editor for new nodes.
    const UINT dialog = isCommand || isGroup ? kRegularNewEditor : kCommentNewEditor;
    return OpenEditor(dialog, nullptr, positionMessage, GetNode(m_hContextItem), nullptr, templateText,
                      isCommand, isGroup);
}

// The null node marks a new one, placed relative to the context node as positionMessage says; the
// flags make it a command and not a group.
BOOL CMapTreeCtl::InsertSpecialNode(const char* keyword, const char* templateText, UINT positionMessage) {
    return OpenEditor(kSpecialNewEditor, nullptr, positionMessage, GetNode(m_hContextItem), keyword,
                      templateText, TRUE, FALSE);
}

// Works as InsertSpecialNode does, with the keyword and the position message fixed for
// qualifications.
BOOL CMapTreeCtl::QualifyByText(const char* templateText) {
    return OpenEditor(kSpecialNewEditor, nullptr, WM_MAPCMD_INSERTQUALIFY, GetNode(m_hContextItem), "Qualify",
                      templateText, TRUE, FALSE);
}

// Every way of opening an editor ends here. An existing node comes in node with no target; a new
// one comes with a null node and the context node as target. On success m_pOpenEditor and the
// context item stay set; on failure both are cleared, so neither points to something that was
// never opened.
BOOL CMapTreeCtl::OpenEditor(UINT dialog, CMapNode* node, UINT positionMessage, CMapNode* target,
                             const char* keyword, const char* templateText, BOOL isCommand, BOOL isGroup) {
    CMapDlgCmdEdit* editor = nullptr;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            editor = CreateMapCmdEditor(dialog, this);
            return editor != nullptr;
        })) {
        m_hContextItem = nullptr;
        return FALSE;
    }
    m_pOpenEditor = editor;
    if (editor->Open(m_pEditorView, node, m_bEditable, positionMessage, target, keyword, templateText,
                     isCommand, isGroup))
        return TRUE;
    // The editor is deleted here only because Open failed; after a successful Open this method
    // leaves it alone.
    delete editor;
    m_pOpenEditor = nullptr;
    m_hContextItem = nullptr;
    return FALSE;
}
