// The bookmark editor as built, run in each language: the program finds its
// own catalog and the core library's beside the binaries, in the data folder
// the build tree lays out as an installation does, with no data folder set
// in the environment.

#include "veltestprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace
{
// The exit code stays -1 and both texts stay empty when the program does not start, crashes or
// runs too long. A comparison with 0 or 1 therefore fails for such a run.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program with a copy of the test's own environment, changed so that the language
// argument alone decides the locale, and waits for it to end. The folder must outlive the call,
// since the data paths point into it.
Run runProgram(const QString &program, const QStringList &arguments, const QString &language, const QTemporaryDir &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can outrank the locale when translations are chosen, so a value left over from the
    // developer's session could change the language under test.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "XDG_DATA_DIRS"}) {
        env.remove(QString::fromLatin1(name));
    }
    // A system locale name needs a territory as well: "de" becomes "de_DE" through QLocale and
    // then "de_DE.UTF-8". The encoding matches the fromUtf8() calls that read the output below.
    const QString locale = QLocale(language).name() + QLatin1String(".UTF-8");
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    // The offscreen platform lets a graphical program start where there is no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Nothing to find in the data folders: the catalogs must come from beside the program.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dir.filePath(QStringLiteral("nodata")));
    // The user's own data folder is replaced too, so catalogs or settings kept there cannot
    // influence the result.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home")));

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    // The wait gives up after 30 seconds and also fails if the program could not be started. A
    // crash does end the wait, so the exit status has to be asked for separately.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        // A program still running past the limit is ended and waited for before the QProcess goes
        // out of scope. After a crash or a failed start there is nothing left to kill.
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Run runEditor(const QStringList &arguments, const QString &language, const QTemporaryDir &dir)
{
    return runProgram(QStringLiteral(VELEDITBOOKMARKS_PROGRAM), arguments, language, dir);
}

// Loads the expected texts straight from the build tree, independently of the search the program
// does itself. For "velbookmarks6_qt" and "de" the path ends in
// /locale/de/LC_MESSAGES/velbookmarks6_qt.qm. Returns null when the catalog cannot be loaded,
// which callers must check before using it.
std::unique_ptr<QTranslator> catalog(const QString &name, const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString path = QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/") + language + QLatin1String("/LC_MESSAGES/")
        + name + QLatin1String(".qm");
    if (!translator->load(path, QString(), QString(), QString())) {
        return nullptr;
    }
    return translator;
}
}

class tst_VelProgramCatalogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void editorTexts_data();
    void editorTexts();
    void qtTexts_data();
    void qtTexts();
};

