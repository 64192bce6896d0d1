/*
 * Looks up a drag's data by clipboard format in a shared, read-only payload.
 */
#include "platform/ui/OleDataObject.h"

#include "platform/ui/DragDropQt.h"

// Starts with an empty payload, so lookups need no null check.
COleDataObject::COleDataObject() : m_payload(std::make_shared<DragPayload>()) {}
COleDataObject::~COleDataObject() = default;

BOOL COleDataObject::IsDataAvailable(UINT format) const {
    return m_payload->formats.count(format) != 0;
}

BOOL COleDataObject::GetGlobalData(UINT format, std::vector<BYTE>& data) const {
    const auto found = m_payload->formats.find(format);
    // On FALSE the caller's buffer is left unchanged.
    if (found == m_payload->formats.end())
        return FALSE;
    data = found->second;
    return TRUE;
}
