#include "veldemoscreenshot.h"

#include "veldemowindow.h"

#include <VelBookmarks/velbookmarkactioninterface.h>
#include <VelBookmarks/velbookmarkgroup.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

// Lets layouts, showings and the menus' lazy fills happen.
void letEventsRun(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The folder to open: the first one that is not the toolbar folder (that
// one is on show in the toolbar already), else the first one.
QAction *folderToOpen(const QMenu *menu)
{
    QAction *fallback = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        const auto *entry = dynamic_cast<const VelBookmarkActionInterface *>(action);
        if (!entry || !entry->bookmark().isGroup() || !action->menu()) {
            continue;
        }
        if (!entry->bookmark().toGroup().isToolbarGroup()) {
            return action;
        }
        if (!fallback) {
            fallback = action;
        }
    }
    return fallback;
}

} // namespace

VelDemoScreenshot::VelDemoScreenshot(VelDemoWindow *window)
    : m_window(window)
{
}

QSize VelDemoScreenshot::windowSize()
{
    // Fits the offscreen platform's default screen, so that no menu is pushed aside.
    return QSize(800, 560);
}

bool VelDemoScreenshot::openMenus()
{
    // Menus that slide or fade in would be caught half drawn.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);

    m_window->resize(windowSize());
    m_window->show();
    m_window->activateWindow();
    letEventsRun(100);

    // A click on the menu's title opens it below the title.
    QMenu *menu = m_window->bookmarksMenu();
    QMenuBar *bar = m_window->menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction());
    menu->popup(bar->mapToGlobal(title.bottomLeft()));
    letEventsRun(100);
    m_menus = {menu};

    QAction *folder = folderToOpen(menu);
    if (!folder) {
        return menu->isVisible();
    }
    // Hovering the folder highlights it and opens its menu beside it.
    menu->setActiveAction(folder);
    const QRect entry = menu->actionGeometry(folder);
    folder->menu()->popup(menu->mapToGlobal(QPoint(menu->width(), entry.top())));
    letEventsRun(100);
    m_menus.append(folder->menu());
    return menu->isVisible() && folder->menu()->isVisible();
}

QList<QMenu *> VelDemoScreenshot::menus() const
{
    QList<QMenu *> result;
    for (const QPointer<QMenu> &menu : m_menus) {
        if (menu && menu->isVisible()) {
            result.append(menu.data());
        }
    }
    return result;
}

QRect VelDemoScreenshot::bounds() const
{
    QRect area(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    const QList<QMenu *> open = menus();
    for (const QMenu *menu : open) {
        area |= menu->geometry();
    }
    return area;
}

QImage VelDemoScreenshot::grab() const
{
    const QRect area = bounds();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(m_window->palette().color(QPalette::Window));
    QPainter painter(&image);
    // In logical pixels: a scaled screen gives grabs with a device pixel ratio.
    const auto draw = [&](QWidget *widget, const QPoint &globalTopLeft) {
        painter.drawPixmap(QRect(globalTopLeft - area.topLeft(), widget->size()), widget->grab());
    };
    draw(m_window, m_window->mapToGlobal(QPoint(0, 0)));
    const QList<QMenu *> open = menus();
    for (QMenu *menu : open) {
        draw(menu, menu->geometry().topLeft());
    }
    painter.end();
    return image;
}

bool VelDemoScreenshot::save(const QString &file, QString *errorString)
{
    const auto fail = [errorString](const QString &message) {
        if (errorString) {
            *errorString = message;
        }
        return false;
    };
    if (!openMenus()) {
        return fail(QCoreApplication::translate("VelDemoScreenshot", "The bookmarks menu could not be opened."));
    }
    QImageWriter writer(file, "png");
    if (!writer.write(grab())) {
        return fail(writer.errorString());
    }
    return true;
}
