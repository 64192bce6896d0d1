// The Details page's way into its element dialogs: each runs one dialog modally for one request and answers
// its end (1 OK, 2 Cancel, anything else a failure the dialog has reported; -1 when it could not be
// prepared). The page's dialog seam installs these under applicationControlFields, elementQualificationAdd
// and elementQualificationEdit.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/WindowMessages.h"

#include <string>
#include <vector>

class CEDIObject;
class CEDIObManager;
class CEDIObRow;
struct MapElementInfo;

// The application control fields of the map: the object and the page's list of its rows, with the path
// and name of a field dropped on them (or empty).
INT_PTR RunMapApplControlFieldsDialog(CEDIObject* object, std::vector<CEDIObRow*>* rows,
                                      const std::string& path, const std::string& field);
// A new qualification by the element: the chosen candidates (qualifying index first) and values on OK.
INT_PTR RunMapQualElementAddDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                   const std::vector<const MapElementInfo*>* candidates, std::vector<UINT>* chosen,
                                   std::vector<std::string>* values);
// Further values of an element that qualifies others already: the values to add on OK.
INT_PTR RunMapQualElementEditDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                    const std::vector<const MapElementInfo*>* qualified,
                                    const std::vector<std::string>* current,
                                    std::vector<std::string>* values);

// Installs the three in the page's dialog seam: each takes its request in Init and runs in DoModal.
void InstallMapElementDialogs();
