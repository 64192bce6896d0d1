/*
 * Derives file and record names from the settings by text rules alone, without touching the file
 * system.
 */
#include "schemaloom/ConversionNames.h"

#include "schemaloom/ConversionSettings.h"

#include <cctype>

cString OutputFolder(const cString& dtdPath) {
    int slash = dtdPath.reverseFind('/');
    // The slash is kept so that a file name can be appended directly: "in/a.dtd" gives "in/".
    return slash < 0 ? cString("") : cString(dtdPath.text(), slash + 1);
}

cString StandardIdFor(const ConversionSettings& settings) {
    if (!settings.standardName.isZeroLength())
        return settings.standardName.toUpper();
    std::string id;
    for (char c : settings.rootElementName.str()) {
        if (id.size() == 8)
            break;
        // The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be.
        // "purchase-order" ends as "PURCHASE".
        if (std::isalnum(static_cast<unsigned char>(c)))
            id += c;
    }
    return cString(id).toUpper();
}

cString TransactionIdFor(const ConversionSettings& settings) {
    if (!settings.transactionName.isZeroLength())
        return settings.transactionName.toUpper();
    // Punctuation counts here, unlike in the standard id: "po-line" gives "PO-LIN". A null name is
    // read as empty text.
    return cString(settings.rootElementName.text() ? settings.rootElementName.text() : "", 6).toUpper();
}

std::string DtdDisplayName(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}
