// The annotated standard tree of the send/receive map Details page: its nodes built from the transaction's
// detail rows and the element rows, and the map's loop, segment and element mappings shown on them.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <climits>
#include <limits>

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsStandardTree.cpp";
// Nodes keep a bare pointer to this array (see NewNode), so it has to have static storage and must
// not become a local.
constexpr int kStops[] = {0, 35, 55, -1};
constexpr UINT kLoopLevelInvalid = 15207;
// The Parts give this text the id of the standard notes' Retry question; it has an id of its own.
constexpr UINT kSegmentLoopInconsistent = 15440;
// Message ids for lost references come in pairs. The plain id is reported when the map is editable
// and the row is marked deleted; its Ignored partner is reported when the map is not editable and
// the row is left as it was.
constexpr UINT kMappingNotInTransaction = 15445;
constexpr UINT kMappingLoopGone = 15446;
constexpr UINT kMappingNotInTransactionIgnored = 15460;
constexpr UINT kMappingLoopGoneIgnored = 15461;
constexpr UINT kPathInvalid = 15443;
constexpr UINT kPathFieldInvalid = 15444;
constexpr UINT kQualifyingElementGone = 15447;
constexpr UINT kElementGone = 15452;
constexpr UINT kElementGoneIgnored = 15463;
constexpr UINT kMappingQualifierGone = 15453;
constexpr UINT kMappingQualifierGoneIgnored = 15462;
constexpr UINT kTreeError = 15467;
// A detail position is folded into one number as table * 10000 + position, so table 2, position 30
// gives 20030. The numbers sort by table first and stay distinct as long as the position itself is
// below 10000.
constexpr LONG kPositionFactor = 10000;

// Builds the slash-separated keys of m_segmentKeys and m_elementKeys. An empty last part still
// leaves its slash ("1/20/"), while empty parts at the front leave none, because a slash is added
// once the key holds some text. Both sides of a lookup must build their keys the same way.
std::string Join(std::initializer_list<std::string> parts) {
    std::string key;
    for (const std::string& part : parts) {
        if (!key.empty())
            key += '/';
        key += part;
    }
    return key;
}

// The node holding the loops and segments of a level; none for a level outside the table, as another client
// or an older release can leave a negative one.
CTreeNodeInfo* LevelNode(const std::vector<CTreeNodeInfo*>& levels, int level) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. An entry
    // inside the table can also be null when the level has been reserved but no loop was placed
    // there.
    return level >= 0 && level < int(levels.size()) ? levels[std::size_t(level)] : nullptr;
}
} // namespace

// Both numbers must be nonzero: a row with a repeat count at loop level 0 counts as a plain
// segment, not as a loop. A negative level passes this test and is turned down later by
// AddLoopAndSegmentNodes.
bool CMapTabPageDetails::StartsLoop(const CEDIObRow* standard) {
    return RowInteger(standard, txdLoopRep, 0) != 0 && RowInteger(standard, txdLoopLevel, 0) != 0;
}

LONG CMapTabPageDetails::PositionOf(const CTreeNodeInfo* node) const {
    // Elements and mappings (below a segment a stored parent key may name) come after every position.
    const bool detail = KindOf(node) == kindLoop || KindOf(node) == kindSegment;
    // m_nNumber indexes m_transactionDetailRows for loops and segments, and m_detailPositions runs
    // parallel to those rows. For other kinds it indexes a different table or is -1, so it must
    // not be used here.
    return detail && std::size_t(node->m_nNumber) < m_detailPositions.size()
               ? m_detailPositions[std::size_t(node->m_nNumber)]
               : LONG_MAX;
}

std::string CMapTabPageDetails::SegmentKeyOf(const CEDIObRow* row) {
    return Join({RowText(row, segTableNo), RowText(row, segPosNo), RowText(row, segOccurNo)});
}

// The key has seven parts, the last two being repeat number and qualifying path.
// ShowElementMappings builds the same form by appending these two to its five-part key, so a
// change of order here must be made there too.
std::string CMapTabPageDetails::ElementQualificationKey(const CEDIObRow* row) {
    return Join({RowText(row, eleTableNo), RowText(row, elePosNo), RowText(row, eleOccurNo),
                 RowText(row, eleElePosNo), RowText(row, eleSubElePosNo), RowText(row, eleRepeatNo),
                 RowText(row, eleQualPath)});
}

// The code tells the failing tree calls apart, as the reported line number is that of this helper
// for each of them.
void CMapTabPageDetails::ReportTreeError(int code) const {
    GetMessageLog().ReportMessage(kModule, __LINE__, kTreeError, code);
}

