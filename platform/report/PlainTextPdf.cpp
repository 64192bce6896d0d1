/*
 * Draws the lines top to bottom with a painter on a PDF writer, and starts a page whenever the
 * next line would cross the bottom edge.
 */
#include "platform/report/PlainTextPdf.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

bool WritePlainTextPdf(const std::string& path, const std::vector<std::string>& lines) {
    QPdfWriter writer(QString::fromStdString(path));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int lineHeight = painter.fontMetrics().height();
    const int pageHeight = writer.height();
    int top = 0;
    for (const std::string& line : lines) {
        if (top + lineHeight > pageHeight) {
            if (!writer.newPage())
                return false;
            top = 0;
        }
        // The y given to drawText is the baseline, so the ascent is added.
        painter.drawText(0, top + painter.fontMetrics().ascent(), QString::fromStdString(line));
        top += lineHeight;
    }
    return painter.end();
}
