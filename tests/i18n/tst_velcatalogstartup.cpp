// The catalog loader as the libraries carry it. Each case runs this program
// again as a child process with the system locale and the data folders set in
// its environment, since the system locale is read once per process.

#include "veltestprocesses.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <cstring>

namespace
{
// The labels installedProbes() asks for, in the order it reports them, so an expected list such as
// "en,pt_PT" follows this order and not the order of installation. A probe whose label is missing
// here goes unreported. Folder names with an underscore and with a hyphen are separate entries,
// because the cases tell them apart.
const QStringList s_probeLabels{"en", "de", "de-AT", "pt_PT", "pt-PT", "pt", "other"};

// Texts of both libraries looked up once the shipped catalogs are installed.
struct Text {
    // The context, source and comment together form the key of the lookup, so all three have to
    // match the catalog entry exactly. A mismatch returns the source text, which fails the German
    // rows but not the English ones.
    const char *context;
    const char *source;
    const char *comment;
    const char *german;
};
const Text s_texts[] = {
    {"VelBookmark", "--- separator ---", "Bookmark separator", "--- Trennlinie ---"},
    {"QObject", "veleditbookmarks could not be started", "@info", "veleditbookmarks konnte nicht gestartet werden"},
    {"VelBookmarkContextMenu", "Delete Folder", "@action:inmenu", "Ordner löschen"},
    {"VelBookmarkDialog", "Bookmarks", "name of the container of all browser bookmarks", "Lesezeichen"},
    {"VelBookmarkDialog", "&New Folder…", "@action:button", "&Neuer Ordner…"},
    {"VelStandardAction", "&Edit Bookmarks…", "@action:inmenu", "Lesezeichen &bearbeiten…"},
};

// Child side ----------------------------------------------------------------

class InstallRecorder : public QObject
{
public:
    // Installing a translator makes Qt send a LanguageChange event to the application object. The
    // newest translator is asked first, so the label found at that moment names the catalog just
    // installed, and the list grows in installation order. Returning false lets the application
    // handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && event != ignored) {
            const QString label = QCoreApplication::translate("VelCatalogProbe", "label");
            // Catalogs without a probe (installed ones of the real libraries) are left out.
            if (label != QLatin1String("label")) {
                installs << label;
            }
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                installedElsewhere = true;
            }
        }
        return false;
    }

    // Sends a language-change event as the system would.
    void sendLanguageChange()
    {
        // Only this one event is left out, by its address. If the loader answers it by installing
        // a catalog, Qt sends further events with other addresses, and those are recorded. The
        // pointer is reset before the event goes out of scope.
        QEvent event(QEvent::LanguageChange);
        ignored = &event;
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        ignored = nullptr;
    }

    QStringList installs;
    bool installedElsewhere = false;
    const QEvent *ignored = nullptr;
};

// Looks up each label as a source text of its own. Qt goes on to older translators when the newest
// has no answer, so this finds every installed probe of the list, while the lookup of "label"
// shows just the topmost one.
QStringList installedProbes()
{
    QStringList result;
    for (const QString &label : s_probeLabels) {
        if (QCoreApplication::translate("VelCatalogProbe", label.toUtf8().constData()) == QLatin1String("installed")) {
            result << label;
        }
    }
    return result;
}

// Writes one key=value line, which the parent looks up by key in ChildResult::values. Qt::endl
// flushes each line, so none is left in the buffer of the temporary stream.
void print(const char *key, const QString &value)
{
    QTextStream(stdout) << key << '=' << value << Qt::endl;
}

bool loadWidgetsLibrary()
{
    // Destroying a QLibrary does not unload the library, so its code and whatever it installed
    // stay in place after this function returns.
    QLibrary library(QStringLiteral(VEL_WIDGETS_LIBRARY));
    if (!library.load()) {
        print("error", library.errorString());
        return false;
    }
    return true;
}

// The core library, linked to this program, installed its catalogs while the
// application object was made.
int childStartup(InstallRecorder &recorder)
{
    // With no probe installed the lookup would return "label" itself, which differs from the
    // expected value of each row.
    print("top", QCoreApplication::translate("VelCatalogProbe", "label"));
    print("installed", installedProbes().join(QLatin1Char(',')));

    // The recorder was attached after the application object was made, so its list is still empty
    // here and takes up just what these two events cause.
    recorder.sendLanguageChange();
    recorder.sendLanguageChange();
    print("afterLanguageChanges", recorder.installs.join(QLatin1Char(',')));
    return 0;
}

// The core stand-in installed the core catalog at start-up; the widgets one is
// loaded now.
int childTexts()
{
    if (!loadWidgetsLibrary()) {
        return 1;
    }
    for (const Text &text : s_texts) {
        // The position in the array names the key, "text0" for the first entry. The loop variable
        // has to be a reference: the address of a copy would give no valid index. germanCatalog()
        // computes the same keys.
        const auto index = &text - s_texts;
        print(QByteArray("text" + QByteArray::number(index)).constData(),
              QCoreApplication::translate(text.context, text.source, text.comment));
    }
    return 0;
}

