/*
 * Holds the single edit unit shared by the program, null until one is installed.
 */
#include "compile/literal/LiteralEditUnit.h"

namespace {
LiteralEditUnit g_editUnit = nullptr;
} // namespace

void SetLiteralEditUnit(LiteralEditUnit unit) {
    g_editUnit = unit;
}
LiteralEditUnit GetLiteralEditUnit() {
    return g_editUnit;
}
