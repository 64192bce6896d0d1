// Inserting command nodes and changing their text, and the reference requests of the command editors
// (CMapTreeCtl).
#include "core/EDIObRow.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapCommandText.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeMessageIds.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <vector>

// Without a map row the tree counts as not editable; callers hand this answer on to the document
// for each row or reference they add.
BOOL CMapTreeCtl::IsMapRowEditable() const {
    return m_pMapRow != nullptr && m_pMapRow->IsEditable();
}

// Builds in three steps: the row under the parent's id, the node on that row, then the text. A
// failed step marks deleted what the earlier ones made and returns nullptr. The finished node is
// in neither the parent's child list nor the tree; the caller must pass it to InsertNodeAt.
CMapNode* CMapTreeCtl::CreateCommandNode(CMapNode* parent, const std::string& stored,
                                         const std::string& display, const std::string& type,
                                         const std::string& subType, int version) {
    if (m_pDocument == nullptr || parent == nullptr)
        return nullptr;
    CEDIObRow* row = nullptr;
    if (!m_pDocument->AddNodeRow(row, parent->GetUniqueId(), type, subType, IsMapRowEditable()))
        return nullptr;
    CMapNode* node = nullptr;
    if (!m_pDocument->AddNode(row, node, nullptr)) {
        // There is no node yet to delete through, so the row itself is marked.
        row->MarkDeleted(TRUE, TRUE);
        return nullptr;
    }
    if (!SetCommandText(node, stored, display, version, FALSE)) {
        node->MarkDeleted(TRUE, TRUE);
        return nullptr;
    }
    return node;
}

// The new rows are added behind the old ones first, and then one of the two sets is deleted: the
// old on success, the new on failure. So the command keeps its former rows until the change is
// complete. New nodes pass FALSE for updateItem because they have no item yet.
BOOL CMapTreeCtl::SetCommandText(CMapNode* node, const std::string& stored, const std::string& display,
                                 int version, BOOL updateItem) {
    const std::string oldText = node->GetText();
    // Must be read before any row is added: it is the border between the old rows and the new
    // ones.
    const int oldRows = node->GetCommandRowCount();
    BOOL done = TRUE;
    // A group's text is its name; it has no command rows.
    if (!node->IsGroup()) {
        std::vector<std::string> parts;
        done = RunWithRetry(kModule, __LINE__, [&] {
            parts = SplitCommandText(stored);
            return TRUE;
        });
        for (std::size_t i = 0; done && i < parts.size(); ++i) {
            CEDIObRow* row = nullptr;
            done = m_pDocument->AddCommandRow(row, node->GetUniqueId(), version, parts[i]) &&
                   node->InsertCommandRow(row, -1);
        }
    }
    if (done) {
        node->SetText(display);
        node->ClearError();
        const HTREEITEM item = node->GetTreeItem();
        // Tries again until the item takes the text or the user cancels. Cancel makes the whole
        // change fail, so the new rows go below and the old text comes back.
        while (updateItem && item != nullptr && !SetItemText(item, display)) {
            if (GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCannotUpdateText) == IDCANCEL) {
                done = FALSE;
                break;
            }
        }
    }
    // With 2 old rows and 3 new ones, success deletes rows 0 and 1. If the change fails after two
    // were added, the count is 4 and rows 2 and 3 go.
    const int from = done ? 0 : oldRows;
    const int to = done ? oldRows : node->GetCommandRowCount();
    for (int i = from; i < to; ++i)
        if (CEDIObRow* row = node->GetCommandRow(i); !row->IsGone())
            row->MarkDeleted(TRUE, TRUE);
    // Matters after a cancelled item update, where the display text has already been set.
    if (!done)
        node->SetText(oldText);
    return done;
}

// Enters the node in the child list and then in the tree. The caller must give an index and an
// item that mean the same place, since nothing here compares them. On failure the node is already
// marked deleted, so callers must not use it further.
BOOL CMapTreeCtl::InsertNodeAt(CMapNode* parent, CMapNode* node, int index, HTREEITEM after) {
    if (!parent->InsertChild(node, index)) {
        node->MarkDeleted(TRUE, TRUE);
        return FALSE;
    }
    node->SetErrorBelow(FALSE);
    const HTREEITEM item =
        InsertTreeItem(node->GetText(), node->GetImageIndex(FALSE), node, parent->GetTreeItem(), after);
    if (item == nullptr) {
        node->MarkDeleted(TRUE, TRUE);
        return FALSE;
    }
    // Set before the selection, because SelectItem sends its change notices before it returns.
    node->SetTreeItem(item);
    SelectItem(item);
    // Groups do not raise the parent's count. The images are refreshed after the count has
    // changed, not before.
    if (node->IsCommand() && !node->IsGroup()) {
        parent->IncrementCommandCount();
        RefreshImages(parent);
    }
    return TRUE;
}

