/*
 * Runs the occurrence dialog over a work copy of one mapping row. Init, which has to succeed
 * before the window opens, fills the copy and settles the starting number; OnInitDialog binds the
 * controls and SetUpPass shows the values. OK and Repeat both go through SaveOccurrence, which
 * exchanges, checks and then writes the number to the mapping row. On Repeat the page calls Init
 * again from within SendMessage, and SetUpPass follows on the same window. Every ending goes
 * through ReleaseState, after which the work row is gone.
 */
#include "mapedit/MapQualOccurrenceDialog.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapQualDialogEnding.h"
#include "mapedit/MapQualOccurrenceProposal.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <array>

IMPLEMENT_DYNAMIC(CMapQualOccurrenceDialog, CEDIDialog)

namespace {
constexpr const char* kModule = "MapQualOccurrenceDialog.cpp";
constexpr UINT kAlreadyMapped = 15601;
constexpr UINT kOutOfRange = 15602;
constexpr UINT kLoadFailed = 15603;
constexpr UINT kAllMapped = 15604;

// Cuts trailing blanks only: "7  " gives "7", and a text of nothing but blanks gives the empty
// text.
std::string TrimRight(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}
} // namespace

// The kind is kept by reference, so it has to outlive the dialog.
CMapQualOccurrenceDialog::CMapQualOccurrenceDialog(const OccurrenceDialogKind& kind, CWnd* parent)
    : CEDIDialog(kind.templateId, parent), m_kind(kind) {}

CMapQualOccurrenceDialog::~CMapQualOccurrenceDialog() {
    ReleaseState(FALSE);
}

CEDIObRow* CMapQualOccurrenceDialog::GetWorkRow() const {
    return static_cast<CEDIObRow*>(GetOwnedObject());
}

void CMapQualOccurrenceDialog::ReleaseState(BOOL save) {
    // Rebinding the edit to null pointers has to come before the base class drops the work row, or
    // the edit would keep pointers to a deleted row.
    m_number.AddBinding(nullptr, nullptr, nullptr, m_kind.numberField, FALSE, TRUE);
    CEDIDialog::ReleaseState(save);
}

BOOL CMapQualOccurrenceDialog::Init(const MapLoopQualifyRequest& request) {
    m_pMappingRow = request.row;
    m_pMappingObject = m_pMappingRow != nullptr ? m_pMappingRow->GetObject() : nullptr;
    if (m_pMappingObject == nullptr)
        return FALSE;
    m_pManager = m_pMappingObject->GetManager();
    auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
    // Read anew on each Init, so a Cancel after Repeat goes back to the flag as it stood when the
    // current mapping was handed over.
    m_bWasModified = document != nullptr && document->IsModified();
    m_bLoop = request.loop;
    m_strName = request.name;
    m_nMaximum = request.maxRepeat;
    m_used = request.usedOccurrences != nullptr ? *request.usedOccurrences : std::vector<DWORD>{};
    if (GetWorkRow() == nullptr) {
        CEDIObRow* work = nullptr;
        if (!m_pMappingObject->CreateNewRow(work, FALSE) || work == nullptr)
            return FALSE;
        SetOwnedObject(std::unique_ptr<CObject>(work));
    } else {
        // A repeated pass on the open window: the next mapping starts from an empty field.
        m_number.SetWindowText("");
        ShowControls(TRUE);
        m_number.SetFocus();
    }
    CEDIObRow* work = GetWorkRow();
    if (!work->CopyFrom(*m_pMappingRow))
        return FALSE;
    // From here a modified number column means that the number was proposed or typed, which
    // SaveOccurrence relies on.
    work->ClearModified();
    m_nStartNumber = RowInteger(work, m_kind.numberField, 0);
    if (m_nStartNumber == 0) {
        // A stored 0 means no number yet. With 1, 2 and 5 used, a maximum of 9 proposes 6 and a
        // maximum of 5 proposes 3; with 1 and 2 used and a maximum of 2 the result is 0 and Init
        // fails.
        const LONG proposed = ProposeOccurrenceNumber(m_used, m_nMaximum);
        if (proposed == 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kAllMapped);
            return FALSE;
        }
        if (!WriteRowInteger(work, m_kind.numberField, proposed, FALSE))
            return FALSE;
        m_nStartNumber = proposed;
    }
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    // Registered once per dialog object, since Init runs again for each repeated mapping.
    if (!m_bRegistered && registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, m_kind.stateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

BOOL CMapQualOccurrenceDialog::OnInitDialog() {
    BOOL ok = m_number.Attach(UINT(m_kind.numberEditId), this, 0) && m_ok.Attach(IDOK, this, 0) &&
              m_repeat.Attach(UINT(m_kind.repeatId), this, 0) && m_cancel.Attach(IDCANCEL, this, 0);
    // m_bExchange is still FALSE here, so an exchange started by the base class does not reach the
    // work row.
    CEDIDialog::OnInitDialog();
    if (ok) {
        m_number.AddBinding(dynamic_cast<CEDIObManager*>(m_pManager), m_pMappingObject, GetWorkRow(),
                            m_kind.numberField, TRUE, TRUE);
        // Limits only the length: a maximum of 12 still lets 99 be typed, which SaveOccurrence
        // then refuses.
        m_number.LimitText(OccurrenceDigits(m_nMaximum));
        ok = m_marker.Load(UINT(m_kind.markerId), this);
    }
    ok = ok && SetUpPass();
    if (!ok) {
        ReleaseState(TRUE);
        EndDialog(kSetupFailed);
        return TRUE;
    }
    PlaceWindow();
    return TRUE;
}

BOOL CMapQualOccurrenceDialog::SetUpPass() {
    const BOOL editable = m_pMappingObject->IsEditable();
    m_marker.Show(editable);
    m_number.EnableWindow(editable);
    m_ok.EnableWindow(editable);
    m_repeat.EnableWindow(editable);
    m_cancel.EnableWindow(TRUE);
    CEDIObRow* work = GetWorkRow();
    // Showing a stored number is no change of it: only a proposed or typed number is copied back.
    const BOOL changed = work->IsColumnModified(m_kind.numberField);
    // Has to be set before UpdateData, since DoDataExchange does nothing while it is FALSE.
    m_bExchange = TRUE;
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
        return FALSE;
    }
    work->SetColumnModified(m_kind.numberField, changed);
    if (m_kind.loopTitle != nullptr) {
        SetWindowText(std::string(m_bLoop ? m_kind.loopTitle : m_kind.segmentTitle) + " - " + m_strName);
        SetDlgItemText(m_kind.explanationId, m_bLoop ? m_kind.loopExplanation : m_kind.segmentExplanation);
    }
    return TRUE;
}

