/*
 * Makes the widget behind a static control and keeps the icon it shows. The control's style type
 * picks a QFrame for the frame types and a QLabel for the rest, whether the control comes from a
 * template or from Create. Icons and bitmaps are decoded from PNG data, and an icon without data
 * is drawn by the desktop's style. The icon's handle is stored on the widget itself, so SetIcon
 * and GetIcon share no field of the class.
 */
#include "platform/ui/Static.h"

#include "platform/ui/ChildControl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WidgetText.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

#include <array>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {
// Name of the dynamic property that holds the icon's address as an integer.
constexpr const char* kIcon = "vlIcon";

// The empty picture data makes IconPixmap fall back to the style. LoadStandardIcon hands out
// addresses of these entries, so the array must live as long as the program.
constexpr std::array<IconResource, 4> kStandardIcons = {
    {{IDI_HAND, {}}, {IDI_QUESTION, {}}, {IDI_EXCLAMATION, {}}, {IDI_ASTERISK, {}}}};

QStyle::StandardPixmap StandardPixmapOf(UINT id) {
    switch (id) {
    case IDI_HAND:
        return QStyle::SP_MessageBoxCritical;
    case IDI_QUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case IDI_EXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The bitmap a template's static control names as "#<id>"; empty when the program has none.
QPixmap BitmapPixmap(const char* text) {
    QPixmap pixmap;
    if (text == nullptr || text[0] != '#')
        return pixmap;
    // The number follows the '#': "#130" looks up 130, while "#abc" gives 0.
    const BitmapResource* bitmap = BitmapResources::Find(UINT(std::strtoul(text + 1, nullptr, 10)));
    if (bitmap != nullptr)
        pixmap.loadFromData(bitmap->png.data(), uint(bitmap->png.size()), "PNG");
    return pixmap;
}

QPixmap IconPixmap(HICON icon) {
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    if (icon->png.empty())
        return QApplication::style()->standardIcon(StandardPixmapOf(icon->id)).pixmap(size, size);
    QPixmap pixmap;
    pixmap.loadFromData(icon->png.data(), uint(icon->png.size()), "PNG");
    return pixmap;
}
} // namespace

QWidget* CStatic::CreateWidget(const DialogControl& control, QWidget* parent) {
    // The type is one value in the masked bits, not a set of flags, so it is compared with == and
    // not tested bit by bit.
    const DWORD type = control.style & SS_TYPEMASK;
    if (type == SS_BLACKFRAME || type == SS_ETCHEDFRAME) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(type == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain);
        return frame;
    }
    auto* label = new QLabel(parent);
    if (type == SS_ICON) {
        // The label starts empty and the control's text is not used here; SetIcon supplies the
        // picture.
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    if (type == SS_BITMAP) {
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        label->setPixmap(BitmapPixmap(control.text));
        return label;
    }
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (type == SS_CENTER  ? Qt::AlignHCenter
                                        : type == SS_RIGHT ? Qt::AlignRight
                                                           : Qt::AlignLeft));
    if (control.style & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetWidgetText(label, control.text ? control.text : "");
    return label;
}

BOOL CStatic::Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    const DialogControl line{ControlKind::Static, int(id), text, style, 0, 0, 0, 0};
    return CreateChildControl(*this, &CStatic::CreateWidget, line, rect, parent);
}

HICON LoadStandardIcon(UINT id) {
    for (const IconResource& icon : kStandardIcons)
        if (icon.id == id)
            return &icon;
    return nullptr;
}

// A control without a label, such as a frame, is left as it is and no icon is stored.
HICON CStatic::SetIcon(HICON icon) {
    const HICON previous = GetIcon();
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label)
        return previous;
    // Only the address is kept, so the icon must outlive its stay in the control.
    label->setProperty(kIcon, QVariant::fromValue(quintptr(icon)));
    if (icon == nullptr)
        label->clear();
    else
        label->setPixmap(IconPixmap(icon));
    return previous;
}

// Before the first SetIcon the property is missing; its value then reads as 0, which gives
// nullptr.
HICON CStatic::GetIcon() const {
    QWidget* widget = GetWidget();
    return widget ? reinterpret_cast<HICON>(widget->property(kIcon).value<quintptr>()) : nullptr;
}
