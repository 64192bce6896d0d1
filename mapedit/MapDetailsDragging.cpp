// Drag mapping on the send/receive map Details page: a field, record or structure of the data-format tree
// dropped on the standard tree, or an element mapping dropped on another mapping of its element. The page
// follows the pointer itself (a nested event loop over the mouse grab), highlights the nodes that take the
// drop and hands the drop to the qualification and element operations.
#include "core/EDIObRow.h"
#include "mapedit/MapDetailsDropRule.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "platform/ui/PointerDrag.h"
#include "services/MessageLog.h"

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsDragging.cpp";
constexpr UINT kCursorOutline = 164;
constexpr UINT kSecondPathOnReceiveMap = 15449;
constexpr UINT kPathInUse = 15450;
constexpr UINT kElementNewOrReplace = 418;

// Takes screen coordinates, as GetWindowRect does. The rectangle includes the window's borders,
// while points on its right and bottom edges count as outside.
bool Inside(const CWnd& window, CPoint screen) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.PtInRect(screen) != FALSE;
}
} // namespace

// The two trees keep the kind in different places: the standard tree through KindOf, the format
// tree as the first image of the node. A format node without images gives 0.
int CMapTabPageDetails::DragKindOf(UINT treeId, const CTreeNodeInfo* node) const {
    if (treeId == kStandardTreeId)
        return KindOf(node);
    return node->m_images.empty() ? 0 : int(node->m_images.front());
}

// Only gathers facts about the node under the pointer; IsDropAllowed makes the decision from them.
// It runs on each pointer pass over a node, so it must not change anything.
DropTargetProperties CMapTabPageDetails::DropTargetOf(CTreeNodeInfo* target, int draggedKind,
                                                      const CTreeNodeInfo* draggedParent) const {
    DropTargetProperties properties;
    properties.kind = KindOf(target);
    const CEDIObRow* standard = StandardRow(target);
    switch (properties.kind) {
    case kindLoop:
        properties.hlLoop = RowText(standard, txdSegId) == "HL";
        break;
    case kindSegment:
        properties.repeatingSegment = RowInteger(standard, txdMaxUse, 0) != 1;
        break;
    case kindElement: {
        // The object type is checked first, so a row of another type never counts as repeating,
        // whatever its elmMaxUse field holds.
        properties.repeatingElement = standard != nullptr &&
                                      standard->GetObjectType() == kSegmentElementType &&
                                      RowInteger(standard, elmMaxUse, 0) > 1;
        CTreeNodeInfo* first = m_standardTree.GetFirstChildNode(target);
        // Judged by the first mapping alone: a nonzero eleQualElePosNo there marks the element as
        // qualified.
        properties.qualifiedElement =
            first != nullptr && RowInteger(MappingRow(first), eleQualElePosNo, 0) != 0;
        break;
    }
    case kindMapping:
        // A mapping accepts another mapping only from the same element, and never itself. This
        // matches what ReorderMapping requires.
        properties.siblingMapping = draggedKind == kindMapping && target != m_pDraggedNode &&
                                    m_standardTree.GetParentNode(target) == draggedParent;
        break;
    default:
        break;
    }
    return properties;
}

