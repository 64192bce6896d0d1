// Deleting the mappings of a node of the send/receive map Details page's standard tree (the Delete key),
// moving an element mapping among its element's mappings, and the depth sequence of the loop and segment
// mappings that the save gives them. Rows are only marked deleted; the map's save writes them.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsNumbering.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "services/MessageLog.h"

#include <algorithm>

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsDeleting.cpp";
constexpr UINT kDeleteTransaction = 15454;
constexpr UINT kDeleteLoop = 15455;
constexpr UINT kDeleteSegment = 15456;
constexpr UINT kDeleteRepeatingElement = 15468;
constexpr UINT kDeleteFailed = 15451;
// Index passed to ReadChildRows to fetch the element mappings stored under a segment mapping row.
constexpr int kElementMappingRelation = 0;
} // namespace

// Only IDNO stops the caller. Any other result counts as consent, so a question passed here must
// offer No as its way of refusing.
BOOL CMapTabPageDetails::Ask(UINT question) const {
    return GetMessageLog().ReportMessage(kModule, __LINE__, question) != IDNO;
}

// Dispatches on the node's kind, and DeleteChildren calls back into it for nodes below, so one key
// press can walk a whole subtree. TRUE means something changed and FALSE covers a read-only page,
// a refused question, nothing to delete and a failure alike, so callers can't tell these apart by
// the result.
BOOL CMapTabPageDetails::OnDeleteMappings(CTreeNodeInfo* node) {
    if (!m_bEditable || node == nullptr)
        return FALSE;
    switch (KindOf(node)) {
    case kindTransaction: {
        if (!Ask(kDeleteTransaction))
            return FALSE;
        // The one question above covers the whole tree. With the flag off, loops and segments
        // below don't ask again, and plain elements give up their mappings instead of refusing.
        // Deeper calls put back the value they found, so it stays FALSE for the whole walk.
        m_bConfirmDelete = FALSE;
        const BOOL changed = DeleteChildren(node);
        m_bConfirmDelete = TRUE;
        return changed;
    }
    case kindLoop:
        // A generic HL loop shows in the normal font; the deletion gives it its emphasis back first.
        if (RowText(StandardRow(node), txdSegId) == "HL" && MappingRow(node) != nullptr &&
            GetQualificationKind(node) == 4 && RowText(MappingRow(node), segPath) == kGenericHLPath &&
            !m_standardTree.SetNodeEmphasis(node, TRUE)) {
            ReportTreeError(8);
            return FALSE;
        }
        return DeleteSegmentMappings(node);
    case kindSegment:
        return DeleteSegmentMappings(node);
    case kindComposite:
        // The marks go before the children are visited, so a tree failure here returns with the
        // mappings below still undeleted.
        if (!m_standardTree.UnmarkBranch(node, TRUE, kindSegment)) {
            ReportTreeError(5);
            return FALSE;
        }
        return DeleteChildren(node);
    case kindElement:
        return DeleteElementMappings(node);
    case kindMapping:
        return DeleteMappingNode(node);
    case kindControlFields:
        return FALSE;
    default:
        GetMessageLog().ReportMessage(kModule, __LINE__, kDeleteFailed, KindOf(node));
        return FALSE;
    }
}

// Returns TRUE when at least one child changed. A child that refuses or fails doesn't stop the
// walk over its siblings.
BOOL CMapTabPageDetails::DeleteChildren(CTreeNodeInfo* node) {
    BOOL changed = FALSE;
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(node); child != nullptr;) {
        // Deleting may remove the child, so its sibling is taken first.
        CTreeNodeInfo* next = m_standardTree.GetNextSiblingNode(child);
        // The call stands left of the || on purpose: the other way round, short-circuiting would
        // skip every sibling after the first one that changed.
        changed = OnDeleteMappings(child) || changed;
        child = next;
    }
    return changed;
}

