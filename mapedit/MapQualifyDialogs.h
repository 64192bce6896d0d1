// The qualification and element dialogs of the send/receive map Details page, reached through one seam: the
// program installs a maker per dialog when it registers the map editor's classes; the page makes the
// dialog, prepares it with the Init of its request, runs it with DoModal and, while it runs, answers its
// Repeat message by saving the current occurrence or mapping and calling Init again on the next one. A
// dialog not installed is reported as not available.
#pragma once

#include "mapedit/MapElementInfo.h"
#include "platform/ui/WindowMessages.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class CWnd;

// What the page hands a loop or segment qualification dialog; the lists stay the page's.
struct MapLoopQualifyRequest {
    CEDIObRow* row = nullptr;
    BOOL loop = FALSE;
    std::string name;
    LONG maxRepeat = 0;
    const std::vector<DWORD>* usedOccurrences = nullptr;
    const std::vector<std::string>* usedValues = nullptr;
    LONG qualifyingPosition = 0;
    LONG qualifyingSubPosition = 0;
    const std::vector<CEDIObRow*>* usedRows = nullptr;
    // Qualification by element: the elements of the segment (of the loop's first segment).
    const std::vector<MapElementInfo>* elements = nullptr;
    // Hierarchical loops: the data-format path and HL03 field (the dragged ones during a drag), the other
    // fields beside it, and whether the row is a new occurrence.
    std::string path;
    std::string hl03Field;
    const std::vector<std::string>* candidateFields = nullptr;
    BOOL newRow = FALSE;
};

// The mapping data element editor: one element mapping row. The path and field are those of a dragged
// data-format field (empty when an existing mapping is opened); the editor may switch the page's
// open-automatically flag.
struct MapElementEditorRequest {
    CEDIObRow* row = nullptr;
    const MapElementInfo* element = nullptr;
    BOOL* openAutomatically = nullptr;
    std::string path;
    std::string field;
    CEDIObRow* fieldDefinition = nullptr; // the EDIADFFIELD row of the mapped or dragged field, or none
};

// The application control fields of the map: the EDIMAPAPPLCNTL object and its rows, and a dropped field.
struct MapApplControlFieldsRequest {
    CEDIObject* object = nullptr;
    std::vector<CEDIObRow*>* rows = nullptr;
    std::string path;
    std::string field;
};

// Qualified element support, adding: the elements of the segment that may be chosen; on OK the dialog
// fills the indexes of the chosen candidates and the qualifying values.
struct MapElementQualifyAddRequest {
    CEDIObManager* document = nullptr;
    const MapElementInfo* element = nullptr;
    const std::vector<MapElementInfo>* candidates = nullptr;
    std::vector<UINT>* chosen = nullptr;
    std::vector<std::string>* values = nullptr;
};

// Qualified element support, updating: the elements qualified by this one and the values in use; on OK the
// dialog fills the values to add.
struct MapElementQualifyEditRequest {
    CEDIObManager* document = nullptr;
    const MapElementInfo* element = nullptr;
    const std::vector<MapElementInfo>* qualified = nullptr;
    const std::vector<std::string>* currentValues = nullptr;
    std::vector<std::string>* values = nullptr;
};

// One occurrence of a repeating element: its qualification row, the element's maximum use and the
// occurrence numbers its other occurrences hold.
struct MapElementOccurrenceRequest {
    CEDIObRow* row = nullptr;
    LONG maxRepeat = 0;
    const std::vector<DWORD>* usedRepeats = nullptr;
};

// Each dialog takes the request of its kind; an Init it does not take fails, so the dialog is not shown.
class IMapQualifyDialog {
public:
    virtual ~IMapQualifyDialog() = default;
    // FALSE after its own report: the dialog is then not shown.
    virtual BOOL Init(const MapLoopQualifyRequest&) { return FALSE; }
    virtual BOOL Init(const MapElementEditorRequest&) { return FALSE; }
    virtual BOOL Init(const MapApplControlFieldsRequest&) { return FALSE; }
    virtual BOOL Init(const MapElementQualifyAddRequest&) { return FALSE; }
    virtual BOOL Init(const MapElementQualifyEditRequest&) { return FALSE; }
    virtual BOOL Init(const MapElementOccurrenceRequest&) { return FALSE; }
    // 1 OK, 2 Cancel, 6 Repeat pressed last; anything else is a failure.
    virtual INT_PTR DoModal() = 0;
};

enum class MapQualifyDialog {
    segmentByOccurrence,
    segmentByElement,
    hierarchicalLoop,
    elementByOccurrence,
    elementEditor,
    applicationControlFields,
    elementQualificationAdd,
    elementQualificationEdit
};

using MapQualifyDialogMaker = std::function<std::unique_ptr<IMapQualifyDialog>(CWnd* page)>;

void InstallMapQualifyDialog(MapQualifyDialog which, MapQualifyDialogMaker maker);
// None after the not-available report when nothing is installed for it.
std::unique_ptr<IMapQualifyDialog> MakeMapQualifyDialog(MapQualifyDialog which, CWnd* page);