// Runs the whole drag before returning, and the result is 0 in every case. The dragged node, path
// and field are kept in members because the drop handlers read them there.
LRESULT CMapTabPageDetails::OnDragMapping(UINT treeId, CTreeNodeInfo* node) {
    if (!m_bEditable || node == nullptr)
        return 0;
    m_pDraggedNode = node;
    // All cursors are looked up before the drag starts, so a missing one prevents it instead of
    // showing up halfway through.
    for (const UINT cursor :
         {kCursorNoDrop, kCursorOutline, kCursorRecord, kCursorStructure, kCursorFieldOrMapping})
        if (CursorResources::Find(cursor) == nullptr)
            return 0;
    const int kind = DragKindOf(treeId, node);
    UINT dragCursor = 0;
    // Each kind is accepted only from the tree it belongs to. A mismatch leaves the cursor at 0,
    // and the drag doesn't start.
    switch (kind) {
    case kindMapping:
        dragCursor = treeId == kStandardTreeId ? kCursorFieldOrMapping : 0;
        break;
    case formatRecord:
        dragCursor = treeId == kFormatTreeId ? kCursorRecord : 0;
        break;
    case formatStructure:
        dragCursor = treeId == kFormatTreeId ? kCursorStructure : 0;
        break;
    case formatField:
        dragCursor = treeId == kFormatTreeId ? kCursorFieldOrMapping : 0;
        break;
    default:
        break;
    }
    if (dragCursor == 0)
        return 0;
    m_strDraggedPath = treeId == kFormatTreeId ? node->m_strName : std::string();
    m_strDraggedField.clear();
    if (kind == formatField) {
        // Splits a field's path at its last backslash: "ORDER\LINE\QTY" becomes path "ORDER\LINE"
        // and field "QTY". Without a backslash the path ends up empty and the whole text is the
        // field. Records and structures keep their full path.
        const std::size_t split = m_strDraggedPath.rfind('\\');
        m_strDraggedField = m_strDraggedPath.substr(split == std::string::npos ? 0 : split + 1);
        m_strDraggedPath.resize(split == std::string::npos ? 0 : split);
    }
    const CTreeNodeInfo* draggedParent = kind == kindMapping ? m_standardTree.GetParentNode(node) : nullptr;
    CTreeNodeInfo* target = nullptr;
    BOOL drop = FALSE;
    // Does nothing while the pointer stays on the same node. target also serves as the remembered
    // drop node, so it is set only for nodes that accept the drop.
    const auto highlight = [this, &target](CTreeNodeInfo* node) {
        if (node == target)
            return;
        if (node != nullptr)
            m_standardTree.SetDropTarget(node, TRUE);
        else
            m_standardTree.ClearDropHighlight();
        target = node;
    };
    // The nested event loop can destroy the page while the drag is running. This weak pointer
    // lives on the stack, so it can still be checked afterwards, before any member is touched.
    const std::weak_ptr<int> alive = m_life;
    const BOOL released = TrackPointerDrag(*this, [&](CPoint screen) -> PointerDragPass {
        // Reset on every pass, so permission from an earlier position can't survive to the
        // release.
        drop = FALSE;
        if (Inside(m_standardTree, screen)) {
            CTreeNodeInfo* under = m_standardTree.NodeAtPoint(screen);
            if (under == nullptr) {
                // Past the last node the drag ends where it is, without a drop.
                highlight(nullptr);
                return {FALSE, dragCursor};
            }
            drop = IsDropAllowed(kind, DropTargetOf(under, kind, draggedParent));
            highlight(drop ? under : nullptr);
            return {TRUE, drop ? dragCursor : kCursorNoDrop};
        }
        highlight(nullptr);
        // Over the format tree the drag cursor stays, so the pointer doesn't show a refusal at its
        // starting point, but drop is still FALSE and a release there does nothing.
        if (Inside(m_formatTree, screen) && kind != kindMapping)
            return {TRUE, dragCursor};
        return {TRUE, kCursorNoDrop};
    });
    if (alive.expired())
        return 0;
    m_standardTree.ClearDropHighlight();
    if (released && drop && target != nullptr)
        DropOn(target, kind);
    // Cleared only after DropOn, whose handlers take the dragged path from these members.
    m_strDraggedPath.clear();
    m_strDraggedField.clear();
    FreeFieldDefinition();
    return 0;
}

// Only routes the drop, relying on IsDropAllowed having accepted the target. On an element,
// whatever isn't a field is handled as a structure; kinds without a case of their own, segments
// among them, are qualified by path.
BOOL CMapTabPageDetails::DropOn(CTreeNodeInfo* target, int draggedKind) {
    switch (KindOf(target)) {
    case kindControlFields:
        return OpenApplicationControlFields();
    case kindElement:
        return draggedKind == formatField ? DropFieldOnElement(target) : DropStructureOnElement(target);
    case kindMapping:
        return draggedKind == kindMapping ? ReorderMapping(m_pDraggedNode, target)
                                          : DropFieldOnMapping(target);
    case kindLoop:
        if (RowText(StandardRow(target), txdSegId) == "HL")
            return QualifyHLLoop(target);
        return QualifyLoopByPath(target);
    default:
        return QualifyLoopByPath(target);
    }
}

