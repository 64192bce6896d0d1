// The merge of the base document definition into the command tree: every element's item binds to the
// stored node that stands for it or gets a new node; stored nodes no element claims stay undefined elements.
// Then the tree is pruned of children their parent's family does not admit.
#include "mapedit/MapDetailDoc.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/MapItem.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTexts.h"
#include "services/RetryLoop.h"

#include <array>

using namespace mapfield;

namespace {
constexpr const char* kModule = "MapMerge";

// Which children a parent keeps after a load.
enum class PruneRule {
    keepAll,
    qualificationsOnly, // up to and including the first multi-occurrence qualification
    commentsOnly,
    noChildren,
    noQualifications,
    commandsAndComments // no qualifications among them
};

struct PruneRow {
    std::array<int, 12> parentKinds; // 0 ends the list
    PruneRule rule;
};

// A qualified document node (or root) is handled apart: its rule depends on its first child.
constexpr std::array kPruneRules = {
    PruneRow{{mnkCommentGroup}, PruneRule::commentsOnly},
    PruneRow{{mnkComment, mnkCommand}, PruneRule::noChildren},
    PruneRow{{mnkQualify, mnkMultiOccurrence}, PruneRule::noQualifications},
    PruneRow{{mnkCommandGroup, mnkIfChain}, PruneRule::commandsAndComments},
};

PruneRule RuleOfFamily(const CMapNode* parent) {
    // An EndIf closes its chain and holds nothing, like a plain command.
    const int kind = parent->IsEndIf() ? mnkCommand : parent->GetNodeKind();
    for (const PruneRow& row : kPruneRules) {
        for (int listed : row.parentKinds) {
            if (listed != 0 && listed == kind)
                return row.rule;
        }
    }
    return PruneRule::keepAll;
}

bool Refused(PruneRule rule, const CMapNode* child, bool multiOccurrenceBefore) {
    if (child->IsRoot())
        return true;
    switch (rule) {
    case PruneRule::keepAll:
        return false;
    case PruneRule::qualificationsOnly:
        return !child->IsQualification() || multiOccurrenceBefore;
    case PruneRule::commentsOnly:
        return !child->IsComment();
    case PruneRule::noChildren:
        return true;
    case PruneRule::noQualifications:
        return child->IsQualification();
    case PruneRule::commandsAndComments:
        return !(child->IsCommand() || child->IsComment()) || child->IsQualification();
    }
    return false;
}

bool Skipped(const CMapNode* child) {
    return child->IsDeleted() || child->IsHidden();
}

// The elements an opened recursive element copies from its source, in order: the source's element
// children, and where the source is qualified, those of its first qualification, which stands for all.
void CollectCopiedElements(const CMapNode* source, std::vector<CMapNode*>& elements) {
    for (int i = 0; i < source->GetChildCount(); ++i) {
        CMapNode* child = source->GetChild(i);
        if (Skipped(child))
            continue;
        if (child->IsDocumentNode()) {
            elements.push_back(child);
        } else if (child->IsQualification()) {
            CollectCopiedElements(child, elements);
            return;
        }
    }
}
} // namespace

void CMapDetailDoc::NoteBoundNode(CMapNode* node) {
    if (m_bMerging)
        m_boundByItemNumber[node->GetItemNumber()].push_back(node);
}

std::vector<CMapNode*> CMapDetailDoc::BoundNodesInTree(int itemNumber) {
    std::vector<CMapNode*> inTree;
    const auto it = m_boundByItemNumber.find(itemNumber);
    if (it == m_boundByItemNumber.end())
        return inTree;
    for (CMapNode* node : it->second)
        if (node != m_pRoot && IsInLiveTree(node))
            inTree.push_back(node);
    return inTree;
}

bool CMapDetailDoc::IsInLiveTree(const CMapNode* node) {
    // No node is deleted or hidden while the merge runs, so each node's answer holds for the whole merge:
    // a walk up stops at the first node answered before, and a deep definition merges in linear time.
    std::vector<const CMapNode*> chain;
    bool live = true;
    for (const CMapNode* at = node; at && at != m_pRoot; at = at->GetParent()) {
        if (const auto known = m_liveInTree.find(at); known != m_liveInTree.end()) {
            live = known->second;
            break;
        }
        chain.push_back(at);
    }
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        live = live && !Skipped(*at);
        m_liveInTree.emplace(*at, live);
    }
    return live;
}

