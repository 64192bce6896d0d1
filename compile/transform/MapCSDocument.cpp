/*
 * Turns a syntax letter, matched exactly, into a static kind text.
 */
#include "compile/transform/MapCSDocument.h"

const char* GetDocKindText(std::string_view syntax) {
    if (syntax == "F")
        return "adf";
    if (syntax == "E")
        return "edi";
    if (syntax == "X")
        return "xml";
    return "";
}
