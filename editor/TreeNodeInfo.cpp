/*
 * Keeps a node's image list without gaps, each entry being an index into the image table.
 */
#include "editor/TreeNodeInfo.h"

#include "editor/TreeImageTable.h"

BOOL CTreeNodeInfo::SetImage(UINT image, int position) {
    // A full node refuses replacements too, so change an image before the fourth is added.
    if (m_images.size() > kImagePositions - 1 || position >= kImagePositions)
        return FALSE;
    if (position < 0)
        m_images.push_back(image);
    else if (std::size_t(position) < m_images.size())
        m_images[position] = image;
    else
        return FALSE;
    return TRUE;
}

BOOL CTreeNodeInfo::SetTypeImage(int objectType, int position) {
    UINT image = kTreeImageOtherObject;
    // The row number is the image: type 404 gives 8.
    for (std::size_t index = 0; index < kTreeImageTable.size(); ++index) {
        if (objectType != 0 && kTreeImageTable[index].objectType == objectType) {
            image = UINT(index);
            break;
        }
    }
    return SetImage(image, position);
}
