#include "mapedit/MapDlgElementSpecial.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapElementEditorContext.h"
#include "mapedit/MapElementObject.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CDlgMapElementSpecial, CEDIDialog)

CDlgMapElementSpecial::CDlgMapElementSpecial(IMapElementEditorContext& owner)
    : CEDIDialog(kTemplateId, owner.EditorWindow()), m_owner(owner) {}

CDlgMapElementSpecial::~CDlgMapElementSpecial() {
    ReleaseState(FALSE);
}

BOOL CDlgMapElementSpecial::Init(CEDIObRow* editorWorkRow) {
    m_pEditorRow = editorWorkRow;
    m_pObject = editorWorkRow != nullptr ? editorWorkRow->GetObject() : nullptr;
    if (m_pObject == nullptr)
        return FALSE;
    m_nMapType = m_owner.MapType();
    CEDIObRow* work = nullptr;
    if (!m_pObject->CreateNewRow(work, FALSE) || work == nullptr)
        return FALSE;
    SetOwnedObject(std::unique_ptr<CObject>(work));
    m_pWorkRow = work;
    if (!work->CopyFrom(*editorWorkRow))
        return FALSE;
    work->ClearModified();
    m_bSubstringAllowed = !(m_owner.FieldAttributes().texts[MapFieldAttributes::dataType] == "DT" &&
                            m_owner.ElementInfo().dataType == "DT");
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (!m_bRegistered && registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, kStateKey))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

void CDlgMapElementSpecial::ReleaseState(BOOL save) {
    m_pWorkRow = nullptr;
    CEDIDialog::ReleaseState(save);
}

void CDlgMapElementSpecial::PlaceWindow() {
    CEDIDialog::PlaceWindow();
}

BOOL CDlgMapElementSpecial::OnInitDialog() {
    return CEDIDialog::OnInitDialog();
}

void CDlgMapElementSpecial::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
}

BOOL CDlgMapElementSpecial::OnCommand(WPARAM wParam, LPARAM lParam) {
    return CEDIDialog::OnCommand(wParam, lParam);
}

void CDlgMapElementSpecial::OnOK() {
    ReleaseState(TRUE);
    EndDialog(IDOK);
}

void CDlgMapElementSpecial::OnCancel() {
    ReleaseState(TRUE);
    EndDialog(IDCANCEL);
}
