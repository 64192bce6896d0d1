// The search rules that list boxes and combo boxes share: from the entry after the start, wrapping round,
// comparing without regard to case; sorted lists insert before the first greater entry.
#pragma once

#include <functional>
#include <string>

// Index of the first entry of `count` (read through `textAt`) after `startAfter` that matches, or -1.
int FindListEntry(int count, const std::function<std::string(int)>& textAt, int startAfter,
                  const std::string& text, bool exact);
// The position at which a sorted list takes a new entry.
int SortedInsertPosition(int count, const std::function<std::string(int)>& textAt, const std::string& text);
// Below, equal or above zero as `a` sorts before, with or after `b`, without regard to case.
int CompareListTexts(const std::string& a, const std::string& b);
// The form of a text under which the exact search finds it: two texts with the same key are the same entry.
std::string ListEntryKey(const std::string& text);
