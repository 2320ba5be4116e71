#include "velcatalogloader_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

// What a library supplies to the loader, controlled by the test.
namespace
{
QStringList s_folders;
QLocale s_locale = QLocale::c();
}

QString VelCatalogLoader::catalogName()
{
    return QStringLiteral("velcatalogtest");
}

QStringList VelCatalogLoader::catalogFolders()
{
    return s_folders;
}

QLocale VelCatalogLoader::systemLocale()
{
    return s_locale;
}

namespace
{
// Records the probe label of each catalog as it is installed: installing a
// translator sends the application a language-change event at once, and the
// new translator is the first one consulted.
class InstallRecorder : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
            if (event == ownEvent) {
                ++ownEventsSeen;
            } else {
                installs << QCoreApplication::translate("VelCatalogProbe", "label");
                inApplicationThread << (QThread::currentThread() == QCoreApplication::instance()->thread());
            }
        }
        return false;
    }

    // Sends a language-change event as the system would and returns what was
    // installed in reaction.
    QStringList sendLanguageChange()
    {
        const qsizetype before = installs.size();
        QEvent event(QEvent::LanguageChange);
        ownEvent = &event;
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        ownEvent = nullptr;
        return installs.mid(before);
    }

    QStringList installs;
    QList<bool> inApplicationThread;
    QEvent *ownEvent = nullptr;
    int ownEventsSeen = 0;
};

// One application object per test case, so that the translators and
// watchers a case installs go with it.
struct Application {
    Application()
        : app(argc, argv)
    {
        app.installEventFilter(&recorder);
    }

    int argc = 1;
    char name[22] = "tst_velcatalogloader";
    char *argv[2] = {name, nullptr};
    QCoreApplication app;
    InstallRecorder recorder;
};

// A catalog entry: the folder index, the language folder and the probe label
// of the file put there ("garbage" for a file that is no catalog).
struct Placement {
    int folder;
    QString language;
    QString label;
};
}
Q_DECLARE_METATYPE(QList<Placement>)

class tst_VelCatalogLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void languageFallbacks_data();
    void languageFallbacks();
    void fallbacksOfRealLocales_data();
    void fallbacksOfRealLocales();
    void catalogPaths_data();
    void catalogPaths();
    void searchFolders_data();
    void searchFolders();
    void dataDirBeside_data();
    void dataDirBeside();

    void installSystemCatalogs_data();
    void installSystemCatalogs();
    void languageChangeInstallsOnlyForNewLocale();
    void handOverFromAnotherThread();

private:
    void placeCatalogs(const QTemporaryDir &dir, const QList<Placement> &placements);
};

void tst_VelCatalogLoader::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(QStringLiteral(VEL_PROBE_DIR "/en.qm")), "probe catalogs not built");
}

void tst_VelCatalogLoader::cleanup()
{
    s_folders.clear();
    s_locale = QLocale::c();
}

void tst_VelCatalogLoader::placeCatalogs(const QTemporaryDir &dir, const QList<Placement> &placements)
{
    for (int i = 0; i < 2; ++i) {
        s_folders << dir.filePath(QStringLiteral("folder%1/").arg(i));
    }
    for (const Placement &p : placements) {
        const QString folder = s_folders.at(p.folder) + QLatin1String("locale/") + p.language + QLatin1String("/LC_MESSAGES");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QLatin1String("/velcatalogtest.qm");
        if (p.label == QLatin1String("garbage")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is no catalog");
        } else {
            QVERIFY(QFile::copy(QStringLiteral(VEL_PROBE_DIR "/") + p.label + QLatin1String(".qm"), target));
        }
    }
}

