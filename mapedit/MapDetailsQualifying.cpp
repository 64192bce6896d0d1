// Loop and segment qualification on the send/receive map Details page: what a double click on a loop or
// segment does, the mapping row of a new occurrence, the question that picks the kind of qualification and
// the dialog loop that qualifies one occurrence after another while the user presses Repeat.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/Question.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "mapedit/MapTableFields.h"
#include "platform/ui/Menu.h"
#include "services/MessageLog.h"

#include <algorithm>

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsQualifying.cpp";
constexpr UINT kQualificationKindInvalid = 15466;
constexpr UINT kDoubleClickInvalid = 15442;
constexpr UINT kSecondPathOnReceiveMap = 15449;
constexpr UINT kPathInUse = 15450;
constexpr UINT kNewOrOpen = 200;
constexpr UINT kHLSupport = 235;
constexpr UINT kNewOrReplace = 290;
constexpr UINT kLoopValueOrOccurrence = 216;
constexpr UINT kSegmentValueOrOccurrence = 291;
constexpr INT_PTR kResultOk = 1;
constexpr INT_PTR kResultCancel = 2;
// Only this result keeps the dialog loop going; OK and Cancel end it normally, and any other
// result counts as failure.
constexpr INT_PTR kResultRepeat = 6;
} // namespace

BOOL CMapTabPageDetails::IsReceiveMap() const {
    return RowInteger(m_pRow, mapfield::headMapType, -1) == mapfield::mapReceive;
}

int CMapTabPageDetails::AskQuestion(UINT templateId) {
    CQuestion question(templateId, this);
    return int(question.DoModal());
}

// For loops, segments and elements TRUE says only that the double click was taken up: a cancelled
// or failed qualification gives TRUE as well. A mapping node gives FALSE even after its editor was
// open.
BOOL CMapTabPageDetails::OnNodeDoubleClick(CTreeNodeInfo* node) {
    // The dialogs opened from here see no dragged field.
    m_strDraggedPath.clear();
    m_strDraggedField.clear();
    m_pDraggedNode = nullptr;
    if (node == nullptr)
        return FALSE;
    const int kind = KindOf(node);
    const CEDIObRow* standard = StandardRow(node);
    switch (kind) {
    case kindTransaction:
    case kindComposite:
        return FALSE;
    case kindLoop:
    case kindSegment:
        // Without a mapping the dialogs would have to create a row, so on a read-only page there
        // is nothing to open.
        if (!m_bEditable && MappingRow(node) == nullptr)
            return FALSE;
        if (kind == kindLoop && RowText(standard, txdSegId) == "HL") {
            QualifyHLLoop(node);
            return TRUE;
        }
        // A segment that may occur only once has no occurrences to tell apart.
        if (kind == kindSegment && RowInteger(standard, txdMaxUse, 0) == 1)
            return FALSE;
        ChooseLoopQualification(node);
        return TRUE;
    case kindElement:
        if (!m_bEditable) {
            // Read-only, only the values qualifying an element can be looked at.
            CTreeNodeInfo* first = m_standardTree.GetFirstChildNode(node);
            if (first == nullptr || RowInteger(MappingRow(first), eleQualElePosNo, 0) == 0)
                return FALSE;
        }
        QualifyElement(node);
        return TRUE;
    case kindMapping:
        // A mapping is edited through its element, because the information the editor needs is
        // gathered from the element node.
        if (CTreeNodeInfo* element = m_standardTree.GetParentNode(node)) {
            if (FillElementInfo(element, m_elementInfo))
                EditElementMapping(element, MappingRow(node), m_elementInfo, FALSE, node);
        } else {
            ReportTreeError(24);
        }
        return FALSE;
    case kindControlFields:
        OpenApplicationControlFields();
        return TRUE;
    default:
        GetMessageLog().ReportMessage(kModule, __LINE__, kDoubleClickInvalid, kind);
        return FALSE;
    }
}

