// CCtlComboBox: the program's combo box. A combo box with an edit part gets the program's edit on it (with
// the combo box's owner, id and style flags), so typing there goes through the same filters; with style
// 0x10 Delete clears the selection. It fills its list from object rows and child relations.
#pragma once

#include "editor/CtlControl.h"
#include "editor/CtlEdit.h"
#include "platform/ui/ComboBox.h"

#include <memory>
#include <vector>

class CEDIObRow;
enum class ListOrder;

// The order a fill of the list needs its texts read in: any for a list that sorts what it is given.
ListOrder ReadOrderFor(const CComboBox& list);

class CCtlComboBox : public CCtlControl<CComboBox> {
public:
    ~CCtlComboBox() override;

    // Finds (15100) and subclasses (15101) the item; a combo box with an edit part then attaches the
    // embedded edit to it (15109 when it has none, 15110 when it cannot be subclassed).
    BOOL Attach(UINT controlId, CWnd* owner, DWORD styleFlags);
    CCtlEdit* GetEmbeddedEdit() const { return m_pEdit.get(); }

    // Adds the column's text of each row; without reset a text equal to the combo box's current text is
    // taken to be listed already. The current text is selected again (or set) afterwards.
    BOOL FillFromArray(const std::vector<CEDIObRow*>& rows, int column, BOOL reset);
    // FillFromArray with the texts themselves.
    BOOL FillFromTexts(const std::vector<std::string>& texts, BOOL reset);
    // Adds the texts of a null-ended array.
    BOOL FillFromStrings(const char* const* texts, BOOL reset);
    // Fills with the column of every row of the row's child relation, then deletes the child object.
    BOOL FillFromChildRows(CEDIObRow* row, int relation, int column, BOOL reset);
    // The same, adding no text twice when the list already has items and reset is not asked.
    BOOL FillFromChildSet(CEDIObRow* row, int relation, int column, BOOL reset);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The edit put on the edit part; the bound combo box makes a bound one.
    virtual std::unique_ptr<CCtlEdit> MakeEmbeddedEdit();
    // Delete has cleared the selection (style 0x10).
    virtual void OnSelectionCleared() {}

private:
    BOOL AddTexts(const std::vector<std::string>& texts, const std::string& skip, BOOL unique);
    void RestoreText(const std::string& remembered);
    BOOL FillFromChild(CEDIObRow* row, int relation, int column, BOOL reset, BOOL unique);

    std::unique_ptr<CCtlEdit> m_pEdit;
};