void tst_VelCatalogLoader::languageFallbacks_data()
{
    QTest::addColumn<QString>("underscoreName");
    QTest::addColumn<QString>("bcp47Name");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain en tries nothing more") << "en" << "en" << QStringList();
    QTest::newRow("pt_BR") << "pt_BR" << "pt-BR" << QStringList{"pt_BR", "pt-BR", "pt"};
    QTest::newRow("en_GB") << "en_GB" << "en-GB" << QStringList{"en_GB", "en-GB", "en"};
    QTest::newRow("territory left out of BCP 47") << "de_DE" << "de" << QStringList{"de_DE", "de", "de"};
    QTest::newRow("no underscore stops after BCP 47") << "de" << "de" << QStringList{"de", "de"};
    QTest::newRow("C locale") << "C" << "en" << QStringList{"C", "en"};
    QTest::newRow("underscore at the start") << "_DE" << "und-DE" << QStringList{"_DE", "und-DE"};
    QTest::newRow("bare language before the first underscore") << "ca_ES_VALENCIA" << "ca-ES-valencia"
                                                                << QStringList{"ca_ES_VALENCIA", "ca-ES-valencia", "ca"};
}

void tst_VelCatalogLoader::languageFallbacks()
{
    QFETCH(QString, underscoreName);
    QFETCH(QString, bcp47Name);
    QFETCH(QStringList, expected);
    QCOMPARE(VelCatalogLoader::languageFallbacks(underscoreName, bcp47Name), expected);
}

void tst_VelCatalogLoader::fallbacksOfRealLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");

    // The BCP 47 name is the one QLocale gives, and it leaves out a language's
    // default territory: a real pt_BR locale is tried as pt_BR, pt, pt, so a
    // catalog in a "pt-BR" folder is never reached from it.
    QTest::newRow("pt_BR, the default territory") << "pt_BR" << QStringList{"pt_BR", "pt", "pt"};
    QTest::newRow("pt_PT") << "pt_PT" << QStringList{"pt_PT", "pt-PT", "pt"};
    QTest::newRow("de_DE, the default territory") << "de_DE" << QStringList{"de_DE", "de", "de"};
    QTest::newRow("de_AT") << "de_AT" << QStringList{"de_AT", "de-AT", "de"};
    QTest::newRow("en_US is not plain en") << "en_US" << QStringList{"en_US", "en", "en"};
    QTest::newRow("language alone gets the default territory") << "de" << QStringList{"de_DE", "de", "de"};
}

// What the loader tries for locales as Qt makes them.
void tst_VelCatalogLoader::fallbacksOfRealLocales()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    const QLocale system(locale);
    QCOMPARE(VelCatalogLoader::languageFallbacks(system.name(), system.bcp47Name()), expected);
}

void tst_VelCatalogLoader::catalogPaths_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Android core") << "velbookmarks6_qt" << QStringList{"assets:/share/"} << "de"
                                  << QStringList{"assets:/share/locale/de/LC_MESSAGES/velbookmarks6_qt.qm"};
    QTest::newRow("Android widgets") << "velbookmarkswidgets6_qt" << QStringList{"assets:/share/"} << "pt-BR"
                                     << QStringList{"assets:/share/locale/pt-BR/LC_MESSAGES/velbookmarkswidgets6_qt.qm"};
    QTest::newRow("folders in order, slash added")
        << "velbookmarks6_qt" << QStringList{"/home/u/.local/share", "/usr/share/"} << "de_DE"
        << QStringList{"/home/u/.local/share/locale/de_DE/LC_MESSAGES/velbookmarks6_qt.qm",
                       "/usr/share/locale/de_DE/LC_MESSAGES/velbookmarks6_qt.qm"};
    QTest::newRow("no folders") << "velbookmarks6_qt" << QStringList() << "de" << QStringList();
}

void tst_VelCatalogLoader::catalogPaths()
{
    QFETCH(QString, catalog);
    QFETCH(QStringList, folders);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    QCOMPARE(VelCatalogLoader::catalogPaths(catalog, folders, language), expected);
}

void tst_VelCatalogLoader::searchFolders_data()
{
    QTest::addColumn<QStringList>("dataLocations");
    QTest::addColumn<QString>("installDataDir");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("data locations, then the install folder")
        << QStringList{"/home/u/.local/share", "/usr/local/share/", "/usr/share"} << "/opt/vel/share"
        << QStringList{"/home/u/.local/share/", "/usr/local/share/", "/usr/share/", "/opt/vel/share/"};
    QTest::newRow("install folder among the data locations")
        << QStringList{"/home/u/.local/share", "/usr/share"} << "/usr/share"
        << QStringList{"/home/u/.local/share/", "/usr/share/"};
    QTest::newRow("nothing but the install folder") << QStringList() << "/usr/share" << QStringList{"/usr/share/"};
    QTest::newRow("empty entries skipped") << QStringList{QString(), "/usr/share"} << QString() << QStringList{"/usr/share/"};
}

