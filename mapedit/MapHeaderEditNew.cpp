// A new map header is made through the Create a Map wizard, which stores the map on Finish.
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapHeaderObject.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "MapHeaderEditNew.cpp";
} // namespace

BOOL CMapHeaderObject::EditNew() {
    CMapCreateWizard wizard(CMapCreateWizard::kCaption, nullptr);
    if (!wizard.RunForMap(GetCurrentRow()))
        return FALSE;
    const INT_PTR result = wizard.DoModal();
    if (result == IDCANCEL)
        return FALSE;
    if (result != mapcreate::kFinished)
        GetMessageLog().ReportMessage(kModule, __LINE__, mapcreate::kUnexpectedWizardResult, int(result));
    return TRUE;
}
