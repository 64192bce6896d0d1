// IImportDecider: the importer of an export/import file as the object manager sees it while it stores one
// record: whether existing objects are looked for, and whether an existing object is to be replaced.
#pragma once

#include "platform/base/Types.h"

class CEDIObRow;

class IImportDecider {
public:
    virtual ~IImportDecider() = default;
    // FALSE: a header or comment record is stored as a new row without looking for an existing one.
    virtual BOOL GetCheckExisting() = 0;
    // Whether the existing object that the row's key names is replaced by the row (asking the user unless
    // an earlier answer covers it); FALSE leaves it and passes the record over.
    virtual BOOL AskReplace(CEDIObRow* row) = 0;
    // What became of an object that was looked up by its key and stored.
    enum class Outcome { added, updatedInPlace, replaced };
    virtual void ObjectImported(CEDIObRow* row, Outcome outcome) {}
    // TRUE while a whole table is read back: kinds an export file never imports on their own (the
    // control-string headers) are stored too, as the table held them.
    virtual BOOL ImportsWholeTable() { return FALSE; }
};