void CMapTabPageDetails::OnNodeRightClick(CTreeNodeInfo* node) {
    // Cleared first, so that a right click that offers no menu cannot leave an earlier node behind
    // for OnCommand to act on.
    m_pContextNode = nullptr;
    if (node == nullptr || !m_bEditable || !IsReceiveMap())
        return;
    const int kind = GetQualificationKind(node);
    if (kind != 2 && kind != 3)
        return;
    m_pContextNode = node;
    CMenu menu;
    CPoint cursor;
    if (!menu.CreatePopupMenu() || !menu.AppendMenu(MF_STRING, kEditQualification, "&Edit") ||
        !menu.AppendMenu(MF_STRING, kChangeQualifications, "&Change Qualifications") ||
        !GetCursorPos(&cursor))
        return;
    // The choice comes back to this window as a command message handled in OnCommand, which is why
    // the node is kept in a member and not passed along.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

BOOL CMapTabPageDetails::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT command = LOWORD(DWORD(wParam));
    if (command == kEditQualification && m_pContextNode != nullptr) {
        ChooseLoopQualification(m_pContextNode);
        return TRUE;
    }
    if (command == kChangeQualifications && m_pContextNode != nullptr) {
        OnChangeQualifications();
        return TRUE;
    }
    return CEDIEditTabPage::OnCommand(wParam, lParam);
}

// Switches a whole group of occurrences from one kind to the other: 2 becomes 3, and 3 becomes 2.
// Each peer not qualified by path gets its own dialog in turn. Cancelling one counts as success
// and moves on to the next; only a failure stops the series.
BOOL CMapTabPageDetails::OnChangeQualifications() {
    const int kind = GetQualificationKind(m_pContextNode) == 2 ? 3 : 2;
    PeerInfo peers;
    // The nodes are collected before the first dialog opens, so occurrences added by Repeat along
    // the way are not visited.
    if (!PeerNodeInfo(m_pContextNode, peerNotPathQualified, peers))
        return FALSE;
    for (CTreeNodeInfo* occurrence : peers.nodes)
        if (!QualifyLoopOrSegment(kind, occurrence, TRUE))
            return FALSE;
    return TRUE;
}

BOOL CMapTabPageDetails::OnIsGenericHLLoop(CTreeNodeInfo* node) const {
    return node != nullptr && KindOf(node) == kindLoop && RowText(StandardRow(node), txdSegId) == "HL" &&
           MappingRow(node) != nullptr && GetQualificationKind(node) == 4 &&
           RowText(MappingRow(node), segPath) == kGenericHLPath;
}

// On success the caller owns the row until it is put into m_segmentMappingRows; on failure it is
// deleted and the pointer set to null. Mappings created for parent loops on the way are already
// stored by then and stay, even if this row fails afterwards.
BOOL CMapTabPageDetails::NewSegmentMappingRow(CTreeNodeInfo* node, CEDIObRow*& row) {
    row = nullptr;
    if (m_pSegmentMappingObject == nullptr || !m_pSegmentMappingObject->CreateNewRow(row, FALSE) ||
        row == nullptr)
        return FALSE;
    const auto fail = [&row] {
        delete row;
        row = nullptr;
        return FALSE;
    };
    const CEDIObRow* standard = StandardRow(node);
    // The counter is only read here: at 2 the new row becomes occurrence 3, and a second row made
    // before the counter moves would get 3 as well.
    const LONG occurrence = LONG(m_occurrenceCounters.at(std::size_t(node->m_nNumber))) + 1;
    if (!WriteRowInteger(row, segTableNo, RowInteger(standard, txdTableNo, 0), FALSE) ||
        !WriteRowInteger(row, segPosNo, RowInteger(standard, txdPosNo, 0), FALSE) ||
        !WriteRowInteger(row, segOccurNo, occurrence, FALSE) ||
        !WriteRowInteger(row, segHLParentNodeNo, -1, FALSE))
        return fail();
    CTreeNodeInfo* at = node;
    // The segment that starts a loop stands below that loop's node and shares its mapping, so its
    // parent loop has to be looked for one level higher.
    if (KindOf(node) == kindSegment && StartsLoop(standard))
        at = m_standardTree.GetParentNode(node);
    CTreeNodeInfo* parent = at != nullptr ? m_standardTree.GetParentNode(at) : nullptr;
    if (parent == nullptr)
        return fail();
    // Together with EnsureSegmentMapping this works its way up through nested loops: each unmapped
    // loop first asks for its own parent's mapping, so the outermost row is stored first. Directly
    // below the transaction parentRow stays null and the parent fields are not written.
    CEDIObRow* parentRow = MappingRow(parent);
    // Below the transaction the parent loop needs a mapping of its own; the transaction has none.
    if (parentRow == nullptr && m_standardTree.GetParentNode(parent) != nullptr &&
        !EnsureSegmentMapping(parent, &parentRow))
        return fail();
    if (parentRow != nullptr &&
        (!WriteRowInteger(row, segParTableNo, RowInteger(parentRow, segTableNo, 0), FALSE) ||
         !WriteRowInteger(row, segParPosNo, RowInteger(parentRow, segPosNo, 0), FALSE) ||
         !WriteRowInteger(row, segParOccurNo, RowInteger(parentRow, segOccurNo, 0), FALSE)))
        return fail();
    return TRUE;
}

