// What the operations on the standard tree of the send/receive map Details page share: the qualification
// kinds of nodes, the occurrences of a loop or segment, the element key map and the reading of a segment's
// or composite's elements when it is first opened.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "services/MessageLog.h"

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsNodeServices.cpp";
constexpr UINT kExpandFailed = 15441;
constexpr UINT kPeerRequestInvalid = 15465;
// Relation 0 serves both kinds of read below: from a standard row it yields the element rows, from
// a segment mapping row its element mappings.
constexpr int kElementRowsRelation = 0;
} // namespace

// The order of the tests decides the kind, since a row can fill several of these fields:
// occurrence number gives 2, qualifying element 3, HL03 code 4, path alone 1, none of them 0. An
// HL row that holds both an HL03 code and a path is therefore 4, not 1. Without a mapping row the
// result is 5, whatever the node is; a mapped node that is neither loop nor segment gives 6.
int CMapTabPageDetails::GetQualificationKind(const CTreeNodeInfo* node) const {
    const CEDIObRow* row = MappingRow(node);
    if (row == nullptr)
        return 5;
    if (KindOf(node) != kindLoop && KindOf(node) != kindSegment)
        return 6;
    if (RowInteger(row, segQualOccurNo, 0) != 0)
        return 2;
    if (RowInteger(row, segQualElePos, 0) != 0)
        return 3;
    if (!RowText(row, segHL03Code).empty())
        return 4;
    if (!RowText(row, segPath).empty())
        return 1;
    return 0;
}

int CMapTabPageDetails::GetElementQualificationKind(const CTreeNodeInfo* node) const {
    const CEDIObRow* row = MappingRow(node);
    if (row == nullptr || KindOf(node) != kindElement)
        return 5;
    if (RowInteger(row, eleRepeatNo, 0) >= 1)
        return 2;
    return RowText(row, eleQualPath).empty() ? 0 : 1;
}

BOOL CMapTabPageDetails::FirstPeerOf(CTreeNodeInfo* node, CTreeNodeInfo*& first) const {
    CTreeNodeInfo* parent = m_standardTree.GetParentNode(node);
    if (parent == nullptr) {
        ReportTreeError(21);
        return FALSE;
    }
    first = m_standardTree.GetFirstChildNode(parent);
    if (first == nullptr) {
        ReportTreeError(25);
        return FALSE;
    }
    return TRUE;
}

// Peers are the siblings of the node, itself included, that share its position. What is found is
// appended to info and nothing in it is cleared, so a caller can combine several requests in one
// PeerInfo but has to reset it before starting over.
BOOL CMapTabPageDetails::PeerNodeInfo(CTreeNodeInfo* node, int request, PeerInfo& info) {
    if (request < peerKinds || request > peerNotPathQualified) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPeerRequestInvalid, request);
        return FALSE;
    }
    CTreeNodeInfo* peer = nullptr;
    if (!FirstPeerOf(node, peer))
        return FALSE;
    const LONG key = PositionOf(node);
    for (; peer != nullptr; peer = m_standardTree.GetNextSiblingNode(peer)) {
        const LONG value = PositionOf(peer);
        // Stopping here relies on siblings standing in ascending position order. With positions
        // 10, 20, 20, 30 and a node at 20, the walk skips 10, takes both 20s and ends at 30.
        if (value > key)
            break;
        if (value != key)
            continue;
        CEDIObRow* row = MappingRow(peer);
        // A peer without a mapping ends the walk but is no failure: the call still returns TRUE
        // with what was gathered so far, which is nothing for a segment not yet mapped.
        if (row == nullptr)
            break;
        switch (request) {
        case peerKinds:
            info.kinds.push_back(UINT(GetQualificationKind(peer)));
            break;
        case peerOccurrences:
            if (const LONG occurrence = RowInteger(row, segQualOccurNo, 0); occurrence != 0)
                info.occurrences.push_back(DWORD(occurrence));
            break;
        case peerValues:
            if (std::string value = RowText(row, segLoopQual); !value.empty())
                info.texts.push_back(std::move(value));
            break;
        case peerQualifyingElement:
            if (RowInteger(row, segQualElePos, 0) != 0) {
                info.elementPosition = RowInteger(row, segQualElePos, 0);
                info.subElementPosition = RowInteger(row, segQualSubElePos, 0);
                // The first peer qualified by an element settles the positions for the whole
                // group, so the rest are not looked at. If there is none, both positions stay as
                // the caller set them.
                return TRUE;
            }
            break;
        case peerRows:
            info.rows.push_back(row);
            break;
        case peerPaths:
            if (std::string path = RowText(row, segPath); !path.empty())
                info.texts.push_back(std::move(path));
            break;
        default:
            // The range check at the top leaves only peerNotPathQualified for this branch. Peers
            // of kind 0, mapped but not qualified, are included.
            if (GetQualificationKind(peer) != 1)
                info.nodes.push_back(peer);
            break;
        }
    }
    return TRUE;
}

BOOL CMapTabPageDetails::IndexSegmentElements(CTreeNodeInfo* node) {
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(node); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child)) {
        if (KindOf(child) != kindElement && KindOf(child) != kindComposite)
            continue;
        if (!IndexElementNode(child))
            return FALSE;
        if (KindOf(child) == kindComposite && !IndexSegmentElements(child))
            return FALSE;
    }
    return TRUE;
}

