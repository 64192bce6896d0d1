// COldADFTree: a data format as the compiler loads it, a tree of fixed-size nodes (CADFTreeNode) with one
// node per path: a record used in three places is loaded three times. The load reads only the format's own
// rows: its header and members, then the loops, records, structures and fields they name, a kind at a time
// and each name once, many names to a statement; it keeps them in memory by name, and the nodes set the
// current name of their kind and take their rows from there. So the statements grow with how deep loops
// and structures nest, not with the nodes, and the dictionary's other formats cost nothing. Within a map's
// compile it takes the dictionary's tables whole from the rows the map's documents already read. Loops can be
// made transparent: when loop nodes are not kept, a loop answers for the record that opens it.
#pragma once

#include "dataformat/ADFTableRows.h"
#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CADFDictionaryRows;
class CADFTreeADFNode;
struct EDIObjectContext;

class COldADFTree {
public:
    // The tables the nodes read, each through a set of its own.
    enum Table {
        recordIdInfo,
        header,
        formatMembers,
        loop,
        loopMembers,
        record,
        recordMembers,
        structure,
        structureMembers,
        field,
        tableCount
    };
    // The most nodes (and loops) the compiler's 16-bit counters hold.
    static constexpr unsigned kMaxNodes = 0xFFFF;

    COldADFTree(EDIObjectContext* context, std::string dictionary, std::string format);
    ~COldADFTree();
    COldADFTree(const COldADFTree&) = delete;
    COldADFTree& operator=(const COldADFTree&) = delete;

    void SetKeepsLoopNodes(BOOL keep) { m_bKeepLoopNodes = keep ? 1 : 0; }
    // Loads take the dictionary's tables from `rows` (which outlives them), each read there whole once and
    // left for its other users, instead of reading the format's rows by name; nullptr goes back to that.
    void ShareRows(CADFDictionaryRows* rows) { m_pSharedRows = rows; }
    BOOL KeepsLoopNodes() const { return m_bKeepLoopNodes != 0; }

    // Reads the tables and loads the whole tree from the root. FALSE after the message of the first failure
    // (14382 when the format or its record-ID information is missing); the tree is then discarded.
    BOOL LoadTree();
    // Deletes the tree and the rows read; a second call finds nothing to do.
    void UnloadTree();
    CADFTreeADFNode* GetRoot() const { return m_pRoot.get(); }
    // The record-ID information the format's header names.
    const std::string& GetRecordIdInfoName() const { return m_strRecIdInfoName; }
    LONG GetRecordIdPos() const { return m_lRecIdPos; }
    LONG GetRecordIdLen() const { return m_lRecIdLen; }
    const std::string& GetRecordIdType() const { return m_strRecIdType; }

    const std::string& GetDictionaryName() const { return m_strDictionary; }
    const std::string& GetFormatName() const { return m_strFormat; }
    WORD GetNodeCount() const { return m_nNodes; }
    // The rows the last load read itself, the record-ID information's among them (not those it found in
    // shared rows).
    std::size_t GetRowsRead() const { return m_nRowsRead; }
    WORD GetLoopCount() const { return m_nLoops; }

    // ---- used by the nodes ----
    // The current names the node loads set: the set of each table is filtered by one of them.
    std::string m_strLoopName;
    std::string m_strRecordName;
    std::string m_strStructName;
    std::string m_strOccursDepName;
    std::string m_strFieldName;

    // The rows of the table for the current name of its kind, in order; nullptr when there are none.
    const std::vector<CADFTableRows::Row>* Rows(Table table) const;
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
    // The header and member rows of the format and the rows of every loop, record, structure and field
    // its members name, through loops in loops and structures in structures.
    BOOL ReadFormatRows();
    // The rows of the table whose name field holds one of the names (within the dictionary but for the
    // record-ID information), added to the load's own rows: one statement for up to kNamesPerStatement
    // names, none for no name. More names than one statement takes read the table's rows of the whole
    // dictionary once instead: a format that is most of its dictionary costs no more statements than a range
    // read, and a table read whole is not read again. With shared rows a table within the dictionary is
    // taken whole from them. FALSE when one could not run; the recordset layer has reported why.
    BOOL ReadTable(Table table, const std::vector<std::string>& names);
    // With no names: every row of the table within the dictionary.
    BOOL ReadNames(Table table, const std::vector<std::string>& names);
    // The load's own rows of the table, made empty when there are none yet.
    CADFTableRows& OwnRows(Table table);
    // The header row and its record-ID information; FALSE after 14382 when either is missing.
    BOOL ReadRecordIdInfo();

    EDIObjectContext* m_pContext;
    std::string m_strDictionary;
    std::string m_strFormat;
    std::string m_strRecIdInfoName;
    LONG m_lRecIdPos = 0;
    LONG m_lRecIdLen = 0;
    std::string m_strRecIdType;
    CADFDictionaryRows* m_pSharedRows = nullptr;
    // The rows each table is read from: the load's own or shared ones.
    std::array<const CADFTableRows*, tableCount> m_rows{};
    std::array<std::unique_ptr<CADFTableRows>, tableCount> m_ownRows;
    std::array<bool, tableCount> m_readWhole{};
    std::unique_ptr<CADFTreeADFNode> m_pRoot;
    std::size_t m_nRowsRead = 0;
    WORD m_nNodes = 0;
    WORD m_nLoops = 0;
    BYTE m_bKeepLoopNodes = 0;
    std::vector<std::pair<int, std::string>> m_loading;
};
