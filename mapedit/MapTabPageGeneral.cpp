/*
 * Derives both sides of the page from the map type in the header row; the two sides share that row
 * and differ only in syntax and in the field numbers looked up for it.
 */
#include "mapedit/MapTabPageGeneral.h"

#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"

IMPLEMENT_DYNCREATE(CMapTabPageGeneral, CMapDocumentsPage)

BOOL CMapTabPageGeneral::SetUpSides() {
    m_nMapType = RowInteger(m_pRow, mapfield::headMapType, -1);
    const bool send = m_nMapType == mapfield::mapSend;
    // Indexed by Side, source first: a send map gives F then E, and every other type, the fallback
    // -1 included, gives E then F.
    const char syntaxes[] = {send ? 'F' : 'E', send ? 'E' : 'F'};
    for (Side side : {kSource, kTarget}) {
        MapDocumentSide& data = SideOf(side);
        data.syntax = syntaxes[side];
        data.numbers = &HeaderSideNumbers(data.syntax);
        data.row = m_pRow;
    }
    SetHelpID(send ? kSendHelpId : kReceiveHelpId);
    return TRUE;
}

BOOL CMapTabPageGeneral::ShowsCompliance() const {
    return m_nMapType == mapfield::mapReceive;
}