// The caller owns the new node until the tree takes it, and deletes it when the add fails. The
// index is the row's place in the table for that kind: detail rows for loops and segments, element
// rows for elements, mapping rows for mappings, -1 for the two top nodes.
CTreeNodeInfo* CMapTabPageDetails::NewNode(int kind, CEDIObRow* standard, int index, BOOL emphasis,
                                           BOOL tabStops) const {
    auto* node = new CTreeNodeInfo;
    node->m_nKind = kind;
    node->m_dwData = DWORD_PTR(standard);
    node->m_nNumber = index;
    node->m_images = {UINT(kind)};
    // Mapping nodes carry just their kind image; the others get a second one, starting as
    // unmarked.
    if (kind != kindMapping)
        node->m_images.push_back(kTreeImageUnmarked);
    if (emphasis)
        node->m_wFlags |= NODE_EMPHASIS;
    if (tabStops)
        node->m_pNumbers = kStops;
    return node;
}

// Builds the tree in a fixed order: control fields, then the transaction node, then everything
// below it. AddTransactionNode must run before the branch is built, because it seeds the level
// table and the "0/0/0" key that the later steps look up.
BOOL CMapTabPageDetails::BuildStandardTree() {
    if (!AddControlFieldsNode() || !AddTransactionNode())
        return FALSE;
    // The transaction's branch is built outside the view and joins it whole, also when the build stops
    // part way, as the view would have shown it.
    CTreeNodeInfo* transaction = m_loopLevelNodes.front();
    // The result is held back rather than returned at once, so that the attach below runs in
    // either case.
    const BOOL built = BuildTransactionBranch();
    if (!m_standardTree.AttachNode(transaction, nullptr, TREE_ADD_TOP) || !built)
        return FALSE;
    m_standardTree.CollapseChildren(1);
    return TRUE;
}

// Works in two passes. The first lays out the standard's loops and segments from the detail rows;
// the second hangs the segment mappings on them, copying nodes for repeated occurrences. The
// positions are computed before both, since the second pass finds nodes by them.
BOOL CMapTabPageDetails::BuildTransactionBranch() {
    // These counters are indexed by detail row and shared by all copies of a node made from that
    // row. Each ends up with the highest occurrence number met in the mappings.
    m_occurrenceCounters.assign(m_transactionDetailRows.size() + 1, 0);
    m_detailPositions.clear();
    m_detailPositions.reserve(m_transactionDetailRows.size());
    for (const CEDIObRow* row : m_transactionDetailRows)
        m_detailPositions.push_back(RowInteger(row, txdTableNo, 0) * kPositionFactor +
                                    RowInteger(row, txdPosNo, 0));
    if (!m_transactionDetailRows.empty() &&
        !AddLoopAndSegmentNodes(0, int(m_transactionDetailRows.size()) - 1, nullptr))
        return FALSE;
    ChildrenByPosition childrenByPosition;
    // The order of the rows matters. A mapping finds its parent through a key that
    // ShowSegmentMapping enters when the parent is shown, so a parent's row has to come before the
    // rows of its children; otherwise the child is treated as having lost its loop.
    for (CEDIObRow* row : m_segmentMappingRows) {
        const auto parent = m_segmentKeys.find(
            Join({RowText(row, segParTableNo), RowText(row, segParPosNo), RowText(row, segParOccurNo)}));
        // The same formula as for m_detailPositions, so the two can be compared directly.
        const LONG position = RowInteger(row, segTableNo, 0) * kPositionFactor + RowInteger(row, segPosNo, 0);
        if (parent != m_segmentKeys.end()) {
            auto& children = ChildrenOf(childrenByPosition, parent->second);
            if (const auto found = children.find(position); found != children.end()) {
                CTreeNodeInfo* node = found->second;
                // The first mapping at a position takes the standard node itself, later ones get
                // copies. Three mappings at 10020 give: the standard node, a copy after it, then a
                // copy after that copy, so they stay in row order.
                if (MappingRow(node) == nullptr) {
                    if (!ShowSegmentMapping(row, node, FALSE))
                        return FALSE;
                    continue;
                }
                // The new occurrence goes right after the node, so the next mapping at this position
                // finds it.
                CTreeNodeInfo* copy = nullptr;
                if (!ShowAddedOccurrence(row, node, copy))
                    return FALSE;
                // The index for this parent was built once and is not rebuilt, so the copy has to
                // be entered by hand. Without this the third mapping would be placed between the
                // first and the second.
                found->second = copy;
                continue;
            }
        }
        // Two cases arrive here: the parent is known but has no child at this position, or the
        // parent itself is missing. They differ in the message alone.
        const bool parentFound = parent != m_segmentKeys.end();
        const std::string table = RowText(row, segTableNo);
        const std::string position_ = RowText(row, segPosNo);
        const std::string transaction = RowText(m_pTransactionRow, trnTrnId);
        const std::string standard = RowText(m_pTransactionRow, trnStdId);
        // In an editable map the row is marked deleted; otherwise it stays untouched. The build
        // goes on with the next row either way, so one lost mapping does not stop the page.
        if (m_bEditable) {
            row->MarkDeleted(TRUE, TRUE);
            GetMessageLog().ReportMessage(kModule, __LINE__,
                                          parentFound ? kMappingNotInTransaction : kMappingLoopGone, table,
                                          position_, transaction, standard);
        } else {
            GetMessageLog().ReportMessage(
                kModule, __LINE__, parentFound ? kMappingNotInTransactionIgnored : kMappingLoopGoneIgnored,
                table, position_, transaction, standard);
        }
    }
    return TRUE;
}

