// Small rules of the compile model that the command processor relies on.
#pragma once

#include "compile/language/MapCmdToken.h"

#include <string>

// The class of every node kind other than the simple elements 6, 15 and 17.
inline constexpr int kNodeClassCompound = 0x1000000;

// 6 and 15 give 0x3000000, 17 gives 0x2000000, every other kind the compound class 0x1000000.
int NodeKindClass(int nodeKind);

// The storage class of a variable: kind "G" gives 4 with SCOPE "G", 3 with "I", else 2; kind "L" gives 1
// with SCOPE "L", else 0; every other kind 0.
int StorageClassOf(const std::string& kind, const std::string& scope);

// The literal token of a variable's initial value: "R" and "N" a number, "B" FALSE for "0" and TRUE
// otherwise, any other letter a string between apostrophes.
void MakeLiteralToken(const std::string& value, const std::string& dataType, CMapCmdToken& token);
