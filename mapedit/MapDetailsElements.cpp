// Element mapping on the send/receive map Details page: the element info the dialogs get, new mapping
// rows, the element editor with its Repeat, qualified element support, the occurrences of repeating
// elements (by number or by data-format path), the field definition of a mapped field and the application
// control fields.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsNumbering.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"

#include <algorithm>

using namespace detailfield;
using namespace mapdetails;

namespace {
constexpr const char* kModule = "MapDetailsElements.cpp";
constexpr UINT kStandardRowInvalid = 15464;
constexpr UINT kQualificationKindInvalid = 15466;
constexpr UINT kPeerRequestInvalid = 15465;
constexpr UINT kFieldGone = 15458;
constexpr UINT kControlFieldDeleted = 15448;
constexpr UINT kControlFieldIgnored = 15459;
constexpr UINT kQualifiedElementSupport = 199;
constexpr UINT kElementNewOrReplace = 418;
constexpr int kElementMappingsRelation = 0; // of a segment mapping row
constexpr int kFieldDefinitionRelation = 0; // of an element mapping row
constexpr int kControlFieldsRelation = 21;  // of the map header
constexpr INT_PTR kResultOk = 1;
constexpr INT_PTR kResultCancel = 2;
// Understood by the loops in EditElementMapping and QualifyElementOccurrence; RunOneDialog treats
// it as a failure.
constexpr INT_PTR kResultRepeat = 6;
} // namespace

// Fails only when a logical database exists and its connection check fails; a page without an
// object or database counts as linked.
BOOL CMapTabPageDetails::CheckLink() const {
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    return system == nullptr || system->CheckConnection();
}

BOOL CMapTabPageDetails::IsSubElement(const CTreeNodeInfo* element) const {
    const CEDIObRow* standard = StandardRow(element);
    return standard != nullptr && standard->GetObjectType() == kSubElementType;
}

// A composite's part sits one level deeper than a plain element, so its segment is the
// grandparent. The result is null when the element has no parent.
CTreeNodeInfo* CMapTabPageDetails::SegmentOfElement(CTreeNodeInfo* element) const {
    CTreeNodeInfo* parent = m_standardTree.GetParentNode(element);
    return parent != nullptr && IsSubElement(element) ? m_standardTree.GetParentNode(parent) : parent;
}

// Accepts segment elements and composite parts only. On a wrong type info is left untouched, but a
// part without a parent node fails after the texts are filled in, so callers may use info only
// when TRUE comes back.
BOOL CMapTabPageDetails::FillElementInfo(CTreeNodeInfo* node, MapElementInfo& info) {
    const CEDIObRow* standard = StandardRow(node);
    const int type = standard != nullptr ? standard->GetObjectType() : 0;
    if (type != kSegmentElementType && type != kSubElementType) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kStandardRowInvalid, type);
        return FALSE;
    }
    info = MapElementInfo{};
    info.deId = RowText(standard, elmDeId);
    info.dataType = RowText(standard, elmDataType);
    info.required = RowText(standard, elmRequired);
    info.minLength = RowText(standard, elmMinLen);
    info.maxLength = RowText(standard, elmMaxLen);
    info.codeList = RowText(standard, elmCodeList);
    info.description = RowText(standard, elmDescription);
    if (type == kSubElementType) {
        CTreeNodeInfo* composite = m_standardTree.GetParentNode(node);
        if (composite == nullptr) {
            ReportTreeError(24);
            return FALSE;
        }
        // A part takes its position from the composite and its sub-position from its own row: the
        // third part of a composite at position 5 gives 5 and 3.
        info.position = RowInteger(StandardRow(composite), elmPosNo, 0);
        info.subPosition = RowInteger(standard, elmPosNo, 0);
        info.maxUse = 1; // a composite's part occurs once within it
    } else {
        info.position = RowInteger(standard, elmPosNo, 0);
        info.maxUse = RowInteger(standard, elmMaxUse, 0);
    }
    return TRUE;
}

// ---- element qualification by value and plain mappings ----

