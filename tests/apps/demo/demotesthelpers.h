#ifndef DEMOTESTHELPERS_H
#define DEMOTESTHELPERS_H

#include "veldemosession.h"
#include "veldemowindow.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Copies the sample collection to @p file, writable, as the first run does.
inline bool copySample(const QString &file)
{
    return VelDemoSession::seed(file);
}

// The entry of @p menu whose text is @p text (commands without their mnemonic), or null.
inline QAction *entryNamed(const QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text || action->iconText() == text) {
            return action;
        }
    }
    return nullptr;
}

// Clicks on an entry of an open menu, as the user would.
inline void clickEntry(QMenu *menu, QAction *action, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(menu, button, modifiers, menu->actionGeometry(action).center());
}

// Opens the window's bookmarks menu with a click on its title in the menu bar.
inline bool openBookmarksMenu(VelDemoWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *menu = window->bookmarksMenu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitFor([menu] { return menu->isVisible(); });
}

// Opens the submenu of the folder entry @p text of an open menu by hovering it.
inline QMenu *openFolder(QMenu *menu, const QString &text)
{
    QAction *folder = entryNamed(menu, text);
    if (!folder || !folder->menu()) {
        return nullptr;
    }
    QTest::mouseMove(menu, menu->actionGeometry(folder).center());
    menu->setActiveAction(folder);
    QMenu *sub = folder->menu();
    if (!QTest::qWaitFor([sub] { return sub->isVisible(); })) {
        // Offscreen, hovering may not open it: open it where Qt would.
        sub->popup(menu->mapToGlobal(menu->actionGeometry(folder).topRight()));
        if (!QTest::qWaitFor([sub] { return sub->isVisible(); })) {
            return nullptr;
        }
    }
    return sub;
}

// The "href" values of the bookmarks titled @p title in the file on disk.
inline QStringList hrefsOnDisk(const QString &path, const QString &title)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        return {QStringLiteral("<unreadable>")};
    }
    QStringList hrefs;
    const QDomNodeList bookmarks = document.elementsByTagName(QStringLiteral("bookmark"));
    for (int i = 0; i < bookmarks.size(); ++i) {
        const QDomElement bookmark = bookmarks.at(i).toElement();
        if (bookmark.firstChildElement(QStringLiteral("title")).text() == title) {
            hrefs.append(bookmark.attribute(QStringLiteral("href")));
        }
    }
    return hrefs;
}

#endif
