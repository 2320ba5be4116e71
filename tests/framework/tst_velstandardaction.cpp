/*
 * Checks a factory that builds ready-made bookmark actions from a numeric identifier: their text,
 * icon, shortcut, ownership and translation, and the null result for identifiers it doesn't know.
 * A temporary icon theme is installed first so that icon names resolve. For translation, a fake
 * translator is installed around the calls; it logs each lookup and answers with the source text
 * in brackets, which shows both that a string was looked up and under which context and
 * disambiguation.
 */
#include "velstandardaction.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include "testicontheme.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Records what is asked for, and answers for one context only.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        // Joins the lookup into one searchable key, context|source|disambiguation, for example
        // "VelStandardAction|&Add Bookmark|@action:inmenu".
        asked.append(QString::fromUtf8(context) + QLatin1Char('|') + source + QLatin1Char('|')
                     + QString::fromUtf8(disambiguation));
        if (qstrcmp(context, "VelStandardAction") != 0) {
            // A null string tells Qt that this translator has no answer, so strings from other
            // contexts keep their usual text.
            return QString();
        }
        return QStringLiteral("[") + source + QStringLiteral("]");
    }
    // With no catalog loaded the base class reports itself empty, and installTranslator() would
    // then return false and fail the check in translated().
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to log.
    mutable QStringList asked;
};

class tst_VelStandardAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void create_data();
    void create();
    void ownedByParent();
    void translated();
    void unknownIdentifier();

private:
    QTemporaryDir m_themeDir;
};

void tst_VelStandardAction::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_themeDir.isValid(), qPrintable(m_themeDir.errorString()));
    QVERIFY(installTestIconTheme(m_themeDir.path(), {QStringLiteral("bookmark-new"), QStringLiteral("bookmarks-organize")}));
}

void tst_VelStandardAction::create_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QKeySequence>("shortcut");

    // Identifiers are given as plain numbers and cast to the enum in create(), so the row ties the
    // value 44 itself to this action, and renumbering the enum would show up here.
    QTest::newRow("add bookmark") << 44 << QStringLiteral("&Add Bookmark") << QStringLiteral("bookmark-new")
                                  << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("edit bookmarks") << 45 << QStringLiteral("&Edit Bookmarks\u2026") << QStringLiteral("bookmarks-organize")
                                    << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
}

void tst_VelStandardAction::create()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, iconName);
    QFETCH(QKeySequence, shortcut);

    QObject parent;
    QAction *action = VelStandardAction::create(VelStandardAction::StandardAction(id), &parent);
    QVERIFY(action);
    QCOMPARE(action->parent(), &parent);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->icon().name(), iconName);
    QVERIFY(!action->icon().isNull());
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(!action->toolTip().isEmpty());
    // The tool tip has to say something other than the menu text, which is what QAction would fall
    // back to if none were set.
    QVERIFY(action->toolTip() != text);
    QVERIFY(action->objectName().isEmpty());

    // Each call makes a new action.
    QAction *second = VelStandardAction::create(VelStandardAction::StandardAction(id), &parent);
    QVERIFY(second != action);
    // Exactly two children after two calls: the factory neither caches an action nor leaves helper
    // objects on the parent.
    QCOMPARE(parent.children().size(), 2);
}

void tst_VelStandardAction::ownedByParent()
{
    auto parent = std::make_unique<QObject>();
    // QPointer turns null when its object is destroyed, so the checks after parent.reset() can see
    // the deletion without touching freed memory.
    QPointer<QAction> add = VelStandardAction::create(VelStandardAction::AddBookmark, parent.get());
    QPointer<QAction> edit = VelStandardAction::create(VelStandardAction::EditBookmarks, parent.get());
    QVERIFY(add && edit);
    parent.reset();
    QVERIFY(!add);
    QVERIFY(!edit);
}

void tst_VelStandardAction::translated()
{
    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QObject parent;
    QAction *add = VelStandardAction::create(VelStandardAction::AddBookmark, &parent);
    QAction *edit = VelStandardAction::create(VelStandardAction::EditBookmarks, &parent);
    // The texts are fixed when an action is created, so they stay bracketed after the translator
    // is removed, and the comparisons below run without it.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(add->text(), QStringLiteral("[&Add Bookmark]"));
    QCOMPARE(edit->text(), QStringLiteral("[&Edit Bookmarks\u2026]"));
    // Only the opening bracket is compared, which proves that the tip was translated without tying
    // the test to its wording.
    QVERIFY(add->toolTip().startsWith(QLatin1Char('[')));
    QVERIFY(translator.asked.contains(QStringLiteral("VelStandardAction|&Add Bookmark|@action:inmenu")));
    QVERIFY(translator.asked.contains(QStringLiteral("VelStandardAction|&Edit Bookmarks\u2026|@action:inmenu")));
}

void tst_VelStandardAction::unknownIdentifier()
{
    QObject parent;
    QTest::ignoreMessage(QtWarningMsg, "VelStandardAction::create: unknown identifier 7");
    QCOMPARE(VelStandardAction::create(VelStandardAction::StandardAction(7), &parent), nullptr);
    QTest::ignoreMessage(QtWarningMsg, "VelStandardAction::create: unknown identifier 0");
    QCOMPARE(VelStandardAction::create(VelStandardAction::ActionNone, &parent), nullptr);
    // A refused identifier must not leave a half-built action behind on the parent.
    QVERIFY(parent.children().isEmpty());
}

QTEST_MAIN(tst_VelStandardAction)
#include "tst_velstandardaction.moc"