// Serves loops and segments. The order is: ask, count the peers, delete the children, mark the
// row, then either remove the node or return it to its unmapped look. A node without a mapping row
// yields FALSE at once and its children aren't visited.
BOOL CMapTabPageDetails::DeleteSegmentMappings(CTreeNodeInfo* node) {
    CEDIObRow* row = MappingRow(node);
    if (row == nullptr)
        return FALSE;
    const bool loop = KindOf(node) == kindLoop;
    if (m_bConfirmDelete && !Ask(loop ? kDeleteLoop : kDeleteSegment))
        return FALSE;
    const CEDIObRow* standard = StandardRow(node);
    // Any maximum use other than exactly 1 counts as repeating, 0 included. A segment with maximum
    // use 1 skips the peer count, keeps only at true, and so always keeps its node.
    const bool repeating = RowInteger(standard, txdMaxUse, 0) != 1;
    bool only = true;
    if (repeating || loop) {
        PeerInfo peers;
        // Counted before anything is deleted, so a failure here leaves rows and tree untouched.
        // The node counts among its own peers: one entry means it is the last occurrence.
        if (!PeerNodeInfo(node, peerKinds, peers))
            return FALSE;
        only = peers.kinds.size() == 1;
    }
    // The flag is saved rather than set back to TRUE, because under a transaction deletion it is
    // already FALSE and has to stay so for the siblings still to come.
    const BOOL confirm = m_bConfirmDelete;
    m_bConfirmDelete = FALSE;
    DeleteChildren(node);
    m_bConfirmDelete = confirm;
    // True for a segment that opens the loop it lies in. That segment shares its mapping row with
    // the loop, so deleting it alone clears its elements but leaves the row for the loop. When the
    // loop itself is deleted, this segment is visited first through DeleteChildren and the row is
    // marked afterwards, at the loop.
    const bool startsLoop = !loop && RowInteger(standard, txdLoopRep, 0) != 0 &&
                            RowInteger(standard, txdLoopLevel, 0) != 0 &&
                            m_standardTree.GetParentNode(node) != nullptr &&
                            KindOf(m_standardTree.GetParentNode(node)) == kindLoop;
    // Fetched after DeleteChildren, since that call may remove nodes and an earlier pointer could
    // be stale.
    CTreeNodeInfo* loopSegment = loop ? m_standardTree.GetFirstChildNode(node) : nullptr;
    if (!startsLoop) {
        // The element mappings of a segment never opened go with it: read now and marked deleted, or they
        // would stay stored without their segment mapping.
        CTreeNodeInfo* segment = loop ? loopSegment : node;
        // Child nodes here mean the segment was opened and DeleteChildren has already walked its
        // elements, so only a childless segment needs its rows read.
        if (segment == nullptr || m_standardTree.GetFirstChildNode(segment) == nullptr) {
            CEDIObject* elements = nullptr;
            std::vector<CEDIObRow*> unread;
            if (!row->ReadChildRows(kElementMappingRelation, elements, unread, -1, FALSE, nullptr, nullptr))
                return FALSE;
            for (CEDIObRow* element : unread)
                element->MarkDeleted(TRUE, TRUE);
        }
        row->MarkDeleted(TRUE, TRUE);
        // The key leaves m_segmentKeys together with the row, so no entry stays behind for this
        // deleted mapping.
        m_segmentKeys.erase(SegmentKeyOf(row));
        // With the pointer cleared, a second delete on the node finds no row and stops at the top.
        // The loop's first segment is cleared too, as it refers to the same row.
        SetMappingRow(node, nullptr);
        if (loopSegment != nullptr)
            SetMappingRow(loopSegment, nullptr);
    }
    // While other occurrences exist, this one's node disappears. The last one stays as an unmapped
    // node: of three peers deleted in turn, two are removed and the third goes on to be unmarked
    // below.
    if (!only) {
        m_standardTree.RemoveNode(node);
        return TRUE;
    }
    // The segment that starts the loop was marked with the loop; it goes unmarked with it.
    if (!m_standardTree.UnmarkBranch(node, FALSE, 0) ||
        (loopSegment != nullptr && !startsLoop && !m_standardTree.UnmarkBranch(loopSegment, FALSE, 0))) {
        ReportTreeError(4);
        return FALSE;
    }
    // An occurrence may carry a text of its own, so a node that stays gets back the one built from
    // the standard alone.
    if ((repeating || loop) && !m_standardTree.SetNodeText(node, UnqualifiedSegmentText(node))) {
        ReportTreeError(13);
        return FALSE;
    }
    return TRUE;
}

