/*
 * Three independent rules without shared state, which turn model codes and letters into node
 * classes, storage classes and literal tokens.
 */
#include "compile/language/MapCSModelServices.h"

int NodeKindClass(int nodeKind) {
    switch (nodeKind) {
    case 6:
    case 15:
        return 0x3000000;
    case 17:
        return 0x2000000;
    default:
        return kNodeClassCompound;
    }
}

int StorageClassOf(const std::string& kind, const std::string& scope) {
    if (kind == "G") {
        return scope == "G" ? 4 : scope == "I" ? 3 : 2;
    }
    if (kind == "L") {
        return scope == "L" ? 1 : 0;
    }
    return 0;
}

void MakeLiteralToken(const std::string& value, const std::string& dataType, CMapCmdToken& token) {
    // Starts from a fresh token so that nothing of its former content survives.
    token = CMapCmdToken();
    token.SetCategory(kCatLiteral);
    if (dataType == "R" || dataType == "N") {
        token.SetKind(kTokNumber);
        token.SetText(value);
    } else if (dataType == "B") {
        // Only the exact text "0" is false; an empty value gives TRUE as well.
        token.SetKind(value == "0" ? kTokFalse : kTokTrue);
        token.SetText(value == "0" ? "FALSE" : "TRUE");
    } else {
        token.SetKind(kTokString);
        token.SetText("'" + value + "'");
    }
}
