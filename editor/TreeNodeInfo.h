// CTreeNodeInfo: the record behind one node of a CTree: its text, the owner's data and node kind, the
// emphasis and mark flags and up to four images from the tree's image table.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/WindowMessages.h"

#include <string>
#include <vector>

struct TreeItem;
using HTREEITEM = TreeItem*;

inline constexpr WORD NODE_EMPHASIS = 0x1;
inline constexpr WORD NODE_MARKED = 0x2;

// Image indexes the trees pick themselves.
inline constexpr UINT kTreeImageSystemRoot = 12;
inline constexpr UINT kTreeImageImportRoot = 13;
inline constexpr UINT kTreeImageQuery = 14;
inline constexpr UINT kTreeImageGroup = 16;
inline constexpr UINT kTreeImageOtherObject = 17;
inline constexpr UINT kTreeImageMarked = 18;
inline constexpr UINT kTreeImageUnmarked = 19;

class CTreeNodeInfo {
public:
    static constexpr int kImagePositions = 4;

    // Appends the image (position -1) or replaces the one at a filled position; FALSE when the node holds
    // all four images already or the position is above 3.
    BOOL SetImage(UINT image, int position);
    // SetImage with the image of the object type (the image of any other object for types without one).
    BOOL SetTypeImage(int objectType, int position);
    HTREEITEM GetItem() const { return m_hItem; }

    int m_nNumber = -1;
    HTREEITEM m_hItem = nullptr;
    std::string m_strText;
    std::string m_strName;
    DWORD_PTR m_dwData = 0;
    DWORD_PTR m_dwData2 = 0;
    int m_nKind = 0;
    WORD m_wFlags = 0;
    // Optional numbers handed to the tree after insertion, ended by -1.
    const int* m_pNumbers = nullptr;
    std::vector<UINT> m_images;
};
