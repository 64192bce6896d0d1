// IEditorPages: what the object manager asks of its editor view, the only traffic from the document to
// its window. The editor framework's tab view implements it; the manager finds it among its views.
#pragma once

#include "platform/base/Types.h"

class IEditorPages {
public:
    virtual ~IEditorPages() = default;
    // After every load for editing: rebuild the page set when the page kind changed, refresh the title and
    // let every page fill its controls from the object. FALSE when a page failed.
    virtual BOOL LoadPages() = 0;
    // At the start of every save: every page stores its data into the object. FALSE stops the save.
    virtual BOOL SavePages() = 0;
    // After every save attempt, with its result.
    virtual void PagesSaved(BOOL result) = 0;
    // When the document is put away after the save question.
    virtual void ReleasePages() = 0;
    // Once a new object has been stored and stays open for editing.
    virtual void LockKeyFields(BOOL lock) = 0;
};
