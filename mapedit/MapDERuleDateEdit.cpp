/*
 * Tests a date edit code against the DateEditFormats table, using the send or receive column that
 * fits the map owning the row. CheckValue converts the value, finds the map type and asks
 * IsDateEditCode; ReportError then chooses the form of the report by m_nMessageId.
 */
#include "mapedit/MapDERuleDateEdit.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "mapedit/DateEditFormats.h"
#include "mapedit/ManagedMapHeader.h"
#include "mapedit/MapMessageIds.h"
#include "mapedit/MapTableFields.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMapDERuleDateEdit, CRule)

bool CMapDERuleDateEdit::IsDateEditCode(long code, int mapType) {
    return std::any_of(DateEditFormats.begin(), DateEditFormats.end(), [&](const DateEditFormat& format) {
        if (mapType == mapfield::mapSend)
            return format.sendCode == code;
        if (mapType == mapfield::mapReceive)
            return format.receiveCode == code;
        return format.sendCode == code || format.receiveCode == code;
    });
}

BOOL CMapDERuleDateEdit::CheckChar(CEDIObRow*, int, std::string*, int*) {
    return TRUE;
}

BOOL CMapDERuleDateEdit::CheckValue(CEDIObRow* row, int, int valueType, void* value) {
    LONG code = 0;
    if (value == nullptr || !ConvertTypedValue(tcInteger, &code, valueType, value))
        return Refuse(kNoMessage);
    // Zero passes before the table or the row is consulted, so it is accepted whatever the map
    // type.
    if (code == 0)
        return TRUE;
    const CEDIObject* object = row != nullptr ? row->GetObject() : nullptr;
    // An object that is its own root has no map above it to ask; it gets -1, as a null row does,
    // and -1 matches neither direction in IsDateEditCode, so both columns are searched.
    const int mapType = object != nullptr && object->GetRoot() != object ? ManagedMapType(*object) : -1;
    return IsDateEditCode(code, mapType) ? TRUE : Refuse(mapmsg::kDateEditCode);
}

void CMapDERuleDateEdit::ReportError(CEDIObRow* row, int field) {
    if (m_nMessageId == LONG(mapmsg::kDateEditCode))
        ReportWithCaption(row, field);
    else
        CRule::ReportError(row, field);
}
