/*
 * Builds one stored filter condition from a column, an operator and either typed values or a
 * prompt. OnInitDialog fills the lists and shows the start values the caller put into the public
 * members. The selection and radio handlers then keep those members current, and UpdateControls
 * derives from operator and mode which value controls are visible and enabled. OnOK completes the
 * texts and passes them to StoredCondition, which fills the condition that callers fetch after
 * IDOK.
 */
#include "editor/QueryFilterDlg.h"

#include "editor/QueryConditionText.h"
#include "editor/QueryEditorMessages.h"
#include "editor/QueryFilterOperatorChoices.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <stdexcept>
#include <utility>

IMPLEMENT_DYNAMIC(CQueryFilterDlg, CDialog)

namespace {
constexpr const char* kModule = "query";
constexpr const char* kBetween = "Between";
constexpr const char* kFixedPrompt = "?";
constexpr const char* kAskedValue = "?";
// Shorter prompt texts are no prompts: choosing Prompt writes the default one.
constexpr std::size_t kShortestPrompt = 2;
constexpr int kAbortedDialog = 3;

// The list's entry exactly equal to the text is selected, or the text of the selected entry taken.
void ExchangeListText(CDataExchange* exchange, int id, std::string& text) {
    auto* list = dynamic_cast<CListBox*>(exchange->PrepareCtrl(id));
    if (list == nullptr)
        return;
    if (exchange->m_bSaveAndValidate) {
        // With nothing selected the index is negative and the text becomes empty.
        const int selected = list->GetCurSel();
        text = selected >= 0 ? list->GetText(selected) : std::string();
    } else {
        list->SetCurSel(list->FindStringExact(-1, text));
    }
}
} // namespace

CQueryFilterDlg::CQueryFilterDlg(const CQuery& query, CWnd* parent)
    : CDialog(kTemplateId, parent), m_query(query) {
    MapCommand(
        kColumnList, [this] { OnColumnChanged(); }, LBN_SELCHANGE);
    MapCommand(
        kOperatorList, [this] { OnOperatorChanged(); }, LBN_SELCHANGE);
    MapCommand(kFixedValueRadio, [this] { OnFixedValue(); });
    MapCommand(kPromptRadio, [this] { OnPrompt(); });
}

CListBox* CQueryFilterDlg::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

// Each length check directly follows the transfer of its text, because a DDV routine reports a
// failure on the control exchanged last.
void CQueryFilterDlg::DoDataExchange(CDataExchange* exchange) {
    ExchangeListText(exchange, kColumnList, m_strColumn);
    ExchangeListText(exchange, kOperatorList, m_strOperator);
    DDX_Text(exchange, kPromptEdit, m_strPrompt);
    DDV_MaxChars(exchange, m_strPrompt, kMaxText);
    // Exchanges the position within the radio group that starts at this button, so the values of
    // Mode must match the button order: 0 fixed value, 1 prompt, -1 none.
    DDX_Radio(exchange, kFixedValueRadio, m_nMode);
    DDX_Text(exchange, kFromEdit, m_strFrom);
    DDV_MaxChars(exchange, m_strFrom, kMaxText);
    DDX_Text(exchange, kToEdit, m_strTo);
    DDV_MaxChars(exchange, m_strTo, kMaxText);
}

BOOL CQueryFilterDlg::OnInitDialog() {
    try {
        CListBox* columns = List(kColumnList);
        CListBox* operators = List(kOperatorList);
        if (columns == nullptr || operators == nullptr)
            throw std::runtime_error("Filter Condition dialog without its lists");
        for (int column = 0; column < m_query.GetColumnCount(); ++column)
            columns->AddString(m_query.GetColumnLabel(column));
        for (const char* choice : kQueryFilterOperatorChoices)
            operators->AddString(choice);
        // A stored condition keeps an operator the dialog does not offer (a list operator) while edited.
        if (!m_strOperator.empty() && operators->FindStringExact(-1, m_strOperator) < 0)
            operators->AddString(m_strOperator);
        // Must come after the lists are filled, since the transfer of column and operator can
        // select only entries that already exist.
        CDialog::OnInitDialog();
        CenterWindow();
        // Needs the selections made by the transfer above, because the default prompt is built
        // from them.
        if (m_strPrompt.empty())
            WriteDefaultPrompt();
        // Either handler also sets the radio buttons and the value controls. An unset mode starts
        // as a fixed value.
        if (m_nMode == modePrompt)
            OnPrompt();
        else
            OnFixedValue();
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

// Compares display texts, so these must stay spelled as in the list of offered operators.
BOOL CQueryFilterDlg::IsNullTest() const {
    return m_strOperator == "Is Empty" || m_strOperator == "Is Not Empty";
}

// Reads the lists rather than the members. "City" with "Equal To" gives "City  Equal To"; even
// without selections the two blanks remain, which is enough to count as a prompt in OnPrompt.
void CQueryFilterDlg::WriteDefaultPrompt() {
    CListBox* columns = List(kColumnList);
    CListBox* operators = List(kOperatorList);
    const int column = columns != nullptr ? columns->GetCurSel() : -1;
    const int op = operators != nullptr ? operators->GetCurSel() : -1;
    m_strPrompt = (column >= 0 ? columns->GetText(column) : std::string()) + "  " +
                  (op >= 0 ? operators->GetText(op) : std::string());
    SetDlgItemText(kPromptEdit, m_strPrompt);
}

void CQueryFilterDlg::CheckRadio() {
    for (const auto& [id, mode] : {std::pair{kFixedValueRadio, modeFixedValue}, {kPromptRadio, modePrompt}})
        if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(id)))
            radio->SetCheck(m_nMode == mode ? BST_CHECKED : BST_UNCHECKED);
}

