// CImportXMLDTDDlg: the "Import XML DTD" dialog (326) shown for a DTD file being imported. It proposes the
// file's title in capitals as the DTD name (the name other DTDs of the dictionary refer to it by), lists
// every XML dictionary of the system (the only one preselected) and stores the name, dictionary, root
// element and description into the new header row.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "platform/ui/Dialog.h"

#include <string>

class CEDIObject;
class CEDIObRow;

class CImportXMLDTDDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 326;
    enum Control {
        kNameEdit = 2221,
        kDescriptionEdit = 2222,
        kRootElementEdit = 2223,
        kDictionaryList = 2228
    };

    CImportXMLDTDDlg();

    // The DTD name a file proposes: its name after the last "/", "\" or ":" up to its first ".", in capitals.
    static std::string ProposedName(const std::string& path);
    // Keeps the row and its object and stores the proposed name in the row; FALSE when it cannot.
    BOOL Prepare(CEDIObject& object, CEDIObRow& row, const std::string& path);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL FillDictionaries();

    CEDIObject* m_pObject = nullptr; // not owned
    CEDIObRow* m_pRow = nullptr;     // not owned
    BOOL m_bPrepared = FALSE;
    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_rootElementEdit;
    CCtlBoundComboBox m_dictionaryList;
};
