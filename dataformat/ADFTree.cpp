/*
 * Turns a format's overview rows into an owned tree of nodes and can copy that tree into a tree
 * window. Build clears the old tree, then walks the overview rows from the top down. With own rows
 * there are two passes: the first notes the members' rows, one read follows, and the second hangs
 * the rows on the nodes and sums lengths from the bottom up. The nodes only point to the overview
 * rows, so those must outlive the tree.
 */
#include "dataformat/ADFTree.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFOwnRows.h"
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
        // At 214748363 one more digit gives at most 2147483639, which a 32-bit long still holds;
        // from 214748364 on, reading stops and the remaining digits are ignored.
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

CADFTree::CADFTree() = default;
CADFTree::~CADFTree() = default;

// The member's kind decides how its type is read: in a format or loop member any type but the
// loop's means a record, elsewhere any but the structure's means a field. A null member comes out
// as a field.
CADFTree::MemberShape CADFTree::ShapeOf(const CEDIObRow* member) {
    const int kind = member ? member->GetObjectType() : 0;
    const std::string type = member ? CtlFieldText(member, adf::kMemberTypeField) : std::string();
    if (kind == adf::kFormatMemberKind || kind == adf::kLoopMemberKind)
        return type == adf::kLoopMember ? MemberShape{imageLoop, kLoopOrStructureRelation}
                                        : MemberShape{imageRecord, kRecordRelation};
    if (type == adf::kStructureMember)
        return {imageStructure, kLoopOrStructureRelation};
    return {imageField, kFieldRelation};
}

BOOL CADFTree::Build(CADFOverviewRow* overview, int mode) {
    RemoveAllNodes();
    m_nMode = mode;
    m_pRoot = std::make_unique<ADFTreeNodeInfo>();
    m_pRoot->image = imageFormat;
    m_pRoot->overview = overview;
    m_pRoot->text = FlaggedText(*overview);
    m_pRoot->flags = kHasChildren;
    if (mode == modeOwnRows) {
        m_pOwnRows = std::make_unique<CADFOwnRows>();
        for (const auto& [kind, fields] : m_ownFields)
            m_pOwnRows->SelectFields(kind, fields);
    }
    AddMembers(*m_pRoot, *overview);
    if (m_pOwnRows) {
        // A member whose own row cannot be read keeps its node without one; the build goes on.
        m_pOwnRows->Read();
        AttachOwnRows(*m_pRoot);
    }
    return TRUE;
}

// Takes effect at the next build with own rows; the choices survive RemoveAllNodes and are handed
// on in call order.
void CADFTree::SelectOwnFields(int kind, std::vector<int> fields) {
    m_ownFields.emplace_back(kind, std::move(fields));
}

void CADFTree::AddMembers(ADFTreeNodeInfo& parent, CADFOverviewRow& overview) {
    const CADFOverviewTable* table = overview.GetMemberTable();
    for (int i = 0; table != nullptr && i < table->GetSize(); ++i) {
        auto& childRow = *static_cast<CADFOverviewRow*>(table->GetRowAt(i));
        auto node = std::make_unique<ADFTreeNodeInfo>();
        node->overview = &childRow;
        node->parent = &parent;
        const CADFOverviewTable* below = childRow.GetMemberTable();
        if (below != nullptr && below->GetSize() > 0)
            node->flags = kHasChildren;
        const CEDIObRow* member = childRow.GetObject(0);
        const MemberShape shape = ShapeOf(member);
        node->image = shape.image;
        if (m_pOwnRows && member != nullptr)
            m_pOwnRows->Add(*member, shape.relation);
        node->text = FlaggedText(childRow);
        // The root's path is empty, so paths start without a backslash: RECORD, then
        // RECORD\STRUCT, then RECORD\STRUCT\FIELD.
        node->path = parent.path.empty() ? node->text : parent.path + "\\" + node->text;
        // Of two members with the same path the later one in tree order wins the map entry, though
        // both stay in the tree. The pointer stays good when the vector grows, because only the
        // unique_ptr moves.
        m_paths[node->path] = node.get();
        ADFTreeNodeInfo& added = *parent.children.emplace_back(std::move(node));
        AddMembers(added, childRow);
    }
}

void CADFTree::AttachOwnRows(ADFTreeNodeInfo& parent) {
    for (const auto& node : parent.children) {
        const CEDIObRow* member = node->overview->GetObject(0);
        if (member != nullptr)
            node->ownRow = m_pOwnRows->Find(*member, ShapeOf(member).relation);
        // Children go first, so a structure's length is complete before it is multiplied below.
        // Fields of 5 and 3 make a structure of 8, and a max use of 4 adds 32 to its parent. Loops
        // and records add nothing to theirs.
        AttachOwnRows(*node);
        if (node->image == imageField && node->ownRow != nullptr)
            parent.length += LeadingNumber(CtlFieldText(node->ownRow, kFieldLengthField));
        else if (node->image == imageStructure)
            parent.length += LeadingNumber(CtlFieldText(member, kMemberMaxUseField)) * node->length;
    }
}

void CADFTree::RemoveAllNodes() {
    if (m_nMode == modeUnbuilt)
        return;
    m_paths.clear();
    m_pRoot.reset();
    // Build and AddMembers test this pointer, not the mode, so leaving it set would make a later
    // build in another mode collect own rows too.
    m_pOwnRows.reset();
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
    // The root is made outside the view, which hears of the whole tree once it is built.
    if (!(parent == nullptr ? window.AddDetachedNode(shown.get())
                            : window.AddNode(shown.get(), parent, TREE_ADD_CHILD)))
        return FALSE;
    CTreeNodeInfo* added = shown.release(); // the window's from now on
    BOOL children = TRUE;
    for (std::size_t i = 0; children && i < node.children.size(); ++i)
        children = ShowNode(window, *node.children[i], added);
    // The root is attached even when a child was refused, so the part built so far shows; the
    // result is still FALSE.
    return (parent != nullptr || window.AttachNode(added, nullptr, TREE_ADD_TOP)) && children;
}
