/*
 * Runs a modal grid that collects one value per prompt of a query and turns each into a literal of
 * the prompt's type. Ask fills a dialog's public fields, runs it and hands the answers over only
 * when it ended with IDOK. OnInitDialog binds the grid to its control and lays out the rows. OnOK
 * reads them back in the same order, so prompts, types and answers are parallel lists joined by
 * index.
 */
#include "editor/QueryPromptDlg.h"

#include "core/TypedValue.h"
#include "editor/QueryEditorMessages.h"
#include "objmgr/Query.h"
#include "platform/grid/GXBrowserWnd.h"
#include "services/MessageLog.h"

#include <stdexcept>

IMPLEMENT_DYNAMIC(CQueryPromptDlg, CDialog)

namespace {
constexpr const char* kModule = "query";
constexpr int kAbortedDialog = 3;
constexpr int kValueColumn = 1;
// Each of the two columns is half the grid less this many pixels.
constexpr int kColumnMargin = 5;

// The answers grid: every value cell takes at most kMaxAnswer characters.
class PromptGrid : public CGXBrowserWnd {
protected:
    BOOL OnLoadCellStyle(int, int, CGXStyle& style, const std::string&) override {
        style.SetMaxLength(CQueryPromptDlg::kMaxAnswer);
        return TRUE;
    }
};
} // namespace

CQueryPromptDlg::CQueryPromptDlg(CWnd* parent)
    : CDialog(kTemplateId, parent), m_grid(std::make_unique<PromptGrid>()) {}

// Defined here because the header only forward-declares CGXBrowserWnd, and destroying the
// unique_ptr needs the complete type.
CQueryPromptDlg::~CQueryPromptDlg() = default;

BOOL CQueryPromptDlg::Ask(const CQuery& query, const std::vector<std::string>& prompts,
                          const std::vector<int>& types, std::vector<std::string>& answers) {
    CQueryPromptDlg dialog;
    dialog.m_pQuery = &query;
    dialog.m_prompts = prompts;
    dialog.m_types = types;
    dialog.m_answers.assign(prompts.size(), std::string());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    answers = std::move(dialog.m_answers);
    return TRUE;
}

BOOL CQueryPromptDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    try {
        if (m_pQuery != nullptr) {
            SetDlgItemText(kQueryName, m_pQuery->GetName());
            SetDlgItemText(kQueryType, m_pQuery->GetTypeName());
        }
        // OnOK indexes m_types by prompt, so lists of unequal length end the dialog here.
        if (m_types.size() != m_prompts.size() || !m_grid->SubclassDlgItem(kGrid, this))
            throw std::runtime_error("prompt dialog without its grid");
        const int rows = int(m_prompts.size());
        m_grid->SetColCount(1);
        m_grid->SetRowCount(rows);
        m_grid->SetValueRange(0, 0, "Prompt");
        m_grid->SetValueRange(0, kValueColumn, "Value");
        CRect client;
        m_grid->GetClientRect(&client);
        // A client area 410 pixels wide gives each column 410 / 2 - 5 = 200.
        const int width = client.Width() / 2 - kColumnMargin;
        m_grid->SetColWidth(0, width);
        m_grid->SetColWidth(kValueColumn, width);
        for (int row = 1; row <= rows; ++row)
            m_grid->SetValueRange(row, 0, m_prompts[std::size_t(row - 1)]);
        // The keyboard starts in the first value cell: what the user types goes there.
        if (rows > 0) {
            m_grid->SetCurrentCell(1, kValueColumn);
            GotoDlgCtrl(m_grid.get());
        }
        m_answers.assign(m_prompts.size(), std::string());
        CenterWindow();
    } catch (...) {
        // A failed setup closes the dialog with a result other than IDOK, which Ask turns into
        // FALSE.
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

void CQueryPromptDlg::OnOK() {
    // What is still being typed counts as typed.
    if (!m_grid->TransferCurrentCell())
        return;
    // Collected apart from m_answers, so a value that fails to convert halfway leaves m_answers as
    // it was.
    std::vector<std::string> answers(m_prompts.size());
    for (std::size_t i = 0; i < m_prompts.size(); ++i) {
        // Row 0 holds the headers, so prompt 0 is read from row 1.
        const std::string text = m_grid->GetValueRowCol(int(i) + 1, kValueColumn);
        if (text.empty())
            continue;
        if (!ParseTypedValue(text, answers[i], m_types[i])) {
            if (GetMessageLog().ReportMessage(kModule, __LINE__, kQueryValueNotConverted, text,
                                              m_prompts[i]) == IDCANCEL)
                EndDialog(IDCANCEL);
            return;
        }
    }
    m_answers = std::move(answers);
    EndDialog(IDOK);
}