BOOL CMapTabPageDetails::QualifyElement(CTreeNodeInfo* element) {
    // The path depends on the maximum use: up to 1 the element can be qualified by value or mapped
    // plainly, above 1 its occurrences are qualified instead. The info stays in m_elementInfo,
    // which RunElementQualificationDialog reads later.
    if (!FillElementInfo(element, m_elementInfo))
        return FALSE;
    CTreeNodeInfo* firstMapping = m_standardTree.GetFirstChildNode(element);
    if (m_elementInfo.maxUse <= 1) {
        if (firstMapping == nullptr) {
            if (!IsReceiveMap())
                return AddElementMapping(element, FALSE, FALSE);
            // Only a receive map offers the choice for a still unmapped element: Yes adds a plain
            // mapping, No opens the qualification dialog. Cancel returns TRUE because giving up is
            // not a failure.
            switch (AskQuestion(kQualifiedElementSupport)) {
            case IDYES:
                return AddElementMapping(element, FALSE, FALSE);
            case IDNO:
                return RunElementQualificationDialog(element, FALSE);
            case IDCANCEL:
                return TRUE;
            default:
                return FALSE;
            }
        }
        const CEDIObRow* first = MappingRow(firstMapping);
        const LONG qualifying = RowInteger(first, eleQualElePosNo, 0);
        // Position 0 means that the first mapping is not qualified by value, so one more plain
        // mapping is added beside it.
        if (qualifying == 0)
            return AddElementMapping(element, FALSE, FALSE);
        // An element qualified by another one is changed through the qualifying element only.
        if (RowInteger(first, eleElePosNo, 0) != qualifying ||
            RowInteger(first, eleSubElePosNo, 0) != RowInteger(first, eleQualSubElePosNo, 0))
            return TRUE;
        // Reached only when the first mapping names this very element as its qualifier, in both
        // position and sub-position.
        return RunElementQualificationDialog(element, TRUE);
    }
    switch (GetElementQualificationKind(element)) {
    case 2:
        // The key is computed from the row's present values, so the entry has to go before the
        // dialog can change them.
        m_elementKeys.erase(ElementQualificationKey(MappingRow(element)));
        return QualifyElementOccurrence(2, element, TRUE, FALSE);
    case 1:
        switch (AskQuestion(kElementNewOrReplace)) {
        // Yes keeps the present occurrence and adds another one; No reworks the present one.
        case IDYES:
            return QualifyElementOccurrence(2, element, FALSE, FALSE);
        case IDNO:
            return QualifyElementOccurrence(2, element, TRUE, FALSE);
        case IDCANCEL:
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return QualifyElementOccurrence(2, element, TRUE, FALSE);
    }
}

// TRUE covers both OK and Cancel, so a caller that acts on the input must also look at result. It
// stays -1 when the dialog could not be made or initialised.
BOOL CMapTabPageDetails::RunOneDialog(MapQualifyDialog which,
                                      const std::function<BOOL(IMapQualifyDialog&)>& init, INT_PTR& result) {
    result = -1;
    std::unique_ptr<IMapQualifyDialog> dialog = MakeMapQualifyDialog(which, this);
    if (dialog == nullptr || !init(*dialog))
        return FALSE;
    result = dialog->DoModal();
    return result == kResultOk || result == kResultCancel;
}

// With qualifying FALSE the user picks unmapped elements of the segment and the values that
// qualify them. With TRUE further values are added for the elements this one already qualifies.
// Both ways rely on m_elementInfo having been filled for this element by the caller.
BOOL CMapTabPageDetails::RunElementQualificationDialog(CTreeNodeInfo* element, BOOL qualifying) {
    if (!CheckLink())
        return FALSE;
    CTreeNodeInfo* segment = SegmentOfElement(element);
    std::vector<MapElementInfo> infos;
    std::vector<CTreeNodeInfo*> nodes;
    // The position filter is passed only when editing; 0 turns it off, and the unmapped-only
    // filter applies instead.
    if (segment == nullptr ||
        !CollectSegmentElements(segment, !qualifying, infos, &nodes, qualifying ? m_elementInfo.position : 0,
                                qualifying ? m_elementInfo.subPosition : 0))
        return FALSE;
    std::vector<UINT> chosen;
    std::vector<std::string> values;
    INT_PTR result = -1;
    if (!qualifying) {
        MapElementQualifyAddRequest request{GetDocument(), &m_elementInfo, &infos, &chosen, &values};
        if (!RunOneDialog(
                MapQualifyDialog::elementQualificationAdd,
                [&request](IMapQualifyDialog& dialog) { return dialog.Init(request); }, result))
            return FALSE;
    } else {
        // The values already used by this element's mappings are handed to the dialog along with
        // the request.
        std::vector<std::string> inUse;
        for (CTreeNodeInfo* mapping = m_standardTree.GetFirstChildNode(element); mapping != nullptr;
             mapping = m_standardTree.GetNextSiblingNode(mapping))
            inUse.push_back(RowText(MappingRow(mapping), eleElementQual));
        MapElementQualifyEditRequest request{GetDocument(), &m_elementInfo, &infos, &inUse, &values};
        if (!RunOneDialog(
                MapQualifyDialog::elementQualificationEdit,
                [&request](IMapQualifyDialog& dialog) { return dialog.Init(request); }, result))
            return FALSE;
        // The edit dialog returns no choice of elements, so each collected one is taken. Three
        // elements and two new values lead to six new mappings.
        for (UINT i = 0; i < UINT(nodes.size()); ++i)
            chosen.push_back(i);
    }
    if (result != kResultOk)
        return TRUE;
    // The connection is checked again because the modal dialog may have been open for a long time
    // since the first check.
    return CheckLink() && CreateQualifiedMappings(nodes, chosen, values, m_elementInfo);
}

// Fills infos and, if wanted, nodes in step, so that an index chosen in a dialog finds its tree
// node. A qualifying position of 0 means no filter by qualifier. Any failure empties both lists,
// so no partial result gets out.
BOOL CMapTabPageDetails::CollectSegmentElements(CTreeNodeInfo* segment, BOOL onlyUnmapped,
                                                std::vector<MapElementInfo>& infos,
                                                std::vector<CTreeNodeInfo*>* nodes, LONG qualifyingPosition,
                                                LONG qualifyingSubPosition) {
    infos.clear();
    if (nodes != nullptr)
        nodes->clear();
    if (segment == nullptr)
        return FALSE;
    const auto fail = [&] {
        infos.clear();
        if (nodes != nullptr)
            nodes->clear();
        return FALSE;
    };
    // Returns TRUE for a skipped element as well; only a failed FillElementInfo stops the
    // collection. The qualifier test looks at the first mapping alone, so an unmapped element
    // never passes it.
    const auto take = [&](CTreeNodeInfo* element) {
        CTreeNodeInfo* first = m_standardTree.GetFirstChildNode(element);
        if (qualifyingPosition != 0) {
            const CEDIObRow* mapping = first != nullptr ? MappingRow(first) : nullptr;
            if (mapping == nullptr || RowInteger(mapping, eleQualElePosNo, 0) != qualifyingPosition ||
                RowInteger(mapping, eleQualSubElePosNo, 0) != qualifyingSubPosition)
                return TRUE;
        }
        if (onlyUnmapped && first != nullptr)
            return TRUE;
        MapElementInfo info;
        if (!FillElementInfo(element, info))
            return FALSE;
        infos.push_back(std::move(info));
        if (nodes != nullptr)
            nodes->push_back(element);
        return TRUE;
    };
    // A node without children may simply not have been expanded yet, so it is expanded before the
    // walk.
    if (m_standardTree.GetFirstChildNode(segment) == nullptr && !OnExpandNode(segment))
        return fail();
    for (CTreeNodeInfo* child = m_standardTree.GetFirstChildNode(segment); child != nullptr;
         child = m_standardTree.GetNextSiblingNode(child)) {
        // A composite is never collected itself; its parts stand in for it, in tree order.
        if (KindOf(child) == kindComposite) {
            if (m_standardTree.GetFirstChildNode(child) == nullptr && !OnExpandNode(child))
                return fail();
            for (CTreeNodeInfo* part = m_standardTree.GetFirstChildNode(child); part != nullptr;
                 part = m_standardTree.GetNextSiblingNode(part))
                if (!take(part))
                    return fail();
            continue;
        }
        if (KindOf(child) == kindElement && !take(child))
            return fail();
    }
    return TRUE;
}

// Creates one mapping for each pair of chosen element and value, element by element: elements 0
// and 2 with values A and B give 0/A, 0/B, 2/A, 2/B. It stops at the first index out of range or
// failed step.
BOOL CMapTabPageDetails::CreateQualifiedMappings(const std::vector<CTreeNodeInfo*>& nodes,
                                                 const std::vector<UINT>& chosen,
                                                 const std::vector<std::string>& values,
                                                 const MapElementInfo& qualifying) {
    for (const UINT index : chosen) {
        if (index >= nodes.size())
            return FALSE;
        for (const std::string& value : values) {
            CEDIObRow* row = nullptr;
            // The caller passes m_elementInfo as qualifying. Filling that same object for each
            // mapped element would overwrite the qualifier's positions, hence a separate one.
            MapElementInfo scratch;
            if (!CreateElementMappingRow(nodes[index], row, FALSE, FALSE, scratch) ||
                !WriteRowInteger(row, eleQualElePosNo, qualifying.position, FALSE) ||
                !WriteRowInteger(row, eleQualSubElePosNo, qualifying.subPosition, FALSE) ||
                !WriteRowText(row, eleElementQual, value, FALSE) ||
                !ShowElementMappings(-1, -1, nullptr, FALSE))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CMapTabPageDetails::AddElementMapping(CTreeNodeInfo* element, BOOL useQualification,
                                           BOOL firstOccurrence) {
    // The segment (and the loops above it) may be mapped only for this mapping; when it is not kept,
    // Cancel or a field gone from the format, the tree and the document are left as they were.
    const std::size_t segmentRowsBefore = m_segmentMappingRows.size();
    // Remembered before any row is created, because the modified flag may be cleared later only if
    // the document was unmodified to begin with.
    const BOOL wasModified = GetDocument() != nullptr && GetDocument()->IsModified();
    const auto forgetUnkept = [&] {
        // A segment mapping is still needed while the element has a mapping node, and there is
        // nothing to take back if no segment row was added.
        if (m_standardTree.GetFirstChildNode(element) != nullptr ||
            m_segmentMappingRows.size() == segmentRowsBefore)
            return;
        ForgetSegmentMappingsSince(segmentRowsBefore);
        if (!wasModified && GetDocument() != nullptr)
            GetDocument()->SetModifiedFlag(FALSE);
    };
    CEDIObRow* row = nullptr;
    if (!CreateElementMappingRow(element, row, useQualification, firstOccurrence, m_elementInfo)) {
        forgetUnkept();
        return FALSE;
    }
    // A lookup that succeeds without a definition means the dragged field is gone from the format.
    // The new row is then dropped and TRUE returned, as the lookup has already reported it.
    if (m_pFieldDefinition == nullptr && !m_strDraggedField.empty()) {
        const BOOL looked = LookupDataFormatField(row, FALSE);
        if (!looked || m_pFieldDefinition == nullptr) {
            // The element row was created below the segment mapping row, so it is removed before
            // that parent may be forgotten.
            DiscardElementRow(row);
            forgetUnkept();
            return looked;
        }
    }
    // Without a dragged field there is nothing to map yet, so the editor opens whatever the
    // setting says. With one, it opens only if the setting asks for it; otherwise the mapping is
    // shown straight away.
    if (m_bOpenAutomatically || m_strDraggedField.empty()) {
        const BOOL edited = EditElementMapping(element, row, m_elementInfo, TRUE, nullptr);
        forgetUnkept();
        return edited;
    }
    return ShowElementMappings(-1, -1, nullptr, FALSE, TRUE);
}

// Builds a mapping row below the element's segment mapping, which is created first if needed. On
// success the row is the last entry of m_elementMappingRows, and FinishElementEditor counts on
// that. On failure row is null. Callers add the qualifier, path and field afterwards.
BOOL CMapTabPageDetails::CreateElementMappingRow(CTreeNodeInfo* element, CEDIObRow*& row,
                                                 BOOL useQualification, BOOL firstOccurrence,
                                                 MapElementInfo& info) {
    row = nullptr;
    LONG repeat = 0;
    std::string qualifyingPath;
    // A mapping added to a qualified occurrence inherits its number and path, so that it belongs
    // to the same occurrence.
    if (const CEDIObRow* qualification = MappingRow(element); useQualification && qualification != nullptr) {
        repeat = RowInteger(qualification, eleRepeatNo, 0);
        qualifyingPath = RowText(qualification, eleQualPath);
    }
    // Overrides even a number copied from the qualification row.
    if (firstOccurrence)
        repeat = 1;
    CEDIObRow* segmentRow = nullptr;
    if (!EnsureSegmentMapping(element, &segmentRow))
        return FALSE;
    // The connection is checked only if the first call yields no object; the second call then asks
    // again with TRUE.
    CEDIObject* mappings = segmentRow->GetChild(FALSE, kElementMappingsRelation, -1, FALSE, nullptr, nullptr);
    if (mappings == nullptr) {
        if (!CheckLink())
            return FALSE;
        mappings = segmentRow->GetChild(TRUE, kElementMappingsRelation, -1, FALSE, nullptr, nullptr);
    }
    std::vector<CTreeNodeInfo*> order;
    for (CTreeNodeInfo* mapping = m_standardTree.GetFirstChildNode(element); mapping != nullptr;
         mapping = m_standardTree.GetNextSiblingNode(mapping))
        order.push_back(mapping);
    const std::vector<LONG> numbers = NumbersWithNewMapping(MappingNumbers(order));
    // Past the largest number the element's mappings are numbered afresh from 1, the new one last.
    if (const std::size_t first = FirstRenumbered(order, numbers, order.size()); first < order.size()) {
        std::vector<CEDIObRow*> copies;
        // All copies are made before any is taken over, so a failure here leaves the existing
        // mappings as they were.
        if (!MakeMappingCopies(order, first, copies))
            return FALSE;
        TakeMappingCopies(order, first, copies, numbers);
    }
    if (mappings == nullptr || !mappings->CreateNewRow(row, FALSE) || row == nullptr)
        return FALSE;
    // The table, position and occurrence numbers are taken from the segment mapping, which ties
    // the new row to that occurrence of the segment.
    if (!FillElementInfo(element, info) ||
        !WriteRowInteger(row, eleTableNo, RowInteger(segmentRow, segTableNo, 0), FALSE) ||
        !WriteRowInteger(row, elePosNo, RowInteger(segmentRow, segPosNo, 0), FALSE) ||
        !WriteRowInteger(row, eleOccurNo, RowInteger(segmentRow, segOccurNo, 0), FALSE) ||
        !WriteRowInteger(row, eleElePosNo, info.position, FALSE) ||
        !WriteRowInteger(row, eleSubElePosNo, info.subPosition, FALSE) ||
        !WriteRowInteger(row, eleRepeatNo, repeat, FALSE) ||
        !WriteRowText(row, eleQualPath, qualifyingPath, FALSE) ||
        !WriteRowInteger(row, eleMappingNo, numbers.back(), FALSE)) {
        // The row is not yet in m_elementMappingRows, so a plain delete is enough and no list
        // entry is left pointing at it.
        delete row;
        row = nullptr;
        return FALSE;
    }
    m_elementMappingRows.push_back(row);
    return TRUE;
}

// The list entry is erased before the delete so that it cannot dangle. The caller's own pointer is
// not reset and must not be used again.
void CMapTabPageDetails::DiscardElementRow(CEDIObRow* row) {
    if (row == nullptr)
        return;
    std::erase(m_elementMappingRows, row);
    delete row; // leaves its object with it
}

// ---- the element editor ----

BOOL CMapTabPageDetails::EditElementMapping(CTreeNodeInfo* element, CEDIObRow* row,
                                            const MapElementInfo& info, BOOL isNew,
                                            CTreeNodeInfo* mappingNode) {
    // Shared with OnRepeatElementEditor, which works on the same editing state while the dialog is
    // open. The info is copied, since a repeat fills it anew.
    m_editing = ElementEditing{element, row, info, isNew, mappingNode, nullptr};
    BOOL done = TRUE;
    std::unique_ptr<IMapQualifyDialog> dialog = MakeMapQualifyDialog(MapQualifyDialog::elementEditor, this);
    // The local unique_ptr keeps ownership; this pointer must be cleared before the dialog is
    // destroyed, which the reset after the loop does.
    m_editing.dialog = dialog.get();
    // OK saves and ends. Repeat saves, and FinishElementEditor prepares the next row before the
    // same dialog runs again. A failed initialisation or save turns the result into -1, which ends
    // the loop and is reported as FALSE.
    for (;;) {
        INT_PTR result = -1;
        if (dialog != nullptr && InitElementEditor()) {
            result = dialog->DoModal();
            if ((result == kResultOk || result == kResultRepeat) && !FinishElementEditor(result))
                result = -1;
        }
        if (result == kResultRepeat)
            continue;
        if (result != kResultOk) {
            // The mapping Cancel leaves behind is one the user never kept.
            if (m_editing.isNew) {
                FreeFieldDefinition();
                // After repeats, Cancel removes only the row still being edited; the mappings
                // saved before it stay.
                DiscardElementRow(m_editing.row);
            }
            done = result == kResultCancel;
        }
        break;
    }
    m_editing = ElementEditing{};
    return done;
}

// Prepares the dialog for the current row. If no definition of a dragged field is at hand, the one
// for the row's own field is looked up for this call only.
BOOL CMapTabPageDetails::InitElementEditor() {
    BOOL lookedUp = FALSE;
    if (m_pFieldDefinition == nullptr && !RowText(m_editing.row, eleField).empty()) {
        // A field gone from the format still opens the editor, so that the mapping can be corrected.
        if (!LookupDataFormatField(m_editing.row, TRUE))
            return FALSE;
        lookedUp = TRUE;
    }
    MapElementEditorRequest request{m_editing.row,    &m_editing.info,   &m_bOpenAutomatically,
                                    m_strDraggedPath, m_strDraggedField, m_pFieldDefinition};
    const BOOL initialised = m_editing.dialog->Init(request);
    // Frees only what was looked up here. The definition in the request is therefore valid just
    // for the duration of Init, and a repeat looks it up again for its own row.
    if (lookedUp)
        FreeFieldDefinition();
    return initialised;
}

// Shows the edited row in the tree and, for a repeat, sets up the next new row in m_editing.
BOOL CMapTabPageDetails::FinishElementEditor(INT_PTR result) {
    // A new row was appended last, so with five rows its index is 4. An existing mapping's index
    // is the number held by its tree node.
    const int index = m_editing.isNew || m_editing.mappingNode == nullptr
                          ? int(m_elementMappingRows.size()) - 1
                          : m_editing.mappingNode->m_nNumber;
    if (m_editing.isNew) {
        if (!ShowElementMappings(index, index, nullptr, FALSE))
            return FALSE;
    } else if (!ShowElementMappings(index, index, m_editing.mappingNode, TRUE)) {
        return FALSE;
    }
    if (result != kResultRepeat)
        return TRUE;
    // Kept aside because m_editing.row is about to point to the next row, which takes some of its
    // values from this one.
    const CEDIObRow* saved = m_editing.row;
    CEDIObRow* next = nullptr;
    if (!CreateElementMappingRow(m_editing.element, next, FALSE, FALSE, m_editing.info))
        return FALSE;
    m_editing.row = next;
    m_editing.isNew = TRUE;
    // The next row has no tree node yet, so the following save must take the branch for new
    // mappings.
    m_editing.mappingNode = nullptr;
    // A repeat carries over the value qualifier, the path and the field. Other columns, such as
    // the snippet, are not copied.
    return WriteRowInteger(next, eleQualElePosNo, RowInteger(saved, eleQualElePosNo, 0), FALSE) &&
           WriteRowInteger(next, eleQualSubElePosNo, RowInteger(saved, eleQualSubElePosNo, 0), FALSE) &&
           WriteRowText(next, eleElementQual, RowText(saved, eleElementQual), FALSE) &&
           WriteRowText(next, elePath, RowText(saved, elePath), FALSE) &&
           WriteRowText(next, eleField, RowText(saved, eleField), FALSE);
}

// Does a repeat while the dialog stays open: the current row is saved, then the same dialog is
// initialised for the next one. Without an open editor it answers FALSE.
LRESULT CMapTabPageDetails::OnRepeatElementEditor() {
    if (m_editing.dialog == nullptr)
        return FALSE;
    return FinishElementEditor(kResultRepeat) && InitElementEditor();
}

// ---- occurrences of repeating elements ----

BOOL CMapTabPageDetails::QualifyElementOccurrence(int mode, CTreeNodeInfo* element, BOOL replace,
                                                  BOOL firstOccurrence) {
    // Mode 0 makes the element occurrence number 1, mode 1 qualifies it by the dragged path, and
    // mode 2 lets the user decide in a dialog. Other modes are refused before m_occurrence is
    // touched.
    if (mode < 0 || mode > 2) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQualificationKindInvalid, mode);
        return FALSE;
    }
    m_occurrence = ElementOccurrence{};
    m_occurrence.node = element;
    m_occurrence.replace = replace;
    m_occurrence.row = MappingRow(element);
    // An existing qualification row is reused only when replacing; otherwise a new one is made.
    if (m_occurrence.row == nullptr || !replace) {
        MapElementInfo info;
        // The null test is evaluated before the call resets the row it receives by reference, so
        // it still tells whether the element had a qualification to inherit from.
        if (!CreateElementMappingRow(element, m_occurrence.row, m_occurrence.row != nullptr, firstOccurrence,
                                     info))
            return FALSE;
        // Marks the row as not yet kept. If the flag is still set at the end, for instance after
        // Cancel, the row is discarded.
        m_occurrence.newRow = TRUE;
    }
    m_occurrence.maxRepeat = RowInteger(StandardRow(element), elmMaxUse, 0);
    BOOL done = TRUE;
    switch (mode) {
    case 0:
        done = WriteRowInteger(m_occurrence.row, eleMappingNo, 0, TRUE) &&
               WriteRowInteger(m_occurrence.row, eleRepeatNo, 1, TRUE) &&
               ShowElementQualification(m_occurrence.row, element, FALSE);
        m_occurrence.newRow = !done;
        break;
    case 1:
        // The occurrence is found under its new qualification from now on.
        if (!m_occurrence.newRow)
            m_elementKeys.erase(ElementQualificationKey(m_occurrence.row));
        // A path replaces the number: occurrence 3 becomes repeat 0 with the dragged path and a
        // fresh unique id. The mapping number is 0, as for the other qualification rows.
        done = WriteRowInteger(m_occurrence.row, eleMappingNo, 0, TRUE) &&
               WriteRowInteger(m_occurrence.row, eleRepeatNo, 0, TRUE) &&
               WriteRowText(m_occurrence.row, eleQualPath, m_strDraggedPath, TRUE) &&
               WriteRowInteger(m_occurrence.row, eleUniqueId, NextUniqueId(element), TRUE) &&
               ShowElementQualification(m_occurrence.row, element, FALSE);
        // A reused row has newRow FALSE and keeps it, so a failure here does not delete it.
        m_occurrence.newRow = m_occurrence.newRow && !done;
        // Mappings below the element hold their own copy of the number and path, so they have to
        // follow the change.
        done = done && PropagateElementQualification(element);
        break;
    default: {
        std::unique_ptr<IMapQualifyDialog> dialog =
            MakeMapQualifyDialog(MapQualifyDialog::elementByOccurrence, this);
        m_occurrence.dialog = dialog.get();
        for (;;) {
            INT_PTR result = -1;
            if (dialog != nullptr && InitEleOccurDialog()) {
                result = dialog->DoModal();
                if (result == kResultOk || result == kResultRepeat) {
                    // FinishEleOccurDialog may move m_occurrence.node to a new copy and always
                    // clears the row when it succeeds, so the node and the changed state of the
                    // number are read beforehand.
                    CTreeNodeInfo* saved = m_occurrence.node;
                    const BOOL repeatChanged =
                        m_occurrence.row != nullptr && m_occurrence.row->IsColumnModified(eleRepeatNo);
                    // The mappings are rewritten only if the occurrence number was changed, and
                    // for the node that was current when the dialog closed.
                    if (!FinishEleOccurDialog(result) ||
                        (repeatChanged && !PropagateElementQualification(saved)))
                        result = -1;
                }
            }
            if (result == kResultRepeat)
                continue;
            done = result == kResultOk || result == kResultCancel;
            break;
        }
        break;
    }
    }
    if (m_occurrence.newRow)
        DiscardElementRow(m_occurrence.row);
    m_occurrence = ElementOccurrence{};
    return done;
}

// The numbers in use are gathered again for each run, because a repeat may just have added one.
// The request holds the address of a member, which outlives this call.
BOOL CMapTabPageDetails::InitEleOccurDialog() {
    m_occurrence.repeats.clear();
    if (!ElementPeerNodeInfo(m_occurrence.node, 1, m_occurrence.repeats))
        return FALSE;
    MapElementOccurrenceRequest request{m_occurrence.row, m_occurrence.maxRepeat, &m_occurrence.repeats};
    if (!m_occurrence.dialog->Init(request)) {
        m_occurrence.row->MarkDeleted(TRUE, FALSE);
        return FALSE;
    }
    return TRUE;
}

// Shows the edited qualification in the tree. When replacing, it goes on the element's own node;
// otherwise a new sibling node is added for it, and that copy becomes the current node, so a
// further repeat is added after it.
BOOL CMapTabPageDetails::FinishEleOccurDialog(INT_PTR result) {
    m_occurrence.repeats.clear();
    if (m_occurrence.replace) {
        if (!ShowElementQualification(m_occurrence.row, m_occurrence.node, FALSE))
            return FALSE;
    } else {
        CTreeNodeInfo* element = m_occurrence.node;
        if (!AddElementNodes(element->m_nNumber, element->m_nNumber, element, TRUE, FALSE))
            return FALSE;
        // The added node is expected directly after the element, so the next sibling is taken as
        // the copy.
        CTreeNodeInfo* copy = m_standardTree.GetNextSiblingNode(element);
        if (copy == nullptr || !ShowElementQualification(m_occurrence.row, copy, TRUE))
            return FALSE;
        m_occurrence.node = copy;
    }
    // The row is now kept by the tree. Clearing the pointer and the flag stops
    // QualifyElementOccurrence from discarding it at the end.
    m_occurrence.row = nullptr;
    m_occurrence.newRow = FALSE;
    if (result != kResultRepeat)
        return TRUE;
    MapElementInfo info;
    if (!FillElementInfo(m_occurrence.node, info) ||
        !CreateElementMappingRow(m_occurrence.node, m_occurrence.row, FALSE, FALSE, info))
        return FALSE;
    m_occurrence.newRow = TRUE;
    // Each further occurrence must get a node of its own instead of overwriting the one just
    // saved.
    m_occurrence.replace = FALSE;
    return TRUE;
}

// Repeats without closing the dialog, in the same order as the loop in QualifyElementOccurrence:
// read the node and the changed state, save, pass a changed number on to the mappings, then
// initialise again.
LRESULT CMapTabPageDetails::OnRepeatEleOccurDialog() {
    if (m_occurrence.dialog == nullptr)
        return FALSE;
    CTreeNodeInfo* saved = m_occurrence.node;
    const BOOL repeatChanged = m_occurrence.row != nullptr && m_occurrence.row->IsColumnModified(eleRepeatNo);
    return FinishEleOccurDialog(kResultRepeat) && (!repeatChanged || PropagateElementQualification(saved)) &&
           InitEleOccurDialog();
}

// Collects the occurrence numbers taken by nodes for the same element, matched by column 1 and the
// position number. Request 1 is the only one supported.
BOOL CMapTabPageDetails::ElementPeerNodeInfo(CTreeNodeInfo* element, int request,
                                             std::vector<DWORD>& repeats) {
    repeats.clear();
    if (request != 1) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPeerRequestInvalid, request);
        return FALSE;
    }
    CTreeNodeInfo* peer = nullptr;
    if (!FirstPeerOf(element, peer))
        return FALSE;
    const auto keyOf = [](const CTreeNodeInfo* node) {
        return RowText(StandardRow(node), 1) + RowText(StandardRow(node), elmPosNo);
    };
    const std::string key = keyOf(element);
    for (; peer != nullptr; peer = m_standardTree.GetNextSiblingNode(peer)) {
        if ((KindOf(peer) != kindElement && KindOf(peer) != kindComposite) || keyOf(peer) != key)
            continue;
        const CEDIObRow* qualification = MappingRow(peer);
        // The scan ends at the first matching peer without a qualification row; later peers are
        // not read.
        if (qualification == nullptr)
            break;
        // Number 0 belongs to occurrences qualified by path, which take up no number: peers with
        // 1, 0 and 4 give 1 and 4.
        if (const LONG repeat = RowInteger(qualification, eleRepeatNo, 0); repeat != 0)
            repeats.push_back(DWORD(repeat));
    }
    return TRUE;
}

