// What the tests of the map-detail document share: the Details page and the load dialog as one test window,
// and the command tree as text.
#pragma once

#include "editor/DocDefMessages.h"
#include "editor/DocumentDetail.h"
#include "editor/MapItem.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapNode.h"
#include "platform/ui/Wnd.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"

#include <algorithm>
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

// One element of a scripted document definition, as its walk hands it to the map.
struct ElementSpec {
    int number;
    int parent;
    int kind;
    int position;
    std::string display;
    bool repeating = false;
    int kindNameId = 0; // the string-table id of the element kind's name
};

// A document definition that walks a fixed list of elements: an element is offered when its parent was
// offered and the map answered expand for it. It notes each answer.
class ScriptedDefinition : public CDocumentDetail {
public:
    ScriptedDefinition(std::vector<ElementSpec> elements, bool checks, bool allows)
        : m_elements(std::move(elements)), m_checks(checks), m_allows(allows) {
        SetTypeName("F");
        InitLabels(nullptr, DataFormatFixture::kSampleDictionary, DataFormatFixture::kSampleFormat,
                   MapFixture::kSampleDocumentId);
    }
    BOOL BuildMapItems(IMapItemNodes* map, CElement*, int, int&) override {
        std::vector<int> expanded{0};
        for (const ElementSpec& e : m_elements) {
            if (std::find(expanded.begin(), expanded.end(), e.parent) == expanded.end())
                continue;
            auto* item = new CMapItem;
            item->SetIdentity(e.number, e.parent, e.kind, e.kindNameId, "F", GetDictionaryName(),
                              GetDefinitionName(), e.display, "", e.position, e.display, e.display, FALSE);
            item->SetOccurrence(1, 0, e.repeating ? TRUE : FALSE, 1);
            item->AddRef();
            BOOL expand = FALSE;
            BOOL found = FALSE;
            const BOOL placed =
                map->InsertItemNode(item, map->GetRootNode(), expand, m_checks, m_allows, found);
            item->Release();
            if (!placed)
                return FALSE;
            answers.push_back(e.display + (expand ? "+" : "-"));
            if (expand)
                expanded.push_back(e.number);
        }
        return TRUE;
    }
    std::vector<std::string> answers;

private:
    std::vector<ElementSpec> m_elements;
    bool m_checks;
    bool m_allows;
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