BOOL CMapDetailDoc::InsertItemNode(CMapItem* item, CMapNode* startNode, BOOL& expand, BOOL checkRecursion,
                                   BOOL allowRecursion, BOOL& found) {
    expand = TRUE;
    found = FALSE;
    if (!item || !startNode || !m_pRoot)
        return FALSE;
    if (m_bLoading)
        m_pump.Tick();
    if (item->GetParentNumber() == 0) {
        const BOOL placed = InsertItemNodeAt(item, m_pRoot, 0, expand, checkRecursion, allowRecursion);
        found = placed;
        return placed;
    }
    // While the base document merges, the parents come from the index of bound nodes instead of a walk of
    // the whole tree for every item.
    if (m_bMerging && startNode == m_pRoot) {
        BOOL anyExpand = FALSE;
        for (CMapNode* parent : BoundNodesInTree(item->GetParentNumber())) {
            BOOL parentExpand = TRUE;
            if (!InsertItemNodeAt(item, parent, parent->GetUniqueId(), parentExpand, checkRecursion,
                                  allowRecursion))
                return FALSE;
            found = TRUE;
            anyExpand = anyExpand || parentExpand;
        }
        if (found)
            expand = anyExpand;
        return TRUE;
    }
    BOOL placed = TRUE;
    BOOL searchedQualification = FALSE;
    BOOL qualificationExpand = FALSE;
    for (int i = 0; placed && i < startNode->GetChildCount(); ++i) {
        CMapNode* child = startNode->GetChild(i);
        if (Skipped(child))
            continue;
        if (child->IsBound() && child->GetItemNumber() == item->GetParentNumber()) {
            placed =
                InsertItemNodeAt(item, child, child->GetUniqueId(), expand, checkRecursion, allowRecursion);
            found = TRUE;
            break;
        }
        if (child->IsBound()) {
            placed = InsertItemNode(item, child, expand, checkRecursion, allowRecursion, found);
            if (found)
                break;
        } else if (child->IsQualification()) {
            expand = TRUE;
            placed = InsertItemNode(item, child, expand, checkRecursion, allowRecursion, found);
            if (!found)
                break;
            searchedQualification = TRUE;
            qualificationExpand = qualificationExpand || expand;
        }
    }
    if (placed && found && searchedQualification && qualificationExpand)
        expand = TRUE;
    return placed;
}

BOOL CMapDetailDoc::InsertItemNodeAt(CMapItem* item, CMapNode* parent, int parentId, BOOL& expand,
                                     BOOL checkRecursion, BOOL allowRecursion) {
    const int position = item->GetPosition();
    std::string elementPath;
    if (!MakeElementPath(item->GetDisplayText(TRUE), elementPath))
        return FALSE;
    // A stored node stands for the item when its reference names the item's path and its kind is the item's.
    auto standsForItem = [&](CMapNode* node) {
        BOOL found = FALSE;
        std::string path;
        if (node->GetRefId() >= 0)
            GetReferencePath(node->GetRefId(), path, found);
        return found && path == elementPath && node->GetNodeKind() == item->GetKind();
    };
    MergeCursor* cursor = nullptr;
    if (m_bMerging) {
        cursor = &m_mergeCursors[parent];
        if (cursor->childCount != parent->GetChildCount() || position < cursor->lastPosition)
            *cursor = MergeCursor{};
        else if (position > cursor->lastPosition)
            cursor->samePosition.clear();
    }
    BOOL walked = TRUE;
    BOOL intoQualification = FALSE;
    BOOL qualificationExpand = FALSE;
    auto placeInQualification = [&](CMapNode* qualification) {
        expand = TRUE;
        walked = InsertItemNodeAt(item, qualification, parent->GetUniqueId(), expand, checkRecursion,
                                  allowRecursion);
        intoQualification = TRUE;
        qualificationExpand = qualificationExpand || expand;
    };
    CMapNode* placed = nullptr;
    int lastBound = -1;
    int index = 0;
    // An undefined element of this position passed by an earlier item: binding it breaks the order the
    // cursor relies on, so the next item walks from the first child.
    bool cursorVoided = false;
    if (cursor) {
        lastBound = cursor->lastBound;
        index = cursor->resume;
        for (std::size_t q = 0; walked && q < cursor->qualifications.size(); ++q)
            placeInQualification(cursor->qualifications[q]);
        for (CMapNode* passed : cursor->samePosition) {
            if (walked && !placed && !Skipped(passed) && !passed->IsBound() && standsForItem(passed)) {
                walked = passed->BindItem(item);
                placed = passed;
                cursorVoided = true;
            }
        }
    }
    int createAt = -1;
    for (; walked && !placed && index < parent->GetChildCount(); ++index) {
        CMapNode* child = parent->GetChild(index);
        if (Skipped(child))
            continue;
        if (child->IsQualification()) {
            placeInQualification(child);
            if (cursor)
                cursor->qualifications.push_back(child);
            continue;
        }
        if (!child->IsDocumentNode())
            continue;
        if (child->IsBound()) {
            lastBound = index;
            continue;
        }
        const int posNo = child->GetPosNo();
        if (posNo < position)
            continue;
        if (posNo > position) {
            createAt = index;
            break;
        }
        if (standsForItem(child)) {
            walked = child->BindItem(item);
            placed = child;
            break;
        }
        if (cursor)
            cursor->samePosition.push_back(child);
    }
    if (!walked)
        return FALSE;
    if (placed)
        NoteBoundNode(placed);
    const bool walkedToEnd = index >= parent->GetChildCount();
    int placedAt = placed ? index : -1;
    if (!placed && createAt < 0 && !intoQualification)
        createAt = lastBound + 1;
    if (!placed && createAt >= 0) {
        if (!PlaceNewItemNode(item, parent, parentId, createAt, placed))
            return FALSE;
        placedAt = createAt;
    }
    if (checkRecursion && placed && placed->IsCompound())
        CheckRecursion(placed, expand, allowRecursion);
    if (intoQualification && qualificationExpand)
        expand = TRUE;
    if (cursor && cursorVoided) {
        *cursor = MergeCursor{};
    } else if (cursor) {
        // Every child before the resume index is passed over by any later item of a higher position.
        cursor->childCount = parent->GetChildCount();
        cursor->lastPosition = position;
        cursor->lastBound = placed ? placedAt : lastBound;
        cursor->resume = walkedToEnd ? parent->GetChildCount() : placedAt + 1;
    }
    return TRUE;
}

