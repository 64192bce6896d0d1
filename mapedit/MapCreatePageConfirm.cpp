/*
 * Shows the choices made in the wizard as text and stores the map on Finish. Loading the page's
 * controls runs BuildSummary, which reads the map row and, for a data transformation map, the two
 * syntax rows as well. On Finish, PrepareRows first removes what does not belong to the chosen map
 * type, then the map's manager saves the object. When the save fails, the page answers FALSE and
 * the wizard stays open.
 */
#include "mapedit/MapCreatePageConfirm.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapCreateSummary.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapDlgDupName.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PropertySheet.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNAMIC(CMapCreatePageConfirm, CMapCreatePage)

namespace {
constexpr const char* kModule = "MapCreatePageConfirm.cpp";
// The columns only send and receive maps use.
constexpr int kSendReceiveFields[] = {mapfield::headStdId, mapfield::headTrnId, mapfield::headDictionaryName,
                                      mapfield::headAdfId};

MapSummarySide SideOf(const CEDIObRow* syntaxRow) {
    return {RowText(syntaxRow, mapfield::syntaxSyntax), RowText(syntaxRow, mapfield::syntaxDictionaryName),
            RowText(syntaxRow, mapfield::syntaxDocName)};
}
} // namespace

CMapCreatePageConfirm::CMapCreatePageConfirm() : CMapCreatePage(kTemplateId, "Create a Map - Confirmation") {}

BOOL CMapCreatePageConfirm::OnSetActive() {
    if (!Activate(PSWIZB_BACK | PSWIZB_FINISH))
        return FALSE;
    // Posted rather than sent, so the focus request is handled only after this activation has
    // returned.
    GetSheet()->PostMessage(CEDIWizard::WM_FOCUS_CONTROL, 0, LPARAM(ID_WIZFINISH));
    return TRUE;
}

void CMapCreatePageConfirm::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    if (!exchange->m_bSaveAndValidate)
        BuildSummary();
}

void CMapCreatePageConfirm::BuildSummary() {
    CMapCreateWizard& wizard = Wizard();
    const CEDIObRow* map = wizard.GetMapRow();
    const LONG type = wizard.GetMapType();
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        MapSummarySide format{"F", RowText(map, mapfield::headDictionaryName),
                              RowText(map, mapfield::headAdfId)};
        MapSummarySide standard{"E", RowText(map, mapfield::headStdId), RowText(map, mapfield::headTrnId)};
        // A send map goes from data format to EDI standard, a receive map the other way round. For
        // mapSend the source is therefore the "F" side and the target the "E" side, both read from
        // the map row.
        MapSummarySide source = type == mapfield::mapSend ? format : standard;
        MapSummarySide target = type == mapfield::mapSend ? standard : format;
        // Each side of a data transformation map has its own syntax row, which replaces the values
        // taken from the map row above. GetSyntaxRow creates a row that does not exist yet.
        if (type == mapfield::mapTransformation) {
            source = SideOf(wizard.GetSyntaxRow(TRUE));
            target = SideOf(wizard.GetSyntaxRow(FALSE));
        }
        if (auto* summary = dynamic_cast<CEdit*>(GetDlgItem(kSummary)))
            summary->SetTabStops({kMapSummaryIndentStop, kMapSummaryValueStop});
        SetDlgItemText(kSummary, BuildMapSummary(type, RowText(map, mapfield::headMapId),
                                                 RowText(map, mapfield::headDescription), source, target,
                                                 RowInteger(map, mapfield::headComplianceCheck, 0)));
        return TRUE;
    });
    if (!built)
        wizard.CloseSheet();
}

std::string CMapCreatePageConfirm::GetSummaryText() const {
    return GetDlgItemText(kSummary);
}

// Has to run before the save: the user can go back and change the map type after choices for
// another type were already written. FALSE means a column could not be emptied, and OnWizardFinish
// then saves nothing.
BOOL CMapCreatePageConfirm::PrepareRows() {
    CMapCreateWizard& wizard = Wizard();
    if (wizard.GetMapType() != mapfield::mapTransformation) {
        wizard.DropSyntaxRows();
        return TRUE;
    }
    CEDIObRow* map = wizard.GetMapRow();
    for (int field : kSendReceiveFields) {
        if (!WriteRowText(map, field, "", TRUE))
            return FALSE;
        map->SetColumnModified(field, TRUE);
    }
    return TRUE;
}

BOOL CMapCreatePageConfirm::OnWizardFinish() {
    if (!PrepareRows())
        return FALSE;
    CMapCreateWizard& wizard = Wizard();
    CEDIObManager* manager = wizard.GetMapManager();
    if (manager != nullptr && manager->SaveObject(FALSE, TRUE))
        return CMapCreatePage::OnWizardFinish();
    // The name was taken meanwhile: the user may type another one straight into the map row.
    CEDIObject* map = wizard.GetMapObject();
    // Only an insert that the map object reports as refused leads to the name question; after any
    // other failed save the method just returns FALSE.
    if (map != nullptr && map->IsInsertRefused()) {
        CMapDlgDupName question(wizard.GetMapRow());
        if (question.DoModal() == IDOK)
            BuildSummary();
    }
    return FALSE;
}