BOOL CMapTabPageDetails::AddControlFieldsNode() {
    CTreeNodeInfo* node = NewNode(kindControlFields, nullptr, -1, FALSE, FALSE);
    node->m_strText = kControlFieldsText;
    if (!m_standardTree.AddNode(node, nullptr, TREE_ADD_TOP)) {
        delete node;
        return FALSE;
    }
    return TRUE;
}

BOOL CMapTabPageDetails::AddTransactionNode() {
    CTreeNodeInfo* node = NewNode(kindTransaction, m_pTransactionRow, -1, TRUE, TRUE);
    node->m_strText =
        TransactionText(RowText(m_pTransactionRow, trnTrnId), RowText(m_pTransactionRow, trnDescription));
    // The node is created detached, so the whole branch can be built below it before
    // BuildStandardTree attaches it.
    if (!m_standardTree.AddDetachedNode(node)) {
        delete node;
        return FALSE;
    }
    // Level 0 is the transaction itself. Segments outside any loop hang from it, and so do loops
    // of level 1.
    m_loopLevelNodes.assign(1, node);
    // A mapping row whose parent table, position and occurrence are all 0 belongs directly to the
    // transaction.
    m_segmentKeys["0/0/0"] = node;
    return TRUE;
}

// Serves both the full build and the copying of one occurrence. With a null after, rows first to
// last are hung under the nodes in m_loopLevelNodes. With a node given, the first new node goes
// beside it and the rest go below that new node through the same level table.
BOOL CMapTabPageDetails::AddLoopAndSegmentNodes(int first, int last, CTreeNodeInfo* after) {
    BOOL inserted = FALSE;
    int stopLevel = -1;
    for (int i = first; i <= last; ++i) {
        // A loop copy is asked for with last = INT_MAX, so running off the table is its normal end
        // when the loop is the last one. It succeeds if something was inserted.
        if (i >= int(m_transactionDetailRows.size()))
            return inserted;
        CEDIObRow* row = m_transactionDetailRows[std::size_t(i)];
        const int level = int(RowInteger(row, txdLoopLevel, 0));
        const bool loopStart = StartsLoop(row);
        // A copy of a loop ends where the loop ends.
        if (stopLevel >= 0 && level <= stopLevel && (level < stopLevel || loopStart))
            return TRUE;
        const std::string position = RowText(row, txdPosNo);
        const std::string required = RowText(row, txdRequired);
        const std::string segment = RowText(row, txdSegId);
        // StartsLoop has already ruled out level 0, so what is caught here is a negative level.
        if (loopStart && level < 1) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kLoopLevelInvalid,
                                          long(RowInteger(row, txdTableNo, 0)),
                                          long(RowInteger(row, txdPosNo, 0)));
            return FALSE;
        }
        if (level < 0) {
            ReportSegmentLevel(row);
            return FALSE;
        }
        // A loop-starting row yields two nodes with the same row and index: the loop, and below it
        // the segment that opens it. ShowSegmentMapping relies on that segment being the loop's
        // first child.
        if (loopStart) {
            CTreeNodeInfo* loop = NewNode(kindLoop, row, i, TRUE, TRUE);
            loop->m_strText = LoopText(position, required, segment);
            BOOL added = FALSE;
            if (after != nullptr && !inserted) {
                added = m_standardTree.AddNode(loop, after, TREE_ADD_AFTER);
                inserted = added;
                // Set once the copied loop is in place, so the stop test does not end the copy on
                // its own first row.
                stopLevel = level;
            } else {
                // A loop hangs from the node one level up. If the rows jump from level 0 straight
                // to level 2, there is no level 1 node and the build stops with a message.
                CTreeNodeInfo* parent = LevelNode(m_loopLevelNodes, level - 1);
                if (parent == nullptr) {
                    delete loop;
                    GetMessageLog().ReportMessage(kModule, __LINE__, kLoopLevelInvalid,
                                                  long(RowInteger(row, txdTableNo, 0)),
                                                  long(RowInteger(row, txdPosNo, 0)));
                    return FALSE;
                }
                added = m_standardTree.AddNode(loop, parent, TREE_ADD_CHILD);
            }
            if (!added) {
                delete loop;
                return FALSE;
            }
            if (int(m_loopLevelNodes.size()) <= level)
                m_loopLevelNodes.resize(std::size_t(level) + 1, nullptr);
            // From here on, segments of this level and loops one level deeper go into this loop.
            // When a copy is made, this also steers the remaining rows into the copy instead of
            // the original.
            m_loopLevelNodes[std::size_t(level)] = loop;
        }
        CTreeNodeInfo* node = NewNode(kindSegment, row, i, TRUE, TRUE);
        node->m_strText = DescribedText(position, required, segment, RowText(row, txdDescription));
        BOOL added = FALSE;
        // Reached when a single segment is copied: no loop was added before it, so the segment
        // itself is the node placed beside the original.
        if (after != nullptr && !inserted) {
            added = m_standardTree.AddNode(node, after, TREE_ADD_AFTER);
            inserted = added;
        } else {
            // A segment hangs from the loop of its own level, not one up, because the loop node
            // for that level has just been entered or was entered by an earlier row.
            CTreeNodeInfo* parent = LevelNode(m_loopLevelNodes, level);
            if (parent == nullptr) {
                delete node;
                ReportSegmentLevel(row);
                return FALSE;
            }
            added = m_standardTree.AddNode(node, parent, TREE_ADD_CHILD);
        }
        if (!added) {
            delete node;
            return FALSE;
        }
        // Its elements are read when it is first opened.
        m_standardTree.SetItemHasChildren(node->m_hItem, TRUE);
    }
    return TRUE;
}

