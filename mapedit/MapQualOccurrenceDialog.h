// CMapQualOccurrenceDialog: the dialog in which one mapping is qualified by an occurrence number: of a loop
// or repeating segment (EDIMAPSEG, dialog 292) or of a repeating element (EDIMAPELE, dialog 386). It edits
// a work copy of the mapping row, proposes the next free number, refuses numbers outside 1 to the maximum
// or used by another mapping, and on OK copies the number back and clears the mapping's other
// qualification. Repeat asks the page to store the mapping and hand over the next one while it stays open.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIDialog.h"
#include "mapedit/MapQualifyDialogs.h"

#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;
class IObjectManager;

// A column that a save by occurrence resets in the mapping row: to `number`, or to the empty text.
struct OccurrenceClearedColumn {
    int field;
    BOOL text;
    LONG number;
};

// What tells the two occurrence dialogs apart.
struct OccurrenceDialogKind {
    UINT templateId;
    const char* stateName;
    int numberField;
    int explanationId; // 0: the template's own text stays
    int numberLabelId;
    int numberEditId;
    int repeatId;
    int markerId;
    UINT repeatMessage;
    // Title and explanation for a loop and for a segment; nullptr keeps the template's caption.
    const char* loopTitle;
    const char* segmentTitle;
    const char* loopExplanation;
    const char* segmentExplanation;
    const OccurrenceClearedColumn* cleared;
    std::size_t clearedCount;
    // OK writes the number and clears the other columns even when the number shown was kept.
    BOOL keptNumberWritten;
};

class CMapQualOccurrenceDialog : public CEDIDialog, public IMapQualifyDialog {
    DECLARE_DYNAMIC(CMapQualOccurrenceDialog)

public:
    // End codes of a failure: setting up, storing an empty number, the page refusing Repeat.
    static constexpr int kSetupFailed = 15641;
    static constexpr int kEmptyStoreFailed = 15642;
    static constexpr int kRepeatRefused = 15643;

    CMapQualOccurrenceDialog(const OccurrenceDialogKind& kind, CWnd* parent);
    ~CMapQualOccurrenceDialog() override;

    using IMapQualifyDialog::Init;
    BOOL Init(const MapLoopQualifyRequest& request) override;
    INT_PTR DoModal() override { return CEDIDialog::DoModal(); }

    BOOL OnInitDialog() override;
    void OnOK() override { SaveOccurrence(IDOK); }
    void OnCancel() override;

    // The work row the controls edit; none before Init and after the dialog ended.
    CEDIObRow* GetWorkRow() const;
    // Drops the work row with the edit's hold on it.
    void ReleaseState(BOOL save) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The part of the set-up every pass repeats: control states, the number shown, the title.
    BOOL SetUpPass();
    void SaveOccurrence(int result);
    BOOL StoreIntoMapping(LONG number);
    void ShowControls(BOOL show);
    void End(int result);

    const OccurrenceDialogKind& m_kind;
    CEDIObRow* m_pMappingRow = nullptr;
    CEDIObject* m_pMappingObject = nullptr;
    IObjectManager* m_pManager = nullptr;
    BOOL m_bWasModified = FALSE;
    BOOL m_bLoop = FALSE;
    std::string m_strName;
    LONG m_nMaximum = 0;
    std::vector<DWORD> m_used;
    LONG m_nStartNumber = 0;
    BOOL m_bExchange = FALSE;
    CCtlBoundEdit m_number;
    CCtlButton m_ok;
    CCtlButton m_repeat;
    CCtlButton m_cancel;
    CCtlKeyMarker m_marker;
};