BOOL CMapDetailDoc::PlaceNewItemNode(CMapItem* item, CMapNode* parent, int parentId, int index,
                                     CMapNode*& node) {
    node = nullptr;
    CMapNode* made = nullptr;
    if (!CreateItemNode(item, made, FALSE))
        return FALSE;
    if (made->SetParentId(parentId, FALSE) && parent->InsertChild(made, index)) {
        node = made;
        return TRUE;
    }
    made->MarkDeleted(TRUE, FALSE);
    if (parent->IndexOfChild(made) < 0) {
        auto& bound = m_boundByItemNumber[item->GetNumber()];
        bound.erase(std::remove(bound.begin(), bound.end(), made), bound.end());
        m_nodes.erase(made->GetUniqueId());
    }
    return FALSE;
}

// The definition's walk stops at a recursive element and offers nothing below it, so the copies a user
// opened there and saved (with the references of the elements they copy) would stay undefined elements.
BOOL CMapDetailDoc::BindRecursionCopies(CMapNode* node) {
    for (int i = 0; i < node->GetChildCount(); ++i) {
        CMapNode* child = node->GetChild(i);
        if (Skipped(child))
            continue;
        const BOOL bound = child->GetRecursionTarget() != nullptr && child->GetChildCount() > 0
                               ? BindCopiesOf(child, child->GetRecursionTarget())
                               : BindRecursionCopies(child);
        if (!bound)
            return FALSE;
    }
    return TRUE;
}

BOOL CMapDetailDoc::BindCopiesOf(CMapNode* copies, CMapNode* source) {
    std::vector<CMapNode*> elements;
    CollectCopiedElements(source, elements);
    std::vector<bool> taken(elements.size(), false);
    for (int i = 0; i < copies->GetChildCount(); ++i) {
        CMapNode* copy = copies->GetChild(i);
        if (Skipped(copy) || !copy->IsDocumentNode() || copy->IsBound())
            continue;
        // Siblings of one reference and kind pair up in order.
        std::size_t match = 0;
        while (match < elements.size() && (taken[match] || !elements[match]->IsBound() ||
                                           elements[match]->GetRefId() != copy->GetRefId() ||
                                           elements[match]->GetNodeKind() != copy->GetNodeKind()))
            ++match;
        if (match == elements.size())
            continue;
        taken[match] = true;
        CMapNode* original = elements[match];
        if (!copy->BindItem(original->GetItem()))
            return FALSE;
        CMapNode* ancestor = nullptr;
        if (copy->IsCompound() && FindRecursionSource(copy, ancestor))
            copy->SetRecursionTarget(ancestor);
        // Below a copy that recurses again lie copies of its own target's elements.
        CMapNode* below = copy->GetRecursionTarget() != nullptr ? copy->GetRecursionTarget() : original;
        if (copy->GetChildCount() > 0 && !BindCopiesOf(copy, below))
            return FALSE;
    }
    return TRUE;
}

