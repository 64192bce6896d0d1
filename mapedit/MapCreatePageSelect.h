// CMapCreatePageSelect: a selection page of the Create a Map wizard: a dictionary, or a document of the
// dictionary chosen on the page before, picked from one list. The page fills its list from one of the
// wizard's lists (which it then empties, so that the other side reads its own afresh), offers Next only while
// a row is selected, and on leaving writes the key of the selected row into the map row (send and receive
// maps) or into a syntax row (data transformation maps). A dictionary page whose selection moves empties the
// documents read for the old dictionary and makes its document page fill again. The list's layout is kept
// per user under the page's state name.
#pragma once

#include "editor/CtlMultiColList.h"
#include "mapedit/MapCreatePage.h"
#include "mapedit/MapCreateWizard.h"

#include <vector>

class CEDIObRow;
struct MapSelectKind;

class CMapCreatePageSelect : public CMapCreatePage {
    DECLARE_DYNAMIC(CMapCreatePageSelect)

public:
    static constexpr int kList = 2159;

    // The page of `kind` on the dialog (one of the kind's two).
    CMapCreatePageSelect(const MapSelectKind& kind, UINT dialogId);

    // Set-up for the wizard: the list the page offers and the row and field that take the choice. Calls
    // after the first answer TRUE at once; FALSE when the row cannot be had.
    virtual BOOL Init(CMapCreateWizard& wizard);
    // Empties the list control; the page fills it again when it is next shown.
    virtual void ResetList();
    // The dialog id of the page that follows, or -1 to stay.
    virtual LRESULT GetNextPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    // A 16-bit version mark, then the list's layout.
    void Serialize(CArchive& ar) override;

    const MapSelectKind& GetKind() const { return m_kind; }
    CCtlMultiColList& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDestroy() override;
    // The list supplied a text or its selection changed: Next follows the selection.
    virtual void OnListNotify();

private:
    BOOL AddColumns();
    void FillList();
    LRESULT OnSelectionChanged();
    BOOL IsTransformation() const;

    const MapSelectKind& m_kind;
    CMapCreateWizard* m_pWizard = nullptr;
    BOOL m_bRegistered = FALSE;
    BOOL m_bFilled = FALSE;
    int m_nLastSelection = -1;
    CEDIObRow* m_pTargetRow = nullptr;
    int m_nTargetField = -1;
    const CMapCreateWizard::ListRows* m_pSourceList = nullptr;
    BOOL m_bInitialised = FALSE;
    CCtlMultiColList m_list;
};
