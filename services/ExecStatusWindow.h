// What the message service needs of the Execution Status Window; the UI layer's dialog implements it.
#pragma once

#include <string>

class IExecStatusWindow {
public:
    virtual ~IExecStatusWindow() = default;

    // The dialog's own fields.
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual bool IsCancelRequested() const = 0;
    virtual void SetCancelRequested(bool requested) = 0;
    virtual int GetNesting() const = 0;
    virtual void SetNesting(int nesting) = 0;

    // Its controls and window.
    virtual void EnableCancelButton(bool enable) = 0;
    virtual void EnableCloseButton(bool enable) = 0;
    virtual void ClearLines() = 0;
    virtual void SetHorizontalExtent(int pixels) = 0;
    virtual void AddLine(const std::string& text) = 0;
    virtual void CenterOnScreen() = 0;
    virtual void ShowWindow(bool show) = 0;
    virtual void Activate() = 0;
    // Before a question about what it shows: comes to the front, wide enough (as far as the screen allows)
    // for its last line to show whole, and kept clear of the question's box.
    virtual void ShowWholeLines() = 0;

    // The Cancel button: disables itself, enables Close and sets the cancel flag.
    virtual void OnCancel() = 0;
};
