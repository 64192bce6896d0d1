// The node records of a tree window: new nodes as the view adds them (emphasized, one image, a kind and a
// data word); the pointers their data words carry become pointers through PointerOf.
#pragma once

#include "editor/TreeNodeInfo.h"
#include "platform/ui/WindowMessages.h"
#include "shell/TreeNodeKind.h"

#include <memory>
#include <string>

inline std::unique_ptr<CTreeNodeInfo> MakeNode(TreeNodeKind kind, UINT image, const std::string& text,
                                               DWORD_PTR data) {
    auto node = std::make_unique<CTreeNodeInfo>();
    node->SetImage(image, -1);
    node->m_strText = text;
    node->m_nKind = kind;
    node->m_dwData = data;
    node->m_wFlags = NODE_EMPHASIS;
    return node;
}
