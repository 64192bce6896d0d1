// The editor commands an editor frame passes to its active editor view, each with its update handler.
#pragma once

#include "editor/EditorView.h"

#include <array>

// Ties one command id to two IEditorView members. As member pointers they name no particular view:
// the caller supplies one, as in (view->*run)(), and a virtual member still runs that view's own
// override.
struct EditorCommand {
    UINT id;
    void (IEditorView::*run)();
    void (IEditorView::*update)(CCmdUI*);
};

// The element count is deduced from the list, so a new entry needs no size change.
inline constexpr std::array kEditorCommands = {
    EditorCommand{32811, &IEditorView::OnSave, &IEditorView::OnUpdateSave},
    EditorCommand{32813, &IEditorView::OnMoveFirst, &IEditorView::OnUpdateMoveFirst},
    EditorCommand{32814, &IEditorView::OnMoveNext, &IEditorView::OnUpdateMoveNext},
    EditorCommand{32815, &IEditorView::OnMovePrev, &IEditorView::OnUpdateMovePrev},
    EditorCommand{32816, &IEditorView::OnMoveLast, &IEditorView::OnUpdateMoveLast},
    EditorCommand{32786, &IEditorView::OnPrint, &IEditorView::OnUpdatePrint},
    EditorCommand{32787, &IEditorView::OnPrintPreview, &IEditorView::OnUpdatePrintPreview},
    EditorCommand{32808, &IEditorView::OnUsages, &IEditorView::OnUpdateUsages},
    EditorCommand{32809, &IEditorView::OnCompile, &IEditorView::OnUpdateCompile},
    EditorCommand{32836, &IEditorView::OnCreateStdFromDataFormat,
                  &IEditorView::OnUpdateCreateStdFromDataFormat},
};
