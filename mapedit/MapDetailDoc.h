// CMapDetailDoc: one data transformation map in memory while its Details page is open: the command tree of
// CMapNode objects over the map's EDIMAPNODES rows, its EDIMAPCMDS rows, its references (EDIMAPREF) and
// the counters new rows take their UNIQUEID from. It never writes to the database: its rows belong to child
// objects of the map row, which the map object writes when it saves.
#pragma once

#include "editor/MapItemNodes.h"
#include "mapedit/MapNamedRefDocList.h"
#include "platform/base/IntervalPump.h"
#include "platform/ui/Document.h"

#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDocumentDetail;
class CEDIObject;
class CEDIObRow;
class CMapItem;
class CMapNode;
struct CMapRefRequest;
class CWnd;

class CMapDetailDoc : public CDocument, public IMapItemNodes {
public:
    // The page receives WM_MAP_GETBASEDOCUMENT and WM_MAP_RESOLVEREFERENCE.
    explicit CMapDetailDoc(CWnd* ownerPage);
    ~CMapDetailDoc() override;
    CMapDetailDoc(const CMapDetailDoc&) = delete;
    CMapDetailDoc& operator=(const CMapDetailDoc&) = delete;

    // Reads the map's references, nodes and commands, merges the base document definition into the tree,
    // converts and checks every command. A failed load leaves the document reset.
    BOOL Load(CWnd* progress, CEDIObRow* mapRow);
    // Ends the reading of rows before the next one; Load then completes on the rows read so far.
    void StopLoading();
    void Reset();
    // Gives the tree distinct SEQNO values before the map is saved, and has the save take the rows the load
    // marked for deletion.
    BOOL Renumber();
    std::string GetMapId() const;

    BOOL AddNode(CEDIObRow* row, CMapNode*& node, CWnd* progress);
    // A new node row (SEQNO left to Renumber); the caller makes the node with AddNode and links it.
    BOOL AddNodeRow(CEDIObRow*& row, int parentId, const std::string& type, const std::string& subType,
                    BOOL markModified);
    // A new command row with SEQNO -1 and VERSION 1000 for version -1.
    BOOL AddCommandRow(CEDIObRow*& row, int parentId, int version, const std::string& command);
    // The id of the reference of the path (or variable), made when the map has none yet; -1 on failure.
    BOOL FindOrAddReference(int& id, const std::string& type, int parentId, const std::string& syntax,
                            const std::string& dictionaryName, const std::string& docName,
                            const std::string& path, BOOL markModified);
    BOOL LookupReference(int id, BOOL& found, std::string& type, int& parentId, std::string& syntax,
                         std::string& dictionaryName, std::string& docName, std::string& path);
    BOOL GetReferencePath(int id, std::string& path, BOOL& found);

    // Display form of stored command text: each reference replaced by its variable name or element path.
    BOOL ConvertToDisplayForm(CMapNode* node);
    // Reads the reference that starts at at and moves at past it.
    BOOL ParseReferenceId(int& id, std::string& display, const std::string& stored, std::size_t& at,
                          std::string& rawReference, std::string& error);
    BOOL ResolveVariableReference(const std::string& type, const std::string& name, std::string& display,
                                  std::string& error);
    BOOL ResolvePathReference(CMapNode* node, int parentId, const std::string& path,
                              const std::string& syntax, const std::string& dictionaryName,
                              const std::string& docName, std::string& display, std::string& error);
    BOOL ParseStoredPath(CMapNode* node, const std::string& path, const std::string& syntax,
                         const std::string& dictionaryName, const std::string& docName,
                         std::string& elementPath, std::string& anchorPath, std::string& prefix,
                         std::string& error);
    BOOL BuildNodePath(CMapNode* node, std::string& path);
    static BOOL MakeElementPath(const std::string& displayText, std::string& path);

    // The merge of the base document definition's items into the tree.
    CMapNode* GetRootNode() override { return m_pRoot; }
    BOOL InsertItemNode(CMapItem* item, CMapNode* startNode, BOOL& expand, BOOL checkRecursion,
                        BOOL allowRecursion, BOOL& found) override;
    BOOL InsertItemNodeAt(CMapItem* item, CMapNode* parent, int parentId, BOOL& expand, BOOL checkRecursion,
                          BOOL allowRecursion);
    BOOL CreateItemNode(CMapItem* item, CMapNode*& node, BOOL markModified);
    BOOL GetItemReference(CMapItem* item, int& id, BOOL markModified);
    BOOL FindRecursionSource(CMapNode* node, CMapNode*& ancestor);
    BOOL FindFirstQualification(CMapNode* node, CMapNode** qualification);
    // Marks deleted the children that their parent's family does not admit.
    void PruneTree(CMapNode* node);

    int NextNodeId() { return ++m_nHighestNodeId; }
    int NextCommandId() { return ++m_nHighestCommandId; }

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsLoaded() const { return m_bLoaded; }
    // A map whose stored tree this program would never write (its root rows disagree, it has no root, a
    // node has a TYPE of no node kind, or its parent rows form a circle): shown read-only, none of its rows
    // changed or deleted.
    BOOL IsDamaged() const { return m_bDamaged; }
    BOOL IsSourceBased() const { return m_bSourceBased; }
    int GetBaseDocumentId() const { return m_nBaseDocumentId; }
    CDocumentDetail* GetBaseDocument() const { return m_pBaseDocument; }
    CEDIObRow* GetMapRow() const { return m_pMapRow; }
    CEDIObject* GetNodesObject() const { return m_pNodesObject; }
    CEDIObject* GetCommandsObject() const { return m_pCommandsObject; }
    CMapNode* LookupNode(int uniqueId) const;
    CEDIObRow* LookupCommand(int uniqueId) const;
    int GetNodeCount() const { return int(m_nodes.size()); }
    CMapNamedRefDocList& GetReferences() { return m_references; }
    const std::string& GetProgressText() const { return m_strProgressText; }

private:
    // Where the last merge walk over a parent's children stopped. Items come in position order, so the next
    // item of the same or a higher position goes on from there instead of from the first child; the
    // qualifications passed so far are still visited, and for an item of the same position also the
    // undefined elements of that position passed so far. A definition that gives every use one position
    // (-1) so still merges in one pass. Another child count than the one left voids the cursor.
    struct MergeCursor {
        int childCount = -1;
        int lastPosition = 0;
        int resume = 0;
        int lastBound = -1;
        std::vector<CMapNode*> qualifications;
        std::vector<CMapNode*> samePosition;
    };

