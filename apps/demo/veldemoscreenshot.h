#ifndef VELDEMOSCREENSHOT_H
#define VELDEMOSCREENSHOT_H

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>

class QMenu;
class VelDemoWindow;

/**
 * Takes the demo's picture: shows the window, opens the bookmarks menu and
 * one folder's submenu as a user would, and renders the window and the open
 * menus into one image by their positions on screen. Works offscreen.
 */
class VelDemoScreenshot
{
public:
    explicit VelDemoScreenshot(VelDemoWindow *window);

    /// The size the window is given for the picture.
    static QSize windowSize();

    /// Shows the window, opens the bookmarks menu and, when it has one, a folder; false when a menu did not open.
    bool openMenus();
    /// The menus that openMenus() opened, outermost first.
    QList<QMenu *> menus() const;
    /// The screen area of the window and the open menus.
    QRect bounds() const;
    /// The window and the open menus, composited by position.
    QImage grab() const;

    /// openMenus(), grab() and write the picture to @p file as PNG; false with @p errorString on failure.
    bool save(const QString &file, QString *errorString = nullptr);

private:
    VelDemoWindow *const m_window;
    QList<QPointer<QMenu>> m_menus;
};

#endif
