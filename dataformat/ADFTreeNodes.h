// The five kinds of the compiler's data-format tree: the format (the root), loops, records, structures and
// fields. Each holds its values in fixed, NUL-terminated buffers of the column's length plus one.
#pragma once

#include "dataformat/ADFTreeNode.h"

class CADFTreeADFNode : public CADFTreeNode {
public:
    CADFTreeADFNode(COldADFTree* owner, const std::string& formatName);
    BOOL Load(const std::string& parentPath) override;

    char m_szName[17] = {};
    char m_szDescript[51] = {};
    char m_szDDName[9] = {};
    char m_szFileType[3] = {};
    char m_szTradPartIdFld[31] = {};
    char m_szBegRecId[31] = {};
    char m_szEndRecId[31] = {};
    char m_szGenRtCde[31] = {};
    char m_szLastUid[18] = {};
    char m_szIntSndQ[31] = {};
    char m_szIntSndId[31] = {};
    char m_szIntRcvQ[31] = {};
    char m_szIntRcvId[31] = {};
    char m_szEdiTpId[31] = {};
    char m_szApplTpId[31] = {};
    LONG m_lLastUdt = 0;
    BYTE m_byReserved1 = 0;
    BYTE m_byReserved2 = 0;
    char m_szCmDelim[2] = {};
    char m_szRecDelim[3] = {};
    char m_szCodePage[17] = {};
    char m_szTxtDelim[3] = {};
    char m_szTxtQual[31] = {};
};

class CADFTreeLoopNode : public CADFTreeNode {
public:
    CADFTreeLoopNode(COldADFTree* owner, const std::string& name, const std::string& area, LONG maxUse,
                     LONG infinite);
    // Unless loop nodes are kept, the loop stands for its first child, the record that opens it: that
    // record's children come first, then the loop's other members.
    int GetChildCount() const override;
    CADFTreeNode* GetChild(int index) const override;
    const char* GetKeyName() const override;
    std::string GetPath() const override;
    BOOL Load(const std::string& parentPath) override;
    // The opening record the loop stands for when loop nodes are not kept; nullptr otherwise.
    const class CADFTreeRecordNode* GetStandInRecord() const;

    char m_szName[31] = {};
    char m_szDescript[51] = {};
    char m_szArea[17] = {};
    LONG m_lMaxUse = 0;
    LONG m_lInfinite = 0;

private:
    BOOL Transparent() const;
};

class CADFTreeRecordNode : public CADFTreeNode {
public:
    CADFTreeRecordNode(COldADFTree* owner, const std::string& name, const std::string& area, LONG maxUse,
                       LONG infinite);
    BOOL Load(const std::string& parentPath) override;

    char m_szName[31] = {};
    char m_szDescript[51] = {};
    char m_szRecordId[17] = {};
    char m_szArea[17] = {};
    LONG m_lMaxUse = 0;
    LONG m_lInfinite = 0;
};

class CADFTreeStructNode : public CADFTreeNode {
public:
    CADFTreeStructNode(COldADFTree* owner, const std::string& name, const std::string& occursDependingOn,
                       LONG maxUse);
    BOOL Load(const std::string& parentPath) override;

    char m_szName[31] = {};
    char m_szOccursDepName[31] = {};
    char m_szDescript[51] = {};
    LONG m_lMaxUse = 0;
};

class CADFTreeFieldNode : public CADFTreeNode {
public:
    CADFTreeFieldNode(COldADFTree* owner, const std::string& name);
    BOOL Load(const std::string& parentPath) override;

    char m_szName[31] = {};
    char m_szDescript[51] = {};
    char m_szDataType[3] = {};
    LONG m_lFieldLen = 0;
    char m_szMapCmds[81] = {};
    char m_szValTblName[9] = {};
};
