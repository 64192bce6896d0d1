// The check of a literal value with the host's literal rules, as the data-format fields and the map
// elements ask it: the host literal record and the check the application installs.
#pragma once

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
    char attributes[kAttributeCount]
                   [kAttributeWidth]; // of a map element: four accumulators, then their actions
    char literal[80];
    char kind; // "S" or "R": which of the field's two literals is checked
};

#pragma pack(pop)

static_assert(sizeof(LiteralRecord) == 145);

// A record from its fields: each is cut to its width or padded with blanks; missing attributes are blank.
LiteralRecord MakeLiteralRecord(std::string_view owner, std::string_view name, std::string_view dataType,
                                std::span<const std::string_view> attributes, std::string_view literal,
                                char kind);

class ILiteralCheck {
public:
    virtual ~ILiteralCheck() = default;
    // TRUE when the host rules accept the literal; otherwise the host message has been reported.
    virtual BOOL CheckLiteral(const LiteralRecord& record) = 0;
};

// Installs the check (nullptr: none; then every literal is accepted) and returns the one it replaces.
ILiteralCheck* SetLiteralCheck(ILiteralCheck* check);
BOOL CheckLiteral(const LiteralRecord& record);
