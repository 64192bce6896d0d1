// The document-definition items being dragged in this process, by id. A drag's data carries only the
// four-byte id of its item, never the item's address: data that names no live item is no item at all.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CDocumentItem;
class COleDataObject;

namespace DocumentItemDrags {
// Files the item under a new id; the data block that names it.
std::vector<BYTE> Add(CDocumentItem* item);
// The item's drag is over: its id names nothing any more.
void Remove(const CDocumentItem* item);
// The item the drag data of the format names, or nullptr.
CDocumentItem* Find(const COleDataObject* data, UINT format);
} // namespace DocumentItemDrags