// The widgets library is loaded while the application object exists.
int childLoadAfterApplication(InstallRecorder &recorder)
{
    if (!loadWidgetsLibrary()) {
        return 1;
    }
    // Printed without running the event loop, so the list holds what was installed during the load
    // itself.
    print("beforeEvents", recorder.installs.join(QLatin1Char(',')));
    print("installs", recorder.installs.join(QLatin1Char(',')));
    print("elsewhere", recorder.installedElsewhere ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}

// The widgets library is loaded from another thread.
int childLoadFromThread(InstallRecorder &recorder)
{
    bool loaded = false;
    QThread *thread = QThread::create([&loaded] {
        loaded = loadWidgetsLibrary();
    });
    thread->start();
    // Waiting for the thread to end makes it valid to read the flag it wrote and to delete the
    // thread object.
    thread->wait();
    delete thread;
    if (!loaded) {
        return 1;
    }
    // Taken before the loop below handles events, so an installation that needs the application
    // thread's event loop cannot show up here yet.
    print("beforeEvents", recorder.installs.join(QLatin1Char(',')));
    QDeadlineTimer deadline(10000);
    // Two is the number of catalogs the row expects, "en" and "pt-PT". The deadline of ten seconds
    // ends the wait when they do not arrive, and the parent then sees the shorter list.
    while (recorder.installs.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    print("installs", recorder.installs.join(QLatin1Char(',')));
    print("elsewhere", recorder.installedElsewhere ? QStringLiteral("yes") : QStringLiteral("no"));
    return 0;
}

// The application object comes first, so installations made by its constructor are not recorded.
// The result becomes the exit code: 0 on success, 1 when the widgets library did not load, 2 for
// an unknown mode.
int runChild(int argc, char **argv, const QByteArray &mode)
{
    QCoreApplication app(argc, argv);
    InstallRecorder recorder;
    app.installEventFilter(&recorder);
    if (mode == "startup") {
        return childStartup(recorder);
    }
    if (mode == "texts") {
        return childTexts();
    }
    if (mode == "load-after-application") {
        return childLoadAfterApplication(recorder);
    }
    if (mode == "load-from-thread") {
        return childLoadFromThread(recorder);
    }
    return 2;
}

// Parent side ---------------------------------------------------------------

// Puts the probe catalog of each language, named as @p catalog, into a new
// data folder below @p dir and returns that folder.
QString placeProbes(const QTemporaryDir &dir, const QString &catalog, const QStringList &languages)
{
    // An empty result reports a failed folder or copy, and callers check for it. QFile::copy()
    // does not overwrite, so each call needs a fresh temporary folder. Example: language "pt" with
    // catalog "velbookmarks6_qt" ends up as data/locale/pt/LC_MESSAGES/velbookmarks6_qt.qm.
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    for (const QString &language : languages) {
        const QString folder = dataDir + QLatin1String("/locale/") + language + QLatin1String("/LC_MESSAGES");
        if (!QDir().mkpath(folder)
            || !QFile::copy(QStringLiteral(VEL_PROBE_DIR "/") + language + QLatin1String(".qm"),
                            folder + QLatin1Char('/') + catalog + QLatin1String(".qm"))) {
            return QString();
        }
    }
    return dataDir;
}
}

class tst_VelCatalogStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void installsAtStartup_data();
    void installsAtStartup();
    void germanCatalog_data();
    void germanCatalog();
    void loadLibraryLater_data();
    void loadLibraryLater();

private:
    ChildResult runChildProcess(const QString &mode, const QString &locale, const QString &dataDirs,
                                const QTemporaryDir &dir);
};

void tst_VelCatalogStartup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(QStringLiteral(VEL_PROBE_DIR "/en.qm")), "probe catalogs not built");
}

ChildResult tst_VelCatalogStartup::runChildProcess(const QString &mode, const QString &locale,
                                                   const QString &dataDirs, const QTemporaryDir &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can take precedence over the locale when the user interface languages are
    // determined, so a value inherited from the tester's session could change which catalogs are
    // chosen.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    // Both data locations are replaced, so that catalogs installed on the machine or in the user's
    // home do not take part. The "home" folder is not filled with probes.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);

    return runSelf({QStringLiteral("--child"), mode}, env);
}

