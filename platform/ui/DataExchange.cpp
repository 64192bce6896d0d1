/*
 * Moves values between a dialog's members and its controls, with one direction flag in the shared
 * CDataExchange deciding which way a call works. A DDX_ function first prepares its control, which
 * records the id; a refusal, by parsing or by a DDV_ check, uses that record to focus the control
 * and throws. A DDV_ call must therefore directly follow the DDX_ call of its field.
 * RunDataExchange wraps the sequence and turns the exceptions into FALSE; members saved before a
 * failure keep their new values.
 */
#include "platform/ui/DataExchange.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxEntries.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowStyles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
// Fifteen significant digits keep a typed decimal readable: 0.1 shows as 0.1, where seventeen
// would show 0.10000000000000001.
std::string FormatDouble(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Never returns, so the assignment after a failed parse is not reached and the member keeps its
// old value.
[[noreturn]] void Refuse(CDataExchange* dx, const std::string& text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    dx->Fail();
}

// Parses a whole number of the range; false when the text is none.
bool ParseInteger(const std::string& text, long long minValue, long long maxValue, long long& value) {
    const std::string trimmed = str::Trim(text);
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(trimmed.c_str(), &end, 10);
    // The whole trimmed text must be consumed, so "12a" fails at the "a", and errno catches what
    // overflows long long. The range then covers the narrower type: for a 32-bit unsigned target,
    // -1 and 4294967296 both parse but are refused.
    return errno == 0 && *end == '\0' && value >= minValue && value <= maxValue;
}

template <class Int> void ExchangeInteger(CDataExchange* dx, int id, Int& value) {
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        edit->SetWindowText(std::to_string(value));
        return;
    }
    long long parsed = 0;
    if (!ParseInteger(edit->GetWindowText(), std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(),
                      parsed))
        Refuse(dx, "Enter a whole number.");
    value = Int(parsed);
}

template <class Control> Control* Prepare(CDataExchange* dx, int id) {
    auto* control = dynamic_cast<Control*>(dx->PrepareCtrl(id));
    if (!control)
        throw CResourceException();
    return control;
}
} // namespace

CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control)
        throw CResourceException();
    // Recorded only once the control is found. The edit flag is cleared here and set again by
    // PrepareEditCtrl, so it describes the latest control and not an earlier one.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (CWnd* control = LastControl()) {
        control->SetFocus();
        // The text is selected only when the control was prepared as an edit and really is a
        // CEdit, so the user can type over the refused value.
        if (auto* edit = dynamic_cast<CEdit*>(control); edit && m_bEditLastControl)
            edit->SetSel(0, -1);
    }
    throw CUserException();
}

// Looks the control up afresh from its id instead of keeping a pointer; id 0 means that nothing
// has been prepared yet.
CWnd* CDataExchange::LastControl() const {
    return m_idLastControl && m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr;
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = edit->GetWindowText();
    else
        edit->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ExchangeInteger(dx, id, value);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ExchangeInteger(dx, id, value);
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        edit->SetWindowText(FormatDouble(value));
        return;
    }
    const std::string text = str::Trim(edit->GetWindowText());
    char* end = nullptr;
    errno = 0;
    // Empty text skips strtod and leaves end null, so the test below must check for emptiness
    // before it reads *end.
    const double parsed = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || *end != '\0')
        Refuse(dx, "Enter a number.");
    value = parsed;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    auto* button = Prepare<CButton>(dx, id);
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx->PrepareCtrl(id);
    // Also serves as "none found yet": the test for value < 0 below lets the first checked button
    // win. With the second of three buttons checked, the result is 1.
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CButton* radio = dynamic_cast<CButton*>(first); radio;) {
        if (dx->m_bSaveAndValidate) {
            if (radio->GetCheck() == BST_CHECKED && value < 0)
                value = index;
        } else {
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
        radio = dynamic_cast<CButton*>(radio->GetNextWindow());
        // The walk stops at a button that starts a new group or is no radio button, and the cast
        // above stops it at any other control. The starting control is not tested for these
        // styles.
        if (radio && ((radio->GetStyle() & WS_GROUP) || (radio->GetButtonStyle() != BS_RADIOBUTTON &&
                                                         radio->GetButtonStyle() != BS_AUTORADIOBUTTON)))
            radio = nullptr;
    }
}

