/*
 * Drives three linked lists as a cascade: a new area refills the types, a new type refills the
 * items, and each refill ends by recording the selected item. The string members follow the
 * selection all along, so the destructor can save them without asking the controls. SetUp
 * registers and restores the state before it fills anything, since the restored names decide what
 * gets selected. Derived windows supply the entries through AddAreaTypes and AddItems, which rely
 * on m_strArea and m_nItemType being set before the call.
 */
#include "objmgr/ListChoiceDlg.h"

#include "objmgr/ListChoice.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CListChoiceDlg, CDialog)

namespace {
constexpr int kAbortedDialog = 3;
} // namespace

// Only a reference to the layout is kept, so it must outlive the dialog.
CListChoiceDlg::CListChoiceDlg(const Layout& layout, CWnd* parent)
    : CDialog(layout.templateId, parent), m_layout(layout) {
    MapCommand(
        layout.areaCombo, [this] { OnAreaChanged(); }, CBN_SELCHANGE);
    MapCommand(
        layout.typeList, [this] { OnTypeChanged(); }, LBN_SELCHANGE);
    MapCommand(
        layout.itemList, [this] { RememberItem(); }, LBN_SELCHANGE);
    MapCommand(
        layout.itemList, [this] { OnEdit(); }, LBN_DBLCLK);
    MapCommand(layout.closeButton, [this] { EndDialog(IDCANCEL); });
}

CListChoiceDlg::~CListChoiceDlg() {
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (!m_bRegistered || registry == nullptr)
        return;
    // Saving comes before unregistering, and only for a dialog whose registration succeeded in
    // SetUp.
    registry->SaveObjectState(this);
    registry->UnregisterObject(this);
}

void CListChoiceDlg::Serialize(CArchive& ar) {
    SerializeListChoice(ar, kStateVersion, m_strArea, m_strType, m_strItemName);
}

CListBox* CListChoiceDlg::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

BOOL CListChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL ready = FALSE;
    try {
        // An exception while filling the lists counts as a failed set-up, so it ends in the same
        // message and the same result code.
        ready = SetUp();
    } catch (...) {
        ready = FALSE;
    }
    if (!ready) {
        GetMessageLog().ReportMessage(m_layout.module, __LINE__, m_layout.setUpFailed);
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

BOOL CListChoiceDlg::SetUp() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, m_layout.stateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(m_layout.areaCombo));
    if (areas == nullptr || List(m_layout.typeList) == nullptr || List(m_layout.itemList) == nullptr)
        return FALSE;
    for (const char* area : m_layout.areas)
        areas->AddString(area);
    // The state names what was chosen last; the lists' own order decides where that is gone.
    const std::string type = m_strType;
    // Both names are copied because filling the lists rewrites the members they come from.
    const std::string itemName = m_strItemName;
    const int saved = areas->FindStringExact(-1, m_strArea);
    areas->SetCurSel(saved >= 0 ? saved : 0);
    std::string area;
    areas->GetLBText(areas->GetCurSel(), area);
    ChooseArea(area, type, itemName);
    CenterWindow();
    return TRUE;
}

void CListChoiceDlg::ChooseArea(const std::string& area, const std::string& type,
                                const std::string& itemName) {
    if (area.empty())
        return;
    m_strArea = area;
    FillTypes(type, itemName);
}

// With no types for the area, nothing can be selected and m_bHasType turns FALSE; m_strType and
// m_nItemType then keep their old values, so m_bHasType must be tested before they are used.
void CListChoiceDlg::FillTypes(const std::string& type, const std::string& itemName) {
    CListBox* types = List(m_layout.typeList);
    types->ResetContent();
    AddAreaTypes(*types);
    const int saved = types->FindStringExact(-1, type);
    types->SetCurSel(saved >= 0 ? saved : 0);
    m_bHasType = types->GetCurSel() >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(types->GetCurSel());
        // The object type is the low word of the item data, so it comes back as 0 to 65535.
        m_nItemType = int(LOWORD(DWORD(types->GetItemData(types->GetCurSel()))));
    }
    FillItems(itemName);
}

void CListChoiceDlg::FillItems(const std::string& itemName) {
    CListBox* items = List(m_layout.itemList);
    items->ResetContent();
    if (m_bHasType) {
        AddItems(*items);
        const int saved = items->FindStringExact(-1, itemName);
        items->SetCurSel(saved >= 0 ? saved : 0);
    }
    // Also runs when the list stayed empty, which clears the remembered name instead of keeping
    // one from the previous type.
    RememberItem();
}

BOOL CListChoiceDlg::SelectedItem(std::string& name) {
    CListBox* items = List(m_layout.itemList);
    const int selected = items != nullptr ? items->GetCurSel() : -1;
    if (!m_bHasType || selected < 0)
        return FALSE;
    name = items->GetText(selected);
    return TRUE;
}

void CListChoiceDlg::RememberItem() {
    std::string name;
    m_strItemName = SelectedItem(name) ? name : std::string();
}

// Needs a selected item. Once the last one is gone there is nothing to select, and RememberItem
// empties the name.
void CListChoiceDlg::RemoveSelectedItem() {
    CListBox* items = List(m_layout.itemList);
    items->DeleteString(UINT(items->GetCurSel()));
    items->SetCurSel(0);
    RememberItem();
}

void CListChoiceDlg::OnAreaChanged() {
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(m_layout.areaCombo));
    if (areas == nullptr || areas->GetCurSel() < 0)
        return;
    std::string area;
    areas->GetLBText(areas->GetCurSel(), area);
    // No earlier type or item is carried over to the new area.
    ChooseArea(area, "", "");
}

void CListChoiceDlg::OnTypeChanged() {
    CListBox* types = List(m_layout.typeList);
    const int selected = types->GetCurSel();
    m_bHasType = selected >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(selected);
        m_nItemType = int(LOWORD(DWORD(types->GetItemData(selected))));
    }
    FillItems("");
}