// Uses only the standard row, so it works after the mapping row is gone. A loop's text leaves out
// the description.
std::string CMapTabPageDetails::UnqualifiedSegmentText(CTreeNodeInfo* node) const {
    const CEDIObRow* standard = StandardRow(node);
    const std::string position = RowText(standard, txdPosNo);
    const std::string required = RowText(standard, txdRequired);
    const std::string segment = RowText(standard, txdSegId);
    return KindOf(node) == kindLoop
               ? LoopText(position, required, segment)
               : DescribedText(position, required, segment, RowText(standard, txdDescription));
}

// Handles three cases in turn: an element inside a composite, a plain element, and an occurrence
// of a repeating element that has a qualification row of its own. Only the last has a row to mark
// besides those of its mapping nodes.
BOOL CMapTabPageDetails::DeleteElementMappings(CTreeNodeInfo* node) {
    CTreeNodeInfo* parent = m_standardTree.GetParentNode(node);
    if (parent != nullptr && KindOf(parent) == kindComposite) {
        if (!m_standardTree.UnmarkBranch(node, TRUE, kindSegment)) {
            ReportTreeError(5);
            return FALSE;
        }
        return DeleteChildren(node);
    }
    CEDIObRow* standard = StandardRow(node);
    CEDIObRow* qualification = MappingRow(node);
    // m_bConfirmDelete also tells where the call came from: TRUE means the Delete key was pressed
    // on this element, FALSE that a node above is being deleted.
    if (RowInteger(standard, elmMaxUse, 0) <= 1 || qualification == nullptr) {
        // A plain element: its mappings go one by one, or all of them when a node above is deleted (their
        // rows go with their segment's row, and so do their nodes).
        return m_bConfirmDelete ? FALSE : DeleteChildren(node);
    }
    // An occurrence that is qualified but has no mappings yet is deleted without a question.
    if (m_standardTree.GetFirstChildNode(node) != nullptr && m_bConfirmDelete &&
        !Ask(kDeleteRepeatingElement))
        return FALSE;
    DeleteChildren(node);
    const std::string deId = RowText(standard, elmDeId);
    // Siblings are matched by elmDeId and the node counts itself. Three occurrences give 3 and
    // this node is removed; a lone one gives 1 and is kept as an unqualified element.
    int occurrences = 0;
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(parent); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child))
        if (RowText(StandardRow(child), elmDeId) == deId)
            ++occurrences;
    qualification->MarkDeleted(TRUE, TRUE);
    if (occurrences > 1) {
        m_standardTree.RemoveNode(node);
        return TRUE;
    }
    if (!m_standardTree.SetNodeText(node,
                                    DescribedText(RowText(standard, elmPosNo), RowText(standard, elmRequired),
                                                  deId, RowText(standard, elmDescription)))) {
        ReportTreeError(13);
        return FALSE;
    }
    if (!m_standardTree.UnmarkBranch(node, TRUE, kindSegment)) {
        ReportTreeError(5);
        return FALSE;
    }
    // From here on the element has no qualification row and is treated as a plain one, which a
    // field drop can qualify again.
    SetMappingRow(node, nullptr);
    m_standardTree.SetNodeEmphasis(node, FALSE);
    return TRUE;
}

// Marks the row and removes the node. The element above is unmarked only if this was its last
// mapping.
BOOL CMapTabPageDetails::DeleteMappingNode(CTreeNodeInfo* node) {
    if (CEDIObRow* row = MappingRow(node))
        row->MarkDeleted(TRUE, TRUE);
    CTreeNodeInfo* element = m_standardTree.GetParentNode(node);
    // Being first child with no next sibling means being the only one, which can be tested only
    // while the node is still in the tree. An element with a qualification row keeps its marks,
    // because that row still stands; DeleteElementMappings clears them when it goes.
    if (element != nullptr && m_standardTree.GetFirstChildNode(element) == node &&
        m_standardTree.GetNextSiblingNode(node) == nullptr && MappingRow(element) == nullptr) {
        if (!m_standardTree.UnmarkBranch(element, TRUE, kindSegment)) {
            ReportTreeError(6);
            return FALSE;
        }
        m_standardTree.SetNodeEmphasis(element, FALSE);
    }
    m_standardTree.RemoveNode(node);
    return TRUE;
}

