// CFormTabPage: an edit tab page whose bound controls and key markers come from a form. It owns one bound
// control per form control, attaches and binds them, keeps the key controls and markers to the lock and
// editable states (key controls lock once the object is stored, the others follow the editable state) and
// exchanges check boxes with their integer fields. The page families say which bound control stands for
// each kind of theirs and exchange the rest themselves.
#pragma once

#include "editor/CtlBoundColumnControl.h"
#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"
#include "editor/FormPageMarker.h"

#include <memory>
#include <span>
#include <vector>

class CFormTabPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CFormTabPage)

public:
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

protected:
    // What the page keeps of a form control: exactly one of edit, combo and button is set.
    struct BoundControl {
        int id;
        int field;
        DWORD style; // kCtl* style flags
        bool key;
        int maxChars = 0;                     // 0: no limit
        const char* const* entries = nullptr; // a list's fixed entries, null-ended
        std::unique_ptr<CCtlBoundEdit> edit;
        std::unique_ptr<CCtlBoundComboBox> combo;
        std::unique_ptr<CCtlBoundButton> button;
    };

    // disablesWhenLocked: locked controls are disabled rather than made read-only.
    CFormTabPage(UINT dialogId, std::span<const FormPageMarker> markers, bool disablesWhenLocked = false);

    // The markers the page shows by its own rule follow the editable state through this.
    virtual void ShowPageMarkers(BOOL editable) {}

    // The controls in the form's order, as the constructor of the page family adds them.
    BoundControl& AddControl(BoundControl control);
    std::vector<BoundControl>& Controls() { return m_controls; }
    BoundControl* Find(int controlId);
    CCtlBoundEdit* Edit(int controlId);
    CCtlBoundComboBox* Combo(int controlId);
    CCtlBoundButton* Button(int controlId);

    // Attaches the control and fills a list's fixed entries; FALSE when either failed (the control layer
    // has reported it).
    BOOL AttachControl(BoundControl& control);
    // Binds the control to row's field, or unbinds it from the earlier row when row is null.
    BOOL BindControl(BoundControl& control, CEDIObRow* row);
    // Loads the form's markers; FALSE when one cannot be loaded.
    BOOL LoadMarkers();
    void ShowMarker(int markerId, BOOL show);
    // Read-only (or disabled) by the form; FALSE when the control cannot change.
    BOOL SetControlLocked(BoundControl& control, BOOL locked);
    BOOL SetControlReadOnly(int controlId, BOOL readOnly);
    // A check box on the row's integer field, both directions.
    void ExchangeCheck(CDataExchange* exchange, const BoundControl& control);
    // Closes the editor after a failure that has been reported.
    BOOL FailEditor();

private:
    void ShowMarkers(FormMarkerRule rule, BOOL show);

    std::span<const FormPageMarker> m_markerForm;
    bool m_disablesWhenLocked;
    std::vector<BoundControl> m_controls;
    std::vector<std::unique_ptr<CCtlKeyMarker>> m_markers;
};
