// Host errors of the generators, reported through the ERRORS service: CS0011 when the stored rows of a
// control string cannot be deleted, CS0010 when one of its records cannot be stored, each with the name of
// what was compiled as its value.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <span>
#include <string>
#include <string_view>

namespace csgen {

// Sends the host message with one value (cut to the value width). Returns the ERRORS request's return code.
std::int32_t ReportHostError(ServiceEnvironment& environment, std::string_view messageId,
                             std::string_view value);
// The same with up to five values; the send/receive map generator marks its blocks with its own eye-catcher.
std::int32_t ReportHostErrorValues(ServiceEnvironment& environment, std::string_view messageId,
                                   std::span<const std::string> values,
                                   std::string_view eyeCatcher = "ERRORICB");
std::int32_t ReportDeleteFailed(ServiceEnvironment& environment, std::string_view name);
std::int32_t ReportStoreFailed(ServiceEnvironment& environment, std::string_view name);

} // namespace csgen