// Copies the occurrence number and path of the element's qualification row to each mapping below
// it. An element without such a row needs nothing, which counts as success.
BOOL CMapTabPageDetails::PropagateElementQualification(CTreeNodeInfo* element) {
    const CEDIObRow* qualification = MappingRow(element);
    if (qualification == nullptr)
        return TRUE;
    const LONG repeat = RowInteger(qualification, eleRepeatNo, 0);
    const std::string path = RowText(qualification, eleQualPath);
    for (CTreeNodeInfo* mapping = m_standardTree.GetFirstChildNode(element); mapping != nullptr;
         mapping = m_standardTree.GetNextSiblingNode(mapping))
        if (!WriteRowInteger(MappingRow(mapping), eleRepeatNo, repeat, TRUE) ||
            !WriteRowText(MappingRow(mapping), eleQualPath, path, TRUE))
            return FALSE;
    return TRUE;
}

// Gives one more than the greatest id among the qualified element nodes of the same segment. The
// count starts at 1, so the first id handed out is 2; ids 2 and 5 give 6. Composite nodes are not
// considered.
LONG CMapTabPageDetails::NextUniqueId(CTreeNodeInfo* element) {
    LONG greatest = 1;
    if (CTreeNodeInfo* segment = m_standardTree.GetParentNode(element))
        for (CTreeNodeInfo* sibling = m_standardTree.GetFirstChildNode(segment); sibling != nullptr;
             sibling = m_standardTree.GetNextSiblingNode(sibling))
            if (KindOf(sibling) == kindElement && MappingRow(sibling) != nullptr)
                greatest = std::max(greatest, RowInteger(MappingRow(sibling), eleUniqueId, 0));
    return greatest + 1;
}

