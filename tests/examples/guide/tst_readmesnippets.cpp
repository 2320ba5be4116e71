/*
 * Checks in both directions that the README's code blocks and the marked regions of the guide's
 * sources agree. quotes() cuts out the blocks and regions() the regions, both under the same kind
 * of key, so the two sides meet by plain string comparison. quotedAsWritten() starts from the
 * quotes and looks up their regions, while everyRegionIsQuoted() starts from the regions. Nothing
 * is cached: both sides are parsed again where they are needed.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

// The README quotes the guide's compiled samples: a block introduced by
// "<!-- snippet: FILE NAME -->" must equal the region of examples/guide/FILE
// between its two "//! [NAME]" (or "#! [NAME]") lines, less their common
// indentation.
class tst_ReadmeSnippets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void quotedAsWritten_data();
    void quotedAsWritten();
    void everyRegionIsQuoted();

private:
    static QString read(const QString &path);
    // Every marked region of the guide's files, keyed "FILE NAME".
    static QMap<QString, QString> regions();
    static void regionsOf(const QString &folder, const QString &prefix, QMap<QString, QString> *result);
    // Every quoted block of the README, keyed "FILE NAME", in order.
    static QList<QPair<QString, QString>> quotes();
};

// A file that can't be opened reads as an empty string, just like an empty file. Text mode turns
// "\r\n" into "\n", which the patterns and splits rely on.
QString tst_ReadmeSnippets::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

static QString dedent(const QStringList &lines)
{
    // -1 means that no line with text has been seen yet. Blank lines don't count, or an empty line
    // inside a region would force the minimum to 0. Lines indented by 4, 6 and 4 spaces give 4 and
    // come out with 0, 2 and 0.
    qsizetype indent = -1;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        qsizetype spaces = 0;
        while (spaces < line.size() && line.at(spaces) == QLatin1Char(' ')) {
            ++spaces;
        }
        indent = indent < 0 ? spaces : qMin(indent, spaces);
    }
    QStringList result;
    for (const QString &line : lines) {
        result << (line.trimmed().isEmpty() ? QString() : line.mid(qMax<qsizetype>(indent, 0)));
    }
    return result.join(QLatin1Char('\n'));
}

QMap<QString, QString> tst_ReadmeSnippets::regions()
{
    QMap<QString, QString> result;
    regionsOf(QStringLiteral(VEL_GUIDE_DIR), QString(), &result);
#ifdef VEL_QUICK_GUIDE_DIR
    // The Qt Quick guide's files are quoted as "quickguide/FILE NAME".
    regionsOf(QStringLiteral(VEL_QUICK_GUIDE_DIR), QStringLiteral("quickguide/"), &result);
#endif
    return result;
}

void tst_ReadmeSnippets::regionsOf(const QString &folder, const QString &prefix, QMap<QString, QString> *result)
{
    const QDir dir(folder);
    const QRegularExpression marker(QStringLiteral("^\\s*(?://|#)! \\[([\\w-]+)\\]\\s*$"));
    const QStringList files = dir.entryList(
        {QStringLiteral("*.cpp"), QStringLiteral("*.qml"), QStringLiteral("CMakeLists.txt")}, QDir::Files);
    for (const QString &name : files) {
        const QStringList lines = read(dir.filePath(name)).split(QLatin1Char('\n'));
        // An empty name means "outside a region"; the pattern needs at least one character between
        // the brackets, so no marker can produce it. A region still open at the end of its file is
        // never stored.
        QString open;
        QStringList body;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = marker.match(line);
            if (!match.hasMatch()) {
                if (!open.isEmpty()) {
                    body << line;
                }
                continue;
            }
            if (open.isEmpty()) {
                open = match.captured(1);
                body.clear();
            } else if (open == match.captured(1)) {
                result->insert(prefix + name + QLatin1Char(' ') + open, dedent(body));
                open.clear();
            }
        }
    }
}

QList<QPair<QString, QString>> tst_ReadmeSnippets::quotes()
{
    QList<QPair<QString, QString>> result;
    // The lazy group stops at the first closing fence and leaves out the newline before it, just
    // as dedent() joins lines without a trailing one. Marker and opening fence must be on adjacent
    // lines to match.
    const QRegularExpression block(QStringLiteral("<!-- snippet: (\\S+) ([\\w-]+) -->\\n```\\w*\\n(.*?)\\n```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QString readme = read(QStringLiteral(VEL_README));
    for (auto it = block.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.append({match.captured(1) + QLatin1Char(' ') + match.captured(2), match.captured(3)});
    }
    return result;
}

void tst_ReadmeSnippets::initTestCase()
{
    // With a wrong path there would be nothing to compare, and everyRegionIsQuoted() would pass on
    // an empty list. QTest runs no further test function once initTestCase() fails.
    QVERIFY2(!read(QStringLiteral(VEL_README)).isEmpty(), VEL_README);
    QVERIFY(!regions().isEmpty());
    QVERIFY(!quotes().isEmpty());
}

void tst_ReadmeSnippets::quotedAsWritten_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("quoted");
    const QList<QPair<QString, QString>> all = quotes();
    for (const auto &quote : all) {
        QTest::newRow(qPrintable(quote.first)) << quote.first << quote.second;
    }
}

void tst_ReadmeSnippets::quotedAsWritten()
{
    QFETCH(QString, key);
    QFETCH(QString, quoted);
    const QMap<QString, QString> all = regions();
    // value() returns an empty string for an unknown key, so contains() comes first to report a
    // misspelt name as such and not as a text difference.
    QVERIFY2(all.contains(key), qPrintable(QStringLiteral("no region \"%1\" in examples/guide").arg(key)));
    QCOMPARE(quoted, all.value(key));
}

void tst_ReadmeSnippets::everyRegionIsQuoted()
{
    QStringList quoted;
    const QList<QPair<QString, QString>> all = quotes();
    for (const auto &quote : all) {
        quoted << quote.first;
    }
    const QStringList keys = regions().keys();
    for (const QString &key : keys) {
        QVERIFY2(quoted.contains(key), qPrintable(QStringLiteral("region \"%1\" is not quoted in the README").arg(key)));
    }
}

QTEST_GUILESS_MAIN(tst_ReadmeSnippets)
#include "tst_readmesnippets.moc"
