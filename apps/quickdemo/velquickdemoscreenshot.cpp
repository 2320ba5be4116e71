/*
 * Takes a picture of the demo window with its menus open. save() resizes and shows the window,
 * lets events run, has the QML root open its menus and waits again before it grabs and writes the
 * image. The waits are fixed times, not signals.
 */
#include "velquickdemoscreenshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

namespace
{
// Lets the window render and the menus finish opening.
void settle(int milliseconds)
{
    // Each pass handles events for about 20 ms at most, so settle(300) returns shortly after 300
    // ms.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
}

VelQuickDemoScreenshot::VelQuickDemoScreenshot(QQuickWindow *window)
    : m_window(window)
{
}

QSize VelQuickDemoScreenshot::windowSize()
{
    return QSize(800, 560);
}

bool VelQuickDemoScreenshot::save(const QString &file, QString *error)
{
    m_window->resize(windowSize());
    m_window->show();
    settle(300);
    // The function belongs to the QML root, so it is called by name.
    QMetaObject::invokeMethod(m_window, "showMenusForScreenshot");
    settle(600);
    const QImage picture = m_window->grabWindow();
    if (picture.isNull()) {
        *error = QCoreApplication::translate("main", "the window could not be grabbed");
        return false;
    }
    if (!picture.save(file, "PNG")) {
        *error = QCoreApplication::translate("main", "the picture could not be written");
        return false;
    }
    return true;
}
