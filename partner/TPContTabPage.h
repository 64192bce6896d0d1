// CTPContTabPage: the Contacts page (dialog 289) of a trading partner: a grid of the partner's links to
// contacts, each line showing the linked contact's details. A name typed or picked in the first column
// links another contact and shows its details (a name that names no stored contact is refused); the append
// line makes a new link; Delete removes the selected links after asking.
#pragma once

#include "editor/CtlButton.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"
#include "partner/TpXRefCnDetTable.h"

#include <string>
#include <vector>

class CTPContTabPage : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CTPContTabPage)

public:
    static constexpr UINT kDialogId = 289;
    static constexpr int kGrid = 1409;
    static constexpr int kDeleteButton = 1335;

    CTPContTabPage();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    CEDIEditGrid& GetGrid() { return m_grid; }
    CTpXRefCnDetTable& GetTable() { return m_table; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    LRESULT OnCellStored(const GridCellRef& cell);
    LRESULT OnNewRow(GridCellRef& cell);
    BOOL IsContactName(const std::string& name) const;
    // Tells the user the name names no stored contact.
    void RefuseName(const std::string& name);
    void CloseEditorOnFailure();

    CEDIEditGrid m_grid;
    CCtlButton m_deleteButton;
    CTpXRefCnDetTable m_table;
    CEDIObject* m_pLinks = nullptr; // the partner's link rows' object, owned by the partner's row
    std::vector<std::string> m_contactNames;
};
