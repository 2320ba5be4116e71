#ifndef MENUTESTHELPERS_H
#define MENUTESTHELPERS_H

#include "velbookmark.h"
#include "velbookmarkactioninterface.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"
#include "velbookmarkowner.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A bookmark tree with a nested folder, a separator and an empty folder:
//   /0 A, /1 F { /1/0 B, /1/1 G { /1/1/0 C } }, /2 separator, /3 Empty
inline QByteArray sampleXbel()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE xbel>\n"
                             "<xbel>\n"
                             " <bookmark href=\"https://a.example/\"><title>A</title></bookmark>\n"
                             " <folder><title>F</title>\n"
                             "  <bookmark href=\"https://b.example/\"><title>B</title></bookmark>\n"
                             "  <folder><title>G</title>\n"
                             "   <bookmark href=\"https://c.example/\"><title>C</title></bookmark>\n"
                             "  </folder>\n"
                             " </folder>\n"
                             " <separator/>\n"
                             " <folder><title>Empty</title></folder>\n"
                             "</xbel>\n");
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The titles of the children of the folder at @p address, as a fresh manager
// reads them from the file at @p path; "-" for a separator.
inline QStringList savedTitles(const QString &path, const QString &address)
{
    VelBookmarkManager reader(path);
    const VelBookmarkGroup folder = reader.findByAddress(address).toGroup();
    QStringList titles;
    for (VelBookmark bm = folder.first(); !bm.isNull(); bm = folder.next(bm)) {
        titles << (bm.isSeparator() ? QStringLiteral("-") : bm.fullText());
    }
    return titles;
}

// One bookmark file in a folder of its own, with its manager; the base of
// the menu and tool bar fixtures.
class BookmarkFile
{
public:
    bool load(const QByteArray &xml)
    {
        if (!dir.isValid()) {
            return false;
        }
        path = dir.filePath(QStringLiteral("bookmarks.xml"));
        if (!writeFile(path, xml)) {
            return false;
        }
        manager = std::make_unique<VelBookmarkManager>(path);
        return true;
    }

    QByteArray fileContent() const { return readFile(path); }

    // The titles of the children of the folder at @p address, as a fresh
    // manager reads them from the file.
    QStringList savedTitles(const QString &address) const { return ::savedTitles(path, address); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<VelBookmarkManager> manager;
};

class TestOwner : public VelBookmarkOwner
{
public:
    QString title = QStringLiteral("Current page");
    QUrl url = QUrl(QStringLiteral("https://current.example/page"));
    QString iconName = QStringLiteral("text-html");
    bool tabs = true;
    bool offerAdd = true;
    bool offerEdit = true;
    QList<FutureBookmark> tabList;

    QList<VelBookmark> activated;
    QList<VelBookmarkGroup> openedInTabs;
    mutable QStringList asked;

    QString activeTitle() const override
    {
        asked << QStringLiteral("title");
        return title;
    }
    QUrl activeUrl() const override
    {
        asked << QStringLiteral("url");
        return url;
    }
    QString activeIcon() const override
    {
        asked << QStringLiteral("icon");
        return iconName;
    }
    bool hasTabs() const override { return tabs; }
    QList<FutureBookmark> activeTabList() const override { return tabList; }
    bool enableOption(BookmarkOption option) const override
    {
        switch (option) {
        case OfferAddBookmark:
            return offerAdd;
        case OfferEditBookmark:
            return offerEdit;
        }
        return false;
    }
    void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons, Qt::KeyboardModifiers) override
    {
        activated << bookmark;
    }
    void openFolderinTabs(const VelBookmarkGroup &folder) override { openedInTabs << folder; }
};

// Reaches the protected lists of any menu object, not only of a subclass.
struct MenuAccess : VelBookmarkMenu {
    static QList<VelBookmarkMenu *> subMenusOf(VelBookmarkMenu *menu) { return menu->*(&MenuAccess::subMenus); }
    static QList<QAction *> menuActionsOf(VelBookmarkMenu *menu) { return menu->*(&MenuAccess::menuActions); }
    static QMenu *contextMenuOf(VelBookmarkMenu *menu, QAction *action)
    {
        return (menu->*(&MenuAccess::contextMenu))(action);
    }
};

// One word per entry of a menu widget: "-" for a separator, "bm:<text>" and
// "folder:<text>" for entries that carry a bookmark, the command's role for
// the commands of @p menu, "other:<text>" for anything else.
inline QStringList describe(const QMenu *widget, const VelBookmarkMenu *menu)
{
    QStringList words;
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            words << QStringLiteral("-");
        } else if (auto *iface = dynamic_cast<VelBookmarkActionInterface *>(action)) {
            words << (iface->bookmark().isGroup() ? QStringLiteral("folder:") : QStringLiteral("bm:"))
                    + iface->bookmark().text();
        } else if (menu && action == menu->addBookmarkAction()) {
            words << QStringLiteral("add");
        } else if (menu && action == menu->bookmarkTabsAsFolderAction()) {
            words << QStringLiteral("tabs");
        } else if (menu && action == menu->newBookmarkFolderAction()) {
            words << QStringLiteral("newfolder");
        } else if (menu && action == menu->editBookmarksAction()) {
            words << QStringLiteral("edit");
        } else if (action->text() == QLatin1String("Open Folder in Tabs")) {
            words << QStringLiteral("opentabs");
        } else {
            words << QStringLiteral("other:") + action->text();
        }
    }
    return words;
}

inline QAction *findEntry(const QMenu *widget, const QString &text)
{
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        if (auto *iface = dynamic_cast<VelBookmarkActionInterface *>(action)) {
            if (iface->bookmark().text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

inline QAction *findByText(const QMenu *widget, const QString &text)
{
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Opens a menu widget the way a user's click on its title would: a popup.
inline void openMenu(QMenu *widget)
{
    widget->popup(QPoint(20, 20));
}

inline void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

// Clicks @p action in the shown menu widget, as a user would.
inline void clickEntry(QMenu *widget, QAction *action)
{
    const QPoint centre = widget->actionGeometry(action).center();
    QTest::mouseMove(widget, centre);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// Runs @p handler on the next modal widget (a dialog or message box run from a
// slot) once it is up, so that no test blocks in exec(). @p handled is set
// when it ran.
inline void whenModal(std::function<void(QWidget *)> handler, bool *handled)
{
    *handled = false;
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto attempts = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler, handled, attempts] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            timer->stop();
            timer->deleteLater();
            *handled = true;
            handler(modal);
        } else if (++*attempts > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

#endif
