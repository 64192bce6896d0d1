/*
 * Lets the user edit a copied rule row, which is tied either to a process or to a pair of
 * partners. SetObject must come before the dialog runs, since AttachControls fills and binds the
 * controls from that row. The map and partner lists start with just the stored names and are
 * loaded when first dropped down. Choosing a map fills further fields of the row at once, while
 * OnOK stores the controls once more and then has ConfirmCopyKey decide.
 */
#include "partner/CopyRuleUsageDlg.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "partner/ConfirmCopyKey.h"
#include "partner/UsageKinds.h"
#include "platform/ui/Button.h"
#include "services/MessageLog.h"

namespace {
using namespace usage::rule;
constexpr const char* kModule = "copyrule";
constexpr UINT kMapWithoutBase = 16811;
constexpr int kOpenFailed = 3;

std::string SelectedText(const CComboBox& combo) {
    std::string text;
    // No selection gives an empty text, which callers take as "nothing chosen".
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}

BOOL StoreText(CEDIObRow* row, int field, const std::string& text) {
    if (!row->SetValue(field, tcText, &text, FALSE, TRUE))
        return FALSE;
    // The column is marked even if the text is the same as before, so the later check sees it as
    // modified.
    row->SetColumnModified(field, TRUE);
    return TRUE;
}
} // namespace

CCopyRuleUsageDlg::CCopyRuleUsageDlg() : CEDIDialog(kTemplateId, nullptr) {
    MapCommand(
        kMapList, [this] { OnMapDropDown(); }, CBN_DROPDOWN);
    MapCommand(
        kReceivingList, [this] { OnPartnerDropDown(); }, CBN_DROPDOWN);
    MapCommand(
        kSendingList, [this] { OnPartnerDropDown(); }, CBN_DROPDOWN);
    MapCommand(
        kProcessRadio, [this] { OnProcessMode(); }, BN_CLICKED);
    MapCommand(
        kPartnersRadio, [this] { OnPartnersMode(); }, BN_CLICKED);
    // Only the map list's change has a follow-up; changes in the other controls are ignored here.
    MapMessage(kCtlValueChanged, [this](WPARAM control, LPARAM) {
        if (control == kMapList)
            OnMapChosen();
        return LRESULT(0);
    });
}

void CCopyRuleUsageDlg::SetObject(CEDIObRow* row) {
    m_pRow = row;
    // The object and its document are derived from the row, so the three pointers cannot disagree.
    // A null row clears them all, and the dialog then ends during set-up.
    m_pObject = row != nullptr ? row->GetObject() : nullptr;
    m_pDocument = m_pObject != nullptr ? dynamic_cast<CEDIObManager*>(m_pObject->GetManager()) : nullptr;
}

BOOL CCopyRuleUsageDlg::OnInitDialog() {
    BOOL attached = FALSE;
    try {
        attached = AttachControls();
    } catch (...) {
        attached = FALSE;
    }
    // Code 3 tells the caller that set-up failed, as distinct from OK or Cancel. An exception from
    // AttachControls ends up here too.
    if (!attached)
        EndDialog(kOpenFailed);
    return TRUE;
}

BOOL CCopyRuleUsageDlg::AttachControls() {
    if (m_pRow == nullptr)
        return FALSE;
    // All four controls are attached before the base class initialises, and the first failure
    // skips everything after it.
    if (!m_map.Attach(kMapList, this, kCtlWriteThrough) ||
        !m_process.Attach(kProcessEdit, this, kCtlWriteThrough) ||
        !m_receiving.Attach(kReceivingList, this, kCtlWriteThrough) ||
        !m_sending.Attach(kSendingList, this, kCtlWriteThrough))
        return FALSE;
    CEDIDialog::OnInitDialog();
    // The stored names are listed before the lists are read, so that each shows its value.
    const struct {
        CCtlBoundComboBox& combo;
        int field;
    } lists[] = {{m_map, kMap}, {m_receiving, kReceiverNickname}, {m_sending, kSenderNickname}};
    for (const auto& list : lists) {
        const std::string text = CtlFieldText(m_pRow, list.field);
        // An empty field adds no entry, so its list starts with nothing selected.
        if (!text.empty())
            list.combo.SetCurSel(list.combo.AddString(text));
        if (!list.combo.SetBinding(m_pDocument, m_pObject, m_pRow, list.field, TRUE))
            return FALSE;
    }
    m_process.SetWindowText(CtlFieldText(m_pRow, kProcess));
    if (!m_process.AddBinding(m_pDocument, m_pObject, m_pRow, kProcess, TRUE, TRUE))
        return FALSE;
    // The stored receiver alone picks the starting mode: an empty one means process mode, even if
    // the process is empty too, and receiver "R1" means partners mode.
    ShowMode(CtlFieldText(m_pRow, kReceiverNickname).empty());
    CenterWindow();
    return TRUE;
}