void CMapTabPageDetails::ReportSegmentLevel(CEDIObRow* row) {
    GetMessageLog().ReportMessage(kModule, __LINE__, kSegmentLoopInconsistent,
                                  RowText(m_pTransactionRow, trnStdId), RowText(m_pTransactionRow, trnTrnId),
                                  int(RowInteger(row, txdTableNo, 0)), RowText(row, txdSegId));
}

BOOL CMapTabPageDetails::ShowAddedOccurrence(CEDIObRow* row, CTreeNodeInfo* node, CTreeNodeInfo*& copy) {
    // A copy of the loop (with everything in it) or of the segment goes right after the node.
    const int last = KindOf(node) == kindLoop ? INT_MAX : node->m_nNumber;
    if (!AddLoopAndSegmentNodes(node->m_nNumber, last, node))
        return FALSE;
    // The copy was inserted directly after the node, so the next sibling is the new node. Nothing
    // may be added between the two steps.
    copy = m_standardTree.GetNextSiblingNode(node);
    return copy != nullptr && ShowSegmentMapping(row, copy, TRUE);
}

// Returns the position index of one parent, built by a walk over its children on first use and
// kept for the rest of the build. The caller must keep it current when it adds occurrences.
std::unordered_map<LONG, CTreeNodeInfo*>& CMapTabPageDetails::ChildrenOf(ChildrenByPosition& index,
                                                                         CTreeNodeInfo* parent) const {
    const auto [entry, added] = index.try_emplace(parent);
    if (!added)
        return entry->second;
    // A walk for a position stops at the first child past it, so a child behind a later position is
    // never found.
    LONG passed = std::numeric_limits<LONG>::min();
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(parent); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child)) {
        const LONG value = PositionOf(child);
        // Equal positions pass, so the last of several occurrences wins and new copies go after
        // it. With children at 10010, 10030 and 10020, the third is left out because 10030 was
        // already passed.
        if (value >= passed)
            entry->second[value] = child;
        passed = std::max(passed, value);
    }
    return entry->second;
}

BOOL CMapTabPageDetails::SetQualifiedText(CTreeNodeInfo* node, BOOL added) {
    // An empty qualification means the node needs none, and its text stays as built from the
    // standard.
    if (m_strQualification.empty())
        return TRUE;
    if (!m_standardTree.SetNodeText(
            node, QualifiedText(KindOf(node), node->m_strText, added, m_strQualification))) {
        ReportTreeError(11);
        return FALSE;
    }
    return TRUE;
}

