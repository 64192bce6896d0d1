// What a read of every record under an object's filter tells the object's next save: a new row under the
// same filter whose key is not among the keys read, or only among those the save deletes before its
// inserts, is not stored, and its INSERT needs no read of its own before it.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <utility>
#include <vector>

class CEDIObject;
class CEDIObRow;

class CStoredKeysRead {
public:
    // After a read of every record under the object's filter, `stored` being every row read. Nothing is
    // known when the object has no filter or filters on a field outside its key: a record of the same key
    // could then stand outside what was read.
    void Remember(const CEDIObject& object, const std::vector<const CEDIObRow*>& stored);
    void Forget();
    // For each of the rows to insert: TRUE when it is new for certain. It must lie under the filter read,
    // and its key must be held by no record read other than those in `deletedFirst`, and by no other row
    // of the list.
    std::vector<char> NewForCertain(const CEDIObject& object, const std::vector<CEDIObRow*>& rows,
                                    const std::vector<const CEDIObRow*>& deletedFirst) const;

private:
    bool m_known = false;
    std::vector<std::pair<int, std::string>> m_scope; // each filter field with its value's text
    std::vector<std::string> m_keys;                  // sorted
};
