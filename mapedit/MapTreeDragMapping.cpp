// Mapping by dropping: a source or target element dropped onto one of the other definition (or a variable
// onto an element) becomes a mapping command in the command tree, under the element of the document the
// map is built along (CMapTreeCtl).
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeCtl.h"
#include "mapedit/MapTreeMessageIds.h"
#include "mapedit/MapTreeRules.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

namespace {
constexpr int kSourceKind = 4;
constexpr int kTargetKind = 5;
constexpr int kGlobalKind = 8;
constexpr int kLocalKind = 9;
constexpr const char* kPathEnd = "\\\\";

CMapNode* FirstShownChild(const CMapNode& node) {
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (maptreerules::IsShown(*node.GetChild(i)))
            return node.GetChild(i);
    return nullptr;
}

// Nodes a drop climbs out of: they hold no commands of their own.
bool IsLeafCommandOrComment(const CMapNode& node) {
    if (node.IsComment())
        return true;
    return node.IsCommand() && !node.IsGroup() && !node.IsIf() && !node.IsElseIfOrElse() &&
           !node.IsQualification();
}

// Stored commands name an item by its reference id in path form: id 12 gives a backslash, 12 and
// two backslashes.
std::string ReferenceText(int id) {
    return "\\" + std::to_string(id) + kPathEnd;
}
} // namespace

// Returns the id under which the document knows the item, adding a reference if needed, or -1
// without a document or when that fails. Elements are registered with their full definition data,
// variables by label path alone.
int CMapTreeCtl::RegisterItemReference(const CDocumentItem& item) {
    if (m_pDocument == nullptr)
        return -1;
    int id = -1;
    const int kind = item.GetKind();
    BOOL done = FALSE;
    if (kind == kSourceKind || kind == kTargetKind)
        done = m_pDocument->FindOrAddReference(id, "P", item.GetDocumentValue(), item.GetTypeCode(),
                                               item.GetDictionaryName(), item.GetDefinitionName(),
                                               item.GetLabelPath(), IsMapRowEditable());
    else
        done = m_pDocument->FindOrAddReference(id,
                                               kind == kGlobalKind  ? "G"
                                               : kind == kLocalKind ? "L"
                                                                    : "S",
                                               -1, "", "", "", item.GetLabelPath(), IsMapRowEditable());
    return done ? id : -1;
}

// Chooses which qualification of an element a command belongs to. The one holding the selection
// wins, then a sole shown one, then a sole expanded one. Anything else is reported to the user and
// gives null.
CMapNode* CMapTreeCtl::PickQualification(CMapNode* element) {
    if (element == nullptr)
        return nullptr;
    const HTREEITEM selected = GetSelectedItem();
    const HTREEITEM root = GetRootItem();
    CMapNode* only = nullptr;
    CMapNode* expanded = nullptr;
    int count = 0;
    int expandedCount = 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CMapNode* child = element->GetChild(i);
        if (!maptreerules::IsShown(*child))
            continue;
        // The climb includes the selected item itself, so selecting the qualification or anything
        // below it decides at once.
        for (HTREEITEM at = selected; at != nullptr && at != root; at = GetParentItem(at))
            if (at == child->GetTreeItem())
                return child;
        ++count;
        only = child;
        if (child->GetTreeItem() != nullptr && IsExpanded(child->GetTreeItem())) {
            ++expandedCount;
            expanded = child;
        }
    }
    if (count == 1)
        return only;
    if (expandedCount == 1)
        return expanded;
    GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kQualificationUnknown);
    return nullptr;
}

// Moves the caller's node down into the chosen qualification when the first shown child is one;
// otherwise the node stays. On a failed choice the caller's pointer is null. The final expansion
// lets callers count the children afterwards.
BOOL CMapTreeCtl::EnterQualification(CMapNode*& node) {
    const CMapNode* first = FirstShownChild(*node);
    if (first != nullptr && first->IsQualification()) {
        node = PickQualification(node);
        if (node == nullptr)
            return FALSE;
    }
    return ExpandRecursiveNode(node);
}

