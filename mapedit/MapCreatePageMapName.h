// CMapCreatePageMapName: the wizard's first page (223): the new map's name (in capitals) and description,
// typed straight into the map row. Next is offered only while there is a name; the list of existing map
// names may be opened beside the wizard and closes when the user moves on or cancels.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "mapedit/MapCreatePage.h"
#include "mapedit/MapNamesListLink.h"

class CMapCreatePageMapName : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageMapName)

public:
    static constexpr UINT kTemplateId = 223;
    static constexpr int kNameEdit = 2169;
    static constexpr int kDescriptionEdit = 1810;
    static constexpr int kShowNames = CMapNamesListLink::kShowButton;

    CMapCreatePageMapName();
    ~CMapCreatePageMapName() override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    // Cancelling the wizard closes the list of names.
    void OnReset() override;

    const CMapNamesListLink& GetListLink() const { return m_names; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDestroy() override;

private:
    BOOL BindEdits();
    void OnNameChanged();

    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    BOOL m_bBound = FALSE;
    int m_nLastLength = 0;
    CMapNamesListLink m_names;
};
