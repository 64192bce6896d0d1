/*
 * Loads the five kinds of node from table rows into fixed buffers, and lets a loop pass for the
 * record that opens it. A parent makes its children from its member rows, which supply the name
 * and, where the kind has them, area and repeat values; the child's Load later adds the rest from
 * its own row. Apart from the format's, each Load first makes its name the owner's current one,
 * because the row lookups go by it. The loop's getters depend on an owner setting, while loading
 * works on the real children.
 */
#include "dataformat/ADFTreeNodes.h"

#include "dataformat/DataFormatKinds.h"
#include "dataformat/OldADFTree.h"

#include <string>

namespace {
constexpr UINT kFormatNotFound = 12081;
constexpr UINT kLoopNotFound = 12083;
constexpr UINT kRecordNotFound = 12084;
constexpr UINT kStructureNotFound = 12085;
constexpr UINT kFieldNotFound = 12086;

// The children of a format or a loop: loops for "LOOP" members, records for any other.
std::unique_ptr<CADFTreeNode> LoopOrRecordMember(COldADFTree* owner, const CADFTableRows::Row& row,
                                                 BOOL withArea) {
    const std::string name = row.Text("MEMBERNAME");
    // Only a format's members bring an area; for a loop's members the AREA column is not asked for
    // and the area stays empty.
    const std::string area = withArea ? row.Text("AREA") : std::string();
    // These values come from the member row, not from the element's own row, so one record used in
    // two places can repeat differently in each.
    const LONG maxUse = row.Number("MAXUSE");
    const LONG infinite = row.Number("INFLOOP");
    if (row.Text("MEMBERTYPE") == adf::kLoopMember) {
        owner->m_strLoopName = name;
        return std::make_unique<CADFTreeLoopNode>(owner, name, area, maxUse, infinite);
    }
    owner->m_strRecordName = name;
    return std::make_unique<CADFTreeRecordNode>(owner, name, area, maxUse, infinite);
}

// The children of a record or a structure: structures for "STRUCT" members, fields for any other.
std::unique_ptr<CADFTreeNode> StructureOrFieldMember(COldADFTree* owner, const CADFTableRows::Row& row) {
    const std::string name = row.Text("MEMBERNAME");
    if (row.Text("MEMBERTYPE") == adf::kStructureMember) {
        owner->m_strStructName = name;
        owner->m_strOccursDepName = row.Text("OCCURSDEPNAME");
        return std::make_unique<CADFTreeStructNode>(owner, name, owner->m_strOccursDepName,
                                                    row.Number("MAXUSE"));
    }
    owner->m_strFieldName = name;
    return std::make_unique<CADFTreeFieldNode>(owner, name);
}
} // namespace

// ---- format ----

CADFTreeADFNode::CADFTreeADFNode(COldADFTree* owner, const std::string& formatName)
    : CADFTreeNode(owner, adf::kFormatKind, formatName) {
    // The buffer keeps at most 16 bytes of the name; the base holds it in full, and paths and
    // messages use that one.
    CopyToBuffer(m_szName, formatName);
}

// Unlike the other kinds it sets no current name before reading, so the owner must already know
// which format is meant.
BOOL CADFTreeADFNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        const CADFTableRows::Row* own = ReadOwnRow(COldADFTree::header, kFormatNotFound);
        if (own == nullptr)
            return FALSE;
        // Each text is cut to its buffer, for example FILETYPE to 2 bytes and CMDELIM to 1; a NULL
        // column arrives as an empty text.
        CopyToBuffer(m_szDescript, own->Text("DESCRIPT"));
        CopyToBuffer(m_szDDName, own->Text("DDNAME"));
        CopyToBuffer(m_szFileType, own->Text("FILETYPE"));
        CopyToBuffer(m_szTradPartIdFld, own->Text("TRADPARTIDFLD"));
        CopyToBuffer(m_szBegRecId, own->Text("BEGRECID"));
        CopyToBuffer(m_szEndRecId, own->Text("ENDRECID"));
        CopyToBuffer(m_szGenRtCde, own->Text("GENRTCDE"));
        CopyToBuffer(m_szLastUid, own->Text("LASTUID"));
        CopyToBuffer(m_szIntSndQ, own->Text("INTSNDQ"));
        CopyToBuffer(m_szIntSndId, own->Text("INTSNDID"));
        CopyToBuffer(m_szIntRcvQ, own->Text("INTRCVQ"));
        CopyToBuffer(m_szIntRcvId, own->Text("INTRCVID"));
        CopyToBuffer(m_szEdiTpId, own->Text("EDITPID"));
        CopyToBuffer(m_szApplTpId, own->Text("APPLTPID"));
        m_lLastUdt = own->Number("LASTUDT");
        CopyToBuffer(m_szCmDelim, own->Text("CMDELIM"));
        CopyToBuffer(m_szRecDelim, own->Text("RECDELIM"));
        CopyToBuffer(m_szCodePage, own->Text("UNICODE"));
        CopyToBuffer(m_szTxtDelim, own->Text("TXTDELIM"));
        CopyToBuffer(m_szTxtQual, own->Text("TXTQUAL"));
        return ReadMembers(COldADFTree::formatMembers, [this](const CADFTableRows::Row& members) {
            return LoopOrRecordMember(m_pOwner, members, TRUE);
        });
    });
}

// ---- loop ----

CADFTreeLoopNode::CADFTreeLoopNode(COldADFTree* owner, const std::string& name, const std::string& area,
                                   LONG maxUse, LONG infinite)
    : CADFTreeNode(owner, adf::kLoopKind, name, TRUE), m_lMaxUse(maxUse), m_lInfinite(infinite) {
    CopyToBuffer(m_szName, name);
    CopyToBuffer(m_szArea, area);
}

