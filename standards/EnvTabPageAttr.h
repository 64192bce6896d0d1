// CEnvTabPageAttr: the Delimiters page (dialog 103) of an envelope standard (kind 305). It edits the
// standard's attribute row in place: six one-byte delimiters, each chosen from the 256 codes named as the
// system's server platform codes them (the list entry's index is the stored byte), the decimal notation,
// optional functional groups, and the envelope segment ids, whose lists offer the standard's own segments.
#pragma once

#include "editor/CtlBoundColumnControl.h"
#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"

#include <array>

class CEnvTabPageAttr : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CEnvTabPageAttr)

public:
    static constexpr UINT kDialogId = 103;
    enum Control {
        kSegmentIdSeparatorCombo = 1835,
        kRepetitionSeparatorCombo = 2292,
        kSegmentTerminatorCombo = 1836,
        kElementDelimiterCombo = 1837,
        kSubelementDelimiterCombo = 1838,
        kReleaseCharacterCombo = 1839,
        kDecimalNotationCombo = 1840,
        kGroupsOptionalCheck = 1841,
        kDelimiterSegmentCombo = 1845,
        kInterchangeHeaderEdit = 1852,
        kGroupHeaderCombo = 1858,
        kGroupTrailerCombo = 1854,
        kTransactionHeaderCombo = 1860,
        kTransactionTrailerCombo = 1856,
        kInterchangeTrailerEdit = 1861
    };
    static constexpr int kDelimiterCount = 6;
    static constexpr int kSegmentComboCount = 5;

    CEnvTabPageAttr();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    // The attribute row the page edits (nullptr for a standard not stored yet).
    CEDIObRow* GetAttributeRow() const { return m_pAttributeRow; }
    // Whether the segment list of the combo has been read since it was last cleared.
    BOOL IsSegmentListFilled(int comboId) const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CCtlBoundComboBox* SegmentCombo(int comboId, int* index = nullptr);
    BOOL FillDelimiterLists();
    BOOL BindControls();
    void OnSegmentDropDown(int comboId);
    BOOL SetControlsReadOnly(BOOL readOnly);

    std::array<CCtlBoundComboBox, kDelimiterCount> m_delimiters;
    std::array<CCtlBoundComboBox, kSegmentComboCount> m_segmentCombos;
    std::array<BOOL, kSegmentComboCount> m_segmentListFilled{};
    CCtlBoundComboBox m_decimalNotation;
    CCtlBoundEdit m_interchangeHeader;
    CCtlBoundEdit m_interchangeTrailer;
    CCtlBoundButton m_groupsOptional;
    CEDIObject* m_pAttributes = nullptr; // the header row's child; neither is owned
    CEDIObRow* m_pAttributeRow = nullptr;
};