void tst_VelCatalogStartup::installsAtStartup_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("catalogs"); // language folders; each holds the probe of its name
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("installed");

    // The first three rows take away the best match one by one: with pt_PT, pt-PT and pt present
    // the first wins, then pt-PT, then pt. Just one of them is expected beside "en".
    QTest::newRow("pt_PT") << "pt_PT.UTF-8" << QStringList{"en", "pt_PT", "pt-PT", "pt"} << "pt_PT" << "en,pt_PT";
    QTest::newRow("pt_PT to pt-PT") << "pt_PT.UTF-8" << QStringList{"en", "pt-PT", "pt"} << "pt-PT" << "en,pt-PT";
    QTest::newRow("pt_PT to pt") << "pt_PT.UTF-8" << QStringList{"en", "pt"} << "pt" << "en,pt";
    QTest::newRow("no English catalog") << "pt_PT.UTF-8" << QStringList{"pt"} << "pt" << "pt";
    // The extra folders here have to stay unused: "de" and "pt" are available, but do not belong
    // to the locale.
    QTest::newRow("English locale") << "en_US.UTF-8" << QStringList{"en", "de", "pt"} << "en" << "en";
    QTest::newRow("C locale") << "C" << QStringList{"en", "de"} << "en" << "en";
    QTest::newRow("no catalog for the language") << "de_AT.UTF-8" << QStringList{"en", "pt"} << "en" << "en";
}

void tst_VelCatalogStartup::installsAtStartup()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, locale);
    QFETCH(QStringList, catalogs);
    QFETCH(QString, top);
    QFETCH(QString, installed);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString dataDir = placeProbes(dir, QStringLiteral("velbookmarks6_qt"), catalogs);
    QVERIFY(!dataDir.isEmpty());

    const ChildResult child = runChildProcess(QStringLiteral("startup"), locale, dataDir, dir);
    QVERIFY2(child.exitCode == 0, qPrintable(child.output));
    QCOMPARE(child.values.value(QStringLiteral("top")), top);
    QCOMPARE(child.values.value(QStringLiteral("installed")), installed);
    // Language-change events with an unchanged system locale install nothing more.
    QVERIFY(child.values.contains(QStringLiteral("afterLanguageChanges")));
    // A missing key also reads as an empty string, so the check for its presence has to come
    // first.
    QCOMPARE(child.values.value(QStringLiteral("afterLanguageChanges")), QString());
}

void tst_VelCatalogStartup::germanCatalog_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("german");

    QTest::newRow("German") << "de_DE.UTF-8" << true;
    QTest::newRow("Austrian German") << "de_AT.UTF-8" << true;
    QTest::newRow("Swiss German") << "de_CH.UTF-8" << true;
    QTest::newRow("English") << "en_GB.UTF-8" << false;
    QTest::newRow("Portuguese") << "pt_PT.UTF-8" << false;
}

// The catalogs built with the libraries, found through a data folder laid out
// as an installation.
void tst_VelCatalogStartup::germanCatalog()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, locale);
    QFETCH(bool, german);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The build folder serves directly as the data folder, since it holds the same
    // locale/language/LC_MESSAGES layout that placeProbes() creates.
    const ChildResult child = runChildProcess(QStringLiteral("texts"), locale, QStringLiteral(VEL_CATALOG_BUILD_DIR), dir);
    QVERIFY2(child.exitCode == 0, qPrintable(child.output));
    for (const Text &text : s_texts) {
        const QString key = QStringLiteral("text%1").arg(&text - s_texts);
        // A text without a translation comes back as its source, so that is the expected value in
        // the rows that are not German.
        QCOMPARE(child.values.value(key), QString::fromUtf8(german ? text.german : text.source));
    }
}

void tst_VelCatalogStartup::loadLibraryLater_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("catalogs");
    QTest::addColumn<QString>("beforeEvents");
    QTest::addColumn<QString>("installs");

    // Installed while the library is being loaded.
    QTest::newRow("after the application object")
        << "load-after-application" << QStringList{"en", "pt"} << "en,pt" << "en,pt";
    // Nothing is installed from the loading thread; the application thread
    // installs the catalogs when it handles the posted event.
    QTest::newRow("from another thread") << "load-from-thread" << QStringList{"en", "pt-PT"} << "" << "en,pt-PT";
}

void tst_VelCatalogStartup::loadLibraryLater()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, mode);
    QFETCH(QStringList, catalogs);
    QFETCH(QString, beforeEvents);
    QFETCH(QString, installs);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The probes carry the name of the widgets catalog only, so the labels recorded in the child
    // belong to the load of that library and not to the start-up of the core one.
    const QString dataDir = placeProbes(dir, QStringLiteral("velbookmarkswidgets6_qt"), catalogs);
    QVERIFY(!dataDir.isEmpty());

    // The locale is the same for both rows. Their folders, "pt" and "pt-PT", are both fallbacks
    // for it.
    const ChildResult child = runChildProcess(mode, QStringLiteral("pt_PT.UTF-8"), dataDir, dir);
    QVERIFY2(child.exitCode == 0, qPrintable(child.output));
    QVERIFY(child.values.contains(QStringLiteral("beforeEvents")));
    QCOMPARE(child.values.value(QStringLiteral("beforeEvents")), beforeEvents);
    QCOMPARE(child.values.value(QStringLiteral("installs")), installs);
    QCOMPARE(child.values.value(QStringLiteral("elsewhere")), QStringLiteral("no"));
}

int main(int argc, char **argv)
{
    // Checked before any application object exists, because the child makes its own in runChild()
    // and a process may have only one. Other arguments go to the test framework.
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv, QByteArray(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_VelCatalogStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velcatalogstartup.moc"
