// CDlgMapQualSegOccur: "Qualify a Loop/Segment by Occurrence Number" (292) of the send/receive map Details
// page: one loop or segment mapping (EDIMAPSEG) qualified by the occurrence it stands for.
#pragma once

#include "mapedit/MapQualOccurrenceDialog.h"

class CDlgMapQualSegOccur : public CMapQualOccurrenceDialog {
    DECLARE_DYNAMIC(CDlgMapQualSegOccur)

public:
    explicit CDlgMapQualSegOccur(CWnd* page);
};