BOOL CMapTabPageDetails::DropFieldOnElement(CTreeNodeInfo* element) {
    const CEDIObRow* standard = StandardRow(element);
    const bool repeating = standard != nullptr && standard->GetObjectType() == kSegmentElementType &&
                           RowInteger(standard, elmMaxUse, 0) > 1;
    // A plain element, or an occurrence that already has its qualification row, takes the field
    // directly. Otherwise the mapping is added only if the qualification succeeds.
    if (!repeating || MappingRow(element) != nullptr)
        return AddElementMapping(element, TRUE, FALSE);
    // The first occurrence of a repeating element is qualified as such before it takes the field.
    return QualifyElementOccurrence(0, element, FALSE, TRUE) && AddElementMapping(element, FALSE, TRUE);
}

// The checks run from the most specific outcome to the question at the end. TRUE also covers drops
// that change nothing, such as those answered with a message or cancelled.
BOOL CMapTabPageDetails::DropStructureOnElement(CTreeNodeInfo* element) {
    const int kind = GetElementQualificationKind(element);
    if (kind == 5)
        return QualifyElementOccurrence(1, element, FALSE, FALSE);
    // The element already has this path. Leaving here also means that a match found in the loop
    // below can only come from another element.
    if (RowText(MappingRow(element), eleQualPath) == m_strDraggedPath)
        return TRUE;
    bool pathInUse = false;
    bool samePath = false;
    // The element itself is part of this scan, so its own path is enough to set pathInUse, though
    // not samePath.
    if (CTreeNodeInfo* segment = m_standardTree.GetParentNode(element))
        for (CTreeNodeInfo* sibling = m_standardTree.GetFirstChildNode(segment); sibling != nullptr;
             sibling = m_standardTree.GetNextSiblingNode(sibling)) {
            if (KindOf(sibling) != kindElement || MappingRow(sibling) == nullptr)
                continue;
            const std::string path = RowText(MappingRow(sibling), eleQualPath);
            pathInUse = pathInUse || !path.empty();
            samePath = samePath || path == m_strDraggedPath;
        }
    if (pathInUse && IsReceiveMap() && kind == 2) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kSecondPathOnReceiveMap);
        return TRUE;
    }
    if (samePath) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPathInUse);
        return TRUE;
    }
    // On a receive map this kind is qualified straight away, without the choice between a new
    // occurrence and a replacement.
    if (kind == 1 && IsReceiveMap())
        return QualifyElementOccurrence(1, element, TRUE, FALSE);
    if (kind != 1 && kind != 2)
        return TRUE;
    // Yes adds a further occurrence for the dragged path, No gives the path to this one, and
    // Cancel leaves everything as it was.
    switch (AskQuestion(kElementNewOrReplace)) {
    case IDYES:
        return AddPathQualifiedElementOccurrence(element);
    case IDNO:
        return QualifyElementOccurrence(1, element, TRUE, FALSE);
    case IDCANCEL:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CMapTabPageDetails::DropFieldOnMapping(CTreeNodeInfo* mapping) {
    CEDIObRow* row = MappingRow(mapping);
    // A failed lookup gives FALSE, while one that succeeds without leaving a field definition ends
    // the drop quietly with TRUE.
    if (!LookupDataFormatField(row, FALSE))
        return FALSE;
    if (m_pFieldDefinition == nullptr)
        return TRUE;
    // Both ends of the range are this mapping's number, so only this one is shown.
    if (!m_bOpenAutomatically)
        return ShowElementMappings(mapping->m_nNumber, mapping->m_nNumber, mapping, TRUE, TRUE);
    CTreeNodeInfo* element = m_standardTree.GetParentNode(mapping);
    if (element == nullptr) {
        ReportTreeError(24);
        return FALSE;
    }
    // The element info is filled first because the editor receives it; if filling fails, the
    // editor isn't opened.
    return FillElementInfo(element, m_elementInfo) &&
           EditElementMapping(element, row, m_elementInfo, FALSE, mapping);
}