// A combo box the user may type into shows the value as it is, whatever its list holds: an entry that merely
// begins with it would be saved in its place unasked. A drop-down list takes the entry that is the value
// itself before the first one it begins.
void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
    auto* combo = Prepare<CComboBox>(dx, id);
    if (dx->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    const int equal = FindEntryMatchingCase(*combo, value);
    if (equal >= 0) {
        combo->SetCurSel(equal);
    } else if (HasEditPart(*combo)) {
        // Its edit part tells its owner of every change: only what differs is changed.
        if (combo->GetCurSel() >= 0)
            combo->SetCurSel(-1);
        if (combo->GetWindowText() != value)
            combo->SetWindowText(value);
    } else {
        combo->SelectString(-1, value);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, std::string& value) {
    auto* combo = Prepare<CComboBox>(dx, id);
    if (dx->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    // Only an entry found by the exact search is selected; otherwise the value is set as the
    // window text, with no search for an entry that begins with it.
    const int index = combo->FindStringExact(-1, value);
    if (index == CB_ERR)
        combo->SetWindowText(value);
    else
        combo->SetCurSel(index);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    auto* combo = Prepare<CComboBox>(dx, id);
    if (dx->m_bSaveAndValidate)
        value = combo->GetCurSel();
    else
        combo->SetCurSel(value);
}

void DDX_LBString(CDataExchange* dx, int id, std::string& value) {
    auto* list = Prepare<CListBox>(dx, id);
    if (dx->m_bSaveAndValidate) {
        const int index = list->GetCurSel();
        value = index == LB_ERR ? std::string() : list->GetText(index);
        return;
    }
    // Without a match the selection is cleared, since an earlier one could otherwise stay and be
    // saved in place of the value.
    if (list->SelectString(-1, value) == LB_ERR)
        list->SetCurSel(-1);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value) {
    auto* list = Prepare<CListBox>(dx, id);
    if (dx->m_bSaveAndValidate)
        value = list->GetCurSel();
    else
        list->SetCurSel(value);
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, int maxChars) {
    if (!dx->m_bSaveAndValidate) {
        if (auto* edit = dynamic_cast<CEdit*>(dx->LastControl()))
            edit->LimitText(maxChars);
        else if (auto* combo = dynamic_cast<CComboBox*>(dx->LastControl()))
            combo->LimitText(maxChars);
        return;
    }
    // The limit counts characters, not UTF-8 bytes: "é" takes two bytes but counts as one.
    if (int(utf8::CharCount(value)) > maxChars)
        Refuse(dx, str::Format("Enter at most %d characters.", maxChars));
}

// Both bounds are themselves allowed. Loading is not checked, so a member outside the range is
// still shown.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        Refuse(dx, str::Format("Enter a whole number from %d to %d.", minValue, maxValue));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        Refuse(dx, str::Format("Enter a whole number from %u to %u.", minValue, maxValue));
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        Refuse(dx, "Enter a number from " + FormatDouble(minValue) + " to " + FormatDouble(maxValue) + ".");
}

BOOL RunDataExchange(CWnd* window, BOOL saveAndValidate,
                     const std::function<void(CDataExchange*)>& exchange) {
    CDataExchange dx(window, saveAndValidate);
    try {
        exchange(&dx);
        return TRUE;
    } catch (const CUserException&) {
        // Refuse has already shown its message, so this ends quietly, while other exceptions get
        // their message box below.
        return FALSE;
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_ICONEXCLAMATION);
        return FALSE;
    }
}
