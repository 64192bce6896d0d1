#include "dataformat/ADFTreeNodes.h"

#include "core/EDIObSet.h"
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
std::unique_ptr<CADFTreeNode> LoopOrRecordMember(COldADFTree* owner, CEDIObSet& set, BOOL withArea) {
    const std::string name = ColumnText(set, "MEMBERNAME");
    const std::string area = withArea ? ColumnText(set, "AREA") : std::string();
    const LONG maxUse = ColumnNumber(set, "MAXUSE");
    const LONG infinite = ColumnNumber(set, "INFLOOP");
    if (ColumnText(set, "MEMBERTYPE") == adf::kLoopMember) {
        owner->m_strLoopName = name;
        return std::make_unique<CADFTreeLoopNode>(owner, name, area, maxUse, infinite);
    }
    owner->m_strRecordName = name;
    return std::make_unique<CADFTreeRecordNode>(owner, name, area, maxUse, infinite);
}

// The children of a record or a structure: structures for "STRUCT" members, fields for any other.
std::unique_ptr<CADFTreeNode> StructureOrFieldMember(COldADFTree* owner, CEDIObSet& set) {
    const std::string name = ColumnText(set, "MEMBERNAME");
    if (ColumnText(set, "MEMBERTYPE") == adf::kStructureMember) {
        owner->m_strStructName = name;
        owner->m_strOccursDepName = ColumnText(set, "OCCURSDEPNAME");
        return std::make_unique<CADFTreeStructNode>(owner, name, owner->m_strOccursDepName,
                                                    ColumnNumber(set, "MAXUSE"));
    }
    owner->m_strFieldName = name;
    return std::make_unique<CADFTreeFieldNode>(owner, name);
}
} // namespace

// ---- format ----

CADFTreeADFNode::CADFTreeADFNode(COldADFTree* owner, const std::string& formatName)
    : CADFTreeNode(owner, adf::kFormatKind, formatName) {
    CopyToBuffer(m_szName, formatName);
}

BOOL CADFTreeADFNode::Load(const std::string& parentPath) {
    return RunLoad(parentPath, [this] {
        CEDIObSet* set = ReadOwnRow(COldADFTree::header, kFormatNotFound);
        if (set == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, ColumnText(*set, "DESCRIPT"));
        CopyToBuffer(m_szDDName, ColumnText(*set, "DDNAME"));
        CopyToBuffer(m_szFileType, ColumnText(*set, "FILETYPE"));
        CopyToBuffer(m_szTradPartIdFld, ColumnText(*set, "TRADPARTIDFLD"));
        CopyToBuffer(m_szBegRecId, ColumnText(*set, "BEGRECID"));
        CopyToBuffer(m_szEndRecId, ColumnText(*set, "ENDRECID"));
        CopyToBuffer(m_szGenRtCde, ColumnText(*set, "GENRTCDE"));
        CopyToBuffer(m_szLastUid, ColumnText(*set, "LASTUID"));
        CopyToBuffer(m_szIntSndQ, ColumnText(*set, "INTSNDQ"));
        CopyToBuffer(m_szIntSndId, ColumnText(*set, "INTSNDID"));
        CopyToBuffer(m_szIntRcvQ, ColumnText(*set, "INTRCVQ"));
        CopyToBuffer(m_szIntRcvId, ColumnText(*set, "INTRCVID"));
        CopyToBuffer(m_szEdiTpId, ColumnText(*set, "EDITPID"));
        CopyToBuffer(m_szApplTpId, ColumnText(*set, "APPLTPID"));
        m_lLastUdt = ColumnNumber(*set, "LASTUDT");
        CopyToBuffer(m_szCmDelim, ColumnText(*set, "CMDELIM"));
        CopyToBuffer(m_szRecDelim, ColumnText(*set, "RECDELIM"));
        CopyToBuffer(m_szCodePage, ColumnText(*set, "UNICODE"));
        CopyToBuffer(m_szTxtDelim, ColumnText(*set, "TXTDELIM"));
        CopyToBuffer(m_szTxtQual, ColumnText(*set, "TXTQUAL"));
        return ReadMembers(COldADFTree::formatMembers,
                           [this](CEDIObSet& members) { return LoopOrRecordMember(m_pOwner, members, TRUE); });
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
        m_pOwner->m_strLoopName = m_strName;
        CEDIObSet* set = ReadOwnRow(COldADFTree::loop, kLoopNotFound);
        if (set == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, ColumnText(*set, "DESCRIPT"));
        return ReadMembers(COldADFTree::loopMembers,
                           [this](CEDIObSet& members) { return LoopOrRecordMember(m_pOwner, members, FALSE); });
    });
}

BOOL CADFTreeLoopNode::Transparent() const {
    return !m_pOwner->KeepsLoopNodes();
}

int CADFTreeLoopNode::GetChildCount() const {
    if (!Transparent())
        return CADFTreeNode::GetChildCount();
    if (m_children.empty())
        return 0;
    return CADFTreeNode::GetChildCount() - 1 + m_children.front()->GetChildCount();
}

CADFTreeNode* CADFTreeLoopNode::GetChild(int index) const {
    if (!Transparent())
        return CADFTreeNode::GetChild(index);
    if (m_children.empty() || index < 0)
        return nullptr;
    const int opening = m_children.front()->GetChildCount();
    return index < opening ? m_children.front()->GetChild(index) : CADFTreeNode::GetChild(index - opening + 1);
}

const char* CADFTreeLoopNode::GetKeyName() const {
    if (!Transparent())
        return CADFTreeNode::GetKeyName();
    return m_children.empty() ? nullptr : m_children.front()->GetName();
}

std::string CADFTreeLoopNode::GetPath() const {
    if (!Transparent())
        return CADFTreeNode::GetPath();
    return m_children.empty() ? std::string() : m_children.front()->GetPath();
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
        m_pOwner->m_strRecordName = m_strName;
        CEDIObSet* set = ReadOwnRow(COldADFTree::record, kRecordNotFound);
        if (set == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, ColumnText(*set, "DESCRIPT"));
        CopyToBuffer(m_szRecordId, ColumnText(*set, "RECORDID"));
        return ReadMembers(COldADFTree::recordMembers,
                           [this](CEDIObSet& members) { return StructureOrFieldMember(m_pOwner, members); });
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
        CEDIObSet* set = ReadOwnRow(COldADFTree::structure, kStructureNotFound);
        if (set == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, ColumnText(*set, "DESCRIPT"));
        return ReadMembers(COldADFTree::structureMembers,
                           [this](CEDIObSet& members) { return StructureOrFieldMember(m_pOwner, members); });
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
        CEDIObSet* set = ReadOwnRow(COldADFTree::field, kFieldNotFound);
        if (set == nullptr)
            return FALSE;
        CopyToBuffer(m_szDescript, ColumnText(*set, "DESCRIPT"));
        CopyToBuffer(m_szDataType, ColumnText(*set, "DATATYPE"));
        m_lFieldLen = ColumnNumber(*set, "FIELDLEN");
        CopyToBuffer(m_szMapCmds, ColumnText(*set, "MAPCMDS"));
        CopyToBuffer(m_szValTblName, ColumnText(*set, "VALTBLNAME"));
        return TRUE;
    });
}