// Accepts a node at any depth and climbs to the nearest loop or segment, so it can be called with
// an element. An existing mapping is returned unchanged; otherwise one is created, shown and
// stored. The result goes to out when that is not null, and the row stays the property of
// m_segmentMappingRows.
BOOL CMapTabPageDetails::EnsureSegmentMapping(CTreeNodeInfo* node, CEDIObRow** out) {
    CTreeNodeInfo* at = node;
    while (at != nullptr && KindOf(at) != kindLoop && KindOf(at) != kindSegment)
        at = m_standardTree.GetParentNode(at);
    if (at == nullptr) {
        ReportTreeError(23);
        return FALSE;
    }
    if (CEDIObRow* existing = MappingRow(at)) {
        if (out != nullptr)
            *out = existing;
        return TRUE;
    }
    CEDIObRow* row = nullptr;
    if (!NewSegmentMappingRow(at, row))
        return FALSE;
    const CEDIObRow* standard = StandardRow(at);
    // A loop (its first segment starts it) or a repeating segment is taken as its first occurrence.
    if (StartsLoop(standard) || RowInteger(standard, txdMaxUse, 0) != 1)
        WriteRowInteger(row, segQualOccurNo, 1, TRUE);
    else
        row->MarkModified();
    // The mapping of a segment that starts a loop is the loop's mapping, so it is shown on the
    // loop node above it.
    CTreeNodeInfo* shownOn = at;
    if (KindOf(at) == kindSegment && StartsLoop(standard) &&
        (shownOn = m_standardTree.GetParentNode(at)) == nullptr) {
        ReportTreeError(22);
        delete row;
        return FALSE;
    }
    if (!ShowSegmentMapping(row, shownOn, FALSE)) {
        delete row;
        return FALSE;
    }
    // Stored only once it is shown. Up to this point each failing path has to delete the row
    // itself.
    m_segmentMappingRows.push_back(row);
    if (out != nullptr)
        *out = row;
    return TRUE;
}

// Undoes mappings added since the list had kept entries, newest first. The order matters for the
// counters: with occurrences 2 and 3 added and the counter at 3, removing 3 lowers it to 2 and
// removing 2 lowers it to 1. In the opposite order occurrence 2 would not match the counter, which
// would end at 2.
void CMapTabPageDetails::ForgetSegmentMappingsSince(std::size_t kept) {
    while (m_segmentMappingRows.size() > kept) {
        CEDIObRow* row = m_segmentMappingRows.back();
        m_segmentMappingRows.pop_back();
        const std::string key = SegmentKeyOf(row);
        const auto shown = m_segmentKeys.find(key);
        CTreeNodeInfo* node = shown != m_segmentKeys.end() ? shown->second : nullptr;
        if (shown != m_segmentKeys.end())
            m_segmentKeys.erase(shown);
        // The tree is reset only if the node still carries this very row; if it shows another
        // mapping by now, only the key and the row go.
        if (node != nullptr && MappingRow(node) == row) {
            // The occurrence number was new, so only this segment's elements were indexed under it.
            const std::string elementPrefix = key + "/";
            // The slash at the end of the prefix keeps occurrence 1 from also matching the keys of
            // occurrence 10.
            std::erase_if(m_elementKeys, [&elementPrefix](const auto& entry) {
                return entry.first.starts_with(elementPrefix);
            });
            // A loop's mapping is also set on the segment that starts it, so both nodes have to
            // let go of the row before it is deleted.
            CTreeNodeInfo* loopSegment =
                KindOf(node) == kindLoop ? m_standardTree.GetFirstChildNode(node) : nullptr;
            if (loopSegment != nullptr) {
                SetMappingRow(loopSegment, nullptr);
                m_standardTree.UnmarkBranch(loopSegment, FALSE, 0);
            }
            SetMappingRow(node, nullptr);
            m_standardTree.UnmarkBranch(node, FALSE, 0);
            m_standardTree.SetNodeText(node, UnqualifiedSegmentText(node));
            // The number is given back only if it was the last one handed out. Otherwise a later
            // occurrence still uses a higher number, and lowering the counter could give that one
            // out twice.
            UINT& counter = m_occurrenceCounters.at(std::size_t(node->m_nNumber));
            if (LONG(counter) == RowInteger(row, segOccurNo, 0))
                --counter;
        }
        delete row; // leaves its object with it
    }
}

