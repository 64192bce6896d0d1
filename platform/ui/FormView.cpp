/*
 * Builds a view's window from a dialog template and keeps the control objects in m_controls.
 * UpdateData passes DoDataExchange as a callback to RunDataExchange, which a derived view
 * overrides to name its fields.
 */
#include "platform/ui/FormView.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBuilder.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

CFormView::~CFormView() = default;

QWidget* CFormView::CreateViewWidget(QWidget* parent) {
    const DialogTemplate* form = DialogTemplates::Find(m_nIDTemplate);
    if (!form)
        return nullptr;
    auto* widget = new QWidget(parent);
    const QFont font = DialogFont(*form);
    widget->setFont(font);
    // Measured from the same font the widget gets, so control positions and the minimum size scale
    // with the text.
    const DialogUnits units = DialogUnits::Of(font);
    m_controls = BuildControls(*form, widget, units);
    widget->setMinimumSize(units.X(form->cx), units.Y(form->cy));
    return widget;
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
    return RunDataExchange(this, saveAndValidate,
                           [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

void CFormView::OnInitialUpdate() {
    // Comes before the base class's update, which thus finds the controls already filled.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}
