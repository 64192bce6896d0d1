// CStdNoteObject: a segment note (5305) or composite note (5306); CStdTrxNoteObject a transaction note
// (5304), whose siblings share a table as well. A new note is numbered inside the save's transaction: its
// paragraph follows the highest one stored for the same parent, position and type. When a note of another
// user took that paragraph meanwhile, the user is asked and Retry numbers it again; nothing is stored
// otherwise.
#pragma once

#include "core/EDIObject.h"

#include <span>

// The fields of a note kind that numbering reads: those naming its siblings (dictionary, parent, [table,]
// position, type), its position and type (for the messages) and its paragraph.
struct NoteFields {
    std::span<const int> siblings;
    int position;
    int type;
    int paragraph;
};

class CStdNoteObject : public CEDIObject {
    DECLARE_DYNCREATE(CStdNoteObject)

public:
    // The paragraph after the highest stored for the note's dictionary, parent, position and type (1 for the
    // first); FALSE when the stored notes cannot be read.
    virtual BOOL NextParagraph(const CEDIObRow* note, LONG& next);

protected:
    BOOL InsertNewRows(BOOL unlock, BOOL checkExisting) override;
    virtual const NoteFields& Fields() const;
};

class CStdTrxNoteObject : public CStdNoteObject {
    DECLARE_DYNCREATE(CStdTrxNoteObject)

protected:
    const NoteFields& Fields() const override;
};
