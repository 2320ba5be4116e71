#ifndef VELDIALOGPARENT_P_H
#define VELDIALOGPARENT_P_H

#include <QApplication>
#include <QWidget>

// The window that a command's dialog or question opens over: the active one.
// Without one (an X server without window manager activates nothing, and a
// menu that just closed leaves none), the shown main window, so that the
// dialog is not centred on the screen, away from what it is about.
inline QWidget *velDialogParent()
{
    if (QWidget *active = QApplication::activeWindow()) {
        return active;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->windowType() == Qt::Window) {
            return window;
        }
    }
    return nullptr;
}

#endif