// Settles the kind and whether the existing mapping is replaced, then leaves the work to
// QualifyLoopOrSegment. A send map always qualifies by occurrence. A receive map keeps the kind a
// mapping already has and asks only when there is none yet.
BOOL CMapTabPageDetails::ChooseLoopQualification(CTreeNodeInfo* node) {
    int kind = 0;
    BOOL replace = TRUE;
    if (MappingRow(node) != nullptr) {
        kind = GetQualificationKind(node);
        if (kind == 1) {
            if (!m_bEditable)
                return TRUE;
            const int answer = AskQuestion(kNewOrReplace);
            if (answer == IDCANCEL)
                return TRUE;
            if (answer != IDYES && answer != IDNO)
                return FALSE;
            // Yes adds a new occurrence, No replaces the one clicked.
            replace = answer == IDNO;
            kind = 0;
            if (IsReceiveMap()) {
                PeerInfo peers;
                if (!PeerNodeInfo(node, peerKinds, peers))
                    return FALSE;
                // A path-qualified occurrence on a receive map takes over the kind of the first
                // peer qualified by occurrence or value, so that the group is not given two kinds
                // and the question below is skipped.
                for (const UINT peerKind : peers.kinds)
                    if (peerKind == 2 || peerKind == 3) {
                        kind = int(peerKind);
                        break;
                    }
            }
        }
    }
    if (!IsReceiveMap()) {
        kind = 2;
    } else if (kind == 0) {
        const int answer =
            AskQuestion(KindOf(node) == kindLoop ? kLoopValueOrOccurrence : kSegmentValueOrOccurrence);
        if (answer == IDCANCEL)
            return TRUE;
        if (answer != IDYES && answer != IDNO)
            return FALSE;
        // Yes means qualification by an element's value, No by occurrence number.
        kind = answer == IDYES ? 3 : 2;
    }
    return QualifyLoopOrSegment(kind, node, replace);
}

