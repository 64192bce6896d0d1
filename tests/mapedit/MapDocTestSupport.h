// What the tests of the map-detail document share: the Details page and the load dialog as one test window,
// and the command tree as text.
#pragma once

#include "editor/DocDefMessages.h"
#include "editor/DocumentDetail.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapNode.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <string>
#include <vector>

// The Details page and the load dialog in one window: it hands over the base definition, resolves
// references (variables by upper-case name, paths as asked) and notes the load dialog's messages.
class MapTestPage : public CWnd {
public:
    MapTestPage() {
        MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
            *reinterpret_cast<CDocumentDetail**>(wParam) = definition;
            return LRESULT(TRUE);
        });
        MapMessage(WM_MAP_RESOLVEREFERENCE, [](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
            if (request.type == "P")
                request.result = request.anchorPath + request.name;
            else if (request.name == "COUNT" || request.name == "OUTFILE")
                request.result = request.name;
            else
                request.error = "Undefined local variable";
            return LRESULT(TRUE);
        });
        for (UINT message : {WM_MAP_LOADPHASE, WM_DOCDEF_LOADITEM})
            MapMessage(message, [this, message](WPARAM wParam, LPARAM) {
                heard.push_back(std::to_string(message - WM_USER) + " " +
                                reinterpret_cast<const char*>(wParam));
                if (onHeard)
                    onHeard(heard.back());
                return LRESULT(0);
            });
    }
    CDocumentDetail* definition = nullptr;
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onHeard;
};

// The tree below a node, one line a node not gone: depth, id, TYPE/SUBTYPE, the bound element (or
// "(undefined)"), the node's text, its error (of commands only when asked).
inline void DumpMapTree(const CMapNode& node, int depth, bool commandErrors, std::string& out) {
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const CMapNode& child = *node.GetChild(i);
        if (child.IsDeleted())
            continue;
        out += std::string(std::size_t(depth), ' ') + std::to_string(child.GetUniqueId()) + " " +
               child.GetType() + "/" + child.GetSubType();
        if (child.IsBound())
            out += " =" + child.GetItemDisplayText();
        else if (child.IsDocumentNode())
            out += " (undefined)";
        if (!child.GetText().empty())
            out += " {" + child.GetText() + "}";
        if (child.HasError() && (commandErrors || !child.IsCommand()))
            out += " !" + child.GetErrorText();
        out += "\n";
        DumpMapTree(child, depth + 1, commandErrors, out);
    }
}

inline std::string MapTreeText(const CMapNode& root, bool commandErrors = true) {
    std::string out;
    DumpMapTree(root, 0, commandErrors, out);
    return out;
}
