// CMapTabPageGeneral: the General page of send and receive maps (editor kind 500). Both document
// definitions live in the map header row: a send map's source is its data format and its target its EDI
// standard transaction, a receive map the reverse. Only a receive map offers the compliance check.
#pragma once

#include "mapedit/MapDocumentsPage.h"

class CMapTabPageGeneral : public CMapDocumentsPage {
    DECLARE_DYNCREATE(CMapTabPageGeneral)

public:
    static constexpr UINT kSendHelpId = 172;
    static constexpr UINT kReceiveHelpId = 174;

protected:
    BOOL SetUpSides() override;
    BOOL ShowsCompliance() const override;
    void ForgetSides() override { m_nMapType = -1; }

private:
    LONG m_nMapType = -1;
};
