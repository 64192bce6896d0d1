/*
 * Runs the Copy Map dialog over two rows at once: the new row, which receives the name, and the
 * map object's current row, which is still the map being copied. Ask builds the dialog, hands it
 * the rows and runs it. OnOK then takes the name through its checks in a fixed order and, if the
 * box is ticked, opens the usages under the source row. Those usages stay attached there when the
 * dialog closes, so the caller finds them after IDOK.
 */
#include "mapedit/MapCopyDlg.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

#include <vector>

namespace {
constexpr const char* kModule = "mapcopydlg";
constexpr UINT kNameUnchanged = 15650;
constexpr const char* kRulesCheckText = "Copy &Associated Data Transformation Map Rules";
// The lookup's answer when no map holds the name.
constexpr int kNameFree = 2;

// ACTIVE among the fields of the send usages, the receive usages and the map rules.
int ActiveFieldOf(LONG mapType) {
    // The flag has a different field number in each of the three tables, so a send map reads field
    // 10 of its usages and a data transformation map field 16 of its rules.
    constexpr int kSendUsageActive = 10;
    constexpr int kReceiveUsageActive = 11;
    constexpr int kRuleActive = 16;
    if (mapType == mapfield::mapSend)
        return kSendUsageActive;
    if (mapType == mapfield::mapReceive)
        return kReceiveUsageActive;
    return kRuleActive;
}
} // namespace

CMapCopyDlg::CMapCopyDlg() : CDialog(kTemplateId, nullptr) {}

BOOL CMapCopyDlg::Init(CEDIObManager* manager, CMapHeaderObject* map, CEDIObRow* newRow) {
    if (map == nullptr || newRow == nullptr)
        return FALSE;
    m_pManager = manager;
    m_pMap = map;
    m_pNewRow = newRow;
    return TRUE;
}

int CMapCopyDlg::Ask(CMapHeaderObject& map, CEDIObRow& newRow) {
    CMapCopyDlg dialog;
    if (!dialog.Init(dynamic_cast<CEDIObManager*>(map.GetManager()), &map, &newRow))
        return IDCANCEL;
    const INT_PTR result = dialog.DoModal();
    // Any result other than OK or Cancel, such as the -1 of a dialog that could not be created,
    // becomes IDABORT, so callers can tell a failure from the user's Cancel.
    return result == IDOK || result == IDCANCEL ? int(result) : IDABORT;
}

BOOL CMapCopyDlg::OnInitDialog() {
    const BOOL attached = m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase | kCtlWriteThrough);
    CDialog::OnInitDialog();
    if (!attached || !m_nameEdit.AddBinding(m_pManager, m_pMap, m_pNewRow, mapfield::headMapId, TRUE, TRUE)) {
        EndDialog(IDABORT);
        return TRUE;
    }
    if (RowInteger(m_pNewRow, mapfield::headMapType) == mapfield::mapTransformation)
        SetDlgItemText(kCopyUsagesCheck, kRulesCheckText);
    CenterWindow();
    return TRUE;
}

void CMapCopyDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    // On loading, the row's text fills the edit; on saving, DDX_Text replaces it with the edit's
    // text. The row is written only if the two differ, but validation runs either way, so an
    // untouched empty name is still checked.
    std::string name = CtlFieldText(m_pNewRow, mapfield::headMapId);
    const std::string stored = name;
    DDX_Text(exchange, kNameEdit, name);
    if (!exchange->m_bSaveAndValidate)
        return;
    // The edit writes each change as typed; the name's rules (a name is required) are asked here.
    if (!m_pMap->ValidateField(m_pNewRow, mapfield::headMapId, tcText, &name) ||
        (name != stored && !m_pNewRow->SetValue(mapfield::headMapId, tcText, &name, TRUE, TRUE)))
        exchange->Fail();
}

// The new row keeps its original value beside the current one, so the name can be compared without
// reading the source map again.
BOOL CMapCopyDlg::IsNameUnchanged() const {
    const int type = m_pNewRow->GetColumnType(mapfield::headMapId);
    return CompareTypedValues(type, m_pNewRow->GetValue(mapfield::headMapId),
                              m_pNewRow->GetOriginalValue(mapfield::headMapId), FALSE) == 0;
}

void CMapCopyDlg::ReportNameUnchanged() const {
    const CEDILogicalDB* system = m_pMap->GetLogicalDB();
    GetMessageLog().ReportMessage(kModule, __LINE__, kNameUnchanged, m_pMap->GetKeyText(m_pNewRow),
                                  m_pMap->GetTypeName(), system ? system->GetSystemName() : std::string());
}

// Each early return leaves the dialog open for another try. The unchanged name is tested before
// the lookup, which would otherwise find the source map itself. Usages come last, so a name
// refused by an earlier check never opens them.
void CMapCopyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (IsNameUnchanged()) {
        ReportNameUnchanged();
        return;
    }
    // A map already under the name is reported by the lookup itself.
    if (m_pMap->OpenByKeyForEdit(m_pNewRow) != kNameFree)
        return;
    m_pNewRow->SetColumnModified(mapfield::headMapId, TRUE);
    if (!m_pMap->ValidateRow(m_pNewRow))
        return;
    auto* check = static_cast<CButton*>(GetDlgItem(kCopyUsagesCheck));
    if (check != nullptr && check->GetCheck() == BST_CHECKED && !TakeUsagesInactive())
        return;
    EndDialog(IDOK);
}

BOOL CMapCopyDlg::TakeUsagesInactive() {
    CEDIObRow* source = m_pMap->GetCurrentRow();
    if (source == nullptr)
        return FALSE;
    const LONG mapType = RowInteger(source, mapfield::headMapType);
    const int relation = CMapHeaderObject::GetUsageRelation(mapType);
    // The child is opened under the source row, because the usages to copy belong to the existing
    // map.
    CEDIObject* usages = source->OpenChild(relation, CEDIObject::opCopy, FALSE, nullptr, nullptr, TRUE);
    if (usages == nullptr)
        return FALSE;
    const int activeField = ActiveFieldOf(mapType);
    // The rows stay in the child's own list, where the copy's save finds them.
    std::vector<CEDIObRow*> rows;
    // A failed read skips the loop and a failed write ends it. Rows already at 0 are not written,
    // and CloseSet runs in both cases.
    BOOL ok = usages->ReadAllRows(rows);
    for (std::size_t i = 0; ok && i < rows.size(); ++i)
        if (RowInteger(rows[i], activeField, 0) != 0)
            ok = WriteRowInteger(rows[i], activeField, 0, TRUE);
    usages->CloseSet();
    // A half-read set must not go with the copy: the user may still untick the box and press OK.
    if (!ok)
        delete source->TakeChildObject(relation);
    return ok;
}
