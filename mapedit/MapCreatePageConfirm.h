// CMapCreatePageConfirm: the wizard's last page (226): the summary of the new map and Finish, which stores
// it. A data transformation map drops the send and receive columns a change of mind may have left; a send
// or receive map has no syntax rows. When the name turned out to be taken, the user may type another one;
// Finish is pressed again either way.
#pragma once

#include "mapedit/MapCreatePage.h"

#include <string>

class CMapCreatePageConfirm : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageConfirm)

public:
    static constexpr UINT kTemplateId = 226;
    static constexpr int kSummary = 2230;

    CMapCreatePageConfirm();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    // Puts the summary of the map as the wizard holds it into the page.
    void BuildSummary();
    std::string GetSummaryText() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL PrepareRows();
};
