// The input of one conversion, copied from the main dialog, and the dialog's side that shows its messages.
#pragma once

#include "schemaloom/String.h"

#include <string>

// What a conversion needs of the main dialog: a line added to its status window.
class ConversionDialog {
public:
    virtual ~ConversionDialog() = default;
    virtual void AddStatusLine(const std::string& text) = 0;
};

struct ConversionSettings {
    ConversionDialog* dialog = nullptr;
    cString dtdFileName; // without folder
    cString dtdPath;     // the full path of the DTD file
    cString rootElementName;
    cString standardName;
    cString transactionName;
    cString senderId;
    cString senderQualifier;
    cString receiverId;
    cString receiverQualifier;
    cString previousStandardFileName;
    cString previousStandardPath;
    cString previousDictionaryFileName;
    cString previousDictionaryPath;
};
