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

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObject;
class CEDIObRow;
namespace mapdetails {
struct DropTargetProperties;
}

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
    // TABLENO/POSNO/OCCURNO/ELEPOSNO/SUBELEPOSNO/ELEREPEATNO/QUALPATH of an element's qualification row.
    static std::string ElementQualificationKey(const CEDIObRow* row);

    // ---- the standard tree ----
    BOOL BuildStandardTree();
    BOOL AddControlFieldsNode();
    // The transaction's node, outside the view until its branch is built.
    BOOL AddTransactionNode();
    // The loops and segments below the transaction and the loop and segment mappings on them.
    BOOL BuildTransactionBranch();
    BOOL AddLoopAndSegmentNodes(int first, int last, CTreeNodeInfo* after);
    // Message 15440 for a segment row whose loop level has no node to hold it.
    void ReportSegmentLevel(CEDIObRow* row);
    // Per parent, the child a walk of its children in order finds for a position: the last one at that
    // position before any child at a later one. Each parent's children are walked once per build.
    using ChildrenByPosition =
        std::unordered_map<const CTreeNodeInfo*, std::unordered_map<LONG, CTreeNodeInfo*>>;
    std::unordered_map<LONG, CTreeNodeInfo*>& ChildrenOf(ChildrenByPosition& index,
                                                         CTreeNodeInfo* parent) const;
    BOOL ShowSegmentMapping(CEDIObRow* row, CTreeNodeInfo* node, BOOL added);
    // Shows the row on a new occurrence of the loop or segment node, inserted right after it.
    BOOL ShowAddedOccurrence(CEDIObRow* row, CTreeNodeInfo* node, CTreeNodeInfo*& copy);
    BOOL AddElementNodes(int first, int last, CTreeNodeInfo* node, BOOL insertAfter, BOOL index);
    BOOL ShowElementQualification(CEDIObRow* row, CTreeNodeInfo* node, BOOL added);
    // From a drag, each row first takes the dragged path and field and the field definition's attributes.
    BOOL ShowElementMappings(int first, int last, CTreeNodeInfo* mappingNode, BOOL replace,
                             BOOL fromDrag = FALSE);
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
    // Takes back the loop and segment mappings made after the first `kept` ones, which no saved mapping
    // needs: their nodes are shown unmapped again, as before they were made.
    void ForgetSegmentMappingsSince(std::size_t kept);
    BOOL ChooseLoopQualification(CTreeNodeInfo* node);
    BOOL QualifyLoopOrSegment(int kind, CTreeNodeInfo* node, BOOL replace);
    // Saves the occurrence the dialog ended with (1 OK, 6 Repeat) and, on Repeat, starts the next one.
    BOOL FinishLoopDialog(INT_PTR result);
    // The Repeat message of the running loop or segment dialog: TRUE when the next occurrence is prepared.
    LRESULT OnRepeatLoopDialog(MapQualifyDialog which);
    // A hierarchical loop: special support or a plain loop, asked the first time.
    BOOL QualifyHLLoop(CTreeNodeInfo* node);
    // A record, structure or field dropped on a loop or repeating segment qualifies an occurrence by its
    // path.
    BOOL QualifyLoopByPath(CTreeNodeInfo* node);
    // The names of the fields directly below a data-format node, but the one named.
    std::vector<std::string> ListSiblingFields(CTreeNodeInfo* formatNode, const std::string& name) const;

    // ---- element mapping operations ----
    static constexpr UINT kRepeatEleOccurDialog = 1274;
    static constexpr UINT kRepeatElementEditor = 1275;
    // The standard row of an element or composite sub-element node in the form the dialogs take.
    BOOL FillElementInfo(CTreeNodeInfo* node, MapElementInfo& info);
    BOOL QualifyElement(CTreeNodeInfo* element);
    BOOL AddElementMapping(CTreeNodeInfo* element, BOOL useQualification, BOOL firstOccurrence);
    BOOL EditElementMapping(CTreeNodeInfo* element, CEDIObRow* row, const MapElementInfo& info, BOOL isNew,
                            CTreeNodeInfo* mappingNode);
    BOOL CreateElementMappingRow(CTreeNodeInfo* element, CEDIObRow*& row, BOOL useQualification,
                                 BOOL firstOccurrence, MapElementInfo& info);
    // Mode 0 the first occurrence, 1 qualified by the dragged path, 2 through the occurrence dialog.
    BOOL QualifyElementOccurrence(int mode, CTreeNodeInfo* element, BOOL replace, BOOL firstOccurrence);
    // The elements of a segment (composites entered), only the unmapped ones when asked, or only those whose
    // first mapping is qualified by the element at the qualifying position (not 0).
    // The segment whose elements qualify the node: the segment itself, or a loop's first segment.
    CTreeNodeInfo* QualifiedSegmentNode(CTreeNodeInfo* node);
    BOOL CollectSegmentElements(CTreeNodeInfo* segment, BOOL onlyUnmapped, std::vector<MapElementInfo>& infos,
                                std::vector<CTreeNodeInfo*>* nodes, LONG qualifyingPosition,
                                LONG qualifyingSubPosition);
    BOOL CreateQualifiedMappings(const std::vector<CTreeNodeInfo*>& nodes, const std::vector<UINT>& chosen,
                                 const std::vector<std::string>& values, const MapElementInfo& qualifying);
    BOOL PropagateElementQualification(CTreeNodeInfo* element);
    BOOL CreateElementQualificationRow(CTreeNodeInfo* element, CEDIObRow*& row, MapElementInfo& info);
    // A new occurrence of the element after it, qualified by the dragged path.
    BOOL AddPathQualifiedElementOccurrence(CTreeNodeInfo* element);
    // One more than the greatest UNIQUEID among the qualification rows of the element's segment (2 at least).
    LONG NextUniqueId(CTreeNodeInfo* element);
    // Reads the data-format field the row maps (or the dragged one) into the held field definition; a field
    // gone from the dictionary is reported and leaves none held, with TRUE.
    BOOL LookupDataFormatField(CEDIObRow* row, BOOL rowField);
    BOOL OpenApplicationControlFields();
    // Request 1: the occurrence numbers the qualified occurrences of a repeating element hold.
    BOOL ElementPeerNodeInfo(CTreeNodeInfo* element, int request, std::vector<DWORD>& repeats);
    LRESULT OnRepeatElementEditor();
    LRESULT OnRepeatEleOccurDialog();
    CEDIObRow* GetFieldDefinition() const { return m_pFieldDefinition; }

    // ---- drag mapping ----
    static constexpr UINT kCursorFieldOrMapping = 163;
    static constexpr UINT kCursorRecord = 165;
    static constexpr UINT kCursorStructure = 166;
    static constexpr UINT kCursorNoDrop = 168;
    // The press on a node of either tree: drags a field, record or structure onto the standard tree, or an
    // element mapping onto another mapping of its element, and hands the drop on.
    LRESULT OnDragMapping(UINT treeId, CTreeNodeInfo* node);
    // The kind of a node of either tree: the standard tree's own, the data-format tree's picture.
    int DragKindOf(UINT treeId, const CTreeNodeInfo* node) const;
    mapdetails::DropTargetProperties DropTargetOf(CTreeNodeInfo* target, int draggedKind,
                                                  const CTreeNodeInfo* draggedParent) const;
    BOOL DropOn(CTreeNodeInfo* target, int draggedKind);

    // ---- deleting and reordering ----
    BOOL OnDeleteMappings(CTreeNodeInfo* node);
    // Moves an element mapping before or after another mapping of its element and renumbers the mappings
    // from it on; all or nothing.
    BOOL ReorderMapping(CTreeNodeInfo* dragged, CTreeNodeInfo* target);
    // Gives the loop and segment mappings from `first` on, and those inside its loops, their depth sequence
    // numbers in tree order.
    BOOL RenumberSegmentMappings(CTreeNodeInfo* first);

    // The element mappings' numbers, in the order given.
    static std::vector<LONG> MappingNumbers(const std::vector<CTreeNodeInfo*>& order);
    // The first mapping before `from` whose number changes, else `from`.
    static std::size_t FirstRenumbered(const std::vector<CTreeNodeInfo*>& order,
                                       const std::vector<LONG>& renumbered, std::size_t from);
    // New rows for the mappings from `first` on, all made before anything changes; none on a failure.
    static BOOL MakeMappingCopies(const std::vector<CTreeNodeInfo*>& order, std::size_t first,
                                  std::vector<CEDIObRow*>& copies);
    static void DropMappingCopies(std::vector<CEDIObRow*>& copies);
    // The mappings from `first` on take their copies, numbered from `numbers`; the old rows are marked
    // deleted.
    void TakeMappingCopies(const std::vector<CTreeNodeInfo*>& order, std::size_t first,
                           const std::vector<CEDIObRow*>& copies, const std::vector<LONG>& numbers);
    void CollectSegmentMappings(CTreeNodeInfo* first, std::vector<CEDIObRow*>& rows);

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
    // A loop's or segment's text as it reads without a qualification.
    std::string UnqualifiedSegmentText(CTreeNodeInfo* node) const;
    BOOL DeleteElementMappings(CTreeNodeInfo* node);
    BOOL DeleteMappingNode(CTreeNodeInfo* node);
    BOOL Ask(UINT question) const;
    // The answer (6, 7 or 2) to one of the page's question templates; anything else is a failure.
    int AskQuestion(UINT templateId);
    BOOL InitLoopDialog();
    void ForgetNode(const CTreeNodeInfo* node);
    BOOL CheckLink() const;
    // The first child of the node's parent, where the walk over its occurrences starts.
    BOOL FirstPeerOf(CTreeNodeInfo* node, CTreeNodeInfo*& first) const;
    // The node of the data-format tree under the path; none when the format has no such member.
    CTreeNodeInfo* FormatNodeOfPath(const std::string& path) const;
    // The segment an element or sub-element node belongs to.
    CTreeNodeInfo* SegmentOfElement(CTreeNodeInfo* element) const;
    BOOL IsSubElement(const CTreeNodeInfo* element) const;
    // Takes a new row out of its object and out of the element mapping rows.
    void DiscardElementRow(CEDIObRow* row);
    void FreeFieldDefinition();
    BOOL InitElementEditor();
    BOOL FinishElementEditor(INT_PTR result);
    BOOL InitEleOccurDialog();
    BOOL FinishEleOccurDialog(INT_PTR result);
    // Writes the dragged path and field and the held field definition's command and code list into a mapping.
    BOOL FillMappingFromDraggedField(CEDIObRow* row);
    BOOL RunElementQualificationDialog(CTreeNodeInfo* element, BOOL qualifying);
    BOOL DropFieldOnElement(CTreeNodeInfo* element);
    BOOL DropStructureOnElement(CTreeNodeInfo* element);
    BOOL DropFieldOnMapping(CTreeNodeInfo* mapping);
    // Makes, prepares and runs a dialog without Repeat; TRUE when it ended with OK or Cancel.
    BOOL RunOneDialog(MapQualifyDialog which, const std::function<BOOL(IMapQualifyDialog&)>& init,
                      INT_PTR& result);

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
        std::vector<std::string> candidateFields;
        std::vector<MapElementInfo> elements;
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

    // The element editor's mapping, from the start of EditElementMapping to its end.
    struct ElementEditing {
        CTreeNodeInfo* element = nullptr;
        CEDIObRow* row = nullptr;
        MapElementInfo info;
        BOOL isNew = FALSE;
        CTreeNodeInfo* mappingNode = nullptr;
        IMapQualifyDialog* dialog = nullptr;
    };
    // The occurrence of a repeating element being qualified, for one QualifyElementOccurrence.
    struct ElementOccurrence {
        CTreeNodeInfo* node = nullptr;
        CEDIObRow* row = nullptr;
        BOOL replace = FALSE;
        BOOL newRow = FALSE;
        LONG maxRepeat = 0;
        IMapQualifyDialog* dialog = nullptr;
        std::vector<DWORD> repeats;
    };

    MapElementInfo m_elementInfo;
    ElementEditing m_editing;
    ElementOccurrence m_occurrence;
    // The drag (empty when none runs); the dragged node stays until the next drag or double click.
    CTreeNodeInfo* m_pDraggedNode = nullptr;
    std::string m_strDraggedPath;
    std::string m_strDraggedField;
    // The EDIADFFIELD row of the mapped or dragged field, with the object it was read by.
    std::unique_ptr<CEDIObject> m_pFieldDefinitionObject;
    CEDIObRow* m_pFieldDefinition = nullptr;
    CEDIObject* m_pControlFieldObject = nullptr;
    std::vector<CEDIObRow*> m_controlFieldRows;
    BOOL m_bControlFieldsRead = FALSE;
    // Gone when the page is: a drag's nested event loop may see the editor closed.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
