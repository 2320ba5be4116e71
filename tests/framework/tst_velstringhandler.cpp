/*
 * Checks a function that shortens a string by replacing its middle with a single ellipsis
 * character, measured in UTF-16 code units. A table pins exact results for small and boundary
 * lengths, a sweep over many lengths checks the general rules, and a last case makes sure that a
 * cut never leaves half of a surrogate pair. The ellipsis counts towards the limit, so maxlen - 1
 * units are left for text, and the head gets the extra one when that number is odd.
 */
#include "velstringhandler.h"

#include <QTest>

class tst_VelStringHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void csqueeze_data();
    void csqueeze();
    void neverLongerThanMaxlen();
    void keepsSurrogatePairsWhole();
};

static const QChar ellipsis(0x2026);

void tst_VelStringHandler::csqueeze_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxlen");
    QTest::addColumn<QString>("expected");

    const QString e(ellipsis);
    QTest::newRow("empty") << QString() << 40 << QString();
    QTest::newRow("short") << QStringLiteral("Qt") << 40 << QStringLiteral("Qt");
    QTest::newRow("exactly maxlen") << QStringLiteral("abcdef") << 6 << QStringLiteral("abcdef");
    // Limit 6 less the ellipsis leaves 5 units: 3 for the head, "abc", and 2 for the tail, "fg".
    QTest::newRow("one over, odd keep") << QStringLiteral("abcdefg") << 6 << (QStringLiteral("abc") + e + QStringLiteral("fg"));
    QTest::newRow("even keep") << QStringLiteral("abcdefghij") << 5 << (QStringLiteral("ab") + e + QStringLiteral("ij"));
    // One unit is left beside the ellipsis and goes to the head, so the tail is empty.
    QTest::newRow("maxlen 2") << QStringLiteral("abcdef") << 2 << (QStringLiteral("a") + e);
    QTest::newRow("maxlen 1") << QStringLiteral("abcdef") << 1 << e;
    QTest::newRow("maxlen 0") << QStringLiteral("abcdef") << 0 << QString();
    QTest::newRow("maxlen negative") << QStringLiteral("abcdef") << -3 << QString();
    QTest::newRow("empty, maxlen 0") << QString() << 0 << QString();
    // 39 units remain: the first 20, up to the space after "fox", and the last 19, "azy dog, twice
    // over".
    QTest::newRow("title at 40")
        << QStringLiteral("The quick brown fox jumps over the lazy dog, twice over") << 40
        << (QStringLiteral("The quick brown fox ") + e + QStringLiteral("the lazy dog, twice over").right(19));
}

void tst_VelStringHandler::csqueeze()
{
    QFETCH(QString, text);
    QFETCH(int, maxlen);
    QFETCH(QString, expected);

    QCOMPARE(VelStringHandler::csqueeze(text, maxlen), expected);
}

void tst_VelStringHandler::neverLongerThanMaxlen()
{
    const QString text = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    // Runs from -1 to 37 for this text of 36 characters, so it covers a negative limit, zero, the
    // exact length and one beyond it.
    for (int maxlen = -1; maxlen <= text.size() + 1; ++maxlen) {
        const QString squeezed = VelStringHandler::csqueeze(text, maxlen);
        QVERIFY2(squeezed.size() <= qMax(maxlen, 0), qPrintable(QString::number(maxlen)));
        if (maxlen >= text.size()) {
            QCOMPARE(squeezed, text);
        } else if (maxlen > 0) {
            QCOMPARE(squeezed.size(), maxlen);
            QVERIFY(squeezed.contains(ellipsis));
            const qsizetype at = squeezed.indexOf(ellipsis);
            QVERIFY(text.startsWith(squeezed.left(at)));
            // Head and tail must be a true prefix and suffix of the text; at maxlen 1 both are
            // empty and match trivially.
            QVERIFY(text.endsWith(squeezed.mid(at + 1)));
        }
    }
    // Leaving out the limit must mean 40; the doubled text has 72 units, so it really is
    // shortened.
    QCOMPARE(VelStringHandler::csqueeze(text + text), VelStringHandler::csqueeze(text + text, 40));
    QCOMPARE(VelStringHandler::csqueeze(text + text).size(), 40);
}

void tst_VelStringHandler::keepsSurrogatePairsWhole()
{
    // U+1F600 is a pair of UTF-16 code units.
    const QString face = QString::fromUcs4(U"\U0001F600");
    QCOMPARE(face.size(), 2);
    const QString text = face + face + face + face + face + face; // 12 code units
    for (int maxlen = 1; maxlen < text.size(); ++maxlen) {
        const QString squeezed = VelStringHandler::csqueeze(text, maxlen);
        QVERIFY(squeezed.size() <= maxlen);
        // Each of the two cuts may drop one stray half. With maxlen 3, one unit per side is left
        // beside the ellipsis, both are halves of a pair, and the result has 1 unit, which is 3 -
        // 2.
        QVERIFY(squeezed.size() >= maxlen - 2);
        for (qsizetype i = 0; i < squeezed.size(); ++i) {
            if (squeezed.at(i).isHighSurrogate()) {
                QVERIFY2(i + 1 < squeezed.size() && squeezed.at(i + 1).isLowSurrogate(), qPrintable(QString::number(maxlen)));
            } else if (squeezed.at(i).isLowSurrogate()) {
                QVERIFY2(i > 0 && squeezed.at(i - 1).isHighSurrogate(), qPrintable(QString::number(maxlen)));
            }
        }
    }
    // "ab" + face + ... : the head would end inside the pair and drops it.
    const QString mixed = QStringLiteral("ab") + face + QStringLiteral("cdefgh");
    // Limit 6 gives a head of 3 units, "ab" and the first half of the face, and a tail of 2. The
    // half is dropped and not made up for, so the result has 5 units.
    QCOMPARE(VelStringHandler::csqueeze(mixed, 6), QStringLiteral("ab") + ellipsis + QStringLiteral("gh"));
}

QTEST_GUILESS_MAIN(tst_VelStringHandler)
#include "tst_velstringhandler.moc"
