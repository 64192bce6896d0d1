// The host message log: turns the host message ids that the generator modules and record handlers speak in
// into messages of the message service, and sets the environment's codes for a handler that fails.
#pragma once

#include "compile/generator/ServiceEnvironment.h"
#include "platform/base/Object.h"

namespace csgen {

inline constexpr UINT kMessageNoHostText = 16717;

// Error types of edirser.
inline constexpr int kErrorNotFound = 1;
inline constexpr int kErrorRecord = 2;
inline constexpr int kErrorSevere = 3;

class CHostMsgLog : public CObject {
    DECLARE_DYNAMIC(CHostMsgLog)

public:
    CHostMsgLog() = default;

    // Reports the message of the block's host id with its substitution values (each value among the first
    // `valueCount` is cut in place at its first blank, or after 18 characters); an id the table lacks is
    // reported as message 16717 naming it. Returns 1.
    int ediceml(ERRORICB& block);

    // Return code 8 with reason 4 (type 1, not found) or 8 (type 2); type 3 gives 12 and -1; any other type
    // sets return code 8 and keeps the reason code. Returns 1.
    static int edirser(ServiceEnvironment& environment, int errorType);
};

// The string-table id of a row of the host message table (rows from 0); 0 for a row it does not have.
UINT GetHostMessageId(int row);

} // namespace csgen
