// CValidateLiteral checks a literal value of a data-format field or a map element with the host's literal
// rules, and reports the host's message when they refuse it. The literal comes in the host literal record;
// the application installs it as the literal check of the stored objects.
#pragma once

#include "core/LiteralCheck.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CValidateLiteral : public CObject, public ILiteralCheck {
    DECLARE_DYNCREATE(CValidateLiteral)

public:
    static constexpr UINT kInternalError = 10511;
    static constexpr int kSetupFailed = 14;  // the host service environment could not be set up
    static constexpr int kReportFailed = 15; // the host message could not be reported

    CValidateLiteral() = default;

    // TRUE when the host rules accept the literal; otherwise the host message has been reported.
    BOOL Validate(const LiteralRecord& record);
    BOOL CheckLiteral(const LiteralRecord& record) override { return Validate(record); }
};
