/*
 * Stores the formats of this process's drags in a table by number, while the MIME data carries
 * only a reference, so the bytes never travel through Qt. Attach goes the other way: it reads the
 * references back, looks the items up and copies the matching formats into a data object. An item
 * therefore has to stay in the table until the data objects for its drag are attached. The file
 * also holds the pointer to the running drag, through which feedback reaches its source.
 */
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DragDropQt.h"
#include "platform/ui/OleDropSource.h"

#include <QMimeData>

#include <unistd.h>

namespace {
std::map<std::uint64_t, DragFormats>& Items() {
    static std::map<std::uint64_t, DragFormats> items;
    return items;
}

ActiveDrag*& Current() {
    static ActiveDrag* current = nullptr;
    return current;
}

// The MIME type Qt gives a registered clipboard format of that name.
QString MimeTypeOf(UINT format) {
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(QString::fromStdString(GetClipboardFormatName(format)));
}
} // namespace

namespace DragItems {
// Ids start at 1 and are not reused after Remove, so an outdated reference finds nothing instead
// of a later drag's data.
std::uint64_t Add(DragFormats data) {
    static std::uint64_t next = 0;
    Items().emplace(++next, std::move(data));
    return next;
}

// An unknown id is ignored. Data objects attached earlier keep their own copies of the bytes.
void Remove(std::uint64_t id) {
    Items().erase(id);
}

// The caller owns the result. For process 4120 and item 7, each format's data is the text "4120
// 7".
QMimeData* MakeMimeData(std::uint64_t id, const DragFormats& data, std::int64_t processId) {
    auto* mime = new QMimeData;
    const QByteArray reference =
        QByteArray::number(qint64(processId)) + ' ' + QByteArray::number(quint64(id));
    // The MIME type is built from the format's registered name, so a format without a name cannot
    // be offered and is left out.
    for (const auto& [format, bytes] : data)
        if (!GetClipboardFormatName(format).empty())
            mime->setData(MimeTypeOf(format), reference);
    return mime;
}

std::int64_t ThisProcess() {
    return std::int64_t(getpid());
}
} // namespace DragItems

DROPEFFECT EffectsOf(Qt::DropActions actions) {
    DROPEFFECT effects = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction)
        effects |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction)
        effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction)
        effects |= DROPEFFECT_LINK;
    return effects;
}

Qt::DropActions ActionsOf(DROPEFFECT effects) {
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

Qt::DropAction ActionOf(DROPEFFECT effect) {
    return (effect & DROPEFFECT_MOVE)   ? Qt::MoveAction
           : (effect & DROPEFFECT_COPY) ? Qt::CopyAction
           : (effect & DROPEFFECT_LINK) ? Qt::LinkAction
                                        : Qt::IgnoreAction;
}

// A null mime gives the object an empty payload, which replaces the one it had.
void DataObjectAccess::Attach(COleDataObject& object, const QMimeData* mime) {
    auto payload = std::make_shared<DragPayload>();
    for (const QString& type : mime ? mime->formats() : QStringList()) {
        const QList<QByteArray> reference = mime->data(type).split(' ');
        bool processOk = false;
        bool idOk = false;
        // The conversion sets processOk, so the flag can only be tested after it.
        if (reference.size() != 2 || reference[0].toLongLong(&processOk) != DragItems::ThisProcess() ||
            !processOk)
            continue;
        const auto item = Items().find(reference[1].toULongLong(&idOk));
        if (!idOk || item == Items().end())
            continue;
        // An item may hold several formats, but each type brings in just the format it names, so a
        // format missing from the MIME data stays missing here.
        for (const auto& [format, bytes] : item->second)
            if (MimeTypeOf(format) == type)
                payload->formats.emplace(format, bytes);
    }
    object.m_payload = std::move(payload);
}

ActiveDrag* CurrentDrag() {
    return Current();
}

void SetCurrentDrag(ActiveDrag* drag) {
    Current() = drag;
}

void GiveFeedbackToSource(DROPEFFECT effect) {
    if (ActiveDrag* drag = Current(); drag && drag->source)
        drag->source->GiveFeedback(effect);
}
