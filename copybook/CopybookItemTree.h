// Naming helpers of the item tree.
#pragma once

#include <cstdint>
#include <string>

// A name of at most 30 characters that the name map does not hold yet.
std::string MakeUniqueItemName(const std::string& name);
// The record id of the level-01 item counted by recordCounter: A to Z, then AA, AB, ...
std::string RecordIdText(uint16_t recordCounter);
