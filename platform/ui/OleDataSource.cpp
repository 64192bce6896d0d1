#include "platform/ui/OleDataSource.h"

#include "platform/ui/DragDropQt.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace {
// The window system's drag loop, from the program's active window.
DROPEFFECT RunQtDrag(QMimeData* mime, DROPEFFECT allowed) {
    QObject* origin = QApplication::activeWindow();
    if (!origin) {
        delete mime;
        return DROPEFFECT_NONE;
    }
    QDrag drag(origin);
    drag.setMimeData(mime);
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
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (!RunDragScript(*mime, allowed, effect))
        effect = RunQtDrag(mime.release(), allowed);
    SetCurrentDrag(outer);
    DragItems::Remove(id);
    return effect;
}
