// The qualification dialogs of the send/receive map Details page, reached through one seam: the program
// installs a maker per dialog when it registers the map editor's classes; the page makes the dialog,
// prepares it with Init, runs it with DoModal and, while it runs, answers its Repeat message by saving the
// current occurrence and calling Init again on the next one. A dialog not installed is reported as not
// available.
#pragma once

#include "platform/ui/WindowMessages.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
};

class IMapQualifyDialog {
public:
    virtual ~IMapQualifyDialog() = default;
    // FALSE after its own report: the dialog is then not shown.
    virtual BOOL Init(const MapLoopQualifyRequest& request) = 0;
    // 1 OK, 2 Cancel, 6 Repeat pressed last; anything else is a failure.
    virtual INT_PTR DoModal() = 0;
};

enum class MapQualifyDialog { segmentByOccurrence, segmentByElement, hierarchicalLoop, elementByOccurrence };

using MapQualifyDialogMaker = std::function<std::unique_ptr<IMapQualifyDialog>(CWnd* page)>;

void InstallMapQualifyDialog(MapQualifyDialog which, MapQualifyDialogMaker maker);
// None after the not-available report when nothing is installed for it.
std::unique_ptr<IMapQualifyDialog> MakeMapQualifyDialog(MapQualifyDialog which, CWnd* page);