// Everything the dialog rounds share lives in m_qualify, which InitLoopDialog and FinishLoopDialog
// read and change. Its newRow flag marks ownership: while it is set the row belongs to this
// operation, and FinishLoopDialog clears it when the row moves to m_segmentMappingRows. With
// replace set and no mapping present, a new row is made and shown on the node itself.
BOOL CMapTabPageDetails::QualifyLoopOrSegment(int kind, CTreeNodeInfo* node, BOOL replace) {
    if (kind != 2 && kind != 3 && kind != 4) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQualificationKindInvalid, kind);
        return FALSE;
    }
    m_qualify = LoopQualification{};
    m_qualify.node = node;
    m_qualify.replace = replace;
    m_qualify.loop = TRUE;
    m_qualify.which = kind == 2   ? MapQualifyDialog::segmentByOccurrence
                      : kind == 3 ? MapQualifyDialog::segmentByElement
                                  : MapQualifyDialog::hierarchicalLoop;
    if (MappingRow(node) != nullptr && replace) {
        m_qualify.row = MappingRow(node);
    } else {
        if (!NewSegmentMappingRow(node, m_qualify.row))
            return FALSE;
        m_qualify.newRow = TRUE;
    }
    const CEDIObRow* standard = StandardRow(node);
    const std::string segment = RowText(standard, txdSegId);
    m_qualify.name = segment + " Loop";
    // A row with a loop level and a loop repeat takes its limit from the loop: repeat 25 gives 25
    // and the name "N1 Loop". If either is 0, the segment's maximum use applies and the name is
    // just "N1".
    if (RowInteger(standard, txdLoopLevel, 0) != 0)
        m_qualify.maxRepeat = RowInteger(standard, txdLoopRep, 0);
    if (m_qualify.maxRepeat == 0) {
        m_qualify.maxRepeat = RowInteger(standard, txdMaxUse, 0);
        m_qualify.loop = FALSE;
        m_qualify.name = segment;
    }
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    BOOL done = TRUE;
    for (;;) {
        // Each round gets a fresh dialog. After Repeat, FinishLoopDialog has already put the row
        // of the next occurrence in place, so the loop only has to start again.
        std::unique_ptr<IMapQualifyDialog> dialog = MakeMapQualifyDialog(m_qualify.which, this);
        if (dialog == nullptr) {
            done = FALSE;
            break;
        }
        m_qualify.dialog = dialog.get();
        INT_PTR result = -1;
        if (InitLoopDialog()) {
            result = dialog->DoModal();
            if (result == kResultOk || result == kResultRepeat) {
                // Checked before the row is taken over, so a lost connection ends the operation as
                // a failure with this round's row not stored.
                if (kind == 3 && system != nullptr && !system->CheckConnection())
                    result = -1;
                else if (!FinishLoopDialog(result))
                    result = -1;
            }
        }
        m_qualify.dialog = nullptr;
        if (result == kResultOk || result == kResultCancel)
            break;
        if (result != kResultRepeat) {
            done = FALSE;
            break;
        }
    }
    // What is left here was never accepted. After one Repeat followed by Cancel, the first row is
    // already stored and stays, while the one prepared for the second round is deleted.
    if (m_qualify.newRow)
        delete m_qualify.row;
    m_qualify = LoopQualification{};
    return done;
}

// Elements hang below a segment, not below the loop, so a loop is represented by its first
// segment. Null comes back for a loop without one.
CTreeNodeInfo* CMapTabPageDetails::QualifiedSegmentNode(CTreeNodeInfo* node) {
    if (node == nullptr || KindOf(node) != kindLoop)
        return node;
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(node); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child))
        if (KindOf(child) == kindSegment)
            return child;
    return nullptr;
}

// Prepares the current dialog for m_qualify.row and runs again for each repeated occurrence. The
// lists are handed over as pointers into m_qualify, not to locals, so they outlast this call. The
// peers are reset first because PeerNodeInfo only appends.
BOOL CMapTabPageDetails::InitLoopDialog() {
    m_qualify.peers = PeerInfo{};
    MapLoopQualifyRequest request;
    request.row = m_qualify.row;
    request.loop = m_qualify.loop;
    request.name = m_qualify.name;
    request.maxRepeat = m_qualify.maxRepeat;
    switch (m_qualify.which) {
    case MapQualifyDialog::segmentByOccurrence:
        if (!PeerNodeInfo(m_qualify.node, peerOccurrences, m_qualify.peers))
            return FALSE;
        request.usedOccurrences = &m_qualify.peers.occurrences;
        break;
    case MapQualifyDialog::segmentByElement:
        // The two requests fill different members of the same PeerInfo: the values already in use,
        // and the element position that the peers qualify by.
        if (!PeerNodeInfo(m_qualify.node, peerValues, m_qualify.peers) ||
            !PeerNodeInfo(m_qualify.node, peerQualifyingElement, m_qualify.peers))
            return FALSE;
        request.usedValues = &m_qualify.peers.texts;
        request.qualifyingPosition = m_qualify.peers.elementPosition;
        request.qualifyingSubPosition = m_qualify.peers.subElementPosition;
        if (!CollectSegmentElements(QualifiedSegmentNode(m_qualify.node), FALSE, m_qualify.elements, nullptr, 0,
                                    0))
            return FALSE;
        request.elements = &m_qualify.elements;
        break;
    default: {
        request.usedRows = &m_qualify.peers.rows;
        if (!PeerNodeInfo(m_qualify.node, peerRows, m_qualify.peers))
            return FALSE;
        // A path dragged onto the loop takes precedence over the one stored in the row, and the
        // candidates are then the other fields beside the dragged node.
        if (!m_strDraggedPath.empty()) {
            request.path = m_strDraggedPath;
            request.hl03Field = m_strDraggedField;
            m_qualify.candidateFields = ListSiblingFields(
                m_pDraggedNode != nullptr ? m_formatTree.GetParentNode(m_pDraggedNode) : nullptr,
                m_strDraggedField);
        } else {
            request.path = RowText(m_qualify.row, segPath);
            request.hl03Field = RowText(m_qualify.row, segHLFieldHL03);
            // For the generic path the list stays empty; for any other path the format tree is
            // searched for the node whose fields are offered.
            m_qualify.candidateFields.clear();
            if (request.path != kGenericHLPath)
                m_qualify.candidateFields =
                    ListSiblingFields(FormatNodeOfPath(request.path), request.hl03Field);
        }
        request.candidateFields = &m_qualify.candidateFields;
        request.newRow = m_qualify.newRow;
        break;
    }
    }
    return m_qualify.dialog->Init(request);
}