CMapNode* CMapTreeCtl::FindNodeByPath(const std::string& path, CMapNode* node) {
    std::string rest = path;
    while (node != nullptr) {
        const std::size_t end = rest.size() > 1 ? rest.find('\\', 1) : std::string::npos;
        // The std::min keeps substr from throwing when the rest is empty.
        const std::string name = end == std::string::npos ? rest.substr(std::min<std::size_t>(1, rest.size()))
                                                          : rest.substr(1, end - 1);
        const std::string remainder = end == std::string::npos ? std::string() : rest.substr(end);
        // A recursive element gets its children on expansion, so this must come before they are
        // searched.
        if (!ExpandRecursiveNode(node))
            return nullptr;
        CMapNode* next = nullptr;
        BOOL qualification = FALSE;
        for (int i = 0; next == nullptr && i < node->GetChildCount(); ++i) {
            CMapNode* child = node->GetChild(i);
            if (!maptreerules::IsShown(*child))
                continue;
            if (child->IsQualification()) {
                // The same name is sought again inside the qualification the command belongs to.
                next = PickQualification(node);
                if (next == nullptr)
                    return nullptr;
                qualification = TRUE;
            } else if (child->IsDocumentNode() && child->IsBound() && child->GetItemDisplayText() == name) {
                next = child;
            }
        }
        if (next == nullptr)
            break;
        if (!qualification && remainder == kPathEnd)
            return next;
        // A qualification isn't part of the path, so stepping into one leaves the rest untouched
        // and the same segment is matched again one level lower.
        node = next;
        if (!qualification)
            rest = remainder;
        if (!qualification && rest.size() < 2)
            break;
    }
    // The front segment of the rest is the one that found no match, and the message names it along
    // with the full path.
    const std::size_t end = rest.find('\\', 1);
    GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kElementNotInTree,
                                  rest.substr(std::min<std::size_t>(1, rest.size()),
                                              end == std::string::npos ? std::string::npos : end - 1),
                                  path);
    return nullptr;
}

// TRUE means the new command must not be inserted: either a child's text couldn't be read, or an
// equal command exists and the user didn't answer Yes. The first equal command settles it, so the
// question comes at most once.
BOOL CMapTreeCtl::CheckDuplicateCommand(CMapNode* parent, const std::string& stored) {
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        const CMapNode* child = parent->GetChild(i);
        if (child->IsDeleted() || !child->IsCommand() || child->IsGroup())
            continue;
        std::string text;
        if (!child->GetJoinedCommand(text))
            return TRUE;
        if (text == stored)
            return GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCommandExists) != IDYES;
    }
    return FALSE;
}