// Keys have the form table/position/occurrence/element/sub-element. In occurrence 1 of the segment
// at table 1, position 20, element 3 gets "1/20/1/3/0" and the second part of a composite there
// "1/20/1/3/2".
BOOL CMapTabPageDetails::IndexElementNode(CTreeNodeInfo* node) {
    const CEDIObRow* standard = StandardRow(node);
    CTreeNodeInfo* parent = m_standardTree.GetParentNode(node);
    if (parent == nullptr)
        return FALSE;
    std::string position = RowText(standard, elmPosNo);
    std::string subPosition = "0";
    CTreeNodeInfo* segment = parent;
    // A sub-element's own number is the last part of the key; the composite above it supplies the
    // element number, and the segment is one level further up.
    if (standard->GetObjectType() == kSubElementType) {
        subPosition = position;
        position = RowText(StandardRow(parent), elmPosNo);
        segment = m_standardTree.GetParentNode(parent);
    }
    const CEDIObRow* mapping = segment != nullptr ? MappingRow(segment) : nullptr;
    // An unmapped segment has no occurrence number to build a key from, so its elements are left
    // out of the index without failing.
    if (mapping == nullptr)
        return TRUE;
    const CEDIObRow* segmentRow = StandardRow(segment);
    m_elementKeys[RowText(segmentRow, txdTableNo) + "/" + RowText(segmentRow, txdPosNo) + "/" +
                  RowText(mapping, segOccurNo) + "/" + position + "/" + subPosition] = node;
    return TRUE;
}

// Rows of all owners are appended to m_elementRows, and a range holds inclusive indexes into it,
// kept per key so that each owner is read once. With 40 rows present and 5 read, the range is 40
// to 44; when nothing is read, last is first - 1 and loops over the range do nothing.
BOOL CMapTabPageDetails::LoadElementRange(CEDIObRow* owner, const std::string& key, RowRange& range,
                                          BOOL checkConnection) {
    if (const auto found = m_elementRanges.find(key); found != m_elementRanges.end()) {
        range = found->second;
        return TRUE;
    }
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    if (checkConnection && system != nullptr && !system->CheckConnection())
        return FALSE;
    range.first = int(m_elementRows.size());
    CEDIObject* child = nullptr;
    if (!owner->ReadChildRows(kElementRowsRelation, child, m_elementRows, -1, FALSE, nullptr, nullptr))
        return FALSE;
    range.last = int(m_elementRows.size()) - 1;
    m_elementRanges[key] = range;
    return TRUE;
}

// FALSE means only that rows could not be loaded. An element or sub-element that does not exist
// gives TRUE with found null, so callers have to test both.
BOOL CMapTabPageDetails::FindElementRow(CEDIObRow* segment, const std::string& position,
                                        const std::string& subPosition, CEDIObRow*& found) {
    found = nullptr;
    RowRange range{};
    if (!LoadElementRange(segment, RowText(segment, txdSegId), range, FALSE))
        return FALSE;
    const auto at = [this](const RowRange& rows, const std::string& wanted) -> CEDIObRow* {
        for (int i = rows.first; i <= rows.last; ++i)
            if (RowText(m_elementRows[std::size_t(i)], elmPosNo) == wanted)
                return m_elementRows[std::size_t(i)];
        return nullptr;
    };
    CEDIObRow* element = at(range, position);
    // A sub-position of "0" or an empty one asks for the element itself, matching the "0" that
    // IndexElementNode puts in its keys.
    if (element == nullptr || subPosition == "0" || subPosition.empty()) {
        found = element;
        return TRUE;
    }
    RowRange parts{};
    if (!LoadElementRange(element, RowText(element, elmDeId), parts, FALSE))
        return FALSE;
    found = at(parts, subPosition);
    return TRUE;
}

BOOL CMapTabPageDetails::OnExpandNode(CTreeNodeInfo* node) {
    if (node == nullptr)
        return FALSE;
    const int kind = KindOf(node);
    if (kind == kindTransaction || kind == kindElement || kind == kindMapping || kind == kindControlFields)
        return TRUE;
    if (kind != kindSegment && kind != kindComposite) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kExpandFailed, kind);
        return FALSE;
    }
    CEDIObRow* standard = StandardRow(node);
    RowRange range{};
    // The two constants belong to different enums; the casts give both branches of the conditional
    // the type int.
    const std::string key = RowText(standard, kind == kindSegment ? int(txdSegId) : int(elmDeId));
    if (!LoadElementRange(standard, key, range, TRUE))
        return FALSE;
    if (!AddElementNodes(range.first, range.last, node, FALSE, TRUE))
        return FALSE;
    if (kind == kindSegment) {
        // The counters run parallel to m_elementRows, so they have to grow with it. The range is
        // then set back to 0, because a second occurrence of the same segment reuses the cached
        // rows and would otherwise start from the first one's counts.
        m_repeatCounters.resize(m_elementRows.size(), 0);
        for (int i = range.first; i <= range.last; ++i)
            m_repeatCounters[std::size_t(i)] = 0;
        if (CEDIObRow* mapping = MappingRow(node)) {
            // Mapping rows are appended too, so only those from here on belong to this segment. If
            // none were read, from equals the size and there is no range to show.
            const int from = int(m_elementMappingRows.size());
            CEDIObject* child = nullptr;
            if (!mapping->ReadChildRows(kElementRowsRelation, child, m_elementMappingRows, -1, FALSE, nullptr,
                                        nullptr))
                return FALSE;
            if (from < int(m_elementMappingRows.size()) &&
                !ShowElementMappings(from, int(m_elementMappingRows.size()) - 1, nullptr, FALSE))
                return FALSE;
        }
    }
    m_standardTree.ExpandItem(node->m_hItem, TRUE);
    return TRUE;
}
