// COleDataObject: the data of a drag as a drop target sees it. The program's drags carry, for each
// registered clipboard format, only an id into this process's table of drag items together with the
// process id, never an address: data dragged in from another process, or without the format, is not
// available.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <vector>

using DROPEFFECT = DWORD;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;

struct DragPayload;

class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // TRUE when the drag carries data of the format from a drag item of this process.
    BOOL IsDataAvailable(UINT format) const;
    // The data of the format; FALSE when it is not available.
    BOOL GetGlobalData(UINT format, std::vector<BYTE>& data) const;

private:
    friend struct DataObjectAccess;
    std::shared_ptr<const DragPayload> m_payload;
};
