// CCtlBoundComboBox: a combo box bound to one row column; its edit part is a bound edit on the same
// column. Picking an entry stores its text (write-through style) or marks the column modified, and tells
// the owner as the bound edit does.
#pragma once

#include "editor/CtlColumnBinding.h"
#include "editor/CtlComboBox.h"

class CCtlBoundEdit;

class CCtlBoundComboBox : public CCtlComboBox {
public:
    BOOL SetBinding(CEDIObManager* document, CEDIObject* object, CEDIObRow* row, int column, BOOL active);
    const CtlColumnBinding& GetBinding() const { return m_binding; }
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed) { m_bChanged = changed; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    std::unique_ptr<CCtlEdit> MakeEmbeddedEdit() override;
    void OnSelectionCleared() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void OnSelectionChanged();

    CtlColumnBinding m_binding;
    BOOL m_bChanged = FALSE;
};
