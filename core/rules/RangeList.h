// The ranges of the range rules: pairs {low, high} of 32-bit bounds, both included, as the data dictionary
// lists them, ended by the pair {-1, -32768} (or by the end of the list).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class RangeList {
public:
    static constexpr int kEndLow = -1;
    static constexpr int kEndHigh = -32768;

    explicit RangeList(std::span<const int> bounds);

    std::size_t Count() const { return m_count; }
    int Low(std::size_t range) const { return m_bounds[2 * range]; }
    int High(std::size_t range) const { return m_bounds[2 * range + 1]; }
    bool Contains(std::int64_t number) const;

private:
    std::span<const int> m_bounds;
    std::size_t m_count = 0;
};
