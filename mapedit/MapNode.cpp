/*
 * Maintains a tree of nodes over stored rows: type, ids and SEQNO are read from the row at each
 * call, while links, errors and command counts live only in the node. Loading places children and
 * command rows by SEQNO; editing inserts by index, and Renumber later brings the numbers into line
 * with that order. Deletion marks run down the subtree and command counts run up to the root. The
 * tree image is chosen from the node's kind, error state and command count.
 */
#include "mapedit/MapNode.h"
#include "mapedit/SeqNoOrder.h"

#include "core/EDIObRow.h"
#include "editor/MapItem.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTexts.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNCREATE(CMapNode, CObject)

using namespace mapfield;

namespace {
constexpr const char* kModule = "MapNode";
// Renumbering steps: wide on a new node so later inserts find room, narrow on a stored one.
constexpr int kNewNodeStep = 1000;
constexpr int kStoredNodeStep = 10;

const char* YesNo(bool yes) {
    return yes ? "Y" : "N";
}

// Either sign is enough: an item not flagged as repeating but with a maximum use of 5 still
// repeats.
bool ItemRepeats(const CMapItem* item) {
    return item->IsRepeating() || item->GetMaxUse() > 1;
}

// Where a row of the SEQNO goes among rows ordered by SEQNO: after every row whose SEQNO is not greater.
// Stored maps arrive in SEQNO order, so the end is tried first.
template <class Rows, class SeqNoOf>
std::size_t SortedInsertIndex(const Rows& rows, int seqNo, SeqNoOf seqNoOf) {
    if (rows.empty() || seqNoOf(rows.back()) <= seqNo)
        return rows.size();
    // Equal numbers keep their order of arrival: 20 put among 10, 20, 20, 30 gets index 3, behind
    // both 20s.
    const auto at = std::upper_bound(rows.begin(), rows.end(), seqNo,
                                     [&](int value, const auto& row) { return value < seqNoOf(row); });
    return std::size_t(at - rows.begin());
}
} // namespace

CMapNode::CMapNode(CEDIObRow* row) : m_pRow(row) {
    if (IsGroup())
        m_strText = RowText(m_pRow, nodeComments);
}

CMapNode::~CMapNode() {
    m_children.clear();
    m_commandRows.clear();
    if (m_pItem)
        m_pItem->Release();
}

void CMapNode::Bind(CMapItem* item) {
    // Releasing and taking the same item again could drop its last reference before AddRef runs.
    if (m_pItem == item)
        return;
    if (m_pItem)
        m_pItem->Release();
    m_pItem = item ? item->AddRef() : nullptr;
}

BOOL CMapNode::InitRow(CMapItem* item, int referenceId, BOOL markModified) {
    if (!item)
        return FALSE;
    Bind(item);
    std::string type;
    std::string subType;
    ItemKindCodes(item->GetKind(), type, subType);
    // A row that isn't editable is still filled but not marked modified, whatever the caller asked
    // for.
    const BOOL mark = markModified && IsEditable();
    return WriteRowText(m_pRow, nodeType, type, mark) && WriteRowText(m_pRow, nodeSubType, subType, mark) &&
           WriteRowInteger(m_pRow, nodeAssocFwd, -1, mark) &&
           WriteRowInteger(m_pRow, nodeAssocBck, -1, mark) &&
           WriteRowInteger(m_pRow, nodePosNo, item->GetPosition(), mark) &&
           WriteRowText(m_pRow, nodeEdit, "N", mark) && WriteRowText(m_pRow, nodeQualified, "N", mark) &&
           WriteRowText(m_pRow, nodeRepeats, YesNo(ItemRepeats(item)), mark) &&
           WriteRowInteger(m_pRow, nodeRefId, referenceId, mark);
}

BOOL CMapNode::BindItem(CMapItem* item) {
    if (!item)
        return FALSE;
    // The item is bound before REPEATS is compared, so the node stays bound even when the write
    // fails.
    Bind(item);
    const std::string repeats = YesNo(ItemRepeats(item));
    if (RowText(m_pRow, nodeRepeats) == repeats)
        return TRUE;
    return WriteRowText(m_pRow, nodeRepeats, repeats, IsEditable());
}

