// COldADFTree: a data format as the compiler loads it, a tree of fixed-size nodes (CADFTreeNode) with one node
// per path: a record used in three places is loaded three times. The tree owns one recordset per data-format
// table, each filtered by dictionary and name; the nodes set the current name of their kind, then requery
// the set of their table, so the whole load runs one statement per table and node. Loops can be made
// transparent: when loop nodes are not kept, a loop answers for the record that opens it.
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CADFTreeADFNode;
class CEDIObject;
class CEDIObSet;
struct EDIObjectContext;

class COldADFTree {
public:
    // The tables the nodes read, each through a set of its own.
    enum Table { header, formatMembers, loop, loopMembers, record, recordMembers, structure, structureMembers,
                 field, tableCount };
    // The most nodes (and loops) the compiler's 16-bit counters hold.
    static constexpr unsigned kMaxNodes = 0xFFFF;

    COldADFTree(EDIObjectContext* context, std::string dictionary, std::string format);
    ~COldADFTree();
    COldADFTree(const COldADFTree&) = delete;
    COldADFTree& operator=(const COldADFTree&) = delete;

    void SetKeepsLoopNodes(BOOL keep) { m_bKeepLoopNodes = keep ? 1 : 0; }
    BOOL KeepsLoopNodes() const { return m_bKeepLoopNodes != 0; }

    // Creates the recordsets and loads the whole tree from the root. FALSE after the message of the first
    // failure; the tree is then discarded.
    BOOL LoadTree();
    // Deletes the tree and gives the recordsets back.
    void UnloadTree();
    CADFTreeADFNode* GetRoot() const { return m_pRoot.get(); }

    const std::string& GetDictionaryName() const { return m_strDictionary; }
    const std::string& GetFormatName() const { return m_strFormat; }
    WORD GetNodeCount() const { return m_nNodes; }
    WORD GetLoopCount() const { return m_nLoops; }

    // ---- used by the nodes ----
    // The current names the node loads set: the set of each table is filtered by one of them.
    std::string m_strLoopName;
    std::string m_strRecordName;
    std::string m_strStructName;
    std::string m_strOccursDepName;
    std::string m_strFieldName;

    // Binds the table's set to the dictionary and the current name of its kind and runs it (forward-only,
    // read-only). nullptr when it could not run; the recordset layer has reported why.
    CEDIObSet* Query(Table table);
    // Called by every node's constructor.
    void CountNode(BOOL loop);
    // FALSE, after the message, when one node more would pass the 16-bit counters.
    BOOL HasRoomForNode() const;
    // Marks the node of the kind and name as being loaded below the nodes on the stack. FALSE after 16304
    // when one of them has the same kind and name: the format contains itself there.
    BOOL EnterPath(int kind, const std::string& name);
    void LeavePath() { m_loading.pop_back(); }

private:
    const std::string& FilterName(Table table) const;

    EDIObjectContext* m_pContext;
    std::string m_strDictionary;
    std::string m_strFormat;
    std::array<std::unique_ptr<CEDIObject>, tableCount> m_tables;
    std::unique_ptr<CADFTreeADFNode> m_pRoot;
    WORD m_nNodes = 0;
    WORD m_nLoops = 0;
    BYTE m_bKeepLoopNodes = 0;
    std::vector<std::pair<int, std::string>> m_loading;
};
