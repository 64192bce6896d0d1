#include "platform/grid/GridRowHeader.h"

#include <QAbstractItemModel>
#include <QEvent>

QSize GridRowHeader::sectionSizeFromContents(int logicalIndex) const {
    const QVariant text = model() != nullptr ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole)
                                             : QVariant();
    // The model gives a row number as a number and a text of the program's as a string. Digits are equally
    // wide in the fonts headers use, so every number of as many digits takes the same room.
    if (text.typeId() != QMetaType::Int)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const std::size_t digits = std::size_t(QString::number(text.toInt()).size());
    if (m_numberSizes.size() <= digits)
        m_numberSizes.resize(digits + 1);
    if (!m_numberSizes[digits].isValid())
        m_numberSizes[digits] = QHeaderView::sectionSizeFromContents(logicalIndex);
    return m_numberSizes[digits];
}

bool GridRowHeader::event(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_numberSizes.clear();
    return QHeaderView::event(event);
}
