/*
 * Checks how the bookmark editor's command line is turned into a status, a set of options and a
 * message. Most tests are table driven: a _data() function fills rows with arguments and expected
 * results, and Qt Test then runs the function of the same name once per row. The rows leave out
 * the program name, which the test functions put in front before handing the list to the static
 * functions of VelEditorCommandLine. No state is shared between tests apart from the
 * QStandardPaths test mode, which is switched on before the first row is built.
 */
#include "veldemobookmarks.h"
#include "veleditorcommandline.h"

#include <QStandardPaths>
#include <QTest>

using Status = VelEditorCommandLine::Status;
Q_DECLARE_METATYPE(Status)
using Transfer = VelEditorCommandLine::Transfer;
// Makes the enum known to Qt's meta-type system, through which addColumn<Transfer>() in
// transfers_data() stores the expected values and QTEST reads them back.
Q_DECLARE_METATYPE(Transfer)

class tst_VelEditorCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void options_data();
    void options();
    void transfers_data();
    void transfers();
    void errors_data();
    void errors();
    void helpAndVersion();
    void qtOptions_data();
    void qtOptions();
};

void tst_VelEditorCommandLine::initTestCase()
{
    // Qt Test calls initTestCase() before the data functions, so paths that QStandardPaths gives
    // out while rows are built already point to test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// The values of each row must follow the order and the exact types of the columns. Qt Test checks
// this only at run time, so a missing or swapped value still compiles.
void tst_VelEditorCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("browser");
    // Kept apart from the address because an empty address is a valid value. With --address "" the
    // row expects true and "", without the option it expects false and "".
    QTest::addColumn<bool>("hasAddress");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("file");

    // As the launcher builds them.
    QTest::newRow("browser host") << QStringList{"--customcaption", "Host", "/b/bookmarks.xml"} << "Host" << true
                                  << false << "" << "/b/bookmarks.xml";
    QTest::newRow("no browser") << QStringList{"--customcaption", "Host", "--nobrowser", "/b/bookmarks.xml"} << "Host"
                                << false << false << "" << "/b/bookmarks.xml";
    QTest::newRow("at an address")
        << QStringList{"--customcaption", "Host", "--nobrowser", "--address", "/1/0", "/b/bookmarks.xml"} << "Host"
        << false << true << "/1/0" << "/b/bookmarks.xml";
    QTest::newRow("empty caption") << QStringList{"--customcaption", "", "/b/bookmarks.xml"} << "" << true << false
                                   << "" << "/b/bookmarks.xml";
    // The argument after --customcaption is taken as its value even when it begins with dashes.
    // Here the caption becomes "--nobrowser" and the browser stays on, since the text isn't read a
    // second time as a flag.
    QTest::newRow("caption that looks like an option")
        << QStringList{"--customcaption", "--nobrowser", "/b/bookmarks.xml"} << "--nobrowser" << true << false << ""
        << "/b/bookmarks.xml";
    QTest::newRow("the root's address") << QStringList{"--address", "", "/b/bookmarks.xml"} << "" << true << true << ""
                                        << "/b/bookmarks.xml";
    // After -- a leading dash no longer marks an option, so "-my bookmarks.xml" is the file, while
    // the --nobrowser before it still counts.
    QTest::newRow("file with spaces and a dash after --")
        << QStringList{"--nobrowser", "--", "-my bookmarks.xml"} << "" << false << false << "" << "-my bookmarks.xml";
    // The expected path comes from the demo's own function, so the row holds wherever that file
    // lies.
    QTest::newRow("nothing: the demo's file") << QStringList{} << "" << true << false << "" << velDemoBookmarksFile();
}

void tst_VelEditorCommandLine::options()
{
    QFETCH(QStringList, arguments);
    // parse() takes a full argument list whose first entry is the program name. Without this, a
    // row's first argument would stand in that place.
    arguments.prepend(QStringLiteral("veleditbookmarks"));
    const VelEditorCommandLine::Result result = VelEditorCommandLine::parse(arguments);
    // A failed QCOMPARE leaves the function, so the options are compared only after a successful
    // parse.
    QCOMPARE(result.status, VelEditorCommandLine::Run);
    QTEST(result.options.caption, "caption");
    QTEST(result.options.browser, "browser");
    QTEST(result.options.hasAddress, "hasAddress");
    QTEST(result.options.address, "address");
    QTEST(result.options.file, "file");
}

