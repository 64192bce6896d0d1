// CContTabPageGeneral: the General page (dialog 162) of a contact: the name (its key, with its marker) and
// the title, address, phone, FAX, other number and e-mail address, one edit per field.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

#include <array>

class CContTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CContTabPageGeneral)

public:
    static constexpr UINT kDialogId = 162;
    static constexpr int kNameEdit = 1427;
    static constexpr int kNameMarker = 1441;
    // The contact's fields 0 to 12, each with one edit.
    static constexpr std::size_t kFieldCount = 13;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void CloseEditorOnFailure();

    std::array<CCtlBoundEdit, kFieldCount> m_edits; // by field
    CCtlKeyMarker m_nameMarker;
};