// Takes over the occurrence just qualified and, after Repeat, prepares the next. It is reached
// both from the dialog loop and from OnRepeatLoopDialog while the dialog is still open.
BOOL CMapTabPageDetails::FinishLoopDialog(INT_PTR result) {
    m_qualify.peers = PeerInfo{};
    if (m_qualify.replace) {
        if (!ShowSegmentMapping(m_qualify.row, m_qualify.node, FALSE))
            return FALSE;
    } else if (!ShowAddedOccurrence(m_qualify.row, m_qualify.node, m_qualify.node)) {
        return FALSE;
    }
    if (m_qualify.newRow)
        m_segmentMappingRows.push_back(m_qualify.row);
    // From here the row belongs to the mapping list or already did. Letting go of it before the
    // next row is created means a failure below leaves nothing for QualifyLoopOrSegment to delete.
    m_qualify.row = nullptr;
    m_qualify.newRow = FALSE;
    if (result != kResultRepeat)
        return TRUE;
    // Only the first round can replace a mapping; each further one adds an occurrence.
    m_qualify.replace = FALSE;
    if (!NewSegmentMappingRow(m_qualify.node, m_qualify.row))
        return FALSE;
    m_qualify.newRow = TRUE;
    return TRUE;
}

// Repeats without closing the dialog: the current occurrence is stored and the same dialog is
// filled for the next one. A call that does not match the dialog now open is turned away, since
// m_qualify would describe something else.
LRESULT CMapTabPageDetails::OnRepeatLoopDialog(MapQualifyDialog which) {
    if (m_qualify.dialog == nullptr || m_qualify.which != which)
        return FALSE;
    if (which == MapQualifyDialog::segmentByElement && m_pObject != nullptr &&
        m_pObject->GetLogicalDB() != nullptr && !m_pObject->GetLogicalDB()->CheckConnection())
        return FALSE;
    return FinishLoopDialog(kResultRepeat) && InitLoopDialog();
}

// An unmapped HL loop is first offered the hierarchical dialog; answering No falls through to the
// ordinary ways at the end. One already qualified that way stays with it, and a read-only page
// opens it without asking.
BOOL CMapTabPageDetails::QualifyHLLoop(CTreeNodeInfo* node) {
    if (MappingRow(node) == nullptr) {
        switch (AskQuestion(kHLSupport)) {
        case IDYES:
            return QualifyLoopOrSegment(4, node, TRUE);
        case IDNO:
            break;
        case IDCANCEL:
            return TRUE;
        default:
            return FALSE;
        }
    } else if (GetQualificationKind(node) == 4) {
        BOOL replace = TRUE;
        if (m_bEditable) {
            const int answer = AskQuestion(kNewOrOpen);
            if (answer == IDCANCEL)
                return TRUE;
            if (answer != IDYES && answer != IDNO)
                return FALSE;
            // Yes adds another occurrence, No opens the existing one.
            replace = answer == IDNO;
        }
        return QualifyLoopOrSegment(4, node, replace);
    }
    // A double click clears the dragged path beforehand, so only a drag leads to qualification by
    // path.
    return m_strDraggedPath.empty() ? ChooseLoopQualification(node) : QualifyLoopByPath(node);
}

