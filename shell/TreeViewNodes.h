// The node records of a tree window: the pointers their data words carry, and new nodes as the view adds
// them (emphasized, one image, a kind and a data word).
#pragma once

#include "editor/TreeNodeInfo.h"
#include "shell/TreeNodeKind.h"

#include <cstdint>
#include <memory>
#include <string>

// Node data words and the tree's message parameters carry pointers: the one place they become pointers.
template <class T> T* PointerOf(std::uintptr_t word) {
    return reinterpret_cast<T*>(word); // NOLINT(performance-no-int-to-ptr)
}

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
