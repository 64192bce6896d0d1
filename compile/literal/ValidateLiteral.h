// CValidateLiteral checks a literal value of a data-format field or a map element with the host's literal
// rules, and reports the host's message when they refuse it. The literal comes in the host literal record.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <span>
#include <string_view>

#pragma pack(push, 1)

// The host literal record: 145 characters, blank-filled, never terminated.
struct LiteralRecord {
    static constexpr int kAttributeCount = 8;
    static constexpr int kAttributeWidth = 2;
    char owner[16]; // the owning map's name; blank for data-format fields
    char name[30];  // the field or element name
    char dataType[2];
    char attributes[kAttributeCount][kAttributeWidth]; // of a map element; blank for data-format fields
    char literal[80];
    char kind; // "S" or "R": which of the field's two literals is checked
};

#pragma pack(pop)

static_assert(sizeof(LiteralRecord) == 145);

// A record from its fields: each is cut to its width or padded with blanks; missing attributes are blank.
LiteralRecord MakeLiteralRecord(std::string_view owner, std::string_view name, std::string_view dataType,
                                std::span<const std::string_view> attributes, std::string_view literal,
                                char kind);

class CValidateLiteral : public CObject {
    DECLARE_DYNCREATE(CValidateLiteral)

public:
    static constexpr UINT kInternalError = 10511;
    static constexpr int kSetupFailed = 14;  // the host service environment could not be set up
    static constexpr int kReportFailed = 15; // the host message could not be reported

    CValidateLiteral() = default;

    // TRUE when the host rules accept the literal; otherwise the host message has been reported.
    BOOL Validate(const LiteralRecord& record);
};
