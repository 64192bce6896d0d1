// CDlgMapElementSpecial: "Data Element Special Handling" (282), opened from the mapping data element editor.
// It picks at most one special treatment of the mapped value (date edit, code list, translation table or
// field exit) and the position and length of the value inside the element, on a copy of the editor's work
// row; OK copies the changed columns back into the editor's work row.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/EDIDialog.h"

#include <set>
#include <string>
#include <vector>

class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class IMapElementEditorContext;

// The special handling of an element mapping; the numbers are the positions of the dialog's radio buttons.
enum class SpecialHandlingKind { none = 0, dateEdit = 1, codeList = 2, translationTable = 3, fieldExit = 4 };

// The first of DATEEDIT, code list, translation table and field exit that the row holds.
SpecialHandlingKind SpecialHandlingKindOf(const CEDIObRow* row);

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
    // What the dialog ends with when a step fails: opening, a radio button, a list choice, loading a list.
    static constexpr int kInitFailed = 15561;
    static constexpr int kKindFailed = 15562;
    static constexpr int kChoiceFailed = 15563;
    static constexpr int kListFailed = 15564;

    explicit CDlgMapElementSpecial(IMapElementEditorContext& owner);
    ~CDlgMapElementSpecial() override;

    // Makes the dialog's work row as a copy of the editor's work row; FALSE when that fails.
    BOOL Init(CEDIObRow* editorWorkRow);

    SpecialHandlingKind GetKind() const { return m_kind; }
    BOOL IsSubstringAllowed() const { return m_bSubstringAllowed; }
    BOOL IsListLoaded() const { return m_bListLoaded; }
    CEDIObRow* GetWorkRow() const;

    void ReleaseState(BOOL save) override;
    void PlaceWindow() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // One relation of the element mapping object that offers names, with the column of their lengths
    // (-1: not filtered by length).
    struct NameSource {
        int relation;
        int lengthField;
    };

    BOOL LoadHandling();
    void SetControlStates(BOOL editable);
    BOOL FillDateEdits();
    // The list of a code list, translation table or field exit kind: only the current value while the
    // dialog is loading, else (or when that value is gone) every name.
    BOOL FillNames(SpecialHandlingKind kind);
    BOOL FillAllNames(SpecialHandlingKind kind);
    BOOL AddBuiltInExits();
    // Reads the relation's names into `names`, skipping those outside the element's length range and, when
    // asked, the first that equals the current value. A row whose length is no number is left out and
    // reported by name.
    BOOL FillFromRelation(const NameSource& source, const std::string& current, BOOL skipCurrent,
                          std::vector<std::string>& names);
    BOOL AddNames(const std::vector<std::string>& names);
    BOOL ChangeKind(SpecialHandlingKind kind);
    BOOL EmptyCurrentColumn();
    BOOL StoreText(int field, const std::string& text);
    BOOL StoreInteger(int field, LONG value);
    void OnKindButton(SpecialHandlingKind kind);
    void OnDropDownList();
    void OnSelChangeList();
    BOOL IsEditable() const;
    // Ends the dialog after a failed step, keeping the window's place.
    void Fail(int result);

    IMapElementEditorContext& m_owner;
    CEDIObRow* m_pEditorRow = nullptr;
    CEDIObject* m_pObject = nullptr;
    CEDIObManager* m_pDocument = nullptr;
    BOOL m_bDocumentModified = FALSE;
    CEDIObRow* m_pHeaderRow = nullptr;
    LONG m_nMapType = 0;
    BOOL m_bReady = FALSE;
    BOOL m_bSubstringAllowed = TRUE;
    BOOL m_bListLoaded = FALSE;
    SpecialHandlingKind m_kind = SpecialHandlingKind::none;
    int m_nColumn = -1;
    // The list's text: the current column's value, or the chosen date format.
    std::string m_strListText;
    // Names already reported for a length that is no number, so that a second load does not repeat them.
    std::set<std::string> m_badLengthsReported;
    int m_nPosition = 0;
    int m_nLength = 0;
    CCtlBoundComboBox m_list;
    CCtlBoundEdit m_position;
    CCtlBoundEdit m_length;
};
