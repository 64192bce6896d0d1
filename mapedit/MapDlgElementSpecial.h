// CDlgMapElementSpecial: "Data Element Special Handling" (282), opened from the mapping data element editor.
// It picks at most one special treatment of the mapped value (date edit, code list, translation table or
// field exit) and the position and length of the value inside the element, on a copy of the editor's work
// row; OK copies the changed columns back into the editor's work row.
#pragma once

#include "editor/EDIDialog.h"

#include <string>

class CEDIObject;
class CEDIObRow;
class CComboBox;
class IMapElementEditorContext;

// Which column of an element mapping carries its special handling, in the order they are looked for.
enum class SpecialHandlingKind { none = 0, dateEdit = 1, codeList = 2, translationTable = 3, fieldExit = 4 };

class CDlgMapElementSpecial : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapElementSpecial)

public:
    static constexpr UINT kTemplateId = 282;
    static constexpr const char* kStateKey = "DLG_MAP_ELEMENT_SPECIAL";
    static constexpr int kNone = 1486;
    static constexpr int kDateEdit = 1477;
    static constexpr int kCodeList = 1478;
    static constexpr int kTranslationTable = 1479;
    static constexpr int kFieldExit = 1480;
    static constexpr int kList = 1484;
    static constexpr int kGroup = 1493;
    static constexpr int kPosition = 1481;
    static constexpr int kLength = 1482;

    explicit CDlgMapElementSpecial(IMapElementEditorContext& owner);
    ~CDlgMapElementSpecial() override;

    // Makes the dialog's work row as a copy of the editor's work row; FALSE when that fails.
    BOOL Init(CEDIObRow* editorWorkRow);

    SpecialHandlingKind GetKind() const { return m_kind; }
    BOOL IsSubstringAllowed() const { return m_bSubstringAllowed; }
    BOOL IsListLoaded() const { return m_bListLoaded; }
    CEDIObRow* GetWorkRow() const { return m_pWorkRow; }

    void ReleaseState(BOOL save) override;
    void PlaceWindow() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    IMapElementEditorContext& m_owner;
    CEDIObRow* m_pEditorRow = nullptr;
    CEDIObRow* m_pWorkRow = nullptr;
    CEDIObject* m_pObject = nullptr;
    BOOL m_bDocumentModified = FALSE;
    LONG m_nMapType = 0;
    BOOL m_bReady = FALSE;
    BOOL m_bSubstringAllowed = TRUE;
    BOOL m_bListLoaded = FALSE;
    SpecialHandlingKind m_kind = SpecialHandlingKind::none;
    int m_nColumn = -1;
    std::string m_strListText;
};