void CCopyRuleUsageDlg::ShowMode(BOOL processMode) {
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kProcessRadio)))
        radio->SetCheck(processMode ? 1 : 0);
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kPartnersRadio)))
        radio->SetCheck(processMode ? 0 : 1);
    // Exactly one side can be edited at a time: the process, or both partner lists.
    m_process.SetReadOnly(!processMode);
    m_receiving.SetReadOnly(processMode);
    m_sending.SetReadOnly(processMode);
}

void CCopyRuleUsageDlg::OnProcessMode() {
    ShowMode(TRUE);
    // Dropping both selections makes StoreControls write empty nicknames, so the copy does not
    // keep the old pair beside a process.
    m_receiving.SetCurSel(-1);
    m_sending.SetCurSel(-1);
}

void CCopyRuleUsageDlg::OnPartnersMode() {
    ShowMode(FALSE);
    // The reverse case: the process is emptied so that it is not stored together with the
    // partners.
    m_process.SetWindowText("");
}

void CCopyRuleUsageDlg::OnMapDropDown() {
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    // A list that was loaded once is not read again while the dialog lives.
    if (m_bMapsLoaded || system == nullptr)
        return;
    // Taken before CheckConnection, so that a logon made during that call shows up as a higher
    // count below.
    const int logons = system->GetLogonCount();
    const BOOL connected = system->CheckConnection();
    if (connected) {
        const std::string chosen = SelectedText(m_map);
        // The flag takes the load's result, so a failed load is tried again at the next drop-down.
        // The chosen name is read beforehand and looked up afterwards, because its position may
        // differ in the full list.
        m_bMapsLoaded = m_maps.Load(m_pRow, m_map);
        if (!chosen.empty())
            m_map.SetCurSel(m_map.FindStringExact(-1, chosen));
    }
    // The message is posted, not sent, so the list handles it after this handler has returned. It
    // carries whether the connection stands.
    if (system->GetLogonCount() > logons)
        m_map.PostMessage(kCtlReopenList, WPARAM(connected));
}

void CCopyRuleUsageDlg::OnPartnerDropDown() {
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    if (m_bPartnersLoaded || system == nullptr)
        return;
    const int logons = system->GetLogonCount();
    const BOOL connected = system->CheckConnection();
    if (connected) {
        const std::string receiving = SelectedText(m_receiving);
        const std::string sending = SelectedText(m_sending);
        // One call fills both lists, whichever was dropped down, so both selections are saved
        // before it and one flag covers the pair.
        m_bPartnersLoaded = FillRulePartnerLists(m_pRow, m_receiving, m_sending);
        // A name missing from the new list gives -1 and leaves that list without a selection.
        m_receiving.SetCurSel(receiving.empty() ? -1 : m_receiving.FindStringExact(-1, receiving));
        m_sending.SetCurSel(sending.empty() ? -1 : m_sending.FindStringExact(-1, sending));
    }
    // Both lists get the message, since either may have been the one that was opening.
    if (system->GetLogonCount() > logons) {
        m_receiving.PostMessage(kCtlReopenList, WPARAM(connected));
        m_sending.PostMessage(kCtlReopenList, WPARAM(connected));
    }
}

void CCopyRuleUsageDlg::OnMapChosen() {
    const std::string name = SelectedText(m_map);
    // Nothing is looked up for an empty selection, such as the one a map without a base document
    // leaves behind.
    if (name.empty())
        return;
    switch (FillRuleFromMapBase(m_maps.Find(name), m_pRow)) {
    case MapBaseFill::Filled:
        return;
    case MapBaseFill::NoBase:
        GetMessageLog().ReportMessage(kModule, __LINE__, kMapWithoutBase, name);
        // The refused map is deselected after the message, so the user has to choose again, and
        // the dialog stays open.
        m_map.SetCurSel(-1);
        return;
    case MapBaseFill::Failed:
        // A failed fill ends the dialog with the same code as a failed set-up.
        EndDialog(kOpenFailed);
        return;
    }
}

BOOL CCopyRuleUsageDlg::StoreControls() {
    // Stores from left to right and stops at the first failure, with the earlier fields already
    // written. The side that is not in use is stored as empty text.
    return StoreText(m_pRow, kMap, SelectedText(m_map)) &&
           StoreText(m_pRow, kProcess, CtlGetWindowText(m_process)) &&
           StoreText(m_pRow, kReceiverNickname, SelectedText(m_receiving)) &&
           StoreText(m_pRow, kSenderNickname, SelectedText(m_sending));
}

void CCopyRuleUsageDlg::OnOK() {
    if (m_pObject == nullptr || !StoreControls())
        return;
    // No extra step is passed, because StoreText has already marked the columns as modified. A
    // refusal keeps the dialog open, and the next OK stores the controls again.
    if (ConfirmCopyKey(*m_pObject, *m_pRow))
        EndDialog(IDOK);
}