// Binds a mapping row to a loop or segment node, enters its key for later child rows, and puts the
// qualification into the node's text. The added flag is TRUE for a copied occurrence and goes into
// how the text is composed.
BOOL CMapTabPageDetails::ShowSegmentMapping(CEDIObRow* row, CTreeNodeInfo* node, BOOL added) {
    m_strQualification.clear();
    SetMappingRow(node, row);
    m_segmentKeys[SegmentKeyOf(row)] = node;
    // The steps sit in a lambda so that each early return passes through the one place below that
    // takes the mapping row off the node again.
    const BOOL shown = [&] {
        CTreeNodeInfo* segment = node;
        if (KindOf(node) == kindLoop) {
            // The loop and its opening segment share one mapping row, so both nodes get it and
            // both are marked.
            segment = m_standardTree.GetFirstChildNode(node);
            if (segment == nullptr)
                return FALSE;
            SetMappingRow(segment, row);
            if (!m_standardTree.MarkBranch(segment, FALSE)) {
                ReportTreeError(1);
                return FALSE;
            }
        }
        // Elements are read when a segment is first opened, so there is something to index here
        // just when the segment already has children.
        if (m_standardTree.GetFirstChildNode(segment) != nullptr && !IndexSegmentElements(segment))
            return FALSE;
        if (!BuildQualificationText(m_strQualification, node, row, StandardRow(node)) ||
            !SetQualifiedText(node, added))
            return FALSE;
        if (!m_standardTree.MarkBranch(node, FALSE)) {
            ReportTreeError(2);
            return FALSE;
        }
        // A node of kind 4 with the generic HL path loses the emphasis that loops and segments are
        // created with.
        if (GetQualificationKind(node) == 4 && RowText(row, segPath) == kGenericHLPath &&
            !m_standardTree.SetNodeEmphasis(node, FALSE)) {
            ReportTreeError(7);
            return FALSE;
        }
        UINT& counter = m_occurrenceCounters.at(std::size_t(node->m_nNumber));
        // Takes the maximum because rows need not come in occurrence order: numbers 1, 4, 2 leave
        // the counter at 4.
        counter = std::max(counter, UINT(RowInteger(row, segOccurNo, 0)));
        return TRUE;
    }();
    if (!shown)
        SetMappingRow(node, nullptr);
    return shown;
}

// Adds nodes for a range of element rows, below the node or after it. With insertAfter each node
// goes directly after the same one, so a longer range would come out reversed; the copy made in
// ShowElementMappings passes a single row.
BOOL CMapTabPageDetails::AddElementNodes(int first, int last, CTreeNodeInfo* node, BOOL insertAfter,
                                         BOOL index) {
    for (int i = first; i <= last; ++i) {
        CEDIObRow* row = m_elementRows.at(std::size_t(i));
        const bool composite = RowText(row, elmDataType) == "CD";
        CTreeNodeInfo* element =
            NewNode(composite ? kindComposite : kindElement, row, i, composite, composite);
        element->m_strText = DescribedText(RowText(row, elmPosNo), RowText(row, elmRequired),
                                           RowText(row, elmDeId), RowText(row, elmDescription));
        if (!m_standardTree.AddNode(element, node, insertAfter ? TREE_ADD_AFTER : TREE_ADD_CHILD)) {
            delete element;
            return FALSE;
        }
        // A composite's subelements are read on opening, so it has to show as openable while still
        // empty.
        if (composite)
            m_standardTree.SetItemHasChildren(element->m_hItem, TRUE);
        if (index && !IndexElementNode(element))
            return FALSE;
    }
    return TRUE;
}

// The element counterpart of ShowSegmentMapping, with the same undo on failure. The key it enters
// includes repeat number and path, which lets later mapping rows find this particular occurrence.
BOOL CMapTabPageDetails::ShowElementQualification(CEDIObRow* row, CTreeNodeInfo* node, BOOL added) {
    m_strQualification.clear();
    SetMappingRow(node, row);
    m_elementKeys[ElementQualificationKey(row)] = node;
    const BOOL shown = [&] {
        if (!m_standardTree.MarkBranch(node, FALSE)) {
            ReportTreeError(1);
            return FALSE;
        }
        if (!BuildQualificationText(m_strQualification, node, row, StandardRow(node)) ||
            !SetQualifiedText(node, added))
            return FALSE;
        if (std::size_t(node->m_nNumber) >= m_repeatCounters.size())
            m_repeatCounters.resize(m_elementRows.size(), 0);
        UINT& counter = m_repeatCounters.at(std::size_t(node->m_nNumber));
        counter = std::max(counter, UINT(RowInteger(row, eleRepeatNo, 0)));
        return TRUE;
    }();
    if (!shown)
        SetMappingRow(node, nullptr);
    return shown;
}

