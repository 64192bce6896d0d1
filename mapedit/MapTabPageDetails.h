// CMapTabPageDetails: the Details page of send and receive maps (editor kind 500). It shows the map's data
// format (left) and its EDI standard transaction annotated with the map's loop, segment and element
// mappings (right), builds both trees when the map loads or its transaction or data format changes,
// deletes and reorders mappings on the standard tree, and renumbers the loop and segment mappings when the
// map is saved. Rows stay with their objects; the page keeps lists of them and maps from keys to nodes.
#pragma once

#include "dataformat/ADFTree.h"
#include "editor/EDIEditTabPage.h"
#include "editor/Tree.h"
#include "mapedit/MapQualifyDialogs.h"

#include <string>
#include <unordered_map>
#include <vector>

class CEDIObject;
class CEDIObRow;

class CMapTabPageDetails : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CMapTabPageDetails)

public:
    static constexpr UINT kStandardTreeId = 24748;
    static constexpr UINT kFormatTreeId = 24749;
    static constexpr int kStateKind = 10;
    static constexpr const char* kStateName = "DLG_MAP_DETAILS_TABPAGE";
    static constexpr LONG kStateVersion = 0x4040;

    // What PeerNodeInfo lists of the occurrences of a loop or segment.
    enum PeerRequest {
        peerKinds = 0,
        peerOccurrences = 1,
        peerValues = 2,
        peerQualifyingElement = 3,
        peerRows = 4,
        peerPaths = 5,
        peerNotPathQualified = 6
    };
    struct PeerInfo {
        std::vector<UINT> kinds;
        std::vector<DWORD> occurrences;
        std::vector<std::string> texts;
        LONG elementPosition = 0;
        LONG subElementPosition = 0;
        std::vector<CEDIObRow*> rows;
        std::vector<CTreeNodeInfo*> nodes;
    };

    CMapTabPageDetails();
    ~CMapTabPageDetails() override;

    void Serialize(CArchive& ar) override;
    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    BOOL BuildTrees();
    BOOL ClearTrees();
    int GetApplControlEntryKind(CEDIObRow* row) const;

    // ---- the node model (a node's data: its standard row, its mapping row and its list index) ----
    static int KindOf(const CTreeNodeInfo* node) { return node->m_nKind; }
    static CEDIObRow* StandardRow(const CTreeNodeInfo* node) {
        return reinterpret_cast<CEDIObRow*>(node->m_dwData);
    }
    static CEDIObRow* MappingRow(const CTreeNodeInfo* node) {
        return reinterpret_cast<CEDIObRow*>(node->m_dwData2);
    }
    static void SetMappingRow(CTreeNodeInfo* node, CEDIObRow* row) { node->m_dwData2 = DWORD_PTR(row); }
    // TABLENO x 10000 + POSNO of a loop or segment node's transaction detail row: the order of loops and
    // segments in the tree, worked out once per row when the tree is built.
    LONG PositionOf(const CTreeNodeInfo* node) const;
    // TABLENO/POSNO/OCCURNO of a loop or segment mapping row.
    static std::string SegmentKeyOf(const CEDIObRow* row);

    // ---- the standard tree ----
    BOOL BuildStandardTree();
    BOOL AddControlFieldsNode();
    BOOL AddTransactionNode();
    BOOL AddLoopAndSegmentNodes(int first, int last, CTreeNodeInfo* after);
    BOOL FindChildByPosition(LONG position, CTreeNodeInfo* parent, CTreeNodeInfo*& node) const;
    BOOL ShowSegmentMapping(CEDIObRow* row, CTreeNodeInfo* node, BOOL added);
    // Shows the row on a new occurrence of the loop or segment node, inserted right after it.
    BOOL ShowAddedOccurrence(CEDIObRow* row, CTreeNodeInfo* node, CTreeNodeInfo*& copy);
    BOOL AddElementNodes(int first, int last, CTreeNodeInfo* node, BOOL insertAfter, BOOL index);
    BOOL ShowElementQualification(CEDIObRow* row, CTreeNodeInfo* node, BOOL added);
    BOOL ShowElementMappings(int first, int last, CTreeNodeInfo* mappingNode, BOOL replace);
    BOOL BuildQualificationText(std::string& text, CTreeNodeInfo* node, CEDIObRow* mapping,
                                CEDIObRow* standard);
    BOOL SegmentOccurrenceText(std::string& text, CEDIObRow* row);
    BOOL ElementOccurrenceText(std::string& text, CEDIObRow* row);
    BOOL SegmentPathText(std::string& text, CEDIObRow* row, CEDIObRow* standard);
    BOOL ElementPathText(std::string& text, CEDIObRow* row, CEDIObRow* standard);
    BOOL SegmentValueText(std::string& text, CEDIObRow* row, CEDIObRow* standard);
    BOOL HLQualificationText(std::string& text, CEDIObRow* row, CEDIObRow* standard);

    // ---- node services ----
    int GetQualificationKind(const CTreeNodeInfo* node) const;
    int GetElementQualificationKind(const CTreeNodeInfo* node) const;
    // The occurrences of the loop or segment (siblings of one standard key); FALSE after a report.
    BOOL PeerNodeInfo(CTreeNodeInfo* node, int request, PeerInfo& info);
    BOOL IndexSegmentElements(CTreeNodeInfo* node);
    BOOL IndexElementNode(CTreeNodeInfo* node);
    // Loads a segment's or composite's elements (read once per SEGID or DEID) below it.
    BOOL OnExpandNode(CTreeNodeInfo* node);
    LRESULT OnReloadTrees();

    // ---- loop and segment qualification ----
    static constexpr UINT kRepeatHLDialog = 1276;
    static constexpr UINT kRepeatSegElementDialog = 1277;
    static constexpr UINT kRepeatSegOccurDialog = 1278;
    // A segment whose transaction detail row starts a loop (LOOPREP and LOOPLVL both set).
    static bool StartsLoop(const CEDIObRow* standard);
    BOOL IsReceiveMap() const;
    // TRUE when the page handled the double click; otherwise the tree opens or closes the node itself.
    BOOL OnNodeDoubleClick(CTreeNodeInfo* node);
    static constexpr UINT kEditQualification = 34000;
    static constexpr UINT kChangeQualifications = 34001;
    // Offers Edit and Change Qualifications on a loop or segment of an editable receive map qualified by
    // occurrence or by element value.
    void OnNodeRightClick(CTreeNodeInfo* node);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Requalifies every occurrence of the context node that is not path-qualified by the other kind.
    BOOL OnChangeQualifications();
    // Hierarchical loops the tree keeps closed when it would open them by itself.
    BOOL OnIsGenericHLLoop(CTreeNodeInfo* node) const;
    // A new in-memory loop or segment mapping row for the next occurrence of the node, under its parent's.
    BOOL NewSegmentMappingRow(CTreeNodeInfo* node, CEDIObRow*& row);
    // The mapping row of the loop or segment at or above the node, made and shown when it has none.
    BOOL EnsureSegmentMapping(CTreeNodeInfo* node, CEDIObRow** row);
    BOOL ChooseLoopQualification(CTreeNodeInfo* node);
    BOOL QualifyLoopOrSegment(int kind, CTreeNodeInfo* node, BOOL replace);
    // Saves the occurrence the dialog ended with (1 OK, 6 Repeat) and, on Repeat, starts the next one.
    BOOL FinishLoopDialog(INT_PTR result);
    // The Repeat message of the running loop or segment dialog: TRUE when the next occurrence is prepared.
    LRESULT OnRepeatLoopDialog(MapQualifyDialog which);

    // ---- deleting and reordering ----
    BOOL OnDeleteMappings(CTreeNodeInfo* node);
    // Moves an element mapping before or after another mapping of its element and renumbers the mappings
    // from it on; all or nothing.
    BOOL ReorderMapping(CTreeNodeInfo* dragged, CTreeNodeInfo* target);
    BOOL RenumberSegmentMappings(CTreeNodeInfo* first, LONG& counter);

    CTree& GetStandardTree() { return m_standardTree; }
    CTree& GetFormatTree() { return m_formatTree; }
    const CADFTree& GetFormatModel() const { return m_formatModel; }
    const std::vector<CEDIObRow*>& GetSegmentMappingRows() const { return m_segmentMappingRows; }
    const std::vector<CEDIObRow*>& GetElementRows() const { return m_elementRows; }
    const std::vector<CEDIObRow*>& GetElementMappingRows() const { return m_elementMappingRows; }
    CEDIObject* GetSegmentMappingObject() const { return m_pSegmentMappingObject; }
    BOOL GetOpenAutomatically() const { return m_bOpenAutomatically; }
    BOOL IsPageEditable() const { return m_bEditable; }

