#include "platform/ui/OleDataSource.h"

#include "platform/ui/DragDropQt.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace {
// The window a drag comes from: the program's active window, or (when the window manager has activated
// none of them, or another program's window is active) the window under the pointer, where the drag began.
QObject* DragOrigin() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* under = QApplication::widgetAt(QCursor::pos()))
        return under->window();
    return qApp;
}

// The window system's drag loop (or the test's in its place).
DROPEFFECT RunQtDrag(std::unique_ptr<QMimeData> mime, DROPEFFECT allowed) {
    QDrag drag(DragOrigin());
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (RunDragScript(*mime, allowed, effect))
        return effect;
    drag.setMimeData(mime.release());
    QPixmap picture;
    QPoint hotSpot;
    if (DragPicture(picture, hotSpot)) {
        drag.setPixmap(picture);
        drag.setHotSpot(hotSpot);
    }
    return EffectsOf(drag.exec(ActionsOf(allowed)));
}
} // namespace

void COleDataSource::CacheGlobalData(UINT format, std::vector<BYTE> data) {
    m_data[format] = std::move(data);
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, COleDropSource* source) {
    if (m_data.empty())
        return DROPEFFECT_NONE;
    const std::uint64_t id = DragItems::Add(m_data);
    ActiveDrag drag{source, allowed};
    ActiveDrag* outer = CurrentDrag();
    SetCurrentDrag(&drag);
    std::unique_ptr<QMimeData> mime(DragItems::MakeMimeData(id, m_data, DragItems::ThisProcess()));
    const DROPEFFECT effect = RunQtDrag(std::move(mime), allowed);
    SetCurrentDrag(outer);
    DragItems::Remove(id);
    return effect;
}