// Shows a range of element mapping rows. A row with mapping number 0 qualifies an element
// occurrence; other rows are mappings that become child nodes of their element. With replace, the
// given mapping node is rewritten instead of a new one being added. A failure returns at once and
// leaves the earlier rows shown.
BOOL CMapTabPageDetails::ShowElementMappings(int first, int last, CTreeNodeInfo* mappingNode, BOOL replace,
                                             BOOL fromDrag) {
    const int end = int(m_elementMappingRows.size()) - 1;
    // -1 stands for the last row, so -1 for both handles just the row appended last, and 0 with -1
    // handles the whole table.
    if (first == -1)
        first = end;
    if (last == -1)
        last = end;
    for (int i = first; i <= last; ++i) {
        m_strQualification.clear();
        CEDIObRow* row = m_elementMappingRows.at(std::size_t(i));
        if (row == nullptr)
            continue;
        if (fromDrag && !FillMappingFromDraggedField(row))
            return FALSE;
        const std::string table = RowText(row, eleTableNo);
        const std::string position = RowText(row, elePosNo);
        const std::string elementPosition = RowText(row, eleElePosNo);
        const std::string subPosition = RowText(row, eleSubElePosNo);
        const std::string elementKey =
            Join({table, position, RowText(row, eleOccurNo), elementPosition, subPosition});
        // The key of the composite holding a subelement: the same element with subposition 0. For
        // "1/20/2/3/1" it is "1/20/2/3/0".
        const std::string compositeKey =
            Join({table, position, RowText(row, eleOccurNo), elementPosition, "0"});
        const bool isMapping = RowInteger(row, eleMappingNo, 0) != 0;
        std::string path;
        std::string field;
        if (isMapping) {
            path = RowText(row, elePath);
            field = RowText(row, eleField);
            std::string fieldPath = path;
            fieldPath.append("\\").append(field);
            // An empty path is not looked up, as a mapping may have none. A path that is no longer
            // in the format is cleared in the row together with its field, and the local copies
            // are cleared after the message that still needs them.
            if (!path.empty() && !PathInFormat(fieldPath)) {
                if (!ClearRowValue(row, elePath) || !ClearRowValue(row, eleField))
                    return FALSE;
                GetMessageLog().ReportMessage(kModule, __LINE__, kPathFieldInvalid, path, field,
                                              elementPosition, subPosition);
                path.clear();
                field.clear();
            }
        }
        CTreeNodeInfo* element = nullptr;
        // Subelements take a separate route, because their nodes may not exist until their
        // composite is opened.
        if (subPosition != "0") {
            if (!FindSubElementNode(element, elementKey, compositeKey))
                return FALSE;
        } else {
            // The exact occurrence is tried first, then the element without repeat number and
            // path. Qualification rows therefore have to come before the mappings that refer to
            // them, or those mappings land on the plain element.
            auto found = m_elementKeys.find(elementKey + "/" + RowText(row, eleRepeatNo) + "/" +
                                            RowText(row, eleQualPath));
            if (found == m_elementKeys.end())
                found = m_elementKeys.find(elementKey);
            if (found != m_elementKeys.end())
                element = found->second;
        }
        if (element == nullptr) {
            if (m_bEditable) {
                row->MarkDeleted(TRUE, TRUE);
                GetMessageLog().ReportMessage(kModule, __LINE__, kElementGone, table, position,
                                              elementPosition, subPosition);
            } else {
                GetMessageLog().ReportMessage(kModule, __LINE__, kElementGoneIgnored, table, position,
                                              elementPosition, subPosition);
            }
            continue;
        }
        if (!isMapping) {
            // Rewriting a single mapping node must not bind qualification rows again or create
            // further occurrences.
            if (replace)
                continue;
            if (MappingRow(element) == nullptr) {
                if (!ShowElementQualification(row, element, FALSE))
                    return FALSE;
                continue;
            }
            // The element already carries a qualification, so this row gets a copy of it. The copy
            // is not indexed here; ShowElementQualification enters it under its full key.
            if (!AddElementNodes(element->m_nNumber, element->m_nNumber, element, TRUE, FALSE))
                return FALSE;
            CTreeNodeInfo* copy = m_standardTree.GetNextSiblingNode(element);
            if (copy == nullptr || !ShowElementQualification(row, copy, TRUE))
                return FALSE;
            continue;
        }
        std::string label =
            MappingLabel(field, path, RowText(row, eleSnippet),
                         !RowText(row, eleUserExit).empty() || !RowText(row, eleAccum1).empty() ||
                             !RowText(row, eleAccum2).empty() || !RowText(row, eleAccum3).empty() ||
                             !RowText(row, eleAccum4).empty());
        // Must run before the node is made, as it completes the label and may mark the row
        // deleted.
        if (!AppendMappingQualification(row, element, label, elementPosition, subPosition))
            return FALSE;
        // A mapping whose qualifying element is gone was marked deleted: no node shows it.
        if (row->IsGone())
            continue;
        CTreeNodeInfo* node =
            replace ? mappingNode : NewNode(kindMapping, StandardRow(element), i, FALSE, FALSE);
        if (replace) {
            if (!m_standardTree.SetNodeText(node, label)) {
                ReportTreeError(12);
                return FALSE;
            }
        } else {
            node->m_strText = label;
            if (!m_standardTree.AddNode(node, element, TREE_ADD_CHILD)) {
                delete node;
                return FALSE;
            }
        }
        SetMappingRow(node, row);
        // For a mapping node the number is the index into m_elementMappingRows. It is set for a
        // replaced node as well, since that node may now show another row.
        node->m_nNumber = i;
        if (!m_standardTree.MarkBranch(element, TRUE)) {
            ReportTreeError(3);
            return FALSE;
        }
        if (!m_standardTree.SetNodeEmphasis(element, TRUE)) {
            ReportTreeError(15);
            return FALSE;
        }
    }
    return TRUE;
}