void CMapNode::SetText(const std::string& text) {
    m_strText = text;
    // Only a group also writes its text to COMMENTS; for other nodes this changes just the copy
    // held here.
    if (IsGroup())
        WriteRowText(m_pRow, nodeComments, text, IsEditable());
}

void CMapNode::SetError(const std::string& text) {
    m_bError = TRUE;
    m_strErrorText = text;
}

void CMapNode::ClearError() {
    m_bError = FALSE;
    m_strErrorText.clear();
}

BOOL CMapNode::ShowsError() const {
    return HasError() || (IsDocumentNode() && !IsBound());
}

BOOL CMapNode::HasError() const {
    // The item's error is asked first, in the same order as in GetErrorText, so that state and
    // text agree. ClearError doesn't remove it, as it belongs to the item.
    if (m_pItem && m_pItem->HasError())
        return TRUE;
    return m_bError;
}

std::string CMapNode::GetErrorText() const {
    if (m_pItem && m_pItem->HasError())
        return maptext::kErrorInDocumentDefinition;
    return m_strErrorText;
}

BOOL CMapNode::HasErrorBelow() const {
    for (const CMapNode* child : m_children) {
        // A deleted child is skipped with its whole subtree, so errors under it don't show on the
        // ancestors.
        if (child->IsDeleted())
            continue;
        if (child->ShowsError() || child->HasErrorBelow())
            return TRUE;
    }
    return FALSE;
}

MapNodeKind CMapNode::GetNodeKind() const {
    const std::string* type = RowTextInPlace(m_pRow, nodeType);
    const std::string* subType = RowTextInPlace(m_pRow, nodeSubType);
    // Works on the row's own strings when both can be had in place, and falls back to copies
    // otherwise.
    if (type && subType)
        return NodeKindOf(*type, *subType);
    return NodeKindOf(GetType(), GetSubType());
}

BOOL CMapNode::IsDocumentNode() const {
    return TypeIs("S") || TypeIs("M");
}

BOOL CMapNode::TypeIs(std::string_view type) const {
    return RowTextIs(m_pRow, nodeType, type);
}

BOOL CMapNode::SubTypeIs(std::string_view subType) const {
    return RowTextIs(m_pRow, nodeSubType, subType);
}

BOOL CMapNode::IsDeleted() const {
    // A node without a row counts as deleted, which keeps it out of error checks and renumbering.
    return m_pRow == nullptr || m_pRow->IsGone();
}

BOOL CMapNode::IsEditable() const {
    return m_pRow != nullptr && m_pRow->IsEditable();
}

BOOL CMapNode::Repeats() const {
    // Asks the bound item, not the stored REPEATS field; an unbound node doesn't repeat.
    return m_pItem != nullptr && ItemRepeats(m_pItem);
}

std::string CMapNode::GetType() const {
    return RowText(m_pRow, nodeType);
}

std::string CMapNode::GetSubType() const {
    return RowText(m_pRow, nodeSubType);
}

int CMapNode::GetUniqueId() const {
    return int(RowInteger(m_pRow, nodeUniqueId));
}

int CMapNode::GetParentId() const {
    return int(RowInteger(m_pRow, nodeParentId));
}

int CMapNode::GetSeqNo() const {
    return int(RowInteger(m_pRow, nodeSeqNo, 0));
}

int CMapNode::GetPosNo() const {
    return int(RowInteger(m_pRow, nodePosNo));
}

int CMapNode::GetRefId() const {
    return int(RowInteger(m_pRow, nodeRefId));
}

BOOL CMapNode::SetSeqNo(int seqNo) {
    return WriteRowInteger(m_pRow, nodeSeqNo, seqNo, IsEditable());
}

BOOL CMapNode::SetParentId(int parentId, BOOL markModified) {
    return WriteRowInteger(m_pRow, nodeParentId, parentId, markModified && IsEditable());
}

int CMapNode::GetItemNumber() const {
    // The three item getters need a bound node; test IsBound first.
    return m_pItem->GetNumber();
}

std::string CMapNode::GetItemName() const {
    return m_pItem->GetName();
}

std::string CMapNode::GetItemDisplayText() const {
    return m_pItem->GetDisplayText(TRUE);
}

