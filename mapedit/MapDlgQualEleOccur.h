// CDlgMapQualEleOccur: "Qualify an Element by Occurrence Number" (386) of the send/receive map Details
// page: the qualification row (EDIMAPELE) of one occurrence of a repeating element.
#pragma once

#include "mapedit/MapQualOccurrenceDialog.h"

class CDlgMapQualEleOccur : public CMapQualOccurrenceDialog {
    DECLARE_DYNAMIC(CDlgMapQualEleOccur)

public:
    explicit CDlgMapQualEleOccur(CWnd* page);

    using CMapQualOccurrenceDialog::Init;
    // The page's element occurrence: its qualification row and the repeat numbers its peers hold.
    BOOL Init(const MapElementOccurrenceRequest& request) override;
};