BOOL CMapTreeCtl::InsertAt(MapCmdInsertRequest& request, CMapNode* parent, int index, HTREEITEM after) {
    request.newNode = CreateCommandNode(parent, request.storedText, request.displayText, request.type,
                                        request.subType, request.version);
    if (request.newNode == nullptr)
        return FALSE;
    if (!InsertNodeAt(parent, request.newNode, index, after)) {
        // InsertNodeAt has marked the node deleted; the request must not hand it back to the
        // editor.
        request.newNode = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CMapTreeCtl::OnInsertWithin(MapCmdInsertRequest& request) {
    if (request.target == nullptr)
        return FALSE;
    // The new node becomes the first child, ahead of what the target already holds.
    return InsertAt(request, request.target, 0, TVI_FIRST);
}

// A tree control can insert after an item but not before one, so the item goes behind the target's
// previous sibling, or first when there is none. In the child list it takes the target's own
// index: before a target at 2 it gets 2.
BOOL CMapTreeCtl::OnInsertBefore(MapCmdInsertRequest& request) {
    CMapNode* parent = request.target != nullptr ? request.target->GetParent() : nullptr;
    if (parent == nullptr)
        return FALSE;
    const int position = parent->IndexOfChild(request.target);
    const HTREEITEM previous = request.target->GetTreeItem() != nullptr
                                   ? GetPrevSiblingItem(request.target->GetTreeItem())
                                   : nullptr;
    // A target not found among the children gives a negative position; the node then goes to the
    // end of the list.
    return InsertAt(request, parent, position < 0 ? parent->GetChildCount() : position,
                    previous != nullptr ? previous : TVI_FIRST);
}

BOOL CMapTreeCtl::OnInsertAfter(MapCmdInsertRequest& request) {
    CMapNode* parent = request.target != nullptr ? request.target->GetParent() : nullptr;
    if (parent == nullptr)
        return FALSE;
    const int position = parent->IndexOfChild(request.target);
    return InsertAt(request, parent, position < 0 ? parent->GetChildCount() : position + 1,
                    request.target->GetTreeItem());
}

// Places the If where the message says, with any other message meaning after, and then an EndIf
// directly behind it. Inserted before a target at index 2, the If gets 2 and the EndIf 3. The
// EndIf has its own request, so the caller's newNode stays the If.
BOOL CMapTreeCtl::OnInsertIf(MapCmdInsertRequest& request, UINT positionMessage) {
    BOOL placed = FALSE;
    if (positionMessage == WM_MAPCMD_INSERTIFWITHIN)
        placed = OnInsertWithin(request);
    else if (positionMessage == WM_MAPCMD_INSERTIFBEFORE)
        placed = OnInsertBefore(request);
    else
        placed = OnInsertAfter(request);
    if (!placed)
        return FALSE;
    CMapNode* ifNode = request.newNode;
    MapCmdInsertRequest endIf{ifNode, nullptr, "EndIf", "EndIf", "C", "F", -1};
    if (OnInsertAfter(endIf))
        return TRUE;
    // An If never stands without its EndIf: the If goes again, with its item.
    CMapNode* parent = ifNode->GetParent();
    // Undoes what InsertNodeAt did for the If: its command count first, while the node is not yet
    // marked deleted, then the node and its item.
    UpdateCommandCounts(ifNode, FALSE, FALSE);
    ifNode->MarkDeleted(TRUE, TRUE);
    if (ifNode->GetTreeItem() != nullptr) {
        DeleteItem(ifNode->GetTreeItem());
        // The handle is invalid once DeleteItem has run, so the node must forget it.
        ifNode->SetTreeItem(nullptr);
    }
    RefreshImages(parent);
    request.newNode = nullptr;
    return FALSE;
}

// Needs no editor because the text is fixed. Whether an Else fits here is not tested; the menu
// decides that by offering the command just where an EndIf follows directly.
BOOL CMapTreeCtl::InsertElse() {
    CMapNode* target = GetNode(m_hContextItem);
    if (target == nullptr)
        return FALSE;
    MapCmdInsertRequest request{target, nullptr, "Else", "Else", "C", "E", -1};
    return OnInsertAfter(request);
}

BOOL CMapTreeCtl::OnChangeCommand(MapCmdEditRequest& request) {
    if (request.node == nullptr ||
        !SetCommandText(request.node, request.storedText, request.displayText, request.version, TRUE))
        return FALSE;
    RefreshImages(request.node);
    return TRUE;
}

// Resolves a name to a reference id, either from a document item or through the variable lists.
// TRUE means that the question was answered, not that a reference exists: the caller must look at
// found, ambiguous and error before using referenceId.
BOOL CMapTreeCtl::OnReferenceRequest(MapRefLookupRequest& request, BOOL fromItem) {
    if (m_pDocument == nullptr)
        return FALSE;
    if (fromItem) {
        request.error = request.found = request.ambiguous = FALSE;
        if (request.documentId >= 0) {
            int id = -1;
            if (!m_pDocument->FindOrAddReference(id, "P", request.documentId, request.syntax,
                                                 request.dictionaryName, request.documentName, request.name,
                                                 IsMapRowEditable())) {
                request.error = TRUE;
                return FALSE;
            }
            request.referenceId = id;
            request.found = TRUE;
            return TRUE;
        }
    }
    // The page knows the variable lists; it answers through the panes.
    CMapVariableItemRequest lookup;
    lookup.name = request.name;
    lookup.listLetter = request.listLetter;
    // SendMessage returns after the answer is filled in, so a local request can be passed by
    // address. Without a pane the result is 0, which counts as unanswered.
    const LRESULT answered =
        m_pParentPane != nullptr
            ? m_pParentPane->SendMessage(WM_MAP_VARIABLEITEM, 0, reinterpret_cast<LPARAM>(&lookup))
            : 0;
    request.error = lookup.failed != 0;
    request.found = lookup.found != 0;
    request.ambiguous = lookup.ambiguous != 0;
    // The letter that comes back, not the one sent, is the kind under which the reference is
    // stored below.
    request.listLetter = lookup.listLetter;
    request.variable = lookup.item;
    if (answered == 0)
        return FALSE;
    // Answered, but with no single variable to refer to: referenceId keeps its former value.
    if (request.error || !request.found || request.ambiguous || request.variable == nullptr)
        return TRUE;
    int id = -1;
    if (!m_pDocument->FindOrAddReference(id, request.listLetter, -1, "", "", "", request.name,
                                         IsMapRowEditable())) {
        request.error = TRUE;
        return FALSE;
    }
    request.referenceId = id;
    return TRUE;
}
