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

#include <algorithm>

namespace
{
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation; // the plural forms joined by '\x1e'
    QStringList forms; // the plural forms of a text with a count (%n)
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
            // Plain text, or one <numerusform> per plural form.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement
                                     && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters()) {
                    message.translation += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    message.forms << xml.readElementText();
                }
            }
            if (!message.forms.isEmpty()) {
                message.translation = message.forms.join(QLatin1Char('\x1e'));
            }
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

// Those of this build, the programs' too when they are built.
const QStringList s_catalogs = QStringLiteral(VEL_CATALOGS).split(QLatin1Char(','));
const QStringList s_languages = QStringLiteral(VEL_CATALOG_LANGUAGES).split(QLatin1Char(','));

// The plural form Qt picks for a count, by language: a catalog whose
// language is wrong picks the wrong form for some of these counts.
const QList<int> s_pluralCounts{1, 2, 5, 11, 21, 22};
QList<int> expectedPluralForms(const QString &language)
{
    if (language == QLatin1String("pl")) {
        return {0, 1, 2, 2, 2, 1};
    }
    if (language == QLatin1String("ru") || language == QLatin1String("uk")) {
        return {0, 1, 2, 2, 0, 1};
    }
    if (language == QLatin1String("zh_CN") || language == QLatin1String("ja") || language == QLatin1String("ko")) {
        return {0, 0, 0, 0, 0, 0};
    }
    return {0, 1, 1, 1, 1, 1};
}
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
    void pluralForms_data();
    void pluralForms();
};

void tst_VelCatalogs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelCatalogs::translations_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &catalog : s_catalogs) {
        for (const QString &language : s_languages) {
            // The English catalog translates nothing: it lets a translator override texts.
            if (language == QLatin1String("en")) {
                continue;
            }
            const QString file = catalog + QLatin1Char('_') + language + QLatin1String(".ts");
            QTest::newRow(qPrintable(file)) << QStringLiteral(VEL_I18N_SOURCE_DIR "/") + file;
        }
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
        QVERIFY2(!m.source.contains(QLatin1String("...")) && !m.translation.contains(QLatin1String("...")),
                 "an ellipsis is written as one character");
        const QStringList forms = m.forms.isEmpty() ? QStringList{m.translation} : m.forms;
        for (const QString &form : forms) {
            QVERIFY2(!form.isEmpty(), where.constData());
            QVERIFY2(placeholders(form) == placeholders(m.source), where.constData());
            QVERIFY2(mnemonics(form) == mnemonics(m.source), where.constData());
            QVERIFY2(form.endsWith(QChar(0x2026)) == m.source.endsWith(QChar(0x2026)), where.constData());
            // Every form shows the count: in some languages one form serves
            // 1, 21, 31 and so on.
            QVERIFY2(m.forms.isEmpty() || form.contains(QLatin1String("%n")), where.constData());
        }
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
    QStringList expectedFiles;
    for (const QString &language : s_languages) {
        expectedFiles << catalog + QLatin1Char('_') + language + QLatin1String(".ts");
    }
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);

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

// One row per language of each catalog with a text that shows a count.
void tst_VelCatalogs::pluralForms_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("language");
    bool added = false;
    for (const QString &catalog : s_catalogs) {
        QString error;
        const QList<Message> english =
            readCatalog(QStringLiteral(VEL_I18N_SOURCE_DIR "/") + catalog + QLatin1String("_en.ts"), &error);
        const bool counts = std::any_of(english.cbegin(), english.cend(), [](const Message &m) {
            return m.source.contains(QLatin1String("%n"));
        });
        for (const QString &language : s_languages) {
            if (counts && language != QLatin1String("en")) {
                QTest::newRow(qPrintable(catalog + QLatin1Char('_') + language)) << catalog << language;
                added = true;
            }
        }
    }
    if (!added) {
        QTest::newRow("no text with a count") << QString() << QString();
    }
}

// The compiled catalog picks the plural form that the language's grammar
// asks for: the .ts file's language attribute chooses the rules.
void tst_VelCatalogs::pluralForms()
{
    QFETCH(QString, catalog);
    QFETCH(QString, language);
    if (catalog.isEmpty()) {
        QSKIP("no catalog has a text with a count");
    }

    QString error;
    const QList<Message> messages =
        readCatalog(QStringLiteral(VEL_I18N_SOURCE_DIR "/") + catalog + QLatin1Char('_') + language + QLatin1String(".ts"),
                    &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTranslator translator;
    const QString path = QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/") + language + QLatin1String("/LC_MESSAGES/")
        + catalog + QLatin1String(".qm");
    QVERIFY2(translator.load(path, QString(), QString(), QString()), qPrintable(path));

    const QList<int> expected = expectedPluralForms(language);
    int checked = 0;
    for (const Message &m : messages) {
        if (m.forms.isEmpty()) {
            continue;
        }
        QCOMPARE(m.forms.size(), *std::max_element(expected.cbegin(), expected.cend()) + 1);
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        const QByteArray comment = m.comment.toUtf8();
        for (int i = 0; i < s_pluralCounts.size(); ++i) {
            const QString shown = translator.translate(context.constData(), source.constData(),
                                                       comment.isEmpty() ? nullptr : comment.constData(),
                                                       s_pluralCounts.at(i));
            QVERIFY2(shown == m.forms.at(expected.at(i)),
                     qPrintable(QStringLiteral("%1 for %2").arg(m.source).arg(s_pluralCounts.at(i))));
        }
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_GUILESS_MAIN(tst_VelCatalogs)

#include "tst_velcatalogs.moc"
