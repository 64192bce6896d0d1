// What an object editor's frame asks of its active editor view: the editor commands with their update
// handlers, the notices for the editor's pages, the background colour, and the system of the edited object.
#pragma once

#include "platform/base/Types.h"

class CCmdUI;
class CEDILogicalDB;
struct ObjectNotice;

class IEditorView {
public:
    virtual ~IEditorView() = default;

    virtual void OnSave() = 0;
    virtual void OnMoveFirst() = 0;
    virtual void OnMoveNext() = 0;
    virtual void OnMovePrev() = 0;
    virtual void OnMoveLast() = 0;
    virtual void OnPrint() = 0;
    virtual void OnPrintPreview() = 0;
    virtual void OnUsages() = 0;
    virtual void OnCompile() = 0;
    virtual void OnCreateStdFromDataFormat() = 0;

    virtual void OnUpdateSave(CCmdUI* ui) = 0;
    virtual void OnUpdateMoveFirst(CCmdUI* ui) = 0;
    virtual void OnUpdateMoveNext(CCmdUI* ui) = 0;
    virtual void OnUpdateMovePrev(CCmdUI* ui) = 0;
    virtual void OnUpdateMoveLast(CCmdUI* ui) = 0;
    virtual void OnUpdatePrint(CCmdUI* ui) = 0;
    virtual void OnUpdatePrintPreview(CCmdUI* ui) = 0;
    virtual void OnUpdateUsages(CCmdUI* ui) = 0;
    virtual void OnUpdateCompile(CCmdUI* ui) = 0;
    virtual void OnUpdateCreateStdFromDataFormat(CCmdUI* ui) = 0;

    // Hands an object notice (kind 7) to every page of the editor.
    virtual void NotifyPages(ObjectNotice* notice) = 0;
    virtual void SetBkColor(COLORREF color) = 0;
    // The system link of the object being edited.
    virtual const CEDILogicalDB* GetEditedSystem() const = 0;
};
