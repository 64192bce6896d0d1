// CPartnerOptionDlg: a modal dialog that edits a group of a trading partner's fields on a scratch copy of the
// partner's row, so that Cancel leaves the partner (and the editor's modified state) as it was. OK copies
// back only the columns changed in the copy, so a value changed in the partner's row meanwhile is kept; the
// partner is saved later with its editor. The three dialogs are forms of it: "Dial Gateway Options" (153),
// "QRV Orbisnet Addressing" (155) and "Edit Control Numbers" (206).
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <span>
#include <vector>

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

struct PartnerOptionControl {
    int id;
    int field;
    DWORD style;                          // kCtl* style flags
    const char* const* entries = nullptr; // a combo box's list, null-ended; nullptr: an edit
    bool limitToField = false;            // the edit takes no more characters than the field holds
};

struct PartnerOptionForm {
    UINT templateId;
    std::span<const PartnerOptionControl> controls;
    // The copy-back marks the partner modified (the control numbers); the network settings are stored
    // into the partner's row without.
    bool marksModified;
};

class CPartnerOptionDlg : public CDialog {
public:
    explicit CPartnerOptionDlg(const PartnerOptionForm& form);
    ~CPartnerOptionDlg() override;

    // Takes the partner's row and makes the scratch copy; FALSE when the copy cannot be made (the dialog
    // then shows nothing and OK writes nothing).
    BOOL SetObject(CEDIObRow* row);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    const PartnerOptionForm& GetForm() const { return m_form; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    struct Control {
        const PartnerOptionControl* desc;
        std::unique_ptr<CCtlBoundEdit> edit;
        std::unique_ptr<CCtlBoundComboBox> combo;
    };

    BOOL PrepareControls();
    // Stores each changed column of the copy into the partner's row; FALSE at the first failed store.
    BOOL CopyBack();
    void DropScratch();

    const PartnerOptionForm& m_form;
    CEDIObRow* m_pRow = nullptr;          // the partner's row, not owned
    CEDIObject* m_pObject = nullptr;      // not owned
    CEDIObManager* m_pDocument = nullptr; // not owned
    BOOL m_bWasModified = FALSE;
    CEDIObRow* m_pScratch = nullptr; // owned; its object keeps it in its row list until it is deleted
    BOOL m_bReady = FALSE;
    std::vector<Control> m_controls;
};

// Declares a dialog class that is CPartnerOptionDlg on its one form, kForm.
#define VL_DECLARE_PARTNER_OPTION_DLG(class_name)                                                            \
    class class_name : public CPartnerOptionDlg {                                                            \
    public:                                                                                                  \
        static const PartnerOptionForm kForm;                                                                \
        class_name() : CPartnerOptionDlg(kForm) {}                                                           \
    };

VL_DECLARE_PARTNER_OPTION_DLG(CDialGatewayDlg)
VL_DECLARE_PARTNER_OPTION_DLG(CNetAddressDlg)
VL_DECLARE_PARTNER_OPTION_DLG(CEditCntlNumDlg)
