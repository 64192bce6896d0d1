// CStdElemTabPageGeneral: the General page (246) of an EDI standard data element: dictionary and element id
// (the key), data type, minimum and maximum length, code list, description and purpose. A composite ("CD")
// has no lengths or code list of its own and opens the Details tab; once it has members its type stays. A
// new element starts as "AN" with lengths 1 and 1; the save checks the code list and the lengths' order.
#pragma once

#include "editor/CtlComboBox.h"
#include "standards/StdPartTabPageGeneral.h"

#include <string>

class CStdElemTabPageGeneral : public CStdPartTabPageGeneral {
    DECLARE_DYNCREATE(CStdElemTabPageGeneral)

public:
    static constexpr UINT kDialogId = 246;
    enum Control {
        kElementEdit = 1151,
        kElementMarker = 2199,
        kTypeCombo = 1064,
        kTypeMarker = 1302,
        kMinLengthEdit = 1156,
        kMinLengthMarker = 1303,
        kMaxLengthEdit = 1158,
        kMaxLengthMarker = 1306,
        kCodeListCombo = 1160,
        kMinLengthLabel = 1710,
        kMaxLengthLabel = 1712,
        kCodeListLabel = 1714
    };

    CStdElemTabPageGeneral();

    BOOL OnInitDialog() override;
    BOOL SavePage() override;
    void SetEditable(BOOL editable) override;
    void OnMembersPresent(BOOL inserted) override;

    // The user chose a data type.
    void OnTypeChosen();
    // Empty, or a code list of the element's system; else 15206 and FALSE.
    BOOL ValidateCodeList();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL LoadKindFields() override;

private:
    std::string StoredType() const;
    BOOL IsComposite() const { return StoredType() == "CD"; }
    // Selects the type's entry, adding the bare type when the list has none.
    void ShowType(const std::string& type);
    void OnCodeListDropDown();
    // Opens the Details tab exactly for a composite.
    void EnableDetails();
    BOOL HasMembers() const;
    BOOL StoreText(int field, const std::string& text);

    CCtlComboBox m_typeCombo;
    CCtlBoundEdit m_minLengthEdit;
    CCtlBoundEdit m_maxLengthEdit;
    CCtlBoundComboBox m_codeListCombo;
    CCtlKeyMarker m_typeMarker;
    CCtlKeyMarker m_minLengthMarker;
    CCtlKeyMarker m_maxLengthMarker;
    BOOL m_bMembersPresent = FALSE;
    // The code list as stored when the element was loaded or last saved: only another one is looked up.
    std::string m_storedCodeList;
};