// Makes a row qualified by the dragged path and shows it on the element's node. If writing or
// showing fails, the row is discarded and the caller's pointer set to null.
BOOL CMapTabPageDetails::CreateElementQualificationRow(CTreeNodeInfo* element, CEDIObRow*& row,
                                                       MapElementInfo& info) {
    const LONG uniqueId = NextUniqueId(element);
    if (!CreateElementMappingRow(element, row, FALSE, FALSE, info))
        return FALSE;
    if (!WriteRowInteger(row, eleMappingNo, 0, FALSE) || !WriteRowInteger(row, eleRepeatNo, 0, FALSE) ||
        !WriteRowText(row, eleQualPath, m_strDraggedPath, FALSE) ||
        !WriteRowInteger(row, eleUniqueId, uniqueId, FALSE)) {
        ReportTreeError(1);
        DiscardElementRow(row);
        row = nullptr;
        return FALSE;
    }
    row->MarkModified();
    if (!ShowElementQualification(row, element, TRUE)) {
        DiscardElementRow(row);
        row = nullptr;
        return FALSE;
    }
    return TRUE;
}

// Leaves the given occurrence unchanged and puts a further node after it, which then receives the
// path qualification.
BOOL CMapTabPageDetails::AddPathQualifiedElementOccurrence(CTreeNodeInfo* element) {
    if (!AddElementNodes(element->m_nNumber, element->m_nNumber, element, TRUE, FALSE))
        return FALSE;
    CTreeNodeInfo* copy = m_standardTree.GetNextSiblingNode(element);
    CEDIObRow* row = nullptr;
    MapElementInfo info;
    return copy != nullptr && CreateElementQualificationRow(copy, row, info);
}

