/*
 * Checks the warning boxes that VelNoticeBox::show puts up over a window: the call returns while
 * the box is still open, a closed box gets deleted, and an earlier box passed back in is reused
 * only if it is still open with the same text. Each test makes its own window, which as parent
 * also deletes the boxes left open.
 */
#include "velnoticebox.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

class tst_VelNoticeBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithoutWaiting();
    void previous_data();
    void previous();
};

void tst_VelNoticeBox::opensWithoutWaiting()
{
    QWidget window;
    window.show();
    // Markup in a notice is shown as it stands: paths may hold anything.
    const QString message = u"<b>/tmp/bookmarks.xml</b> was kept aside."_s;
    QPointer<QMessageBox> box = VelNoticeBox::show(&window, u"Title"_s, message);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(box->objectName(), u"noticeBox"_s);
    QCOMPARE(box->windowTitle(), u"Title"_s);
    QCOMPARE(box->text(), message);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    box->close();
    // The QPointer turns null once the box is deleted; waiting runs the event loop, which a
    // deferred deletion needs.
    QTRY_VERIFY(!box);
}

void tst_VelNoticeBox::previous_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<bool>("reused");

    QTest::newRow("same text, still open") << u"A"_s << u"A"_s << false << true;
    QTest::newRow("other text") << u"A"_s << u"B"_s << false << false;
    QTest::newRow("same text after the first was closed") << u"A"_s << u"A"_s << true << false;
}

void tst_VelNoticeBox::previous()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, closeFirst);
    QFETCH(bool, reused);

    QWidget window;
    window.show();
    QPointer<QMessageBox> earlier = VelNoticeBox::show(&window, QString(), first);
    if (closeFirst) {
        earlier->close();
        // The second call must get a null pointer here, not a box still on its way out.
        QTRY_VERIFY(!earlier);
    }
    QMessageBox *later = VelNoticeBox::show(&window, QString(), second, earlier);
    // After a close, earlier is null, so expecting false also proves that later is not null.
    QCOMPARE(later == earlier.data(), reused);
    QCOMPARE(later->text(), second);
    // "A" then "B" leaves two boxes; reuse, or a first box already deleted, leaves one.
    QCOMPARE(window.findChildren<QMessageBox *>(u"noticeBox"_s).size(), closeFirst || reused ? 1 : 2);
}

QTEST_MAIN(tst_VelNoticeBox)
#include "tst_velnoticebox.moc"
