// CBitmapButton: an owner-drawn button that shows one of four pictures instead of its text: up, down (while
// pressed), focused and disabled. AutoLoad takes the pictures named after the button's caption with the
// letters "U", "D", "F" and "X" appended, so a dialog names them through the caption alone.
#pragma once

#include "platform/ui/Button.h"

#include <string>

class QAbstractButton;
class QWidget;

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)

public:
    // The window of a BS_OWNERDRAW button: it keeps its caption as its text but draws only its picture.
    static QAbstractButton* CreateFaceWidget(QWidget* parent);

    // Loads the named pictures (the focused and disabled ones may be omitted: the up picture serves); FALSE
    // when one that is named cannot be loaded, and nothing changes then.
    BOOL LoadBitmaps(const char* up, const char* down, const char* focus, const char* disabled);
    // Takes over the dialog item and loads the pictures named by its caption; FALSE when the item is missing,
    // is no owner-drawn button or a picture cannot be loaded.
    BOOL AutoLoad(UINT id, CWnd* parent);
};
