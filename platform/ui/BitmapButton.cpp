/*
 * Draws a button as one of four pictures kept as properties on its Qt widget. AutoLoad binds the
 * dialog item and derives picture names from its caption, LoadBitmaps decodes them and stores them
 * on the widget, and the paint handler picks one by the button's current state. A repaint
 * therefore needs only the widget, not the CBitmapButton.
 */
#include "platform/ui/BitmapButton.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/WindowStyles.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>

#include <array>

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace {
// The pictures live on the widget, so they stay with the window whichever object handles it.
constexpr std::array<const char*, 4> kFaceProperties = {"vlFaceUp", "vlFaceDown", "vlFaceFocus",
                                                        "vlFaceDisabled"};
// The values index kFaceProperties and follow the order of the names in LoadBitmaps, so all three
// must change together.
enum Face { faceUp, faceDown, faceFocus, faceDisabled };

class BitmapFaceButton : public QAbstractButton {
public:
    explicit BitmapFaceButton(QWidget* parent) : QAbstractButton(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Disabled outranks pressed, and pressed outranks focused: a focused button being held
        // down shows its down picture.
        const Face face = !isEnabled() ? faceDisabled : isDown() ? faceDown : hasFocus() ? faceFocus : faceUp;
        QImage image = property(kFaceProperties[face]).value<QImage>();
        if (image.isNull())
            image = property(kFaceProperties[faceUp]).value<QImage>();
        if (image.isNull())
            return;
        QPainter painter(this);
        // Shrinks a picture to fit but never enlarges it: 32x32 in a 20x40 button is drawn 20x20
        // at (0, 10), in a 100x50 button 32x32 at (34, 9).
        const QSize size = image.size().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(image.size());
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.drawImage(target, image);
    }
};
} // namespace

QAbstractButton* CBitmapButton::CreateFaceWidget(QWidget* parent) {
    return new BitmapFaceButton(parent);
}

BOOL CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus, const char* disabled) {
    QWidget* widget = GetWidget();
    if (widget == nullptr || up == nullptr)
        return FALSE;
    const std::array<const char*, 4> names = {up, down, focus, disabled};
    std::array<QImage, 4> images;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == nullptr)
            continue;
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(names[i]))
            return FALSE;
        // Pictures are gathered first and put on the widget only after all have loaded, so a
        // failure keeps the old set.
        images[i] = *bitmap.GetImage();
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        widget->setProperty(kFaceProperties[i], images[i]);
    widget->update();
    return TRUE;
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
    if (!SubclassDlgItem(id, parent) || (GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
        return FALSE;
    // The caption "OK" asks for "OKU", "OKD", "OKF" and "OKX"; all four must exist, as none is
    // passed as omitted.
    const std::string caption = GetWindowText();
    const std::string up = caption + "U";
    const std::string down = caption + "D";
    const std::string focus = caption + "F";
    const std::string disabled = caption + "X";
    return LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str());
}