void tst_VelCatalogLoader::searchFolders()
{
    QFETCH(QStringList, dataLocations);
    QFETCH(QString, installDataDir);
    QFETCH(QStringList, expected);
    QCOMPARE(VelCatalogLoader::searchFolders(dataLocations, installDataDir), expected);
}

void tst_VelCatalogLoader::dataDirBeside_data()
{
    QTest::addColumn<QString>("binary"); // below the temporary folder
    QTest::addColumn<QString>("link"); // made to point at the binary, or empty
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // below the temporary folder, or empty

    QTest::newRow("library folder") << "prefix/lib/libx.so.0" << "" << "../share" << "prefix/share";
    QTest::newRow("multiarch library folder")
        << "prefix/lib/x86_64-linux-gnu/libx.so.0" << "" << "../../share" << "prefix/share";
    QTest::newRow("program folder") << "prefix/bin/program" << "" << "../share" << "prefix/share";
    // A link elsewhere (a library copied into a program's folder as a link)
    // still leads to the installation it belongs to.
    QTest::newRow("through a link") << "prefix/lib/libx.so.0" << "elsewhere/libx.so.0" << "../share" << "prefix/share";
    QTest::newRow("missing binary") << "" << "" << "../share" << "";
}

void tst_VelCatalogLoader::dataDirBeside()
{
    QFETCH(QString, binary);
    QFETCH(QString, link);
    QFETCH(QString, relative);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The canonical form: the temporary folder itself may lie behind a link.
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/');
    QString asLoaded = root + QLatin1String("prefix/lib/absent.so");
    if (!binary.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(root + binary).path()));
        QFile file(root + binary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        asLoaded = root + binary;
    }
    if (!link.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(root + link).path()));
        QVERIFY(QFile::link(root + binary, root + link));
        asLoaded = root + link;
    }
    QCOMPARE(VelCatalogLoader::dataDirBeside(asLoaded, relative), expected.isEmpty() ? QString() : root + expected);
}

void tst_VelCatalogLoader::installSystemCatalogs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<Placement>>("catalogs");
    QTest::addColumn<QStringList>("expected");

    // QLocale("pt_PT") has the BCP 47 name pt-PT; the territory of pt_BR and
    // de_DE is the default one and is left out of theirs.
    QTest::newRow("underscore name first")
        << "pt_PT"
        << QList<Placement>{{0, "en", "en"}, {0, "pt_PT", "pt_PT"}, {0, "pt-PT", "pt-PT"}, {0, "pt", "pt"}}
        << QStringList{"en", "pt_PT"};
    QTest::newRow("then the BCP 47 name")
        << "pt_PT" << QList<Placement>{{0, "en", "en"}, {0, "pt-PT", "pt-PT"}, {0, "pt", "pt"}}
        << QStringList{"en", "pt-PT"};
    QTest::newRow("then the bare language")
        << "pt_PT" << QList<Placement>{{0, "en", "en"}, {0, "pt", "pt"}} << QStringList{"en", "pt"};
    // pt_BR's BCP 47 name is plain pt: the "pt-BR" folder is never tried.
    QTest::newRow("pt_BR skips pt-BR")
        << "pt_BR" << QList<Placement>{{0, "en", "en"}, {0, "pt-BR", "pt-PT"}, {0, "pt", "pt"}}
        << QStringList{"en", "pt"};
    QTest::newRow("de_AT") << "de_AT" << QList<Placement>{{0, "en", "en"}, {0, "de-AT", "de-AT"}, {0, "de", "de"}}
                           << QStringList{"en", "de-AT"};
    QTest::newRow("no English catalog") << "pt_PT" << QList<Placement>{{0, "pt", "pt"}} << QStringList{"pt"};
    QTest::newRow("no catalog at all") << "pt_PT" << QList<Placement>() << QStringList();
    QTest::newRow("C locale tries its BCP 47 name en")
        << "C" << QList<Placement>{{0, "en", "en"}, {0, "C", "other"}} << QStringList{"en", "other"};
    QTest::newRow("unloadable file skipped")
        << "pt_PT" << QList<Placement>{{0, "en", "en"}, {0, "pt_PT", "garbage"}, {0, "pt", "pt"}}
        << QStringList{"en", "pt"};
    QTest::newRow("later folder searched")
        << "pt_PT" << QList<Placement>{{1, "en", "en"}, {1, "pt_PT", "pt_PT"}} << QStringList{"en", "pt_PT"};
    QTest::newRow("first folder wins")
        << "pt_PT" << QList<Placement>{{0, "pt_PT", "pt_PT"}, {1, "pt_PT", "other"}} << QStringList{"pt_PT"};
    // The first existing file is the one loaded; when it is unreadable the
    // language counts as failed and the next fall-back is tried.
    QTest::newRow("unloadable file in the first folder")
        << "pt_PT" << QList<Placement>{{0, "pt_PT", "garbage"}, {1, "pt_PT", "other"}, {1, "pt", "pt"}}
        << QStringList{"pt"};
}

