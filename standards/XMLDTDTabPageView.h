// CXMLDTDTabPageView: the View page (327) of an XML DTD: the DTD's stored text, read-only, in one edit
// that fills the page. Each stored line shows once, as the file held it.
#pragma once

#include "editor/CtlEdit.h"
#include "editor/EDIEditTabPage.h"

class CXMLDTDTabPageView : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CXMLDTDTabPageView)

public:
    static constexpr UINT kDialogId = 327;
    static constexpr int kTextEdit = 2224;

    CXMLDTDTabPageView();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;

private:
    CCtlEdit m_textEdit;
};