void CMapQualOccurrenceDialog::DoDataExchange(CDataExchange* exchange) {
    if (!m_bExchange)
        return;
    CEDIObRow* work = GetWorkRow();
    auto* number = static_cast<LONG*>(work->GetValue(m_kind.numberField));
    if (!exchange->m_bSaveAndValidate) {
        if (*number != 0)
            m_number.SetWindowText(std::to_string(*number));
        return;
    }
    // An empty field is stored as 0 before DDX_Text could reject it, and the range check in
    // SaveOccurrence then refuses that 0.
    if (TrimRight(m_number.GetWindowText()).empty()) {
        if (!WriteRowInteger(work, m_kind.numberField, 0, FALSE)) {
            // End drops the work row, so Fail has to make UpdateData return FALSE and stop
            // SaveOccurrence before it reads that row.
            End(kEmptyStoreFailed);
            exchange->Fail();
        }
        return;
    }
    int typed = int(*number);
    DDX_Text(exchange, m_kind.numberEditId, typed);
    *number = LONG(typed);
}

void CMapQualOccurrenceDialog::SaveOccurrence(int result) {
    if (!UpdateData(TRUE))
        return;
    const CEDIObRow* work = GetWorkRow();
    const LONG number = RowInteger(work, m_kind.numberField, 0);
    if (number < 1 || number > m_nMaximum) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kOutOfRange,
                                      m_pMappingObject->GetFieldCaption(m_kind.numberField).c_str(), 1,
                                      long(m_nMaximum));
        return;
    }
    // The number this pass started with is exempt, as it may be the mapping's own entry among the
    // used ones: starting from 3 with 1 and 3 used, 3 passes and 1 is refused.
    if (number != m_nStartNumber)
        for (const DWORD used : m_used)
            if (LONG(used) == number) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kAlreadyMapped, long(number));
                return;
            }
    // A map that cannot be changed never gets a kept number written into it.
    const BOOL keptWritten = m_kind.keptNumberWritten && m_pMappingObject->IsEditable();
    if ((keptWritten || work->IsColumnModified(m_kind.numberField)) && !StoreIntoMapping(number))
        return;
    if (result == 6 && m_pParentWnd != nullptr) {
        // The controls stay hidden while the page works; Init shows them again for the next
        // mapping.
        ShowControls(FALSE);
        // The page has stored this mapping and called Init on the next one; the window is set up anew.
        if (m_pParentWnd->SendMessage(m_kind.repeatMessage, 0, 0) != 0 && SetUpPass())
            return;
        End(kRepeatRefused);
        return;
    }
    End(result);
}

BOOL CMapQualOccurrenceDialog::StoreIntoMapping(LONG number) {
    if (!WriteRowInteger(m_pMappingRow, m_kind.numberField, number, TRUE))
        return FALSE;
    for (std::size_t i = 0; i < m_kind.clearedCount; ++i) {
        const OccurrenceClearedColumn& column = m_kind.cleared[i];
        const BOOL stored = column.text ? WriteRowText(m_pMappingRow, column.field, "", FALSE)
                                        : WriteRowInteger(m_pMappingRow, column.field, column.number, FALSE);
        if (!stored)
            return FALSE;
    }
    return TRUE;
}

void CMapQualOccurrenceDialog::ShowControls(BOOL show) {
    const int command = show ? SW_SHOW : SW_HIDE;
    // An id of 0 stands for a control the kind does not have and is skipped.
    for (const int id : std::array{m_kind.explanationId, m_kind.numberLabelId, m_kind.numberEditId, IDOK,
                                   m_kind.repeatId, IDCANCEL})
        if (CWnd* control = id != 0 ? GetDlgItem(id) : nullptr)
            control->ShowWindow(command);
    m_marker.Show(show && m_pMappingObject != nullptr && m_pMappingObject->IsEditable());
}

void CMapQualOccurrenceDialog::End(int result) {
    EndQualificationDialog(*this, result, m_bExchange);
}

void CMapQualOccurrenceDialog::OnCancel() {
    CancelQualificationDialog(*this, m_bExchange, m_pManager, m_bWasModified);
}

BOOL CMapQualOccurrenceDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(DWORD(wParam)) == UINT(m_kind.repeatId) && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        SaveOccurrence(6);
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}