void tst_VelProgramCatalogs::initTestCase()
{
    // Test mode holds for this process alone. The programs started later are steered by the
    // environment that runProgram() builds.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelProgramCatalogs::editorTexts_data()
{
    QTest::addColumn<QString>("language");
    // The list is one comma-separated string from the build: "de,fr" would give two rows, named
    // after their languages.
    for (const QString &language : QStringLiteral(VEL_CATALOG_LANGUAGES).split(QLatin1Char(','))) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// An export prints the program's texts; one into a folder that cannot be
// made prints the core library's error.
void tst_VelProgramCatalogs::editorTexts()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, language);
    const std::unique_ptr<QTranslator> program = catalog(QStringLiteral("veleditbookmarks_qt"), language);
    const std::unique_ptr<QTranslator> core = catalog(QStringLiteral("velbookmarks6_qt"), language);
    // A catalog that does not load has to fail here. The lambda below falls back to English for a
    // single untranslated text, which is not meant to cover a missing catalog.
    QVERIFY(program && core);
    // What the user should read: the catalog's text, or the English one.
    const auto text = [](const QTranslator &translator, const char *context, const char *source,
                         const char *comment = nullptr) {
        // The context, source and comment together form the key, so they must match the strings in
        // the program's sources exactly. QTranslator gives an empty string when it has no entry.
        const QString translated = translator.translate(context, source, comment);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("bookmarks.xml"));
    QFile xbel(file);
    QVERIFY(xbel.open(QIODevice::WriteOnly));
    xbel.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel version=\"1.0\">\n"
               " <bookmark href=\"https://example.org/\"><title>Example</title></bookmark>\n</xbel>\n");
    // Closing flushes the buffered text to disk, where the editor, a separate process, has to find
    // all of it.
    xbel.close();

    const QString html = dir.filePath(QStringLiteral("bookmarks.html"));
    const Run exported = runEditor({QStringLiteral("--export-html"), html, file}, language, dir);
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    const QStringList lines = exported.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A successful export prints four lines that are not empty. The first and third are compared
    // in full below, the count being 1 for the single bookmark in the sample.
    QVERIFY2(lines.size() == 4, qPrintable(exported.out));
    QCOMPARE(lines.at(0),
             text(*program, "VelEditorHtmlTransfer", "Exported the bookmarks to %1.").arg(QDir::toNativeSeparators(html)));
    QCOMPARE(lines.at(2), text(*program, "VelEditorHtmlTransfer", "Bookmarks: %1").arg(1));

    // A regular file stands where the export needs a folder: "afile/bookmarks.html" cannot be
    // created whatever permissions the user has.
    QFile blocker(dir.filePath(QStringLiteral("afile")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = blocker.fileName() + QLatin1String("/bookmarks.html");
    const Run failed = runEditor({QStringLiteral("--export-html"), unwritable, file}, language, dir);
    QCOMPARE(failed.exitCode, 1);
    // The path is put in for %1 while %2 stays as the place to cut. The English text leaves the
    // single part "Could not write <path>: ", and a translation with words after %2 gives a second
    // part to look for.
    QString expected = text(*core, "VelHtmlBookmarkExporter", "Could not write %1: %2", "@info");
    expected.replace(QLatin1String("%1"), QDir::toNativeSeparators(unwritable));
    // The reason (%2) comes from the system.
    const QStringList parts = expected.split(QLatin1String("%2"), Qt::SkipEmptyParts);
    QVERIFY(!parts.isEmpty());
    for (const QString &part : parts) {
        QVERIFY2(failed.err.contains(part), qPrintable(failed.err + QLatin1String(" lacks ") + part));
    }
}

void tst_VelProgramCatalogs::qtTexts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    // The editor is in the list in any build, the demo just where the build defines its path. The
    // rows are these programs crossed with the languages.
    QStringList programs{QStringLiteral(VELEDITBOOKMARKS_PROGRAM)};
#ifdef VELBOOKMARKS_DEMO_PROGRAM
    programs << QStringLiteral(VELBOOKMARKS_DEMO_PROGRAM);
#endif
    for (const QString &program : std::as_const(programs)) {
        for (const QString &language : QStringLiteral(VEL_CATALOG_LANGUAGES).split(QLatin1Char(','))) {
            // English is left out because its heading equals the source text, so finding it would
            // not show that a catalog was loaded.
            if (language != QLatin1String("en")) {
                QTest::addRow("%s %s", qPrintable(QFileInfo(program).fileName()), qPrintable(language)) << program << language;
            }
        }
    }
}

// Qt's own texts (here the help's heading of the options) come in the user's
// language too: the programs load Qt's catalogs beside their own.
void tst_VelProgramCatalogs::qtTexts()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, program);
    QFETCH(QString, language);
    QTranslator qt;
    QVERIFY2(qt.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             "Qt's catalogs are not installed (scripts/setup-deps.sh installs them)");
    const QString translated = qt.translate("QCommandLineParser", "Options:");
    // An empty translation would make the contains() check at the end succeed for any output.
    QVERIFY(!translated.isEmpty());

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const Run help = runProgram(program, {QStringLiteral("--help")}, language, dir);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains(translated), qPrintable(help.out));
}

// The test itself needs no more than a core application, as windows belong to the programs it
// starts.
QTEST_GUILESS_MAIN(tst_VelProgramCatalogs)

#include "tst_velprogramcatalogs.moc"