// ---- data-format fields ----

void CMapTabPageDetails::FreeFieldDefinition() {
    // The definition row is part of the object released next, so the pointer to it is cleared
    // first.
    m_pFieldDefinition = nullptr;
    m_pFieldDefinitionObject.reset();
}

// The return value tells only whether the read worked. A field missing from the dictionary also
// gives TRUE, with m_pFieldDefinition null and a message reported, so callers must check both. Any
// earlier definition is freed first.
BOOL CMapTabPageDetails::LookupDataFormatField(CEDIObRow* row, BOOL rowField) {
    FreeFieldDefinition();
    const std::string dictionary = RowText(m_pRow, mapfield::headDictionaryName);
    const std::string field = rowField ? RowText(row, eleField) : m_strDraggedField;
    // The relation would take the dictionary from the mapping's map id: both keys are bound here.
    const std::vector<const void*> values{&dictionary, &field};
    const std::vector<int> kinds{tcText, tcText};
    CEDIObject* object = nullptr;
    CEDIObRow* found = nullptr;
    const BOOL read =
        row->OpenChildFirstRow(kFieldDefinitionRelation, object, found, FALSE, -1, FALSE, &values, &kinds);
    // Taken out of the row, the object belongs to the page, and the definition remains usable
    // until FreeFieldDefinition even if the row is discarded.
    if (object != nullptr)
        m_pFieldDefinitionObject.reset(row->TakeChildObject(kFieldDefinitionRelation));
    if (!read) {
        FreeFieldDefinition();
        return FALSE;
    }
    if (found == nullptr) {
        FreeFieldDefinition();
        GetMessageLog().ReportMessage(kModule, __LINE__, kFieldGone, field, dictionary);
        return TRUE;
    }
    m_pFieldDefinition = found;
    return TRUE;
}

