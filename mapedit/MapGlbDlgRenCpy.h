// CMapGlbDlgRenCpy: the dialog (397) that asks for a global variable's new name on rename and copy. The
// name keeps the user's capitalisation in DISPNAME and its upper-case form is the key VARNAME. A rename
// that only changes the capitalisation stores DISPNAME alone and needs no look-up; a copy must get a new key,
// so there a change of case counts as no new name (11902).
#pragma once

#include "editor/CtlBoundEdit.h"
#include "platform/ui/Dialog.h"

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

class CMapGlbDlgRenCpy : public CDialog {
public:
    static constexpr UINT kTemplateId = 397;
    static constexpr int kNameEdit = 2330;
    enum Mode { modeRename = 0, modeCopy = 1 };

    CMapGlbDlgRenCpy();
    // Keeps the manager, the variable object, the row to rename or copy and the mode; FALSE when the
    // object or row is missing.
    BOOL Init(CEDIObManager* manager, CEDIObject* object, CEDIObRow* row, Mode mode);
    // Runs the dialog: IDOK, IDCANCEL, or IDABORT when it could not be shown.
    static int Ask(CEDIObject& object, CEDIObRow& row, Mode mode);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    enum class Naming { unchanged, changed, refused };
    // Takes the typed name into the row as far as it is new; refused after a field rule reported why.
    Naming TakeName(const std::string& typed);
    BOOL IsKeyChanged() const;
    void ReportUnchanged() const;

    CEDIObManager* m_pManager = nullptr; // none of the three is owned
    CEDIObject* m_pObject = nullptr;
    CEDIObRow* m_pRow = nullptr;
    Mode m_mode = modeRename;
    CCtlBoundEdit m_nameEdit;
};
