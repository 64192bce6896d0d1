// CMapGlobalVariableGeneral: the General page (395) of a global variable: its name (the key, with its key
// marker), description, scope, data type, maximum length and initial value. The data type decides what the
// rest offers: Integer and Real have no maximum length of their own, Boolean shows True and False in place
// of the initial value, Binary holds hexadecimal digits, two to a byte of the maximum length.
#pragma once

#include "editor/CtlBoundColumnControl.h"
#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <string>

class CMapGlobalVariableGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CMapGlobalVariableGeneral)

public:
    static constexpr UINT kDialogId = 395;
    enum Control {
        kKeyMarker = 2311,
        kNameEdit = 2305,
        kDescriptionEdit = 2306,
        kGroupRadio = 2328,
        kInterchangeRadio = 2329,
        kSessionRadio = 2307,
        kDataTypeList = 2310,
        kMaxLengthEdit = 2308,
        kInitialValueEdit = 2309,
        kTrueRadio = 2304,
        kFalseRadio = 2318
    };

    CMapGlobalVariableGeneral();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL ReleasePage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

    // Fits the controls to the chosen data type.
    void OnDataTypeChange();
    void OnScopeOrValueClicked();
    void OnNameChange();
    // Checks the initial value against the data type code and maximum length; "X" and "R" values come back
    // in upper case and a Boolean's is "1" or "0" by its radios. FALSE after reporting why (16061, 15917).
    BOOL ValidateInitialValue(const std::string& code, int maxLength, std::string& text);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void LoadExchange(CDataExchange* exchange);
    void SaveExchange(CDataExchange* exchange);
    std::string SelectedTypeCode() const;
    // Stores a value validated and marked; FALSE after the field's rule reported why.
    BOOL StoreField(int field, const std::string& text);
    // Enables or disables the control; a control that cannot switch closes the editor.
    template <class Control> BOOL Switch(Control& control, BOOL enable) {
        if (control.Enable(enable))
            return TRUE;
        CloseEditor();
        return FALSE;
    }
    // The same for several, in order, stopping at the first that fails.
    template <class... Controls> BOOL SwitchAll(BOOL enable, Controls&... controls) {
        return (Switch(controls, enable) && ...);
    }
    void CloseEditor();

    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_maxLengthEdit;
    CCtlBoundEdit m_initialValueEdit;
    CCtlBoundComboBox m_dataTypeList;
    CCtlBoundButton m_groupRadio;
    CCtlBoundButton m_interchangeRadio;
    CCtlBoundButton m_sessionRadio;
    CCtlBoundButton m_trueRadio;
    CCtlBoundButton m_falseRadio;
    CCtlKeyMarker m_keyMarker;
    BOOL m_bTypesFilled = FALSE;
    BOOL m_bLoaded = FALSE;
};
