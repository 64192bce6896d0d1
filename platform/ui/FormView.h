// CFormView: a view whose window is built from a dialog template, with the controls' data exchange of a
// dialog (DoDataExchange, UpdateData); the initial update fills the controls from the members.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <vector>

class CDataExchange;

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT templateId);
    ~CFormView() override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // Moves data between the members and the controls (TRUE: controls to members, with validation).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void OnInitialUpdate() override;

protected:
    virtual void DoDataExchange(CDataExchange* exchange) {}
    // The template's controls on a child window; nullptr when the template is missing.
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    UINT m_nIDTemplate;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
