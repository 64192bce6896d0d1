// The kinds of the nodes of a tree window: what a node stands for, kept in CTreeNodeInfo::m_nKind.
#pragma once

enum TreeNodeKind : int {
    kImportFileRoot = 1,
    kDatabaseRoot = 2,
    kObjectKindGroup = 3,
    kStoredQueryNode = 4,
    kImportFileObject = 9,
    kRecordTypeGroup = 10,
    kResultRow = 11,
};
