// The service director of the generator modules: one entry point that answers a request by its service
// name and function code. Served are ENVSERV (memory, local time), EDITS (character edits of a value),
// ERRORS (host messages) and DATABASE (record requests to the loaders and the control-string store); any
// other name or function answers -2, a request whose handler is absent -3, and both are reported through
// the message service.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

namespace csgen {

// Clears the environment's codes, answers the request and returns the environment; the outcome is its
// return and reason codes.
ServiceEnvironment& fxxzc(const ServiceEntry& entry, ServiceEnvironment& environment,
                          const FunctionBlock& function, const ServiceArguments& arguments);

} // namespace csgen
