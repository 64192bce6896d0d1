/*
 * Runs a dialog through the installed scripts or through the widget's own loop. RunModal supplies
 * the real loop as a callback, RunScriptedOr picks the path, and EndModal records the outcome in
 * the ModalState that all three share.
 */
#include "platform/ui/ModalLoop.h"

#include "platform/ui/DialogScripts.h"
#include "platform/ui/DialogWidget.h"
#include "platform/ui/Wnd.h"

int RunScriptedOr(CWnd& window, UINT scriptId, ModalState& state, const std::function<int()>& real) {
    // An EndModal before the run, such as during initialisation, already decided the result, so
    // neither path starts.
    if (state.ended)
        return state.result;
    ScriptedDialogs* scripts = GetDialogScripts();
    if (!scripts) {
        state.result = real();
        state.ended = true;
        return state.result;
    }
    const bool ran = scripts->Run(scriptId, window);
    if (!state.ended) {
        if (ran)
            scripts->unscripted.push_back(scriptId);
        EndModal(window, state, IDCANCEL);
    }
    return state.result;
}

int RunModal(CWnd& window, UINT scriptId, ModalState& state) {
    auto* widget = static_cast<DialogWidget*>(window.GetWidget());
    if (!widget)
        return -1;
    widget->setWindowModality(Qt::ApplicationModal);
    // A script drives the window without exec(), which would otherwise show it.
    if (GetDialogScripts())
        widget->show();
    return RunScriptedOr(window, scriptId, state, [&] {
        state.inLoop = true;
        widget->exec();
        state.inLoop = false;
        return state.result;
    });
}

void EndModal(CWnd& window, ModalState& state, int result) {
    state.result = result;
    state.ended = true;
    auto* widget = dynamic_cast<DialogWidget*>(window.GetWidget());
    if (!widget)
        return;
    // Only a running exec() needs Finish to leave it.
    if (state.inLoop)
        widget->Finish(result);
    else
        widget->hide();
}
