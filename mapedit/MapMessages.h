// The messages of the map-detail document: to the Loading the Map dialog (the phase; each node's label goes
// with WM_DOCDEF_LOADITEM) and to the Details page that owns the document.
#pragma once

#include "platform/base/Types.h"

#include <string>

// wParam: the phase text (const char*, valid during the call).
inline constexpr UINT WM_MAP_LOADPHASE = WM_USER + 95;
// wParam: the address of the document's base-document pointer (CDocumentDetail**), which the page fills
// with the map's base document definition or nullptr. The answer: non-zero for a source-based map.
inline constexpr UINT WM_MAP_GETBASEDOCUMENT = WM_USER + 255;
// lParam: a CMapRefRequest the page answers in place. The answer: TRUE unless the page failed.
inline constexpr UINT WM_MAP_RESOLVEREFERENCE = WM_USER + 257;

// A reference of a stored command for the page to turn into display text.
struct CMapRefRequest {
    std::string type;       // "L", "G", "S" or "P"
    int documentId = -1;    // -1 for variables; for "P" the PARENTID of the reference
    std::string anchorPath; // for "P" the path of the element the start refers to; empty from the root
    std::string name;       // for variables the upper-cased name; for "P" the element path to resolve
    std::string result;     // the page's display text
    std::string error;      // the page's message; empty on success
};