// Not finding the subelement is no failure: the result is TRUE with a null node, and the caller
// reports it. FALSE means the composite could not be opened.
BOOL CMapTabPageDetails::FindSubElementNode(CTreeNodeInfo*& node, const std::string& elementKey,
                                            const std::string& compositeKey) {
    node = nullptr;
    if (auto found = m_elementKeys.find(elementKey); found != m_elementKeys.end()) {
        node = found->second;
        return TRUE;
    }
    const auto composite = m_elementKeys.find(compositeKey);
    if (composite == m_elementKeys.end())
        return TRUE;
    // Opening the composite reads its subelements, after which the first lookup is repeated. A
    // composite that already has children is not opened again.
    if (m_standardTree.GetFirstChildNode(composite->second) == nullptr && !OnExpandNode(composite->second))
        return FALSE;
    if (auto found = m_elementKeys.find(elementKey); found != m_elementKeys.end())
        node = found->second;
    return TRUE;
}

BOOL CMapTabPageDetails::AppendMappingQualification(CEDIObRow* row, CTreeNodeInfo* element,
                                                    std::string& label, const std::string& position,
                                                    const std::string& subPosition) {
    // Position 0 or an empty value means the mapping has no qualifying element, so the label stays
    // as it is.
    const std::string qualifying = RowText(row, eleQualElePosNo);
    if (qualifying == "0" || qualifying.empty())
        return TRUE;
    const std::string qualifyingSub = RowText(row, eleQualSubElePosNo);
    CTreeNodeInfo* segment = m_standardTree.GetParentNode(element);
    // A subelement's parent is its composite, so the segment is one step further up.
    if (segment != nullptr && subPosition != "0")
        segment = m_standardTree.GetParentNode(segment);
    if (segment == nullptr)
        return FALSE;
    CEDIObRow* found = nullptr;
    if (!FindElementRow(StandardRow(segment), qualifying, qualifyingSub, found))
        return FALSE;
    if (found == nullptr) {
        const std::string segmentId = RowText(StandardRow(segment), txdSegId);
        // In a map that is not editable the row is kept and its node is still shown, with the
        // label lacking the qualification.
        if (m_bEditable) {
            row->MarkDeleted(TRUE, TRUE);
            GetMessageLog().ReportMessage(kModule, __LINE__, kMappingQualifierGone, position, subPosition,
                                          segmentId, qualifying, qualifyingSub);
        } else {
            GetMessageLog().ReportMessage(kModule, __LINE__, kMappingQualifierGoneIgnored, position,
                                          subPosition, segmentId, qualifying, qualifyingSub);
        }
        return TRUE;
    }
    label +=
        ": Qualified by " + ElementValueText(qualifying, qualifyingSub, "", RowText(row, eleElementQual));
    return TRUE;
}

// ---- qualification texts ----

BOOL CMapTabPageDetails::BuildQualificationText(std::string& text, CTreeNodeInfo* node, CEDIObRow* mapping,
                                                CEDIObRow* standard) {
    text.clear();
    if (KindOf(node) == kindElement) {
        switch (GetElementQualificationKind(node)) {
        case 1:
            return ElementPathText(text, mapping, standard);
        case 2:
            return ElementOccurrenceText(text, mapping);
        default:
            // A qualification row whose QUALPATH was cleared qualifies nothing any more.
            text = kUnqualified;
            return TRUE;
        }
    }
    switch (GetQualificationKind(node)) {
    case 1:
        return SegmentPathText(text, mapping, standard);
    case 2:
        return SegmentOccurrenceText(text, mapping);
    case 3:
        return SegmentValueText(text, mapping, standard);
    case 4:
        return HLQualificationText(text, mapping, standard);
    default:
        // A segment that neither repeats nor starts a loop needs no qualification.
        if (!(RowInteger(standard, txdMaxUse, 0) == 1 &&
              (RowInteger(standard, txdLoopRep, 0) == 0 || RowInteger(standard, txdLoopLevel, 0) == 0)))
            text = kUnqualified;
        return TRUE;
    }
}

