// COldADF: the name shortener of a data format's compile and of the standard made from a format. Host element
// names hold 16 characters; a long name is cut to 16, and a cut that was already given out in this run gets
// the first free counter 1, 2, ... in place of its end, so every name it hands out stays unique.
#pragma once

#include <set>
#include <string>
#include <string_view>

class COldADF {
public:
    static constexpr std::size_t kNameLength = 16;

    // The unique short form of `longName`, remembered for the rest of the run.
    std::string Mangle(std::string_view longName);

private:
    std::set<std::string> m_given;
};
