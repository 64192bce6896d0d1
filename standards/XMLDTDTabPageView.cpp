#include "standards/XMLDTDTabPageView.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlText.h"
#include "platform/ui/FixedPitchFont.h"
#include "standards/DtdTextRows.h"
#include "standards/PageFailure.h"
#include "standards/XmlDtdKinds.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CXMLDTDTabPageView, CEDIEditTabPage)

namespace {
// The page's internal error number: its edit could not be set up.
constexpr int kSetUpFailed = 8;
// The edit's line end.
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kFixedPointSize = 90;
} // namespace

CXMLDTDTabPageView::CXMLDTDTabPageView() {
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM size) {
        m_textEdit.MoveWindow(0, 0, LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

BOOL CXMLDTDTabPageView::OnInitDialog() {
    if (!m_textEdit.Attach(kTextEdit, this, 0))
        return FailPage(*this, kSetUpFailed);
    // A DTD is laid out in columns (ATTLIST names, types and defaults): it reads in a fixed-width font.
    m_textEdit.SetFont(FixedPitchFont(kFixedPointSize));
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CXMLDTDTabPageView::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, kSetUpFailed);
    CEDIObject* rows = nullptr;
    std::vector<CEDIObRow*> textRows;
    if (!ReadChildRows(dtdkind::kDtdTextRelation, rows, textRows))
        return FALSE;
    std::string text;
    for (CEDIObRow* row : textRows) {
        dtdtext::AppendRow(text, CtlFieldText(row, dtdkind::kRowDataField),
                           CtlFieldText(row, dtdkind::kRowContField), kLineEnd);
        delete row;
    }
    // The rows were only read for the text; the page keeps none of them.
    delete m_pRow->TakeChildObject(dtdkind::kDtdTextRelation);
    m_textEdit.SetWindowText(text);
    m_pObject->CloseSet();
    return TRUE;
}