void tst_VelEditorCommandLine::transfers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Transfer>("transfer");
    QTest::addColumn<QString>("htmlFile");
    QTest::addColumn<bool>("skipDuplicates");
    QTest::addColumn<QString>("file");
    QTest::newRow("import") << QStringList{"--import-html", "in.html", "/b/bookmarks.xml"}
                            << VelEditorCommandLine::ImportHtml << "in.html" << false << "/b/bookmarks.xml";
    // Covers the form with an equals sign, where option and value are one argument, and a flag
    // placed before the option it modifies.
    QTest::newRow("import without duplicates")
        << QStringList{"--skip-duplicates", "--import-html=/h/in.html", "/b/bookmarks.xml"}
        << VelEditorCommandLine::ImportHtml << "/h/in.html" << true << "/b/bookmarks.xml";
    QTest::newRow("export") << QStringList{"--export-html", "out.html", "b.xml"} << VelEditorCommandLine::ExportHtml
                            << "out.html" << false << "b.xml";
    // The launcher's options mean nothing here and are let through.
    QTest::newRow("export with the launcher's options")
        << QStringList{"--customcaption", "Host", "--nobrowser", "--export-html", "out.html", "b.xml"}
        << VelEditorCommandLine::ExportHtml << "out.html" << false << "b.xml";
    QTest::newRow("no transfer") << QStringList{"b.xml"} << VelEditorCommandLine::NoTransfer << "" << false << "b.xml";
    // Listing works without a bookmark file, so the file falls back to the demo's. The import and
    // export options refuse this, as errors_data() shows.
    QTest::newRow("list the browsers") << QStringList{"--list-browsers"} << VelEditorCommandLine::ListBrowsers << "" << false
                                       << velDemoBookmarksFile();
    QTest::newRow("import from a browser")
        << QStringList{"--import-browser", "firefox:a.default", "--skip-duplicates", "b.xml"}
        << VelEditorCommandLine::ImportBrowser << "" << true << "b.xml";
}

void tst_VelEditorCommandLine::transfers()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("veleditbookmarks"));
    const VelEditorCommandLine::Result result = VelEditorCommandLine::parse(arguments);
    QCOMPARE(result.status, VelEditorCommandLine::Run);
    QTEST(result.options.transfer, "transfer");
    QTEST(result.options.htmlFile, "htmlFile");
    QTEST(result.options.skipDuplicates, "skipDuplicates");
    QTEST(result.options.file, "file");
    // There is no column for the browser store: the expected value follows from the transfer,
    // which has been compared above. A new ImportBrowser row must therefore use
    // "firefox:a.default" too, or this needs a column of its own.
    QCOMPARE(result.options.browserStore,
             result.options.transfer == VelEditorCommandLine::ImportBrowser ? QStringLiteral("firefox:a.default") : QString());
}

