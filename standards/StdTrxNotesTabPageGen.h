// CStdTrxNotesTabPageGen: the General page (354) of an EDI standard transaction note: table, position and
// type (the key while the note is new) and the note's text. The table list offers the transaction's tables;
// the position list the positions of the chosen table, so a position opens once a table is chosen.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "standards/StdNotePage.h"

class CStdTrxNotesTabPageGen : public CStdNotePage {
    DECLARE_DYNCREATE(CStdTrxNotesTabPageGen)

public:
    static constexpr UINT kDialogId = 354;
    enum Control {
        kTableCombo = 1795,
        kPositionCombo = 1799,
        kTypeCombo = 1803,
        kNoteEdit = 1809,
        kTableMarker = 2127,
        kPositionMarker = 2210,
        kTypeMarker = 1828
    };

    CStdTrxNotesTabPageGen();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

    void OnTableChosen();
    void OnPositionChosen();
    void OnTypeChosen();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    enum Marker { kTable, kPosition, kType };

    BOOL FillTables(BOOL reset);
    BOOL FillPositions(BOOL reset);
    // A drop-down fills its list once; a failed fill closes the editor.
    void OnDropDown(BOOL& filled, BOOL (CStdTrxNotesTabPageGen::*fill)(BOOL));
    BOOL StoreNumber(CCtlComboBox& combo, int field);

    CCtlBoundComboBox m_tableCombo;
    CCtlBoundComboBox m_positionCombo;
    CCtlBoundComboBox m_typeCombo;
    CCtlBoundEdit m_noteEdit;
    BOOL m_bTablesFilled = FALSE;
    BOOL m_bPositionsFilled = FALSE;
};
