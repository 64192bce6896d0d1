/*
 * Turns a host error code into a message number and the names its text needs, and sends both to
 * the error service. ReportHostError finds the code's row in kHostErrors and reads each listed
 * name from the context, so the context must already hold the names of the item being processed.
 */
#include "compile/generator/MapHostError.h"

#include "compile/generator/HostErrorReport.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace csgen {
namespace {

enum class Name { Map, Segment, Element, Standard, Transaction };

struct HostErrorRow {
    MapHostError code;
    std::vector<Name> values; // in the order the message text names them
};

// Each enumerator of MapHostError has a row. A code without one would still be sent, but with no
// values.
const std::array<HostErrorRow, 9> kHostErrors{{
    {kMapReadFailed, {Name::Map}},
    {kElementMappingReadFailed, {Name::Map, Name::Segment}},
    {kElementRuleReadFailed, {Name::Map, Name::Segment, Name::Element}},
    {kStoreFailed, {Name::Map}},
    {kDeleteFailed, {Name::Map}},
    {kDictionaryReadFailed, {Name::Standard, Name::Map}},
    {kTransactionReadFailed, {Name::Transaction, Name::Standard, Name::Map}},
    {kSegmentDescriptionReadFailed, {Name::Segment, Name::Standard, Name::Map}},
    {kElementDescriptionReadFailed, {Name::Element, Name::Standard, Name::Map}},
}};

template <std::size_t N> std::string Trimmed(const char (&text)[N]) {
    std::string value(text, N);
    // The context's name fields need not end in a null, so blanks and nulls are both stripped from
    // the end. The explicit length 2 keeps the null in the search set, and a field of nothing else
    // gives an empty string.
    const std::size_t end = value.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : value.substr(0, end + 1);
}

std::string Value(const MapGenContext& context, Name name) {
    switch (name) {
    case Name::Map:
        return Trimmed(context.mapName);
    case Name::Segment:
        return Trimmed(context.segmentId);
    case Name::Element:
        return Trimmed(context.elementId);
    case Name::Standard:
        return Trimmed(context.standardId);
    case Name::Transaction:
        return Trimmed(context.transactionId);
    }
    return {};
}

} // namespace

void ReportHostError(MapGenContext& context, MapHostError code) {
    // An earlier status is kept, yet the message below is sent in either case.
    if (context.status == 0)
        context.status = code;
    std::vector<std::string> values;
    for (const HostErrorRow& row : kHostErrors)
        if (row.code == code)
            for (const Name name : row.values)
                values.push_back(Value(context, name));
    char messageId[8];
    // Code 31 becomes CS0031, which with its null takes 7 of the 8 bytes.
    std::snprintf(messageId, sizeof messageId, "CS%04d", int(code));
    ReportHostErrorValues(*context.environment, messageId, values, "EORROICB");
}

} // namespace csgen
