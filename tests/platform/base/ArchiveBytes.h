// An object's serialized bytes and back, for tests of stored records.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/Object.h"

#include <utility>
#include <vector>

inline std::vector<BYTE> StoreObject(CObject& object) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Flush();
    return file.GetBytes();
}

inline void LoadObject(CObject& object, std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}