BOOL CADFTreeLoopNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        // The parent made all its children before loading the first, which left the last loop
        // sibling's name here, and loads of earlier siblings may have changed it again. The own
        // name must be back before any lookup.
        m_pOwner->m_strLoopName = m_strName;
        const CADFTableRows::Row* own = ReadOwnRow(COldADFTree::loop, kLoopNotFound);
        if (own == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, own->Text("DESCRIPT"));
        return ReadMembers(COldADFTree::loopMembers, [this](const CADFTableRows::Row& members) {
            return LoopOrRecordMember(m_pOwner, members, FALSE);
        });
    });
}

// Asked of the owner on each call, so the same loaded tree shows another shape if the setting
// changes.
BOOL CADFTreeLoopNode::Transparent() const {
    return !m_pOwner->KeepsLoopNodes();
}

int CADFTreeLoopNode::GetChildCount() const {
    if (!Transparent())
        return CADFTreeNode::GetChildCount();
    if (m_children.empty())
        return 0;
    // The opening record drops out as a child and its own children take its place: a loop of 3
    // members whose record has 4 children counts 3 - 1 + 4 = 6.
    return CADFTreeNode::GetChildCount() - 1 + m_children.front()->GetChildCount();
}

CADFTreeNode* CADFTreeLoopNode::GetChild(int index) const {
    if (!Transparent())
        return CADFTreeNode::GetChild(index);
    if (m_children.empty() || index < 0)
        return nullptr;
    // For a loop of 3 members whose record has 4 children, indexes 0 to 3 go to the record, 4 and
    // 5 to the loop's members 1 and 2, and 6 becomes 3, which the base getter answers with
    // nullptr.
    const int opening = m_children.front()->GetChildCount();
    return index < opening ? m_children.front()->GetChild(index)
                           : CADFTreeNode::GetChild(index - opening + 1);
}

const char* CADFTreeLoopNode::GetKeyName() const {
    if (!Transparent())
        return CADFTreeNode::GetKeyName();
    // A loop without members has no name to give, so callers must be ready for nullptr.
    return m_children.empty() ? nullptr : m_children.front()->GetName();
}

std::string CADFTreeLoopNode::GetPath() const {
    if (!Transparent())
        return CADFTreeNode::GetPath();
    return m_children.empty() ? std::string() : m_children.front()->GetPath();
}

const CADFTreeRecordNode* CADFTreeLoopNode::GetStandInRecord() const {
    // The first member may itself be a loop; the kind check keeps the cast below to real records.
    if (!Transparent() || m_children.empty() || m_children.front()->GetKind() != adf::kRecordKind)
        return nullptr;
    return static_cast<const CADFTreeRecordNode*>(m_children.front().get());
}

// ---- record ----

CADFTreeRecordNode::CADFTreeRecordNode(COldADFTree* owner, const std::string& name, const std::string& area,
                                       LONG maxUse, LONG infinite)
    : CADFTreeNode(owner, adf::kRecordKind, name), m_lMaxUse(maxUse), m_lInfinite(infinite) {
    CopyToBuffer(m_szName, name);
    CopyToBuffer(m_szArea, area);
}

BOOL CADFTreeRecordNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        // Loops loaded before this record may have made records of their own and changed the
        // current record name.
        m_pOwner->m_strRecordName = m_strName;
        const CADFTableRows::Row* own = ReadOwnRow(COldADFTree::record, kRecordNotFound);
        if (own == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, own->Text("DESCRIPT"));
        CopyToBuffer(m_szRecordId, own->Text("RECORDID"));
        return ReadMembers(COldADFTree::recordMembers, [this](const CADFTableRows::Row& members) {
            return StructureOrFieldMember(m_pOwner, members);
        });
    });
}

// ---- structure ----

CADFTreeStructNode::CADFTreeStructNode(COldADFTree* owner, const std::string& name,
                                       const std::string& occursDependingOn, LONG maxUse)
    : CADFTreeNode(owner, adf::kStructureKind, name), m_lMaxUse(maxUse) {
    CopyToBuffer(m_szName, name);
    CopyToBuffer(m_szOccursDepName, occursDependingOn);
}

BOOL CADFTreeStructNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        m_pOwner->m_strStructName = m_strName;
        const CADFTableRows::Row* own = ReadOwnRow(COldADFTree::structure, kStructureNotFound);
        if (own == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, own->Text("DESCRIPT"));
        // Structures nest, so making the members can overwrite the current structure name. That is
        // why the own row is read before this, and why ReadMembers looks up the member rows once,
        // before it makes the first child.
        return ReadMembers(COldADFTree::structureMembers, [this](const CADFTableRows::Row& members) {
            return StructureOrFieldMember(m_pOwner, members);
        });
    });
}

// ---- field ----

CADFTreeFieldNode::CADFTreeFieldNode(COldADFTree* owner, const std::string& name)
    : CADFTreeNode(owner, adf::kFieldKind, name) {
    CopyToBuffer(m_szName, name);
}

BOOL CADFTreeFieldNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        m_pOwner->m_strFieldName = m_strName;
        const CADFTableRows::Row* own = ReadOwnRow(COldADFTree::field, kFieldNotFound);
        if (own == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, own->Text("DESCRIPT"));
        CopyToBuffer(m_szDataType, own->Text("DATATYPE"));
        m_lFieldLen = own->Number("FIELDLEN");
        CopyToBuffer(m_szMapCmds, own->Text("MAPCMDS"));
        CopyToBuffer(m_szValTblName, own->Text("VALTBLNAME"));
        // A field reads no members, so the chain of loads ends here.
        return TRUE;
    });
}