    // Tells the loading window the phase that starts.
    void SendPhase(CWnd* progress, const char* phase);
    BOOL ReadNodes(CWnd* progress);
    BOOL ReadCommands(CWnd* progress);
    BOOL AddCommand(CEDIObRow* row);
    BOOL LinkNodes();
    BOOL CreateRootNode();
    void SetBaseDocumentError();
    BOOL MergeBaseDocument();
    BOOL ValidateCommands();
    // Names the map's damage, the first node in it too, when it has any; FALSE for a sound map.
    BOOL ReportDamage();
    // The lowest id of a node whose chain of parents comes back to it, or kNoNode.
    int FirstNodeInCircle(const std::vector<int>& sortedIds) const;
    // Shows the map read-only: none of its rows is changed, deleted or written, nor any it gets.
    void KeepRowsAsStored();
    // Marks for deletion the rows LinkNodes and AddCommand left out of the tree, on an editable map.
    void MarkUnlinkedRows();
    // Tells the user once what the next save removes: the rows the load marked for deletion (those without
    // their parent node, and those the tree rules do not admit), how many, and the first of them.
    void ReportRemovals();
    std::string NodeName(const CMapNode& node) const;
    BOOL ConvertReference(CMapNode* node, std::string& display, const std::string& stored, std::size_t& at,
                          std::string& error);
    BOOL ResolveReference(CMapNode* node, int id, const std::string& rawReference, std::string& display,
                          std::string& error);
    BOOL SendReferenceRequest(CMapRefRequest& request);
    // Remembers a node bound to an item, for the merge to find the parents of later items without a walk.
    void NoteBoundNode(CMapNode* node);
    // The nodes bound to the item of the number that stand in the tree, none of their ancestors deleted or
    // hidden, in the order they were bound.
    std::vector<CMapNode*> BoundNodesInTree(int itemNumber);
    bool IsInLiveTree(const CMapNode* node);
    BOOL PlaceNewItemNode(CMapItem* item, CMapNode* parent, int parentId, int index, CMapNode*& node);
    void CheckRecursion(CMapNode* node, BOOL& expand, BOOL allowRecursion);
    // The recursive elements below the node that the user opened: their stored copies take the items of
    // the elements they were copied from.
    BOOL BindRecursionCopies(CMapNode* node);
    // Binds the unbound element children of `copies` to the items of the matching elements of `source`.
    BOOL BindCopiesOf(CMapNode* copies, CMapNode* source);

    BOOL m_bStopRequest = FALSE;
    BOOL m_bLoading = FALSE;
    BOOL m_bLoaded = FALSE;
    BOOL m_bSourceBased = TRUE;
    // TRUE while the base document walks itself into the tree: the merge indexes below are kept only then.
    BOOL m_bMerging = FALSE;
    int m_nHighestNodeId = -1;
    int m_nHighestCommandId = -1;
    int m_nBaseDocumentId = -1;
    // The map row's children of the node and command relations: they stay the row's, so the map's save
    // writes them and the row frees them.
    CEDIObject* m_pNodesObject = nullptr;
    CEDIObject* m_pCommandsObject = nullptr;
    CEDIObRow* m_pMapRow = nullptr;
    CMapNode* m_pRoot = nullptr;
    CWnd* m_pOwnerPage = nullptr;
    CDocumentDetail* m_pBaseDocument = nullptr;
    std::string m_strProgressText;
    // Waiting window events run from every step of a load, once an interval.
    CIntervalPump m_pump;
    std::unordered_map<int, std::unique_ptr<CMapNode>> m_nodes;
    std::unordered_map<int, CEDIObRow*> m_commands;
    CMapNamedRefDocList m_references;
    // Node ids may be negative in rows another program wrote.
    static constexpr int kNoNode = std::numeric_limits<int>::min();
    // Rows the last load marked for deletion, as its message named them.
    int m_nRemovedNodes = 0;
    int m_nRemovedCommands = 0;
    // The map's nodes and commands are shown read-only and nothing of them is marked.
    BOOL m_bDamaged = FALSE;
    // Rows without their place in the tree, until the load knows whether the map is sound.
    std::vector<CMapNode*> m_unlinkedNodes;
    std::vector<CEDIObRow*> m_unlinkedCommands;
    // A damaged map gets no rows from an edit; the rows its load makes for the tree it shows (the merged
    // elements, their references) are never written.
    BOOL RefusesNewRows() const;
    void KeepOutOfSave(CEDIObRow* row) const;
    // Merge indexes, alive while the base document is merged.
    std::unordered_map<int, std::vector<CMapNode*>> m_boundByItemNumber;
    std::unordered_map<const CMapNode*, MergeCursor> m_mergeCursors;
    std::unordered_map<const CMapNode*, bool> m_liveInTree;
};