void CMapDetailDoc::CheckRecursion(CMapNode* node, BOOL& expand, BOOL allowRecursion) {
    CMapNode* ancestor = nullptr;
    if (!FindRecursionSource(node, ancestor))
        return;
    if (allowRecursion) {
        // The command tree expands the element on demand from the ancestor.
        node->SetRecursionTarget(ancestor);
        if (node->GetChildCount() == 0)
            expand = FALSE;
        return;
    }
    expand = FALSE;
    if (!node->HasError())
        node->SetError(maptext::kRecursiveNotAllowed);
}

BOOL CMapDetailDoc::CreateItemNode(CMapItem* item, CMapNode*& node, BOOL markModified) {
    node = nullptr;
    if (!m_pNodesObject || !item)
        return FALSE;
    const BOOL mark = markModified && m_pMapRow && m_pMapRow->IsEditable();
    CEDIObRow* row = nullptr;
    if (!m_pNodesObject->CreateNewRow(row, mark) || !row)
        return FALSE;
    int referenceId = -1;
    const BOOL made = WriteRowText(row, nodeMapId, GetMapId(), mark) &&
                      WriteRowInteger(row, nodeUniqueId, NextNodeId(), mark) &&
                      GetItemReference(item, referenceId, markModified) && AddNode(row, node, nullptr);
    if (!made) {
        if (!node) {
            if (CEDIObject* owner = row->GetObject())
                owner->DetachRow(row);
            delete row;
        }
        return FALSE;
    }
    if (!node->InitRow(item, referenceId, markModified))
        return FALSE;
    NoteBoundNode(node);
    return TRUE;
}

BOOL CMapDetailDoc::GetItemReference(CMapItem* item, int& id, BOOL markModified) {
    id = -1;
    std::string path;
    if (!MakeElementPath(item->GetDisplayText(TRUE), path))
        return TRUE;
    return FindOrAddReference(id, "P", m_nBaseDocumentId, item->GetSyntax(), item->GetDictionaryName(),
                              item->GetDocumentName(), path, markModified);
}

BOOL CMapDetailDoc::FindRecursionSource(CMapNode* node, CMapNode*& ancestor) {
    ancestor = nullptr;
    if (!node || !node->IsBound())
        return FALSE;
    const std::string name = node->GetItemName();
    const MapNodeKind kind = node->GetNodeKind();
    for (CMapNode* at = node->GetParent(); at && !at->IsRoot(); at = at->GetParent()) {
        if (at->GetNodeKind() == kind && at->IsBound() && at->GetItemName() == name) {
            ancestor = at;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMapDetailDoc::FindFirstQualification(CMapNode* node, CMapNode** qualification) {
    if (qualification)
        *qualification = nullptr;
    for (int i = 0; node && i < node->GetChildCount(); ++i) {
        CMapNode* child = node->GetChild(i);
        if (Skipped(child))
            continue;
        if (!child->IsQualification())
            return FALSE;
        if (qualification)
            *qualification = child;
        return TRUE;
    }
    return FALSE;
}

void CMapDetailDoc::PruneTree(CMapNode* node) {
    // Most nodes of a map are leaves: no rule to work out for them.
    if (node->GetChildCount() == 0)
        return;
    PruneRule rule = RuleOfFamily(node);
    if ((node->IsDocumentNode() || node->IsRoot()) && FindFirstQualification(node, nullptr))
        rule = PruneRule::qualificationsOnly;
    bool multiOccurrenceBefore = false;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        // A prune after an edit runs no events: the user waits for the edit, not for a load.
        if (m_bLoading)
            m_pump.Tick();
        CMapNode* child = node->GetChild(i);
        if (Skipped(child))
            continue;
        if (Refused(rule, child, multiOccurrenceBefore))
            child->MarkDeleted(TRUE, TRUE);
        multiOccurrenceBefore = multiOccurrenceBefore || child->IsMultiOccurrence();
        if (!child->IsDeleted())
            PruneTree(child);
    }
}
