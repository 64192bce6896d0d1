// CStdPartTabPageGeneral: what the General pages of segments (137) and data elements (246) share: the
// dictionary combo box and the id edit (the key, each with its key marker), the description and purpose,
// the dictionary list of a new object (the first dictionary chosen; none refuses the editor), read again
// after a dictionary of the system changed, and the editor's working dictionary, which follows the choice.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <vector>

class CStdPartObject;

class CStdPartTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CStdPartTabPageGeneral)

public:
    enum Control { kDictionaryCombo = 2194, kDictionaryMarker = 1094, kDescriptionEdit = 1217, kPurposeEdit = 1309 };

    // What differs between the kinds: the id's edit and marker, and where the fields are.
    struct GeneralLayout {
        UINT idEdit;
        UINT idMarker;
        int dictionariesRelation;
        int descriptionField;
        int purposeField;
    };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    // The Details page holds members: loaded ones, or (inserted) one the user just added. From the first
    // insert on the dictionary stays as it is.
    virtual void OnMembersPresent(BOOL inserted);

protected:
    explicit CStdPartTabPageGeneral(const GeneralLayout& layout);

    void DoDataExchange(CDataExchange* exchange) override;
    // After the shared part of LoadPage: the kind's own fields (a new object's defaults included).
    virtual BOOL LoadKindFields() { return TRUE; }
    CStdPartObject* GetPartObject() const;
    BOOL IsMemberInserted() const { return m_bMemberInserted; }

private:
    // Fills the dictionary list from every dictionary of the system; FALSE when they cannot be read.
    BOOL FillDictionaries();
    BOOL ChooseFirstDictionary();
    void OnDictionaryDropDown();
    void OnDictionaryChosen();

    const GeneralLayout& m_layout;
    CCtlBoundComboBox m_dictionaryCombo;
    CCtlBoundEdit m_idEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_purposeEdit;
    CCtlKeyMarker m_dictionaryMarker;
    CCtlKeyMarker m_idMarker;
    BOOL m_bDictionariesLoaded = FALSE;
    BOOL m_bMemberInserted = FALSE;
};