void tst_VelCatalogLoader::installSystemCatalogs()
{
    QFETCH(QString, locale);
    QFETCH(QList<Placement>, catalogs);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    placeCatalogs(dir, catalogs);
    s_locale = QLocale(locale);

    Application application;
    // Run from the application thread while the application object exists:
    // everything is installed before the call returns.
    VelCatalogLoader::startupLoad();
    QCOMPARE(application.recorder.installs, expected);
    QVERIFY(!application.recorder.inApplicationThread.contains(false));
}

void tst_VelCatalogLoader::languageChangeInstallsOnlyForNewLocale()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    placeCatalogs(dir, {{0, "en", "en"}, {0, "de", "de"}, {0, "pt", "pt"}});
    s_locale = QLocale(QStringLiteral("de_DE"));

    Application application;
    InstallRecorder &recorder = application.recorder;
    VelCatalogLoader::startupLoad();
    QCOMPARE(recorder.installs, (QStringList{"en", "de"}));

    // The language-change events of the installation itself and any later one
    // with the same system locale install nothing.
    QCOMPARE(recorder.sendLanguageChange(), QStringList());
    QCOMPARE(recorder.sendLanguageChange(), QStringList());

    s_locale = QLocale(QStringLiteral("pt_BR"));
    QCOMPARE(recorder.sendLanguageChange(), (QStringList{"en", "pt"}));
    QCOMPARE(recorder.sendLanguageChange(), QStringList());

    // Still one watcher: a change back installs one set again.
    s_locale = QLocale(QStringLiteral("de_AT"));
    QCOMPARE(recorder.sendLanguageChange(), (QStringList{"en", "de"}));
    QCOMPARE(QCoreApplication::translate("VelCatalogProbe", "label"), QStringLiteral("de"));

    // The watcher never consumes the event.
    QCOMPARE(recorder.ownEventsSeen, 5);
}

void tst_VelCatalogLoader::handOverFromAnotherThread()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    placeCatalogs(dir, {{0, "en", "en"}, {0, "pt", "pt"}});
    s_locale = QLocale(QStringLiteral("pt_BR"));

    Application application;
    InstallRecorder &recorder = application.recorder;
    std::unique_ptr<QThread> thread(QThread::create(&VelCatalogLoader::startupLoad));
    thread->start();
    QVERIFY(thread->wait());
    QCOMPARE(recorder.installs, QStringList());

    QTRY_COMPARE(recorder.installs, (QStringList{"en", "pt"}));
    QCOMPARE(recorder.inApplicationThread, (QList<bool>{true, true}));

    // The hand-over also set up the watcher.
    s_locale = QLocale(QStringLiteral("en_GB"));
    QCOMPARE(recorder.sendLanguageChange(), (QStringList{"en", "en"}));
}

QTEST_APPLESS_MAIN(tst_VelCatalogLoader)

#include "tst_velcatalogloader.moc"
