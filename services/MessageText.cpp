/*
 * Splits a loaded text in two separate steps: sscanf reads the numbers, then a search for the
 * fourth comma finds the start of the format.
 */
#include "services/MessageText.h"

#include <algorithm>
#include <cstdio>

MessageText ParseMessageText(const std::string& loaded) {
    MessageText message;
    int c = 0;
    std::sscanf(loaded.c_str(), "%d,%d,%d,%d", &message.buttons, &message.icon, &c, &message.help);
    message.route = c + 1;

    constexpr std::size_t kPrefixScan = 20;
    const std::size_t scan = std::min(loaded.size(), kPrefixScan);
    int commas = 0;
    for (std::size_t i = 0; i < scan; ++i) {
        // "0,1,2,0,Done" gives route 3 and the format "Done".
        if (loaded[i] == ',' && ++commas == 4) {
            message.format = loaded.substr(i + 1);
            return message;
        }
    }
    message.format = loaded;
    return message;
}