int CMapNode::IndexOfChild(const CMapNode* child) const {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? -1 : int(it - m_children.begin());
}

BOOL CMapNode::InsertChildSorted(CMapNode* child) {
    const std::size_t index = SortedInsertIndex(m_children, child->GetSeqNo(),
                                                [](const CMapNode* node) { return node->GetSeqNo(); });
    return InsertChild(child, int(index));
}

BOOL CMapNode::InsertChild(CMapNode* child, int index) {
    // An index equal to the child count is valid and appends.
    if (!child || index < 0 || index > GetChildCount())
        return FALSE;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_children.insert(m_children.begin() + index, child);
            return TRUE;
        }))
        return FALSE;
    // Written only when it differs, so placing the children of a loaded map doesn't mark their
    // rows modified.
    if (child->GetParentId() != GetUniqueId())
        child->SetParentId(GetUniqueId(), TRUE);
    child->SetParent(this);
    if (IsDeleted())
        child->MarkDeleted(TRUE, TRUE);
    return TRUE;
}

void CMapNode::RemoveChild(const CMapNode* child, int start) {
    // The search starts at the clamped index: with start 2, a child at index 1 is not found and
    // stays. A removed child keeps its parent pointer and PARENTID until it is inserted elsewhere.
    const auto from = m_children.begin() + std::clamp(start, 0, GetChildCount());
    const auto it = std::find(from, m_children.end(), child);
    if (it != m_children.end())
        m_children.erase(it);
}

BOOL CMapNode::InsertCommandSorted(CEDIObRow* row) {
    const std::size_t index =
        SortedInsertIndex(m_commandRows, int(RowInteger(row, cmdSeqNo, 0)), [](const CEDIObRow* commandRow) {
            return int(RowInteger(commandRow, cmdSeqNo, 0));
        });
    return InsertCommandRow(row, int(index));
}

BOOL CMapNode::InsertCommandRow(CEDIObRow* row, int index) {
    if (!row || index < -1 || index > GetCommandRowCount())
        return FALSE;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_commandRows.insert(index < 0 ? m_commandRows.end() : m_commandRows.begin() + index, row);
            return TRUE;
        }))
        return FALSE;
    if (IsDeleted())
        row->MarkDeleted(TRUE, TRUE);
    return TRUE;
}

BOOL CMapNode::JoinCommandRows(std::string& text) const {
    text.clear();
    return RunWithRetry(kModule, __LINE__, [&] {
        // Cleared inside the step too, so that a repeated attempt doesn't append to the text of a
        // broken one.
        text.clear();
        for (const CEDIObRow* row : m_commandRows) {
            // The pieces are joined without a separator: rows "AB" and "CD" give "ABCD". Gone rows
            // add nothing.
            if (!row->IsGone())
                text += RowText(row, cmdCommand);
        }
        return TRUE;
    });
}

BOOL CMapNode::GetJoinedCommand(std::string& text) const {
    return JoinCommandRows(text);
}

BOOL CMapNode::GetJoinedComment(std::string& text) const {
    return JoinCommandRows(text);
}

void CMapNode::IncrementCommandCount() {
    // The count covers the node and its descendants. InsertChild and RemoveChild don't adjust it,
    // so the parent links must be in place when this runs.
    for (CMapNode* node = this; node; node = node->m_pParent)
        ++node->m_nCommandCount;
}

void CMapNode::DecrementCommandCount() {
    for (CMapNode* node = this; node; node = node->m_pParent)
        if (node->m_nCommandCount > 0)
            --node->m_nCommandCount;
}

BOOL CMapNode::ResetSeqNo() {
    return SetSeqNo(0);
}

int CMapNode::MarkDeleted(BOOL mark, BOOL notify) {
    // Read once before marking, so that the decision about the command rows below doesn't depend
    // on what marking does to the row.
    const BOOL editable = IsEditable();
    if (editable && !m_pRow->IsExcluded())
        m_pRow->MarkDeleted(mark, notify);
    // The subtree is visited even when this row isn't editable; each child decides by its own row.
    // The children's results are dropped, so the answer concerns this node's command rows alone.
    for (CMapNode* child : m_children)
        child->MarkDeleted(mark, notify);
    if (!editable)
        return 0;
    for (CEDIObRow* row : m_commandRows) {
        if (!row->IsExcluded())
            row->MarkDeleted(mark, notify);
    }
    return GetCommandRowCount();
}

