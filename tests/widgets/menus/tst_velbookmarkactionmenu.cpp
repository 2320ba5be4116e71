/*
 * Checks the menu entry that stands for a bookmark folder: its texts, its casts and the ownership
 * of its submenu. Every test parses a small XBEL string with folderFrom() and builds an entry from
 * the first folder in it, so no manager or file is involved. Entries built from the folder alone
 * take title and description from it, while the constructor with a text uses that text and leaves
 * the rest to QAction's defaults.
 */
#include "velbookmarkactionmenu.h"
#include "velbookmarkgroup.h"

#include <QDomDocument>
#include <QMenu>
#include <QPointer>
#include <QTest>

class tst_VelBookmarkActionMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromFolder_data();
    void fromFolder();
    void explicitText();
    void castsAndMetaObject();
    void ownsItsMenu();

private:
    static VelBookmarkGroup folderFrom(QDomDocument &doc, const QString &xml);
};

// The caller owns the document and keeps it as long as it uses the folder, whose nodes belong to
// that document. Text that does not parse gives a null group, which the callers catch with
// isGroup().
VelBookmarkGroup tst_VelBookmarkActionMenu::folderFrom(QDomDocument &doc, const QString &xml)
{
    // Depending on the Qt 6 release, setContent() returns a bool or a result object that converts
    // only explicitly; the cast accepts both.
    const bool parsed = bool(doc.setContent(xml));
    if (!parsed) {
        return VelBookmarkGroup();
    }
    return VelBookmarkGroup(doc.documentElement()).first().toGroup();
}

void tst_VelBookmarkActionMenu::fromFolder_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("description")
        << QStringLiteral("<xbel><folder><title>News</title><desc>Daily reading</desc></folder></xbel>")
        << QStringLiteral("News") << QStringLiteral("Daily reading");
    // An empty tooltip makes QAction fall back to its text.
    QTest::newRow("no description") << QStringLiteral("<xbel><folder><title>News</title></folder></xbel>")
                                    << QStringLiteral("News") << QStringLiteral("News");
    // A single "&" in an action's text marks a shortcut letter, so each literal one is doubled:
    // "Tom & Jerry" becomes "Tom && Jerry". The tooltip is derived from the text with the doubling
    // undone.
    QTest::newRow("one ampersand")
        << QStringLiteral("<xbel><folder><title>Tom &amp; Jerry</title></folder></xbel>")
        << QStringLiteral("Tom && Jerry") << QStringLiteral("Tom & Jerry");
    QTest::newRow("two ampersands")
        << QStringLiteral("<xbel><folder><title>a&amp;&amp;b</title><desc>x</desc></folder></xbel>")
        << QStringLiteral("a&&&&b") << QStringLiteral("x");
    // The folder's own text, even when it shows nothing: stand-ins are the
    // business of the menus and bars that make entries.
    QTest::newRow("no title") << QStringLiteral("<xbel><folder><desc>d</desc></folder></xbel>") << QString()
                              << QStringLiteral("d");
}

void tst_VelBookmarkActionMenu::fromFolder()
{
    QFETCH(QString, xml);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QDomDocument doc;
    const VelBookmarkGroup folder = folderFrom(doc, xml);
    QVERIFY(folder.isGroup());

    QObject parent;
    // The entry is left to its parent, which deletes it at the end of the function.
    auto *entry = new VelBookmarkActionMenu(folder, &parent);
    QCOMPARE(entry->parent(), &parent);
    QCOMPARE(entry->text(), text);
    // QAction's own default for the icon text would strip the ampersand markers. Equality with the
    // doubled text means that it was set explicitly.
    QCOMPARE(entry->iconText(), text);
    QCOMPARE(entry->toolTip(), toolTip);
    // Unlike a bookmark entry, a folder shows no address anywhere.
    QVERIFY(entry->statusTip().isEmpty());
    QVERIFY(entry->whatsThis().isEmpty());
    QCOMPARE(entry->bookmark(), VelBookmark(folder));
}

void tst_VelBookmarkActionMenu::explicitText()
{
    QDomDocument doc;
    const VelBookmarkGroup folder =
        folderFrom(doc, QStringLiteral("<xbel><folder><title>Ignored</title><desc>Not used</desc></folder></xbel>"));
    QVERIFY(folder.isGroup());

    VelBookmarkActionMenu entry(folder, QStringLiteral("&Tools & more"), nullptr);
    QCOMPARE(entry.text(), QStringLiteral("&Tools & more"));
    QVERIFY(entry.icon().isNull());
    // Nothing set: the defaults derive from the text.
    QCOMPARE(entry.toolTip(), QAction(QStringLiteral("&Tools & more")).toolTip());
    QCOMPARE(entry.iconText(), QAction(QStringLiteral("&Tools & more")).iconText());
    QCOMPARE(entry.bookmark(), VelBookmark(folder));
}

void tst_VelBookmarkActionMenu::castsAndMetaObject()
{
    QDomDocument doc;
    const VelBookmarkGroup folder = folderFrom(doc, QStringLiteral("<xbel><folder><title>F</title></folder></xbel>"));
    VelBookmarkActionMenu entry(folder, nullptr);

    QAction *action = &entry;
    auto *iface = dynamic_cast<VelBookmarkActionInterface *>(action);
    QVERIFY(iface);
    QVERIFY(iface->bookmark().isGroup());
    QCOMPARE(iface->bookmark(), VelBookmark(folder));

    QCOMPARE(entry.metaObject()->className(), "VelBookmarkActionMenu");
    QCOMPARE(entry.metaObject()->superClass(), &VelActionMenu::staticMetaObject);
    // Equal counts mean that the class adds no signals, slots or properties to its base.
    QCOMPARE(entry.metaObject()->methodCount(), VelActionMenu::staticMetaObject.methodCount());
    QCOMPARE(entry.metaObject()->propertyCount(), VelActionMenu::staticMetaObject.propertyCount());
    QCOMPARE(entry.qt_metacast("VelBookmarkActionMenu"), static_cast<void *>(&entry));
    // The interface is a second base and may lie at another address within the object. The cast
    // has to go through the interface type first, or the raw pointers could differ.
    QCOMPARE(entry.qt_metacast("VelBookmarkActionInterface"),
             static_cast<void *>(static_cast<VelBookmarkActionInterface *>(&entry)));
    QCOMPARE(entry.qt_metacast("QAction"), static_cast<void *>(static_cast<QAction *>(&entry)));
    QCOMPARE(qobject_cast<VelActionMenu *>(action), &entry);
}

void tst_VelBookmarkActionMenu::ownsItsMenu()
{
    QDomDocument doc;
    const VelBookmarkGroup folder = folderFrom(doc, QStringLiteral("<xbel><folder><title>F</title></folder></xbel>"));
    auto *entry = new VelBookmarkActionMenu(folder, nullptr);
    QPointer<QMenu> menu = entry->menu();
    QVERIFY(menu);
    QCOMPARE(entry->QAction::menu<QMenu *>(), menu.data());
    // The guarded pointer turns null only if the entry takes its menu along.
    delete entry;
    QVERIFY(menu.isNull());
}

QTEST_MAIN(tst_VelBookmarkActionMenu)
#include "tst_velbookmarkactionmenu.moc"
