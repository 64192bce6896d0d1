// The copy dialogs of a send and a receive usage (122, 123) share their shape: a map list read when the
// dialog opens, the EDI-side and application-side nickname lists read at their first drop-down, a few
// edits, all bound to the copy's row; the copy starts inactive. Each kind adds its own step before the
// copy-key sequence.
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

struct UsageCopyControl {
    int control;
    int field;
};

struct UsageCopyNicknames {
    int control;
    int field;
    const char* where; // the partners the list offers
};

struct UsageCopyForm {
    UINT templateId;
    UsageCopyControl map;
    std::span<const UsageCopyControl> edits;
    std::span<const UsageCopyNicknames> nicknames;
    int mapRelation;
    int activeField;
};

class CCopyUsageDlg : public CDialog {
public:
    explicit CCopyUsageDlg(const UsageCopyForm& form);
    ~CCopyUsageDlg() override;

    // Runs the dialog for the copy's row: IDOK, IDCANCEL or 3 (not set up).
    int Ask(CEDIObject& object, CEDIObRow& row);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    // The kind's step after the controls are in the row; FALSE keeps the dialog open.
    virtual BOOL PrepareCopy() = 0;

    CEDIObject* Object() const { return m_pObject; }
    CEDIObRow* Row() const { return m_pRow; }

private:
    BOOL AttachControls();
    void OnNicknameDropDown(std::size_t list);
    // The controls' values into the row, marked modified, and the copy set inactive.
    BOOL StoreControls();

    const UsageCopyForm& m_form;
    CEDIObManager* m_pDocument = nullptr; // not owned
    CEDIObject* m_pObject = nullptr;      // not owned
    CEDIObRow* m_pRow = nullptr;          // not owned
    CCtlBoundComboBox m_map;
    std::vector<std::unique_ptr<CCtlBoundEdit>> m_edits;
    std::vector<std::unique_ptr<CCtlBoundComboBox>> m_nicknames;
    std::vector<BOOL> m_loaded;
};
