/*
 * Checks that an item bundling a text, icon name, tool tip and what's-this text returns what was
 * put in, and that applying it to a push button treats empty fields in two different ways. The
 * setup slot installs an icon theme in a temporary folder before the test cases run, because they
 * compare icons by theme name. The assignment case is driven by a data table and starts from a
 * button that already has values, so kept and replaced properties can be told apart.
 */
#include "velguiitem.h"

#include <QPushButton>
#include "testicontheme.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_VelGuiItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void accessors();
    void assign_data();
    void assign();
    void assignToNull();

private:
    QTemporaryDir m_themeDir;
};

void tst_VelGuiItem::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_themeDir.isValid(), qPrintable(m_themeDir.errorString()));
    // A theme icon reports its name only if the theme can supply it, so an icon name used in a
    // case below has to be in this list too.
    QVERIFY(installTestIconTheme(m_themeDir.path(), {QStringLiteral("folder-new"), QStringLiteral("dialog-ok"), QStringLiteral("old-icon")}));
}

void tst_VelGuiItem::accessors()
{
    VelGuiItem item(QStringLiteral("&New Folder\u2026"), QStringLiteral("folder-new"), QStringLiteral("tip"), QStringLiteral("what"));
    QCOMPARE(item.text(), QStringLiteral("&New Folder\u2026"));
    QCOMPARE(item.iconName(), QStringLiteral("folder-new"));
    QCOMPARE(item.icon().name(), QStringLiteral("folder-new"));
    QVERIFY(item.hasIcon());
    QCOMPARE(item.toolTip(), QStringLiteral("tip"));
    QCOMPARE(item.whatsThis(), QStringLiteral("what"));

    item.setText(QStringLiteral("Add"));
    item.setIconName(QString());
    item.setToolTip(QString());
    item.setWhatsThis(QStringLiteral("other"));
    QCOMPARE(item.text(), QStringLiteral("Add"));
    QVERIFY(!item.hasIcon());
    QVERIFY(item.icon().isNull());
    QVERIFY(item.toolTip().isEmpty());
    QCOMPARE(item.whatsThis(), QStringLiteral("other"));

    const VelGuiItem empty;
    QVERIFY(empty.text().isEmpty());
    QVERIFY(!empty.hasIcon());
}

void tst_VelGuiItem::assign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");

    QTest::newRow("text and icon") << QStringLiteral("&New Folder\u2026") << QStringLiteral("folder-new") << QString() << QString();
    QTest::newRow("all four") << QStringLiteral("Update") << QStringLiteral("dialog-ok") << QStringLiteral("Save it") << QStringLiteral("Saves the item");
    QTest::newRow("no icon") << QStringLiteral("Add") << QString() << QString() << QString();
}

void tst_VelGuiItem::assign()
{
    QFETCH(QString, text);
    QFETCH(QString, iconName);
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);

    QPushButton button;
    // These old values are the baseline: without them, a property left alone and one set to empty
    // would look the same.
    button.setText(QStringLiteral("OK"));
    button.setIcon(QIcon::fromTheme(QStringLiteral("old-icon")));
    button.setToolTip(QStringLiteral("old tip"));
    button.setWhatsThis(QStringLiteral("old what"));

    VelGuiItem::assign(&button, VelGuiItem(text, iconName, toolTip, whatsThis));
    QCOMPARE(button.text(), text);
    QCOMPARE(button.icon().name(), iconName);
    // An empty icon name clears the icon: in the "no icon" row the button ends with a null icon,
    // not with old-icon.
    QCOMPARE(button.icon().isNull(), iconName.isEmpty());
    // Unlike the icon, an empty tip leaves the button's own in place, so "text and icon" ends with
    // "old tip" and "all four" with "Save it".
    QCOMPARE(button.toolTip(), toolTip.isEmpty() ? QStringLiteral("old tip") : toolTip);
    QCOMPARE(button.whatsThis(), whatsThis.isEmpty() ? QStringLiteral("old what") : whatsThis);
}

void tst_VelGuiItem::assignToNull()
{
    // The expected warning must be announced before the call; the case also fails if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, "VelGuiItem::assign: null button");
    VelGuiItem::assign(nullptr, VelGuiItem(QStringLiteral("x")));
}

QTEST_MAIN(tst_VelGuiItem)
#include "tst_velguiitem.moc"