private:
    // An element row range: the first and the last index into the element rows.
    struct RowRange {
        int first;
        int last;
    };

    void MapPageMessages();
    void CloseEditor();
    void ReportTreeError(int code) const;
    CTreeNodeInfo* NewNode(int kind, CEDIObRow* standard, int index, BOOL emphasis, BOOL tabStops) const;
    BOOL BuildFormatTree(CEDIObRow* formatRow);
    BOOL SetQualifiedText(CTreeNodeInfo* node, BOOL added);
    BOOL PathInFormat(const std::string& path) const;
    // "Path of" the row's qualifying path, or "UNQUALIFIED" after the lost path was reported and cleared.
    BOOL QualifyingPathText(std::string& text, CEDIObRow* row, int pathField, const std::string& id);
    BOOL ClearLostPath(CEDIObRow* row, int pathField, const std::string& path, const std::string& id);
    BOOL ClearRowValue(CEDIObRow* row, int field);
    // The rows of a segment's elements (owner: its transaction detail row) or of a composite's sub-elements
    // (owner: its element row), read once per SEGID or DEID into the element rows; a node being opened
    // checks the connection first.
    BOOL LoadElementRange(CEDIObRow* owner, const std::string& key, RowRange& range, BOOL checkConnection);
    // The element row at the position (and sub-position, "0" for none) of the segment; none when absent.
    BOOL FindElementRow(CEDIObRow* segment, const std::string& position, const std::string& subPosition,
                        CEDIObRow*& found);
    BOOL AppendMappingQualification(CEDIObRow* row, CTreeNodeInfo* element, std::string& label,
                                    const std::string& position, const std::string& subPosition);
    BOOL FindSubElementNode(CTreeNodeInfo*& node, const std::string& elementKey,
                            const std::string& compositeKey);
    BOOL DeleteChildren(CTreeNodeInfo* node);
    BOOL DeleteSegmentMappings(CTreeNodeInfo* node);
    BOOL DeleteElementMappings(CTreeNodeInfo* node);
    BOOL DeleteMappingNode(CTreeNodeInfo* node);
    BOOL Ask(UINT question) const;
    // The answer (6, 7 or 2) to one of the page's question templates; anything else is a failure.
    int AskQuestion(UINT templateId);
    BOOL InitLoopDialog();
    void ForgetNode(const CTreeNodeInfo* node);

    // The loop or segment being qualified, from the start of QualifyLoopOrSegment to its end.
    struct LoopQualification {
        CTreeNodeInfo* node = nullptr;
        CEDIObRow* row = nullptr;
        BOOL newRow = FALSE; // the row exists only in memory and is deleted unless it gets shown
        BOOL replace = FALSE;
        BOOL loop = FALSE;
        LONG maxRepeat = 0;
        std::string name;
        MapQualifyDialog which = MapQualifyDialog::segmentByOccurrence;
        IMapQualifyDialog* dialog = nullptr;
        PeerInfo peers;
    };

    CTree m_standardTree;
    CTree m_formatTree;
    CADFTree m_formatModel;
    CEDIObRow* m_pTransactionRow = nullptr;
    CEDIObject* m_pSegmentMappingObject = nullptr;
    std::vector<CEDIObRow*> m_transactionDetailRows;
    std::vector<LONG> m_detailPositions; // per transaction detail row
    std::vector<CEDIObRow*> m_segmentMappingRows;
    std::vector<CEDIObRow*> m_elementRows;
    std::vector<CEDIObRow*> m_elementMappingRows;
    std::vector<CTreeNodeInfo*> m_loopLevelNodes;
    std::unordered_map<std::string, CTreeNodeInfo*> m_elementKeys;
    std::unordered_map<std::string, CTreeNodeInfo*> m_segmentKeys;
    // Two full indexes per SEGID or DEID: past 65,535 rows 16-bit halves of one word would wrap.
    std::unordered_map<std::string, RowRange> m_elementRanges;
    std::string m_strQualification;
    std::vector<UINT> m_occurrenceCounters;
    std::vector<UINT> m_repeatCounters;
    BOOL m_bOpenAutomatically = TRUE;
    BOOL m_bEditable = FALSE;
    BOOL m_bConfirmDelete = TRUE;
    BOOL m_bRegistered = FALSE;
    LoopQualification m_qualify;
    CTreeNodeInfo* m_pContextNode = nullptr;
};