// Works in three stages: compute order and numbers, create blank rows, then move the node and fill
// the rows. Whatever can be refused comes before the first stored row is touched.
BOOL CMapTabPageDetails::ReorderMapping(CTreeNodeInfo* dragged, CTreeNodeInfo* target) {
    if (dragged == nullptr || target == nullptr || dragged == target || KindOf(dragged) != kindMapping ||
        KindOf(target) != kindMapping)
        return FALSE;
    CTreeNodeInfo* element = m_standardTree.GetParentNode(dragged);
    if (element == nullptr || m_standardTree.GetParentNode(target) != element)
        return FALSE;
    // Dragging down places the mapping after the target, dragging up before it. With A B C D, A
    // dropped on C gives B C A D (moved = 2), and D dropped on B gives A D B C (moved = 1).
    const bool after = m_standardTree.GetNodePosition(dragged) < m_standardTree.GetNodePosition(target);
    // The element's mappings in their new order.
    std::vector<CTreeNodeInfo*> order;
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(element); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child))
        if (child != dragged)
            order.push_back(child);
    const auto at = std::find(order.begin(), order.end(), target) + (after ? 1 : 0);
    const std::size_t moved = std::size_t(at - order.begin());
    order.insert(order.begin() + std::ptrdiff_t(moved), dragged);
    const std::vector<LONG> renumbered = NumbersAfterMove(MappingNumbers(order), moved);
    // Numbers that had to start afresh from 1 change the mappings before the moved one too.
    const std::size_t first = FirstRenumbered(order, renumbered, moved);

    std::vector<CEDIObRow*> copies;
    if (!MakeMappingCopies(order, first, copies))
        return FALSE;
    // Remembered before the move as the place to put the node back. Null means the mapping was
    // last, so it is added again as a child of the element.
    CTreeNodeInfo* formerNext = m_standardTree.GetNextSiblingNode(dragged);
    if (!m_standardTree.MoveNode(dragged, target, after ? TREE_ADD_AFTER : TREE_ADD_BEFORE)) {
        // After a failed move the node is put back where it was. If that fails too, no tree holds
        // it and it is freed here.
        if (!(formerNext != nullptr ? m_standardTree.AddNode(dragged, formerNext, TREE_ADD_BEFORE)
                                    : m_standardTree.AddNode(dragged, element, TREE_ADD_CHILD)))
            delete dragged;
        DropMappingCopies(copies);
        return FALSE;
    }
    TakeMappingCopies(order, first, copies, renumbered);
    return TRUE;
}

// The result runs parallel to order: entry i is the stored number of order[i].
std::vector<LONG> CMapTabPageDetails::MappingNumbers(const std::vector<CTreeNodeInfo*>& order) {
    std::vector<LONG> numbers;
    numbers.reserve(order.size());
    for (CTreeNodeInfo* mapping : order)
        numbers.push_back(RowInteger(MappingRow(mapping), eleMappingNo, 0));
    return numbers;
}

// Every mapping from the returned index to the end gets a new row. If all numbers before the moved
// mapping are unchanged, that index is the moved position itself.
std::size_t CMapTabPageDetails::FirstRenumbered(const std::vector<CTreeNodeInfo*>& order,
                                                const std::vector<LONG>& renumbered, std::size_t from) {
    for (std::size_t i = 0; i < from && i < order.size(); ++i)
        if (RowInteger(MappingRow(order[i]), eleMappingNo, 0) != renumbered[i])
            return i;
    return from;
}

