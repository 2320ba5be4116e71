// The Qt Linguist sources of the shipped catalogs: they hold exactly the texts
// of the code, every translation is finished and keeps the placeholders,
// mnemonics and ellipses of its text, each language covers the same texts, and
// the compiled catalogs load.

#include "veltestprocesses.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace
{
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
    QString key() const
    {
        return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
    }
};

QList<Message> readCatalog(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages << message;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return messages;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> result;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        result << it.next().captured();
    }
    return result;
}

// Ampersands that make a mnemonic ("&&" shows a plain ampersand).
int mnemonics(QString text)
{
    text.remove(QStringLiteral("&&"));
    return int(text.count(QLatin1Char('&')));
}

// One line per message with everything lupdate may change about it.
QStringList summary(const QList<Message> &messages)
{
    QStringList result;
    for (const Message &m : messages) {
        result << m.key() + QLatin1Char('\x1f') + m.type + QLatin1Char('\x1f') + m.translation;
    }
    return result;
}

const QStringList s_catalogs{"velbookmarks6_qt", "velbookmarkswidgets6_qt"
#ifdef VEL_QUICK_CATALOG
                             ,
                             "velbookmarksquick6_qt"
#endif
};
const QStringList s_languages{"de", "en"};
}

class tst_VelCatalogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void translations_data();
    void translations();
    void sameTextsInEveryLanguage_data();
    void sameTextsInEveryLanguage();
    void upToDate_data();
    void upToDate();
    void compiledCatalogsLoad_data();
    void compiledCatalogsLoad();
};

void tst_VelCatalogs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelCatalogs::translations_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &catalog : s_catalogs) {
        const QString file = catalog + QLatin1String("_de.ts");
        QTest::newRow(qPrintable(file)) << QStringLiteral(VEL_I18N_SOURCE_DIR "/") + file;
    }
}

void tst_VelCatalogs::translations()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readCatalog(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    for (const Message &m : messages) {
        const QByteArray where = (m.context + QLatin1String(": ") + m.source).toUtf8();
        // Unfinished entries are left out of the .qm; vanished and obsolete
        // ones no longer match a text of the code.
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QLatin1String(" translation of ") + QString::fromUtf8(where)));
        QVERIFY2(!m.translation.isEmpty(), where.constData());
        QVERIFY2(placeholders(m.translation) == placeholders(m.source), where.constData());
        QVERIFY2(mnemonics(m.translation) == mnemonics(m.source), where.constData());
        QVERIFY2(m.translation.endsWith(QChar(0x2026)) == m.source.endsWith(QChar(0x2026)), where.constData());
        QVERIFY2(!m.source.contains(QLatin1String("...")) && !m.translation.contains(QLatin1String("...")),
                 "an ellipsis is written as one character");
    }
}

void tst_VelCatalogs::sameTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("catalog");
    for (const QString &catalog : s_catalogs) {
        QTest::newRow(qPrintable(catalog)) << catalog;
    }
}

void tst_VelCatalogs::sameTextsInEveryLanguage()
{
    QFETCH(QString, catalog);
    const QDir dir(QStringLiteral(VEL_I18N_SOURCE_DIR));
    const QStringList files = dir.entryList({catalog + QLatin1String("_*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList{catalog + QLatin1String("_de.ts"), catalog + QLatin1String("_en.ts")}));

    QSet<QString> reference;
    for (const QString &file : files) {
        QString error;
        QSet<QString> keys;
        for (const Message &m : readCatalog(dir.filePath(file), &error)) {
            QVERIFY2(!keys.contains(m.key()), qPrintable(QLatin1String("duplicate ") + m.source));
            QVERIFY2(m.type.isEmpty() || m.type == QLatin1String("unfinished"),
                     qPrintable(m.type + QLatin1String(" entry ") + m.source + QLatin1String(" in ") + file));
            keys << m.key();
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (reference.isEmpty()) {
            reference = keys;
        } else {
            QCOMPARE(keys, reference);
        }
    }
}

void tst_VelCatalogs::upToDate_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("language");
    for (const QString &catalog : s_catalogs) {
        for (const QString &language : s_languages) {
            QTest::newRow(qPrintable(catalog + QLatin1Char('_') + language)) << catalog << language;
        }
    }
}

// Extracting the texts of the code again into a copy changes nothing: no text
// of the code is missing and none of the catalog has vanished from the code.
void tst_VelCatalogs::upToDate()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, catalog);
    QFETCH(QString, language);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString name = catalog + QLatin1Char('_') + language + QLatin1String(".ts");
    const QString shipped = QStringLiteral(VEL_I18N_SOURCE_DIR "/") + name;
    const QString copy = dir.filePath(name);
    QVERIFY(QFile::copy(shipped, copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VEL_LUPDATE),
                  {QLatin1Char('@') + QStringLiteral(VEL_CATALOG_SOURCES_DIR "/") + catalog + QLatin1String(".lst"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QStringList extracted = summary(readCatalog(copy, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList expected = summary(readCatalog(shipped, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Refreshed by the update_translations build target.
    QStringList differences;
    for (const QString &line : extracted) {
        if (!expected.contains(line)) {
            differences << QLatin1String("extracted: ") + line;
        }
    }
    for (const QString &line : expected) {
        if (!extracted.contains(line)) {
            differences << QLatin1String("shipped: ") + line;
        }
    }
    const QString report = differences.join(QLatin1Char('\n')).replace(QLatin1Char('\x1f'), QLatin1Char('|'));
    QVERIFY2(differences.isEmpty(), qPrintable(report));
    QCOMPARE(extracted, expected);
}

void tst_VelCatalogs::compiledCatalogsLoad_data()
{
    upToDate_data();
}

// The English catalogs hold no translations, yet they must load: the loader
// installs them first in every locale.
void tst_VelCatalogs::compiledCatalogsLoad()
{
    QFETCH(QString, catalog);
    QFETCH(QString, language);

    const QString path = QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/") + language + QLatin1String("/LC_MESSAGES/")
        + catalog + QLatin1String(".qm");
    QTranslator translator;
    QVERIFY2(translator.load(path, QString(), QString(), QString()), qPrintable(path));
    QCOMPARE(translator.isEmpty(), language == QLatin1String("en"));
}

QTEST_GUILESS_MAIN(tst_VelCatalogs)

#include "tst_velcatalogs.moc"
