// The names a conversion derives from its settings: the output folder and the standard and transaction
// ids that name the files and the records.
#pragma once

#include "schemaloom/String.h"

#include <string>

struct ConversionSettings;

// The DTD path up to and including its last '/', or empty when it names no folder.
cString OutputFolder(const cString& dtdPath);
// The standard name in upper case; when it is empty, the first 8 letters and digits of the root element.
cString StandardIdFor(const ConversionSettings& settings);
// The transaction name in upper case; when it is empty, the first 6 characters of the root element.
cString TransactionIdFor(const ConversionSettings& settings);
// The DTD name the main dialog shows for a file name: up to its last dot, unless that dot is the first
// character ("order.rev2.dtd" gives "order.rev2", ".dtd" stays ".dtd").
std::string DtdDisplayName(const std::string& fileName);
