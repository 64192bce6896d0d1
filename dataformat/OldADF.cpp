#include "dataformat/OldADF.h"

#include "platform/base/Utf8Text.h"

std::string COldADF::Mangle(std::string_view longName) {
    std::string name = utf8::Left(longName, kNameLength);
    for (unsigned counter = 1; m_given.count(name) != 0; ++counter) {
        const std::string suffix = std::to_string(counter);
        name = utf8::Left(longName, kNameLength - suffix.size()) + suffix;
    }
    m_given.insert(name);
    return name;
}
