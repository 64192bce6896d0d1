// CXMLDictTabPageGeneral: the General page (331) of an XML dictionary: its name (the key, with its key
// marker, typed in capitals) and its description.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

class CXMLDictTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CXMLDictTabPageGeneral)

public:
    static constexpr UINT kDialogId = 331;
    static constexpr UINT kCommentsHelpId = 359;
    enum Control { kNameEdit = 2225, kDescriptionEdit = 2226, kNameMarker = 2229 };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlKeyMarker m_nameMarker;
};