// Finds the parent and the child index for the new command. An anchor from the base document is
// located by its path, and the selection only refines the index; any other anchor is placed by the
// selection alone, or at the root without one. The index counts hidden and deleted children too.
BOOL CMapTreeCtl::DropPosition(const CDocumentItem& anchor, CMapNode*& parent, int& index) {
    CMapNode* root = m_pDocument->GetRootNode();
    const HTREEITEM selected = GetSelectedItem();
    if (anchor.GetDocumentValue() == m_pDocument->GetBaseDocumentId()) {
        CMapNode* node = FindNodeByPath(anchor.GetLabelPath(), root);
        if (node == nullptr || !EnterQualification(node))
            return FALSE;
        parent = node;
        index = node->GetChildCount();
        if (node->GetTreeItem() == selected) {
            index = 0;
            return TRUE;
        }
        int firstElement = -1;
        for (int i = 0; i < node->GetChildCount(); ++i) {
            const CMapNode* child = node->GetChild(i);
            if (!maptreerules::IsShown(*child))
                continue;
            if (selected != nullptr && child->GetTreeItem() == selected) {
                // A selected field gets the command in front of it, any other selected child gets
                // it behind.
                index = child->GetNodeKind() == mnkField ? i : i + 1;
                return TRUE;
            }
            if (firstElement < 0 && !child->IsComment() && !child->IsCommand())
                firstElement = i;
        }
        // Without a selected child the command goes before the first structural child: with
        // comment, command, field, field the index is 2. If there are no such children it is
        // appended.
        if (firstElement >= 0)
            index = firstElement;
        return TRUE;
    }
    CMapNode* node = selected != nullptr && GetNode(selected) != nullptr ? GetNode(selected) : root;
    CMapNode* climbedFrom = nullptr;
    // After the climb, climbedFrom is a direct child of node, so the command lands right behind
    // the branch that held the selection.
    while (node != nullptr && node->GetParent() != nullptr && IsLeafCommandOrComment(*node)) {
        climbedFrom = node;
        node = node->GetParent();
    }
    if (node == nullptr)
        return FALSE;
    index = 0;
    if (climbedFrom != nullptr) {
        index = node->IndexOfChild(climbedFrom) + 1;
    } else if (node->IsDocumentNode() && !EnterQualification(node)) {
        return FALSE;
    }
    parent = node;
    return TRUE;
}

// Turns a pair of dropped items into one mapping command. The anchor decides the place and the
// other item is what it is mapped with. Each step can end the drop with FALSE before any node is
// created.
BOOL CMapTreeCtl::OnDocDefDrop(const DocDefDropRecord& record) {
    if (m_pDocument == nullptr || record.dragged == nullptr || record.target == nullptr)
        return FALSE;
    const int baseKind = m_pDocument->IsSourceBased() ? kSourceKind : kTargetKind;
    // The anchor is the item of the document the map follows, whichever way the user dragged. If
    // the target isn't the only one of that kind, the dragged item is taken.
    const CDocumentItem* anchor =
        record.target->GetKind() == baseKind && record.dragged->GetKind() != baseKind ? record.target
                                                                                      : record.dragged;
    const CDocumentItem* other = anchor == record.dragged ? record.target : record.dragged;
    CMapNode* parent = nullptr;
    int index = 0;
    // The place is settled before the references, so a drop without one registers nothing.
    if (!DropPosition(*anchor, parent, index))
        return FALSE;
    const int anchorId = RegisterItemReference(*anchor);
    const int otherId = RegisterItemReference(*other);
    if (anchorId < 0 || otherId < 0)
        return FALSE;
    std::string stored;
    std::string display;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            if (anchor->GetKind() == kSourceKind && other->GetKind() == kTargetKind) {
                stored = "MapTo (" + ReferenceText(otherId) + ")";
                display = "MapTo (" + other->GetNamePath() + ")";
            } else {
                stored = ReferenceText(otherId) + " = " + ReferenceText(anchorId);
                display = other->GetNamePath() + " = " + anchor->GetNamePath();
            }
            return TRUE;
        }))
        return FALSE;
    if (CheckDuplicateCommand(parent, stored))
        return FALSE;
    CMapNode* node = CreateCommandNode(parent, stored, display, "C", "", -1);
    if (node == nullptr)
        return FALSE;
    HTREEITEM after = TVI_FIRST;
    if (index >= parent->GetChildCount()) {
        after = TVI_LAST;
    } else if (index > 0) {
        // The tree needs an item handle, not an index, and deleted children have no usable one.
        // With index 3 and child 2 deleted, the command goes after child 1's item; if no earlier
        // child has an item, TVI_FIRST stands.
        for (int i = index - 1; i >= 0; --i)
            if (!parent->GetChild(i)->IsDeleted() && parent->GetChild(i)->GetTreeItem() != nullptr) {
                after = parent->GetChild(i)->GetTreeItem();
                break;
            }
    }
    return InsertNodeAt(parent, node, index, after);
}
