/*
 * Loads a small tree in which titles are missing or blank and checks the text shown for each item,
 * first from the text functions and then in a menu, a submenu, a tool bar and the folder dialog.
 * The tree is loaded afresh before each test function and data row. Addresses and list positions
 * follow the order of the items in the XML, so moving an item there means changing the rows and
 * the fixed indexes in the last test.
 */
#include "menutesthelpers.h"

#include "velbookmarkdialog.h"
#include "velbookmarktitle.h"
#include "velbookmarktoolbar.h"

#include <QStandardPaths>
#include <QToolBar>
#include <QTreeWidget>

// Items without a title, as a damaged or hand-written file has them, show
// something readable wherever the widgets list them.
class tst_VelBookmarkTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void readableText_data();
    void readableText();
    void menusToolbarAndDialogShowIt();

private:
    BookmarkFile m_file;
};

namespace
{
// /0 titled, /1 untitled bookmark, /2 bookmark of spaces only, /3 bookmark
// without title or location, /4 untitled folder { /4/0 untitled folder },
// /5 separator, /6 a long untitled location.
const char xbel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xbel>
<xbel>
 <bookmark href="https://titled.example/"><title>Titled &amp; more</title></bookmark>
 <bookmark href="https://untitled.example/a%20b?x=1"/>
 <bookmark href="https://spaces.example/"><title>   </title></bookmark>
 <bookmark/>
 <folder><folder/></folder>
 <separator/>
 <bookmark href="https://a-rather-long-host-name.example/with/a/long/path/to/somewhere"/>
</xbel>
)";
}

void tst_VelBookmarkTitle::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkTitle::init()
{
    // The manager of the previous row is destroyed first, so that load() does not meet one that is
    // still alive.
    m_file.manager.reset();
    QVERIFY(m_file.load(xbel));
}

void tst_VelBookmarkTitle::readableText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("full");

    QTest::newRow("titled") << "/0" << "Titled & more";
    // The href has a%20b, and the readable form shows the escape as a space.
    QTest::newRow("bookmark without title") << "/1" << "https://untitled.example/a b?x=1";
    QTest::newRow("title of spaces") << "/2" << "https://spaces.example/";
    QTest::newRow("no title, no location") << "/3" << "(untitled)";
    QTest::newRow("folder") << "/4" << "(untitled)";
    QTest::newRow("nested folder") << "/4/0" << "(untitled)";
    QTest::newRow("separator keeps its text") << "/5" << "--- separator ---";
}

void tst_VelBookmarkTitle::readableText()
{
    QFETCH(QString, address);
    QFETCH(QString, full);
    const VelBookmark item = m_file.manager->findByAddress(address);
    QVERIFY(!item.isNull());
    QCOMPARE(VelBookmarkTitle::fullText(item), full);
    // The longest text among the rows is the 32 characters of /1, below the limit of 40 tested
    // further down, so the short form equals the full one here.
    QCOMPARE(VelBookmarkTitle::text(item), full);
    // A single ampersand in an action's text marks a mnemonic, so "Titled & more" has to become
    // "Titled && more" for an entry.
    QCOMPARE(VelBookmarkTitle::entryText(item), QString(full).replace(QLatin1Char('&'), QLatin1String("&&")));
    // The item keeps its own title.
    QCOMPARE(m_file.manager->findByAddress(address).fullText(), item.fullText());
}

void tst_VelBookmarkTitle::menusToolbarAndDialogShowIt()
{
    const VelBookmark longOne = m_file.manager->findByAddress(QStringLiteral("/6"));
    QVERIFY(VelBookmarkTitle::text(longOne).size() <= 40);
    QVERIFY(VelBookmarkTitle::text(longOne).startsWith(QLatin1String("https://a-rather")));

    // One string for each root item, /0 to /6. The separator stands as an empty string because the
    // lambda below turns separators into one.
    const QStringList expected{QStringLiteral("Titled && more"), QStringLiteral("https://untitled.example/a b?x=1"),
                               QStringLiteral("https://spaces.example/"), QStringLiteral("(untitled)"),
                               QStringLiteral("(untitled)"), QString(), VelBookmarkTitle::entryText(longOne)};
    const auto texts = [](const QList<QAction *> &actions, bool iconText) {
        QStringList result;
        for (const QAction *action : actions) {
            result << (action->isSeparator() ? QString() : iconText ? action->iconText() : action->text());
        }
        return result;
    };

    TestOwner owner;
    QMenu menu;
    VelBookmarkMenu bookmarkMenu(m_file.manager.get(), &owner, &menu);
    bookmarkMenu.ensureUpToDate();
    QList<QAction *> entries = menu.actions();
    // The menu may put actions of its own before the bookmarks, so only the last seven are
    // compared.
    entries = entries.mid(entries.size() - expected.size());
    QCOMPARE(texts(entries, false), expected);
    // And one level down.
    QMenu *folder = entries.at(4)->menu();
    QVERIFY(folder);
    // Emitted by hand, this fills the submenu without showing it.
    Q_EMIT folder->aboutToShow();
    QVERIFY(!folder->actions().isEmpty());
    QCOMPARE(folder->actions().constFirst()->text(), QStringLiteral("(untitled)"));

    QToolBar bar;
    VelBookmarkToolBar toolBar(m_file.manager.get(), &owner, &bar);
    toolBar.ensureUpToDate();
    const QStringList onBar = texts(bar.actions(), true);
    QCOMPARE(onBar.size(), expected.size());
    QCOMPARE(onBar.at(0), expected.at(0));
    // Covers /2 to /5, whose texts fit on the bar. The longer /1 and /6 are cut there and are
    // checked in the loop below.
    QCOMPARE(onBar.mid(2, 4), expected.mid(2, 4));
    // The bar shortens long texts to its own length; the tooltip has the whole text.
    for (const int shortened : {1, 6}) {
        QVERIFY(onBar.at(shortened).contains(QChar(0x2026)));
        const QString full = VelBookmarkTitle::fullText(m_file.manager->findByAddress(QStringLiteral("/%1").arg(shortened)));
        QVERIFY(bar.actions().at(shortened)->toolTip().contains(full));
    }

    VelBookmarkDialog dialog(m_file.manager.get());
    QStringList tree;
    // selectFolder() returns only when the dialog is closed, so the tree is read from a timer that
    // fires inside the dialog's event loop, and reject() then ends that loop.
    QTimer::singleShot(0, &dialog, [&dialog, &tree]() {
        if (auto *view = dialog.findChild<QTreeWidget *>()) {
            // itemBelow() steps through the rows as they are displayed, so the nested folder is
            // found only if its parent is expanded.
            for (QTreeWidgetItem *item = view->topLevelItem(0); item; item = view->itemBelow(item)) {
                tree << item->text(0);
            }
        }
        dialog.reject();
    });
    dialog.selectFolder();
    QCOMPARE(tree, (QStringList{QStringLiteral("Bookmarks"), QStringLiteral("(untitled)"), QStringLiteral("(untitled)")}));
}

QTEST_MAIN(tst_VelBookmarkTitle)
#include "tst_velbookmarktitle.moc"