BOOL CMapNode::CopyInto(CMapNode* target, CEDIObRow* targetRow, BOOL markModified) const {
    // UNIQUEID, PARENTID and SEQNO are not in the list, so the target keeps its own identity and
    // place. Children, command rows and the command count aren't copied either.
    static constexpr std::array kCopiedFields = {nodeType,  nodeSubType, nodePosNo,     nodeEdit,
                                                 nodeRefId, nodeRepeats, nodeQualified, nodeComments};
    if (!target || !targetRow)
        return FALSE;
    const BOOL mark = markModified && IsEditable();
    for (int field : kCopiedFields) {
        const void* value = m_pRow->GetValue(field);
        // A missing value or failed write ends the copy; fields already written stay written.
        if (!value || !targetRow->SetValue(field, m_pRow->GetColumnType(field), value, FALSE, mark))
            return FALSE;
    }
    if (m_bError)
        target->SetError(m_strErrorText);
    if (IsCommand() || IsGroup())
        target->SetText(m_strText);
    target->SetTreeItem(m_pTreeItem);
    // Binding comes last and compares the REPEATS just copied with the item, rewriting it only if
    // they differ.
    return m_pItem ? target->BindItem(m_pItem) : TRUE;
}

BOOL CMapNode::Renumber() {
    // The step follows this node's own row and serves its direct children and command rows; each
    // child chooses again for its own level.
    const int step = m_pRow && m_pRow->IsNew() ? kNewNodeStep : kStoredNodeStep;
    std::vector<CMapNode*> children;
    std::vector<long long> stored;
    for (CMapNode* child : m_children)
        if (!child->IsDeleted()) {
            // The two vectors stay parallel, so index i means the same child in children, stored
            // and childNumbers.
            children.push_back(child);
            stored.push_back(child->GetSeqNo());
        }
    const std::vector<int> childNumbers = OrderKeepingSeqNos(stored, 0, step);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Only changed numbers are written, which leaves rows already in order unmodified.
        if (childNumbers[i] != stored[i] && !children[i]->SetSeqNo(childNumbers[i]))
            return FALSE;
        if (!children[i]->Renumber())
            return FALSE;
    }
    std::vector<CEDIObRow*> rows;
    stored.clear();
    for (CEDIObRow* row : m_commandRows)
        if (!row->IsGone()) {
            rows.push_back(row);
            stored.push_back(RowInteger(row, cmdSeqNo, 0));
        }
    const std::vector<int> rowNumbers = OrderKeepingSeqNos(stored, -1, step);
    const BOOL mark = IsEditable();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rowNumbers[i] != stored[i] && !WriteRowInteger(rows[i], cmdSeqNo, rowNumbers[i], mark))
            return FALSE;
    return TRUE;
}

int CMapNode::GetImageIndex() const {
    return GetImageIndex(HasErrorBelow());
}

int CMapNode::GetImageIndex(BOOL errorBelow) const {
    // An undefined element is not an error of its own here, unlike in ShowsError; its missing item
    // is passed on separately below.
    const bool error = HasError() || errorBelow;
    const bool counted = m_nCommandCount > 0;
    const MapNodeKind kind = GetNodeKind();
    // An error outranks commands: a root with both shows 25, not 24.
    if (kind == mnkRoot)
        return error ? 25 : counted ? 24 : 23;
    if (IsDocumentNode())
        return DocumentNodeImage(kind, m_pItem && !error, Repeats(), counted);
    // Comments and comment groups have one image each, whatever their error state.
    if (kind == mnkCommentGroup)
        return 38;
    if (kind == mnkComment)
        return 37;
    if (!IsCommand())
        return 26;
    int image = 27;
    switch (kind) {
    case mnkCommandGroup:
        image = 29;
        break;
    case mnkIfChain:
        image = 31;
        break;
    case mnkQualify:
        image = 33;
        break;
    case mnkMultiOccurrence:
        image = 35;
        break;
    default:
        break;
    }
    // Each command image is followed by its error form: an if chain shows 31, or 32 with an error
    // in it or below.
    return error ? image + 1 : image;
}
