// The names two lists have in common, in order: a longest common subsequence, chosen the way Standard
// Adjust has always chosen it (from the front, a match first, and on a tie the old side moves on), so
// that an adjustment renumbers exactly as before.
#pragma once

#include <cstdint>
#include <vector>

// Names are given as ids (equal names, equal ids). Memory: one bit per pair of entries between the
// common head and the common tail of the two lists, never a table of counts.
std::vector<int32_t> CommonNameSequence(const std::vector<int32_t>& oldNames,
                                        const std::vector<int32_t>& newNames);
