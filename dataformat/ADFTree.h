// CADFTree: the structure of one data format as a tree of nodes built from its overview rows: the format at
// the root, its loops and records, and below each record or structure its structures and fields, in member
// order and to any depth. The nodes hold no window: the tree window of the Overview page and the map editor
// shows them, and create standard and the print walk them. The build with own rows (mode 4) also reads each
// member's own definition row and sums the lengths of records and structures.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CADFOverviewRow;
class CADFOwnRows;
class CEDIObRow;
class CTree;
class CTreeNodeInfo;

struct ADFTreeNodeInfo {
    std::string text;
    std::string path;                    // empty for the root
    CADFOverviewRow* overview = nullptr; // the node's overview row (not owned)
    CEDIObRow* ownRow = nullptr;         // mode 4: the loop, record, structure or field row (the tree's)
    long length = 0;                     // mode 4: the summed length of a record or structure
    UINT flags = 0;                      // 1 when the node has children (the root always)
    int image = 0;                       // 7 format, 2 loop, 8 record, 9 structure, 10 field
    ADFTreeNodeInfo* parent = nullptr;
    std::vector<std::unique_ptr<ADFTreeNodeInfo>> children;
};

class CADFTree {
public:
    enum Mode { modeOverview = 0, modeMapDetails = 1, modeUnbuilt = 3, modeOwnRows = 4 };
    enum Image { imageLoop = 2, imageFormat = 7, imageRecord = 8, imageStructure = 9, imageField = 10 };
    static constexpr UINT kHasChildren = 1;

    CADFTree();
    ~CADFTree();
    CADFTree(const CADFTree&) = delete;
    CADFTree& operator=(const CADFTree&) = delete;

    // Builds the whole tree under a new root from the format's overview row; TRUE (a member whose own row
    // cannot be read leaves its node without one, and the build goes on). Mode 4 reads the own rows of all
    // members with one statement per element kind.
    BOOL Build(CADFOverviewRow* overview, int mode);
    // Mode 4 reads the own rows of the kind with these fields only, for a caller that needs no others.
    void SelectOwnFields(int kind, std::vector<int> fields);
    // Empties the tree and its path map; nothing before the first build.
    void RemoveAllNodes();
    // Shows the built nodes in the tree window: the root at the top, each member as the last child of its
    // parent in member order, with its text and image; a node's data is its overview row and its name its
    // path. FALSE when the window took a node no more (what it took so far stays).
    BOOL Show(CTree& window) const;

    int GetMode() const { return m_nMode; }
    const ADFTreeNodeInfo* GetRoot() const { return m_pRoot.get(); }
    // The member node of the path ("RECORD\STRUCT\FIELD"), or nullptr.
    const ADFTreeNodeInfo* FindPath(const std::string& path) const;

private:
    // A member's node image and the relation of the member row to its own row.
    struct MemberShape {
        int image;
        int relation;
    };
    static MemberShape ShapeOf(const CEDIObRow* member);
    // The joined texts of the row's flagged items.
    static std::string FlaggedText(CADFOverviewRow& row);
    // Adds the members of the overview row below the node, recursively; in mode 4 each member's own row is
    // noted for the read.
    void AddMembers(ADFTreeNodeInfo& parent, CADFOverviewRow& overview);
    // Mode 4, after the read: each node's own row, and the summed lengths of records and structures.
    void AttachOwnRows(ADFTreeNodeInfo& parent);
    static BOOL ShowNode(CTree& window, const ADFTreeNodeInfo& node, CTreeNodeInfo* parent);

    int m_nMode = modeUnbuilt;
    std::unique_ptr<ADFTreeNodeInfo> m_pRoot;
    std::unique_ptr<CADFOwnRows> m_pOwnRows; // mode 4: owns the nodes' own rows
    std::vector<std::pair<int, std::vector<int>>> m_ownFields;
    std::unordered_map<std::string, ADFTreeNodeInfo*> m_paths;
};

// A text read as an integer from its leading decimal digits; 0 for an empty or non-numeric text.
long LeadingNumber(const std::string& text);