void CQueryFilterDlg::UpdateControls() {
    // Visibility depends on the operator alone: a single value needs neither the labels nor the
    // second edit. Enabling depends on the mode and, except for the labels, on the null test too.
    const bool between = m_strOperator == kBetween;
    for (int id : {kFromLabel, kToLabel, kToEdit})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(between ? SW_SHOW : SW_HIDE);
    const bool nullTest = IsNullTest() != FALSE;
    const bool prompt = m_nMode == modePrompt;
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    enable(kFixedValueRadio, !nullTest);
    enable(kPromptRadio, !nullTest);
    enable(kPromptEdit, !nullTest && prompt);
    enable(kFromEdit, !nullTest && !prompt);
    enable(kToEdit, !nullTest && !prompt);
    enable(kFromLabel, !prompt);
    enable(kToLabel, !prompt);
}

void CQueryFilterDlg::OnColumnChanged() {
    // Kept because UpdateData overwrites the member. Comparing the two leaves a prompt the user
    // typed alone when the same column is chosen again; a different column replaces it.
    const std::string before = m_strColumn;
    if (!UpdateData(TRUE))
        return;
    if (m_strColumn != before || m_strPrompt.empty())
        WriteDefaultPrompt();
}

void CQueryFilterDlg::OnOperatorChanged() {
    const std::string before = m_strOperator;
    if (!UpdateData(TRUE))
        return;
    if (m_strOperator != before || m_strPrompt.empty())
        WriteDefaultPrompt();
    // Runs even when the prompt is kept, since the operator decides whether a second value or no
    // value is needed.
    UpdateControls();
}

void CQueryFilterDlg::OnFixedValue() {
    m_nMode = modeFixedValue;
    CheckRadio();
    UpdateControls();
    // A condition that was asked at run time arrives with "?" as its from-text. Both edits are
    // emptied so that the mark is not taken for a typed value.
    if (GetDlgItemText(kFromEdit) == kAskedValue) {
        SetDlgItemText(kFromEdit, "");
        SetDlgItemText(kToEdit, "");
    }
}

void CQueryFilterDlg::OnPrompt() {
    m_nMode = modePrompt;
    CheckRadio();
    UpdateControls();
    if (CWnd* edit = GetDlgItem(kPromptEdit))
        GotoDlgCtrl(edit);
    // A condition saved with a fixed value carries the one-character prompt "?", which is replaced
    // here by a usable one.
    if (utf8::CharCount(GetDlgItemText(kPromptEdit)) < kShortestPrompt)
        WriteDefaultPrompt();
}

void CQueryFilterDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // The emptied texts become "?" in StoredCondition, which marks the value as asked at run time.
    if (m_nMode == modePrompt) {
        m_strFrom.clear();
        m_strTo.clear();
    } else {
        m_strPrompt = kFixedPrompt;
        // "Between" with only 5 typed thus means 5 to 5. For operators with one value, the copy
        // satisfies the test for empty texts below.
        if (m_strTo.empty())
            m_strTo = m_strFrom;
    }
    if (IsNullTest()) {
        // The operator compares with no value: what the disabled edits still hold is not stored.
        m_strFrom.clear();
        m_strTo.clear();
    } else if (m_nMode == modePrompt ? m_strPrompt.empty() : m_strFrom.empty() || m_strTo.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryConditionIncomplete);
        return;
    }
    const TypedCondition typed{m_strColumn, m_strOperator, m_strPrompt, m_strFrom, m_strTo};
    std::string refused;
    // The stored operator is used only if the display text has no SQL counterpart. On failure the
    // dialog stays open for a correction unless the user answers the message with Cancel.
    if (!StoredCondition(m_query, typed, m_strStoredOperator, m_condition, refused)) {
        // A fixed value the column cannot hold would leave the condition out when the query runs.
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kQueryValueNotConverted, refused, m_strColumn) ==
            IDCANCEL)
            EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}
