// CStdNoteObject: a segment note (5305) or composite note (5306). A new note is numbered inside the save's
// transaction: its paragraph follows the highest one stored for the same parent, position and type. When a
// note of another user took that paragraph meanwhile, the user is asked and Retry numbers it again; nothing
// is stored otherwise.
#pragma once

#include "core/EDIObject.h"

class CStdNoteObject : public CEDIObject {
    DECLARE_DYNCREATE(CStdNoteObject)

public:
    // The paragraph after the highest stored for the note's dictionary, parent, position and type (1 for the
    // first); FALSE when the stored notes cannot be read.
    virtual BOOL NextParagraph(const CEDIObRow* note, LONG& next);

protected:
    BOOL InsertNewRows(BOOL unlock, BOOL checkExisting) override;
};