BOOL CMapTabPageDetails::SegmentOccurrenceText(std::string& text, CEDIObRow* row) {
    text = OccurrenceText(RowText(row, segQualOccurNo));
    return TRUE;
}

BOOL CMapTabPageDetails::ElementOccurrenceText(std::string& text, CEDIObRow* row) {
    text = OccurrenceText(RowText(row, eleRepeatNo));
    return TRUE;
}

BOOL CMapTabPageDetails::PathInFormat(const std::string& path) const {
    return m_formatModel.FindPath(path) != nullptr;
}

BOOL CMapTabPageDetails::ClearRowValue(CEDIObRow* row, int field) {
    return WriteRowText(row, field, std::string(), TRUE);
}

// The table and position of a loop or segment mapping and of an element mapping are its fields 1 and 2.
BOOL CMapTabPageDetails::ClearLostPath(CEDIObRow* row, int pathField, const std::string& path,
                                       const std::string& id) {
    // The message goes out with the path the caller read beforehand, and the field is emptied
    // afterwards.
    GetMessageLog().ReportMessage(kModule, __LINE__, kPathInvalid, path, int(RowInteger(row, segTableNo, 0)),
                                  int(RowInteger(row, segPosNo, 0)), id);
    return ClearRowValue(row, pathField);
}

// Shared by segments and elements, which differ in the path field and the id named in the message.
// A lost path still yields a text, the unqualified one; FALSE means the row could not be written.
BOOL CMapTabPageDetails::QualifyingPathText(std::string& text, CEDIObRow* row, int pathField,
                                            const std::string& id) {
    const std::string path = RowText(row, pathField);
    if (PathInFormat(path)) {
        text = PathText(path);
        return TRUE;
    }
    text = kUnqualified;
    return ClearLostPath(row, pathField, path, id);
}

BOOL CMapTabPageDetails::SegmentPathText(std::string& text, CEDIObRow* row, CEDIObRow* standard) {
    return QualifyingPathText(text, row, segPath, RowText(standard, txdSegId));
}

BOOL CMapTabPageDetails::ElementPathText(std::string& text, CEDIObRow* row, CEDIObRow* standard) {
    return QualifyingPathText(text, row, eleQualPath, RowText(standard, elmDeId));
}

BOOL CMapTabPageDetails::SegmentValueText(std::string& text, CEDIObRow* row, CEDIObRow* standard) {
    const std::string position = RowText(row, segQualElePos);
    const std::string subPosition = RowText(row, segQualSubElePos);
    CEDIObRow* found = nullptr;
    // FALSE from the lookup is a failure; a qualifying element that does not exist comes back as
    // TRUE with a null row and is handled below.
    if (!FindElementRow(standard, position, subPosition, found))
        return FALSE;
    if (found != nullptr) {
        text = ElementValueText(position, subPosition, RowText(row, segQualEleRepeatNo),
                                RowText(row, segLoopQual));
        return TRUE;
    }
    GetMessageLog().ReportMessage(kModule, __LINE__, kQualifyingElementGone, position, subPosition,
                                  int(RowInteger(row, segTableNo, 0)), int(RowInteger(row, segPosNo, 0)),
                                  RowText(standard, txdSegId));
    text = kUnqualified;
    // Both positions are reset so the row stops naming the missing element. If the first write
    // fails, the second is not tried.
    return WriteRowInteger(row, segQualElePos, 0, TRUE) && WriteRowInteger(row, segQualSubElePos, 0, TRUE);
}

BOOL CMapTabPageDetails::HLQualificationText(std::string& text, CEDIObRow* row, CEDIObRow* standard) {
    const std::string path = RowText(row, segPath);
    bool found = false;
    // An empty or generic path names nothing in the format, so it is neither looked up nor
    // cleared, and found stays false.
    if (!path.empty() && path != kGenericHLPath) {
        found = PathInFormat(path);
        if (!found && !ClearLostPath(row, segPath, path, RowText(standard, txdSegId)))
            return FALSE;
    }
    // path is the copy read at the start, so HLText gets the old value even when the row's field
    // has just been cleared; found tells it whether the path exists.
    text = HLText(path, found, RowText(row, segHLParentNodeNo), RowText(row, segHLNodeNo),
                  RowText(row, segHL03Code), RowText(row, segHLParentHL03));
    return TRUE;
}
