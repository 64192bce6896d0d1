// The conversion driver: one run turns one DTD into the standard-definition export file and the XML
// dictionary file, then adjusts an earlier standard when the user named one. Its outcome is the last
// message shown: "Processing Completed" or "Processing Failed".
#pragma once

#include "schemaloom/ConversionSettings.h"

// Builds the settings from the main dialog's fourteen texts (the displayed DTD name is not used) and runs
// the conversion.
void RunConversion(ConversionDialog* dialog, const cString& dtdFileName, const cString& dtdPath,
                   const cString& dtdDisplayName, const cString& rootElementName, const cString& standardName,
                   const cString& transactionName, const cString& senderId, const cString& senderQualifier,
                   const cString& receiverId, const cString& receiverQualifier,
                   const cString& previousStandardFileName, const cString& previousStandardPath,
                   const cString& previousDictionaryFileName, const cString& previousDictionaryPath);

void ConvertDTD(const ConversionSettings& settings);
