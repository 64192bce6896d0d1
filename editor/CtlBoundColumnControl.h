// CCtlBoundColumnControl: a list box (CCtlBoundListBox) or button bound to one row column. A change (a new
// selection, a click) marks the active column modified, for the owner's data exchange to fill, and tells
// the owner (WM_USER+81).
#pragma once

#include "editor/CtlButton.h"
#include "editor/CtlColumnBinding.h"
#include "editor/CtlListBox.h"
#include "editor/CtlMessages.h"

template <class Control, UINT ChangeCode> class CCtlBoundColumnControl : public Control {
public:
    BOOL SetBinding(CEDIObManager* document, CEDIObject* object, CEDIObRow* row, int column, BOOL active) {
        m_binding.Set(document, object, row, column, active);
        return TRUE;
    }
    const CtlColumnBinding& GetBinding() const { return m_binding; }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == ChangeCode) {
            m_binding.MarkColumnModified();
            this->NotifyOwner(kCtlValueChanged);
        }
        return Control::OnChildNotify(message, wParam, lParam, result);
    }

private:
    CtlColumnBinding m_binding;
};

class CCtlBoundListBox : public CCtlBoundColumnControl<CCtlListBox, LBN_SELCHANGE> {};
class CCtlBoundButton : public CCtlBoundColumnControl<CCtlButton, BN_CLICKED> {};
