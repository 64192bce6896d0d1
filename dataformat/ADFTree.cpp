#include "dataformat/ADFTree.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "editor/Tree.h"

#include <cctype>

namespace {
// The member rows' Occurs (5202 to 5204) and the format member's max use (5201, after its area).
constexpr int kMemberMaxUseField = 5;
constexpr int kFieldLengthField = 4;
// The relations of a member row to the element it names.
constexpr int kLoopOrStructureRelation = 0;
constexpr int kFieldRelation = 1;
constexpr int kRecordRelation = 2;
} // namespace

long LeadingNumber(const std::string& text) {
    long value = 0;
    for (std::size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value > (0x7FFFFFFFL - 9) / 10)
            break;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string CADFTree::FlaggedText(CADFOverviewRow& row) {
    std::string text;
    for (int item = 0; item < row.GetItemCount(); ++item)
        if (row.GetItemFlag(item))
            if (const std::string* cell = row.GetCellText(item))
                text += *cell;
    return text;
}

BOOL CADFTree::ReadOwnRow(ADFTreeNodeInfo& node, CEDIObRow* member, int relation) {
    CEDIObject* element = member->GetChild(TRUE, relation, -1, FALSE, nullptr, nullptr);
    CEDIObRow* row = nullptr;
    if (element == nullptr || !element->ReadFirstRow(row, FALSE, TRUE) || row == nullptr)
        return FALSE;
    node.ownRow = row;
    return TRUE;
}

BOOL CADFTree::Build(CADFOverviewRow* overview, int mode) {
    RemoveAllNodes();
    m_nMode = mode;
    m_pRoot = std::make_unique<ADFTreeNodeInfo>();
    m_pRoot->image = imageFormat;
    m_pRoot->overview = overview;
    m_pRoot->text = FlaggedText(*overview);
    m_pRoot->flags = kHasChildren;
    AddMembers(*m_pRoot, *overview);
    return TRUE;
}

BOOL CADFTree::AddMembers(ADFTreeNodeInfo& parent, CADFOverviewRow& overview) {
    const CADFOverviewTable* table = overview.GetMemberTable();
    BOOL allRead = TRUE;
    for (int i = 0; table != nullptr && i < table->GetSize(); ++i) {
        auto& childRow = *static_cast<CADFOverviewRow*>(table->GetRowAt(i));
        auto node = std::make_unique<ADFTreeNodeInfo>();
        node->overview = &childRow;
        node->parent = &parent;
        const CADFOverviewTable* below = childRow.GetMemberTable();
        if (below != nullptr && below->GetSize() > 0)
            node->flags = kHasChildren;
        CEDIObRow* member = childRow.GetObject(0);
        const int kind = member ? member->GetObjectType() : 0;
        const std::string type = member ? CtlFieldText(member, adf::kMemberTypeField) : std::string();
        const BOOL ownRows = m_nMode == modeOwnRows;
        long occurs = 0;
        if (kind == adf::kFormatMemberKind || kind == adf::kLoopMemberKind) {
            const BOOL loop = type == adf::kLoopMember;
            node->image = loop ? imageLoop : imageRecord;
            if (ownRows && !ReadOwnRow(*node, member, loop ? kLoopOrStructureRelation : kRecordRelation))
                allRead = FALSE;
        } else if (type == adf::kStructureMember) {
            node->image = imageStructure;
            if (ownRows && !ReadOwnRow(*node, member, kLoopOrStructureRelation))
                allRead = FALSE;
            occurs = LeadingNumber(CtlFieldText(member, kMemberMaxUseField));
        } else {
            node->image = imageField;
            if (ownRows) {
                if (ReadOwnRow(*node, member, kFieldRelation))
                    parent.length += LeadingNumber(CtlFieldText(node->ownRow, kFieldLengthField));
                else
                    allRead = FALSE;
            }
        }
        node->text = FlaggedText(childRow);
        node->path = parent.path.empty() ? node->text : parent.path + "\\" + node->text;
        m_paths[node->path] = node.get();
        ADFTreeNodeInfo& added = *parent.children.emplace_back(std::move(node));
        if (!AddMembers(added, childRow))
            allRead = FALSE;
        if (ownRows && added.image == imageStructure)
            parent.length += occurs * added.length;
    }
    return allRead;
}

void CADFTree::RemoveAllNodes() {
    if (m_nMode == modeUnbuilt)
        return;
    m_paths.clear();
    m_pRoot.reset();
}

const ADFTreeNodeInfo* CADFTree::FindPath(const std::string& path) const {
    const auto found = m_paths.find(path);
    return found == m_paths.end() ? nullptr : found->second;
}

BOOL CADFTree::Show(CTree& window) const {
    return m_pRoot == nullptr || ShowNode(window, *m_pRoot, nullptr);
}

BOOL CADFTree::ShowNode(CTree& window, const ADFTreeNodeInfo& node, CTreeNodeInfo* parent) {
    auto shown = std::make_unique<CTreeNodeInfo>();
    shown->m_strText = node.text;
    shown->m_strName = node.path;
    shown->m_dwData = DWORD_PTR(node.overview);
    shown->m_images.push_back(UINT(node.image));
    if (!window.AddNode(shown.get(), parent, parent == nullptr ? TREE_ADD_TOP : TREE_ADD_CHILD))
        return FALSE;
    CTreeNodeInfo* added = shown.release(); // the window's from now on
    for (const auto& child : node.children)
        if (!ShowNode(window, *child, added))
            return FALSE;
    return TRUE;
}