// Needs a successful LookupDataFormatField for the dragged field beforehand, since the snippet and
// the code list come from its definition.
BOOL CMapTabPageDetails::FillMappingFromDraggedField(CEDIObRow* row) {
    return WriteRowText(row, elePath, m_strDraggedPath, TRUE) &&
           WriteRowText(row, eleField, m_strDraggedField, FALSE) &&
           WriteRowText(row, eleSnippet, RowText(m_pFieldDefinition, fldMapCommands), FALSE) &&
           WriteRowText(row, eleCodeList, RowText(m_pFieldDefinition, fldValueTable), FALSE);
}

BOOL CMapTabPageDetails::OpenApplicationControlFields() {
    if (!CheckLink())
        return FALSE;
    // The flag is set only after a successful read, so a failed one is tried again next time,
    // while later calls reuse the rows.
    if (!m_bControlFieldsRead) {
        if (!m_pRow->ReadChildRows(kControlFieldsRelation, m_pControlFieldObject, m_controlFieldRows, -1,
                                   FALSE, nullptr, nullptr))
            return FALSE;
        m_bControlFieldsRead = TRUE;
    }
    for (CEDIObRow* row : m_controlFieldRows) {
        // Only entries of kind 1 are checked against the data format; rows already gone are passed
        // over.
        if (row->IsGone() || GetApplControlEntryKind(row) != 1)
            continue;
        const std::string path = RowText(row, acfPath);
        const std::string field = RowText(row, acfField);
        if (m_formatModel.FindPath(path + "\\" + field) != nullptr)
            continue;
        const long sequence = long(RowInteger(row, acfSeqNo, 0));
        // An entry whose field no longer exists in the format is marked deleted only on an
        // editable page. Otherwise the row stays as it is and is merely reported as ignored.
        if (m_bEditable) {
            row->MarkDeleted(TRUE, TRUE);
            GetMessageLog().ReportMessage(kModule, __LINE__, kControlFieldDeleted, path, field, sequence);
        } else {
            GetMessageLog().ReportMessage(kModule, __LINE__, kControlFieldIgnored, path, field, sequence);
        }
    }
    MapApplControlFieldsRequest request{m_pControlFieldObject, &m_controlFieldRows, m_strDraggedPath,
                                        m_strDraggedField};
    INT_PTR result = -1;
    // The result itself is not needed, as OK and Cancel both count as success here.
    return RunOneDialog(
        MapQualifyDialog::applicationControlFields,
        [&request](IMapQualifyDialog& dialog) { return dialog.Init(request); }, result);
}
