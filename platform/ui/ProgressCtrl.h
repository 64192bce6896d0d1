// CProgressCtrl: a progress bar with a range, a position and a step.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    void SetRange32(int lower, int upper);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    // Each returns the previous position.
    int SetPos(int position);
    int OffsetPos(int delta);
    int StepIt();
    int SetStep(int step);
    int GetPos() const;
};