BOOL CMapTabPageDetails::MakeMappingCopies(const std::vector<CTreeNodeInfo*>& order, std::size_t first,
                                           std::vector<CEDIObRow*>& copies) {
    // All or nothing: every new row is made before anything changes, so a failure leaves rows and tree as
    // they were (two live rows with one number could not be saved).
    copies.clear();
    for (std::size_t i = first; i < order.size(); ++i) {
        CEDIObRow* old = MappingRow(order[i]);
        CEDIObRow* copy = nullptr;
        // A mapping without a row fails the whole reorder, as does a creation that reports success
        // but delivers no row.
        if (old == nullptr || !old->GetObject()->CreateNewRow(copy, FALSE) || copy == nullptr) {
            DropMappingCopies(copies);
            return FALSE;
        }
        // copies[k] belongs to order[first + k]; TakeMappingCopies relies on this offset.
        copies.push_back(copy);
    }
    return TRUE;
}

// For copies not yet attached to a node only. After TakeMappingCopies the nodes refer to them and
// they must not be freed here.
void CMapTabPageDetails::DropMappingCopies(std::vector<CEDIObRow*>& copies) {
    for (CEDIObRow* copy : copies)
        delete copy;
    copies.clear();
}

void CMapTabPageDetails::TakeMappingCopies(const std::vector<CTreeNodeInfo*>& order, std::size_t first,
                                           const std::vector<CEDIObRow*>& copies,
                                           const std::vector<LONG>& numbers) {
    // The number is part of the row's key: a mapping whose number changes is replaced by a copy.
    for (std::size_t i = first; i < order.size(); ++i) {
        CEDIObRow* old = MappingRow(order[i]);
        CEDIObRow* copy = copies[i - first];
        // The copy brings the old number along, so the new number has to be written after it. The
        // old row is marked deleted only once its content and children have been taken over.
        copy->CopyWithChildren(*old);
        WriteRowInteger(copy, eleMappingNo, numbers[i], TRUE);
        old->MarkDeleted(TRUE, TRUE);
        SetMappingRow(order[i], copy);
        // The same row is held by the node and by m_elementMappingRows, and both must switch to
        // the copy or one would keep using the deleted row. A number that is negative or past the
        // end has no entry to update.
        if (order[i]->m_nNumber >= 0 && std::size_t(order[i]->m_nNumber) < m_elementMappingRows.size())
            m_elementMappingRows[std::size_t(order[i]->m_nNumber)] = copy;
    }
}

// Gathers the rows in tree order, derives their numbers from the stored ones and writes only those
// that differ. The first failed write ends it, leaving earlier writes in place.
BOOL CMapTabPageDetails::RenumberSegmentMappings(CTreeNodeInfo* first) {
    std::vector<CEDIObRow*> rows;
    CollectSegmentMappings(first, rows);
    std::vector<LONG> stored;
    stored.reserve(rows.size());
    for (const CEDIObRow* row : rows)
        stored.push_back(RowInteger(row, segDeepSeqNo, 0));
    const std::vector<LONG> numbers = DepthSequenceNumbers(stored);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (numbers[i] != stored[i] && !WriteRowInteger(rows[i], segDeepSeqNo, numbers[i], TRUE))
            return FALSE;
    return TRUE;
}

// Walks depth first from first along its siblings: a loop's row comes before the rows inside it,
// and those before the loop's next sibling. For mapped siblings A, loop L holding B, and C, the
// order is A, L, B, C.
void CMapTabPageDetails::CollectSegmentMappings(CTreeNodeInfo* first, std::vector<CEDIObRow*>& rows) {
    // A loop and the segment that starts it keep one row: numbered at the loop and again at the segment, it
    // would take a higher number at every save.
    CTreeNodeInfo* parent = first != nullptr ? m_standardTree.GetParentNode(first) : nullptr;
    const CEDIObRow* loopRow = parent != nullptr && KindOf(parent) == kindLoop ? MappingRow(parent) : nullptr;
    for (CTreeNodeInfo* node = first; node != nullptr; node = m_standardTree.GetNextSiblingNode(node)) {
        CEDIObRow* row = MappingRow(node);
        // An unmapped node is passed over together with everything below it, so a loop needs a row
        // of its own for its segments to be numbered.
        if (row == nullptr || row == loopRow)
            continue;
        rows.push_back(row);
        if (KindOf(node) == kindLoop)
            if (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(node))
                CollectSegmentMappings(child, rows);
    }
}
