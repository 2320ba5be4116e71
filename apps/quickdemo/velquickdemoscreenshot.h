#ifndef VELQUICKDEMOSCREENSHOT_H
#define VELQUICKDEMOSCREENSHOT_H

#include <QSize>
#include <QString>

class QQuickWindow;

/**
 * Shows the window at the picture's size, has its QML open the bookmarks
 * menu and a folder (showMenusForScreenshot()), and saves what the window
 * shows as a PNG. Runs the event loop until the picture is written.
 */
class VelQuickDemoScreenshot
{
public:
    explicit VelQuickDemoScreenshot(QQuickWindow *window);

    /// The picture's size, that of the widgets demo's: 800x560.
    static QSize windowSize();

    /// Writes the picture to @p file; false with @p error set when it cannot.
    bool save(const QString &file, QString *error);

private:
    QQuickWindow *const m_window;
};

#endif
