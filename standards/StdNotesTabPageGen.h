// The General pages of segment notes (CStdSegNotesTabPageGen, dialog 109) and composite notes
// (CStdCDNotesTabPageGen, dialog 110): position, type and relation (the key while the note is new), the
// related positions (ten of a segment, five of a composite) and the note's text. The position lists offer
// the positions of the parent's members; a type fixes the relation: "S" gives "SE", "C" gives "CM", both
// with every related position 0, "N" offers "C", "E", "L", "P" and "R".
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "standards/StdNotePage.h"

#include <array>
#include <memory>
#include <vector>

class CStdNotesTabPageGen : public CStdNotePage {
    DECLARE_DYNAMIC(CStdNotesTabPageGen)

public:
    // The controls of one of the two pages.
    struct NotesLayout {
        UINT positionCombo;
        UINT typeCombo;
        UINT relationCombo;
        UINT noteEdit;
        std::array<UINT, 3> markers; // position, type, relation
        std::vector<UINT> relatedCombos;
        int noteField;
    };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

    // Fills the combo box with the field (an integer) of every row of the relation of the note's row; without
    // reset, a list that holds entries already skips the first row whose field equals the note's compare
    // field. FALSE when the rows cannot be read or an entry cannot be added.
    BOOL FillPositionList(CCtlComboBox& combo, int relation, int field, int compareField, BOOL reset);
    void OnTypeChosen();
    void OnPositionChosen();
    void OnPositionDropDown();
    const NotesLayout& GetLayout() const { return m_layout; }

protected:
    explicit CStdNotesTabPageGen(const NotesLayout& layout);

    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The relation and related positions as the type fixes them (S, C) or opens them (N).
    void ApplyType(const std::string& type);
    void EnableRelated(BOOL enable);
    BOOL FillRelatedLists(BOOL selectZero);

    const NotesLayout& m_layout;
    CCtlBoundComboBox m_positionCombo;
    CCtlBoundComboBox m_typeCombo;
    CCtlBoundComboBox m_relationCombo;
    CCtlBoundEdit m_noteEdit;
    std::vector<std::unique_ptr<CCtlBoundComboBox>> m_relatedCombos;
    BOOL m_bPositionsLoaded = FALSE;
};

class CStdSegNotesTabPageGen : public CStdNotesTabPageGen {
    DECLARE_DYNCREATE(CStdSegNotesTabPageGen)

public:
    static constexpr UINT kDialogId = 109;
    CStdSegNotesTabPageGen();
};

class CStdCDNotesTabPageGen : public CStdNotesTabPageGen {
    DECLARE_DYNCREATE(CStdCDNotesTabPageGen)

public:
    static constexpr UINT kDialogId = 110;
    CStdCDNotesTabPageGen();
};
