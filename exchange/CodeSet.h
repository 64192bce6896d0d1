// Membership of three-character record codes in a code table, compared as whole numbers: the scans of an
// import file ask it for every record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CodeSet {
public:
    explicit CodeSet(std::span<const std::string_view> codes) {
        for (std::string_view code : codes)
            m_codes.push_back(Pack(code));
        std::sort(m_codes.begin(), m_codes.end());
    }
    bool Contains(std::string_view code) const {
        return code.size() == 3 && std::binary_search(m_codes.begin(), m_codes.end(), Pack(code));
    }

private:
    static std::uint32_t Pack(std::string_view code) {
        std::uint32_t packed = 0;
        for (char character : code.substr(0, 3))
            packed = (packed << 8) | static_cast<unsigned char>(character);
        return packed;
    }

    std::vector<std::uint32_t> m_codes;
};
