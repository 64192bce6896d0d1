// CEDIEditTabPage: the base of every page of an object editor. The editor view runs the page protocol on
// every page in tab order: load the edited object's current row into the controls, save what bound
// controls do not write, hear the save's result, release cached data, lock the key fields of a newly
// stored object, follow the document's editable state and hear about changes of other objects. The base
// also reads child relations into lists and combo boxes for its subclasses, closing the editor when the
// object layer fails.
#pragma once

#include "editor/TabPage.h"

#include <string>
#include <vector>

class CComboBox;
class CCtlComboBox;
class CCtlListBox;
class CEDIEditTabView;
class CEDIObManager;
class CEDIObRow;
class CEDIObject;
struct ObjectNotice;

class CEDIEditTabPage : public CTabPage {
    DECLARE_DYNCREATE(CEDIEditTabPage)

public:
    // The offset of an editor page's help context.
    static constexpr DWORD kHelpContextBase = 0x20000;

    CEDIEditTabPage();

    BOOL OnInitDialog() override;

    // ---- the page protocol ----
    // Takes the document's object and its current row and clears the selection of every combo box.
    virtual BOOL LoadPage();
    virtual BOOL SavePage() { return TRUE; }
    virtual void OnSaved(BOOL saved) {}
    virtual BOOL ReleasePage() { return TRUE; }
    virtual void LockKeyFields(BOOL lock) {}
    virtual void SetEditable(BOOL editable) {}
    virtual void OnObjectNotify(const ObjectNotice* notice) {}

    CEDIEditTabView* GetEditView() const;
    CTabPage* GetPage(int index) const;
    CEDIObManager* GetDocument() const { return m_pDocument; }
    CEDIObject* GetObject() const { return m_pObject; }
    CEDIObRow* GetRow() const { return m_pRow; }

    // ---- child relations ----
    // Reads every row of the relation's child of the row (the page's row in the short form) into the
    // array, which the caller owns; FALSE after closing the editor.
    BOOL ReadChildRows(CEDIObRow* row, int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows);
    BOOL ReadChildRows(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows);
    // Appends the column of every child row as text.
    BOOL LoadChildColumn(int relation, std::vector<std::string>& texts, int column);
    // The first child row (or, when asked and there is none, a new empty one); FALSE after closing the
    // editor.
    BOOL ReadFirstChildRow(CEDIObRow* row, int relation, CEDIObject*& child, CEDIObRow*& first,
                           BOOL createWhenEmpty);
    // Fills the combo box or list box with the column of the page row's child rows; FALSE when reading
    // failed, and after closing the editor when filling failed.
    BOOL LoadChildCombo(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows, CCtlComboBox& combo,
                        int column, BOOL reset);
    BOOL LoadChildList(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows, CCtlListBox& list,
                       int column, BOOL reset);

    // ---- combo boxes of codes ----
    // Selects the item whose code equals the column's value; failing that, the last item whose code starts
    // with the default text's first character (the empty code for an empty default).
    void SelectComboFromColumn(int column, CEDIObRow* row, CComboBox& combo, const std::string& defaultText);
    // Stores the selected item's code (item 0's when nothing is selected) into the column, validated.
    BOOL SaveComboToColumn(int column, CEDIObRow* row, CComboBox& combo);

protected:
    CEDIObManager* m_pDocument = nullptr; // none of the three is owned
    CEDIObject* m_pObject = nullptr;
    CEDIObRow* m_pRow = nullptr;

private:
    // The object layer has reported the failure; the editor cannot go on.
    BOOL CloseEditor();
};
