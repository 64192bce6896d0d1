// CADFTreeNode: one node of the compiler's data-format tree (COldADFTree): the object type of its table, its
// full path from the root ("\FORMAT\LOOP\RECORD"), and its children in member order, which it owns. The five
// kinds (ADFTreeNodes.h) add the fixed-size values the compiler copies into its host records.
#pragma once

#include "dataformat/ADFTableRows.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CEDIObSet;
class COldADFTree;

class CADFTreeNode : public CObject {
public:
    CADFTreeNode(COldADFTree* owner, int kind, std::string name, BOOL loop = FALSE);
    ~CADFTreeNode() override;

    int GetKind() const { return m_nKind; }
    virtual int GetChildCount() const;
    virtual CADFTreeNode* GetChild(int index) const;
    // The member name in full; the kinds' name buffers hold what fits their host records.
    virtual const char* GetName() const { return m_strName.c_str(); }
    virtual const char* GetKeyName() const;
    virtual std::string GetPath() const;
    // Reads the node's own row and then its members, given the parent's path. FALSE after the message of
    // the first failure; the nodes built so far stay.
    virtual BOOL Load(const std::string& parentPath) = 0;

protected:
    // The own row among the owner's rows of `table`; nullptr after `notFound` (with the name and the path)
    // when there is none.
    const CADFTableRows::Row* ReadOwnRow(int table, UINT notFound);
    // Appends the child `make` builds from each of the owner's member rows of `table`, in order. FALSE
    // after the message when the tree has no room.
    BOOL ReadMembers(int table,
                     const std::function<std::unique_ptr<CADFTreeNode>(const CADFTableRows::Row&)>& make);
    // The steps every kind shares: sets the path, refuses (16304) a node whose kind and name are being
    // loaded above it, runs `readRows` (the own row, then every member row, before the children change the
    // owner's current names), then loads each child in order with this node's path; the first failure
    // ends it.
    BOOL RunLoad(const std::string& parentPath, const std::function<BOOL()>& readRows);

    COldADFTree* m_pOwner;
    int m_nKind;
    std::string m_strName;
    std::string m_strPath;
    std::vector<std::unique_ptr<CADFTreeNode>> m_children;
};

// A column's value from the current row of a set: the text trimmed (empty for a column the set does not
// have), or the number.
std::string ColumnText(CEDIObSet& set, const char* column);
long ColumnNumber(CEDIObSet& set, const char* column);

// Copies the text into a fixed buffer of `size` bytes, NUL included, cut at a character boundary.
void CopyToBuffer(char* buffer, std::size_t size, const std::string& text);
template <std::size_t N> void CopyToBuffer(char (&buffer)[N], const std::string& text) {
    CopyToBuffer(buffer, N, text);
}