void tst_VelEditorCommandLine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "f.xml"} << "Unknown option 'frobnicate'.";
    QTest::newRow("caption without value") << QStringList{"--customcaption"} << "Missing value after '--customcaption'.";
    QTest::newRow("address without value") << QStringList{"f.xml", "--address"} << "Missing value after '--address'.";
    QTest::newRow("value for a flag") << QStringList{"--nobrowser=yes", "f.xml"}
                                      << "Unexpected value after '--nobrowser'.";
    QTest::newRow("two files") << QStringList{"a.xml", "b.xml"} << "Only one bookmark file can be given, not 2.";
    // Nothing follows the option, so its value is missing. In the next row "in.html" is used up as
    // the value, which leaves no argument for the bookmark file and gives a different message.
    QTest::newRow("import without a file") << QStringList{"--import-html"} << "Missing value after '--import-html'.";
    // Scripts must name the file they change: never the demo's by default.
    QTest::newRow("import into no bookmark file") << QStringList{"--import-html", "in.html"}
                                                  << "--import-html needs the bookmark file as the last argument.";
    QTest::newRow("export of no bookmark file") << QStringList{"--export-html", "out.html"}
                                                << "--export-html needs the bookmark file as the last argument.";
    QTest::newRow("import and export") << QStringList{"--import-html", "in.html", "--export-html", "out.html", "b.xml"}
                                       << "--import-html and --export-html cannot be given together.";
    QTest::newRow("skip duplicates of an export")
        << QStringList{"--skip-duplicates", "--export-html", "out.html", "b.xml"}
        << "--skip-duplicates goes with --import-html or --import-browser only.";
    QTest::newRow("import from a browser into no bookmark file")
        << QStringList{"--import-browser", "chrome:Default"} << "--import-browser needs the bookmark file as the last argument.";
    QTest::newRow("import from a browser without a browser") << QStringList{"--import-browser"}
                                                             << "Missing value after '--import-browser'.";
    // Import and export of HTML together have a message of their own, checked above. This pair and
    // the next one get the general message that names all four options.
    QTest::newRow("list and import")
        << QStringList{"--list-browsers", "--import-browser", "chrome:Default", "b.xml"}
        << "Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.";
    QTest::newRow("browser and HTML import")
        << QStringList{"--import-html", "in.html", "--import-browser", "chrome:Default", "b.xml"}
        << "Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.";
}

void tst_VelEditorCommandLine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.prepend(QStringLiteral("veleditbookmarks"));
    const VelEditorCommandLine::Result result = VelEditorCommandLine::parse(arguments);
    QCOMPARE(result.status, VelEditorCommandLine::Error);
    // Only the start is compared, so text may follow the message. The next check wants that text
    // to mention --help.
    QVERIFY2(result.message.startsWith(QLatin1String("veleditbookmarks: ") + message), qPrintable(result.message));
    QVERIFY(result.message.contains(QLatin1String("--help")));
}

void tst_VelEditorCommandLine::helpAndVersion()
{
    const VelEditorCommandLine::Result help =
        VelEditorCommandLine::parse({QStringLiteral("veleditbookmarks"), QStringLiteral("--help")});
    QCOMPARE(help.status, VelEditorCommandLine::ShowHelp);
    // The option text doubles as the failure description, so a failed run names the entry that the
    // help lacks.
    for (const char *option : {"--customcaption <caption>", "--nobrowser", "--address <address>", "--version", "[file]",
                               "--import-html <html>", "--export-html <html>", "--skip-duplicates", "--list-browsers",
                               "--import-browser <browser>"})
        QVERIFY2(help.message.contains(QLatin1String(option)), option);
    QVERIFY(help.message.startsWith(QLatin1String("Usage: veleditbookmarks")));

    // Help wins over everything else on the line, even a second file.
    QCOMPARE(VelEditorCommandLine::parse({QStringLiteral("veleditbookmarks"), QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("-h")})
                 .status,
             VelEditorCommandLine::ShowHelp);

    const VelEditorCommandLine::Result version =
        VelEditorCommandLine::parse({QStringLiteral("veleditbookmarks"), QStringLiteral("--version")});
    QCOMPARE(version.status, VelEditorCommandLine::ShowVersion);
    // VEL_TEST_VERSION must expand to a string literal, because it is joined with its neighbours
    // at compile time. The comparison is exact, including the single newline at the end.
    QCOMPARE(version.message, QStringLiteral("veleditbookmarks " VEL_TEST_VERSION "\n"));
}

void tst_VelEditorCommandLine::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("mayHold");
    // Here "/0" is the value of --address and -h is the short form of --help, so nothing is left
    // over that could belong to Qt.
    QTest::newRow("ours only") << QStringList{"--nobrowser", "--address", "/0", "-h", "f.xml"} << false;
    QTest::newRow("platform") << QStringList{"-platform", "offscreen", "f.xml"} << true;
    // Arguments after -- are file names, so even the spelling of a Qt option doesn't count there.
    QTest::newRow("after --") << QStringList{"--", "-reverse"} << false;
}

void tst_VelEditorCommandLine::qtOptions()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("veleditbookmarks"));
    QTEST(VelEditorCommandLine::mayHoldQtOptions(arguments), "mayHold");
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_VelEditorCommandLine)
#include "tst_veleditorcommandline.moc"