// Two flags steer this: reuse writes into the existing row, replace shows the result on the same
// node. An unmapped node gets a new row in place; a mapping of kind 0 is reused without a
// question. For other kinds No sets both flags, and Yes clears both and adds an occurrence.
BOOL CMapTabPageDetails::QualifyLoopByPath(CTreeNodeInfo* node) {
    CEDIObRow* existing = MappingRow(node);
    BOOL reuse = existing != nullptr;
    BOOL replace = TRUE;
    if (existing != nullptr) {
        const int kind = GetQualificationKind(node);
        if (kind != 0) {
            const int answer = AskQuestion(kNewOrReplace);
            if (answer == IDCANCEL)
                return TRUE;
            if (answer != IDYES && answer != IDNO)
                return FALSE;
            reuse = replace = answer == IDNO;
        }
        PeerInfo peers;
        // The maps differ in what may repeat. On a send map the peers may have several paths, but
        // not the same one twice; on a receive map only one peer may be qualified by path, unless
        // that very mapping is being replaced.
        if (!IsReceiveMap()) {
            if (!PeerNodeInfo(node, peerPaths, peers))
                return FALSE;
            if (std::find(peers.texts.begin(), peers.texts.end(), m_strDraggedPath) != peers.texts.end()) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kPathInUse);
                return TRUE;
            }
        } else if (!(reuse && kind == 1)) {
            if (!PeerNodeInfo(node, peerKinds, peers))
                return FALSE;
            if (std::find(peers.kinds.begin(), peers.kinds.end(), 1u) != peers.kinds.end()) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kSecondPathOnReceiveMap);
                return TRUE;
            }
        }
    }
    CEDIObRow* row = existing;
    if (reuse) {
        // GetQualificationKind tests these fields before the path, so an occurrence number of 3
        // left in the row would still make it kind 2.
        if (!WriteRowInteger(row, segQualOccurNo, 0, TRUE) || !WriteRowInteger(row, segQualElePos, 0, TRUE) ||
            !WriteRowInteger(row, segQualSubElePos, 0, TRUE))
            return FALSE;
    } else if (!NewSegmentMappingRow(node, row)) {
        return FALSE;
    }
    BOOL shown = WriteRowText(row, segPath, m_strDraggedPath, TRUE);
    if (shown && !replace) {
        CTreeNodeInfo* copy = nullptr;
        shown = ShowAddedOccurrence(row, node, copy);
    } else if (shown) {
        shown = ShowSegmentMapping(row, node, FALSE);
    }
    // A reused row is already in the mapping list, so it must be neither deleted on failure nor
    // added again.
    if (reuse)
        return shown;
    if (!shown) {
        delete row;
        return FALSE;
    }
    m_segmentMappingRows.push_back(row);
    return TRUE;
}

// Returns the names of the fields directly below formatNode, leaving out name itself. A null node
// gives an empty list, so the result of FormatNodeOfPath can be passed in unchecked.
std::vector<std::string> CMapTabPageDetails::ListSiblingFields(CTreeNodeInfo* formatNode,
                                                               const std::string& name) const {
    std::vector<std::string> fields;
    if (formatNode == nullptr)
        return fields;
    for (CTreeNodeInfo* child = m_formatTree.GetFirstChildNode(formatNode); child != nullptr;
         child = m_formatTree.GetNextSiblingNode(child)) {
        if (child->m_images.empty() || child->m_images.front() != UINT(CADFTree::imageField))
            continue;
        const std::string& path = child->m_strName;
        // The name is what follows the last backslash: "Order\Line\Qty" gives "Qty", and a path
        // without a backslash is taken whole.
        std::string field = path.substr(path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1);
        if (field != name)
            fields.push_back(std::move(field));
    }
    return fields;
}

// Searches the tree under the first root depth-first, with its own stack in place of recursion.
// Null comes back when no node has the path; an empty tree ends the same way, because the null
// root is skipped.
CTreeNodeInfo* CMapTabPageDetails::FormatNodeOfPath(const std::string& path) const {
    std::vector<CTreeNodeInfo*> open{m_formatTree.GetRootNode(0)};
    while (!open.empty()) {
        CTreeNodeInfo* node = open.back();
        open.pop_back();
        if (node == nullptr)
            continue;
        if (node->m_strName == path)
            return node;
        for (CTreeNodeInfo* child = m_formatTree.GetFirstChildNode(node); child != nullptr;
             child = m_formatTree.GetNextSiblingNode(child))
            open.push_back(child);
    }
    return nullptr;
}
