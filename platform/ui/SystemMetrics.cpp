/*
 * Answers each SM_* index with a pixel measure, taken from the primary screen's geometry or from
 * the application's current style.
 */
#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int GetSystemMetrics(int index) {
    // Qt returns null when no screen is connected, and the two screen sizes then become 0. The
    // other measures do not use the screen, but they need the QApplication to exist.
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CXEDGE:
    case SM_CYEDGE:
        return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    case SM_CYCAPTION:
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXICON:
    case SM_CYICON:
        return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    default:
        return 0;
    }
}
