#include "menutesthelpers.h"

#include "velbookmarktoolbar.h"

#include <QDrag>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QToolBar>
#include <QWindow>

// Drags on the bookmark toolbar made of pointer events sent through the
// window system, so that the platform's own drag and drop runs (the drag's
// event loop, its drop on our window). Only a real window system has one:
// this runs on an X server (in CI, the X stage) and skips elsewhere.
class tst_VelBookmarkToolBarInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reorderByDrag_data();
    void reorderByDrag();
};

namespace
{
QAction *entryNamed(const VelBookmarkToolBar &toolBar, const QString &title)
{
    const QList<QAction *> entries = toolBar.entries();
    for (QAction *entry : entries) {
        auto *iface = dynamic_cast<VelBookmarkActionInterface *>(entry);
        if (iface && iface->bookmark().fullText() == title) {
            return entry;
        }
    }
    return nullptr;
}
}

void tst_VelBookmarkToolBarInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Needs the drag and drop of a window system (run with QT_QPA_PLATFORM=xcb on an X server)");
    }
}

void tst_VelBookmarkToolBarInput::reorderByDrag_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QStringList>("expected");

    // sampleXbel(): A, F, separator, Empty.
    QTest::newRow("bookmark to the end") << "A" << "Empty"
                                         << QStringList{QStringLiteral("F"), QStringLiteral("-"), QStringLiteral("Empty"),
                                                        QStringLiteral("A")};
    QTest::newRow("folder to the front") << "Empty" << "A"
                                         << QStringList{QStringLiteral("Empty"), QStringLiteral("A"), QStringLiteral("F"),
                                                        QStringLiteral("-")};
}

void tst_VelBookmarkToolBarInput::reorderByDrag()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    QFETCH(QStringList, expected);

    BookmarkFile file;
    QVERIFY(file.load(sampleXbel()));
    TestOwner owner;
    QToolBar bar;
    bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar.resize(600, 40);
    VelBookmarkToolBar toolBar(file.manager.get(), &owner, &bar);
    toolBar.ensureUpToDate();
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QWindow *window = bar.windowHandle();

    QWidget *source = bar.widgetForAction(entryNamed(toolBar, dragged));
    QWidget *target = bar.widgetForAction(entryNamed(toolBar, onto));
    QVERIFY(source && target);
    const QPoint start = source->mapTo(&bar, source->rect().center());
    // The far end of the target: the drop goes after it, its near end before it.
    const QRect targetRect(target->mapTo(&bar, QPoint(0, 0)), target->size());
    const QPoint end = onto == QLatin1String("A") ? QPoint(targetRect.left() + 2, targetRect.center().y())
                                                  : QPoint(targetRect.right() - 2, targetRect.center().y());

    // The drag runs its own event loop from the move that starts it; the rest
    // of the gesture comes from inside it.
    bool dragRan = false;
    QTimer::singleShot(100, &bar, [&]() {
        dragRan = bar.findChild<QDrag *>() != nullptr;
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(window, start + (end - start) * step / 5);
            QTest::qWait(20);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
    });
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 3, 0));

    QTRY_COMPARE(file.savedTitles(QString()), expected);
    QVERIFY(dragRan);
    // A dragged folder does not open; no bookmark was opened either.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(owner.activated.isEmpty());
    QTRY_COMPARE(bar.actions().size(), expected.size());
}

QTEST_MAIN(tst_VelBookmarkToolBarInput)
#include "tst_velbookmarktoolbarinput.moc"
