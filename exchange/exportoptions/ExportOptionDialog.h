// CExportOptionDialog: base of the modal dialogs in which the user chooses which related objects travel
// with the objects being exported. The dialog shows its option model: every click goes to the model, and
// the controls are set from it again, so owners and usage groups enable and clear what depends on them.
// After OK the exporting object reads the type list and the select flags back.
#pragma once

#include "core/ExportContext.h"
#include "exchange/exportoptions/ExportOptionModel.h"
#include "platform/ui/Dialog.h"

#include <vector>

class CEDIObject;

class CExportOptionDialog : public CDialog {
    DECLARE_DYNAMIC(CExportOptionDialog)

public:
    CExportOptionDialog(const ExportOptionForm& form, CWnd* parent);

    BOOL OnInitDialog() override;

    // After OK: the related object types the choices ask for, in order.
    std::vector<int> GetExportTypes() const { return m_model.GetExportTypes(); }
    // After OK: the ExportSelectFlag bits of the usage groups that stand on Select.
    unsigned GetSelectFlags() const { return m_model.GetSelectFlags(); }
    // After OK: the state of a box, or whether a usage group's button is the one chosen.
    BOOL IsChecked(int controlId) const { return m_model.IsChecked(controlId); }
    // Appends the chosen types to the export type list through the exporting object, each with the include
    // flag; the first failed append ends the additions with FALSE.
    BOOL AddExportTypes(CEDIObject& exporter, ExportOptions& options) const;
    // The exporting object's whole question: selectFlags is cleared, the dialog shown and, after OK, the
    // chosen types appended through the exporter and the Select bits kept in selectFlags. FALSE on Cancel
    // (nothing appended) or a failed append.
    BOOL AskExportTypes(CEDIObject& exporter, ExportOptions& options, unsigned& selectFlags);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnHelpInfo(HELPINFO* info) override;

    CExportOptionModel m_model;

private:
    void OnBoxClicked(int boxId);
    void OnModelClick(int controlId);
    // Shows the model: check states and usage choices, then what is enabled.
    void ShowModel();
};
