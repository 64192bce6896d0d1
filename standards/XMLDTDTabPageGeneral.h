// CXMLDTDTabPageGeneral: the General page (224) of an XML DTD: its name and XML dictionary (the key, each
// with its key marker), description, root element, and the sender and receiver elements and alias tables.
// Every header field follows the editable state; the key only while the DTD is new.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <array>

class CXMLDTDTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CXMLDTDTabPageGeneral)

public:
    static constexpr UINT kDialogId = 224;
    static constexpr UINT kCommentsHelpId = 285;
    enum Control {
        kNameEdit = 2221,
        kDescriptionEdit = 2222,
        kNameMarker = 2223,
        kRootElementEdit = 2224,
        kSendQualifierEdit = 2225,
        kSendIdEdit = 2226,
        kDictionaryMarker = 2227,
        kDictionaryCombo = 2228,
        kSendAliasEdit = 2229,
        kRecvQualifierEdit = 2230,
        kRecvIdEdit = 2231,
        kRecvAliasEdit = 2232
    };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The description, root element and the six sender and receiver fields.
    static constexpr std::size_t kOtherFieldCount = 8;

    CCtlBoundEdit m_nameEdit;
    CCtlBoundComboBox m_dictionaryCombo;
    std::array<CCtlBoundEdit, kOtherFieldCount> m_otherEdits;
    CCtlKeyMarker m_nameMarker;
    CCtlKeyMarker m_dictionaryMarker;
};
