/*
 * Takes the demo from its command line to either a running window or a saved picture. Name and
 * version are set first, then help and version requests are answered with a core application
 * alone. Any other run builds the full application, settles on a bookmark file, gives it to a
 * session and asks that session for the first window. The session is declared after the
 * application object, so it and its windows are destroyed before the application.
 */
#include "veldemomain.h"

#include "veldemoscreenshot.h"
#include "veldemositeicons.h"
#include "veldemosession.h"
#include "veldemowindow.h"

#include <VelBookmarks/velbookmarkicons.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

namespace
{
// The option objects are kept after parsing, since the parser is asked for values and flags
// through them.
struct Options {
    QCommandLineOption bookmarks;
    QCommandLineOption screenshot;
    QCommandLineOption siteIcons;
};

// The options, described in the language of the application object that exists.
Options describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A small tabbed host that shows the bookmark library at work."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The initialisers fill the struct by position, so their order must match the member order.
    // The first two name a value ("file") and therefore take an argument; the last names none and
    // is a plain flag.
    Options options{QCommandLineOption(QStringLiteral("bookmarks"),
                                       QCoreApplication::translate("main", "Use the bookmark file <file> instead of %1.")
                                           .arg(QDir::toNativeSeparators(VelDemoSession::defaultBookmarksFile())),
                                       QCoreApplication::translate("main", "file")),
                    QCommandLineOption(QStringLiteral("screenshot"),
                                       QCoreApplication::translate("main",
                                                                   "Open the bookmarks menu and a folder, save a picture "
                                                                   "of the window to <file> (PNG) and quit."),
                                       QCoreApplication::translate("main", "file")),
                    QCommandLineOption(QStringLiteral("site-icons"),
                                       QCoreApplication::translate("main",
                                                                   "Before showing, give every bookmarked web page its "
                                                                   "site icon, as if each had been opened once."))};
    parser.addOption(options.bookmarks);
    parser.addOption(options.screenshot);
    parser.addOption(options.siteIcons);
    return options;
}

// Help and version need no display: they are answered before a window
// system is asked for.
bool asksForHelpOrVersion(int argc, char **argv)
{
    // A plain text scan, because no parser can process arguments before an application object
    // exists. Index 0 is the program's name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // After "--" everything is positional, so "-- --help" does not ask for help.
        if (argument == "--") {
            return false;
        }
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all"
            || argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}
}

int velDemoMain(int argc, char **argv)
{
    // Before the application object: the data folder follows from the name,
    // and the editor opens the same default file.
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEL_DEMO_VERSION));
    if (asksForHelpOrVersion(argc, argv)) {
        // process() prints the answer and ends the program itself; the return below only covers
        // the case that it comes back.
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app);
        return 0;
    }
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("main", "VelBookmarks Demo"));

    QCommandLineParser parser;
    const Options options = describeOptions(parser);
    const QCommandLineOption &bookmarksOption = options.bookmarks;
    const QCommandLineOption &screenshotOption = options.screenshot;
    parser.process(app);

    // Without a desktop session the platform names no icon theme.
    VelBookmarkIcons::chooseInstalledTheme();
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velbookmarks.demo"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("org.velbookmarks.demo"), VelBookmarkIcons::icon(QStringLiteral("bookmarks"))));

    // The build tree keeps the editor beside the demo.
    VelDemoSession::addEditorFolderToPath(QCoreApplication::applicationDirPath());

    // No option and an empty value both lead to the default file. Only that default is seeded; a
    // file named by the user is passed on as it is, even if it does not exist.
    QString file = parser.value(bookmarksOption);
    if (file.isEmpty()) {
        file = VelDemoSession::defaultBookmarksFile();
        // First run: start from the sample collection.
        if (!QFileInfo::exists(file) && !VelDemoSession::seed(file)) {
            // Not fatal: the run goes on with the same path, without the samples.
            std::fprintf(stderr, "velbookmarks-demo: cannot write the sample collection to %s\n",
                         qPrintable(QDir::toNativeSeparators(file)));
        }
    }

    VelDemoSession session(file);
    // Icons are handed in before the first window is built.
    if (parser.isSet(options.siteIcons))
        VelDemoSiteIcons::handInAll(session.manager());
    VelDemoWindow *window = session.newWindow();

    if (parser.isSet(screenshotOption)) {
        // Made absolute so that both messages name the full path, also when the user gave a
        // relative one.
        const QString picture = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        VelDemoScreenshot screenshot(window);
        QString error;
        // save() runs short event loops of its own, so this branch returns without app.exec(). The
        // exit code tells a script the result: 1 on failure, 0 on success.
        if (!screenshot.save(picture, &error)) {
            std::fprintf(stderr, "velbookmarks-demo: %s: %s\n", qPrintable(QDir::toNativeSeparators(picture)),
                         qPrintable(error));
            return 1;
        }
        std::printf("Screenshot written to %s\n", qPrintable(QDir::toNativeSeparators(picture)));
        return 0;
    }

    // newWindow() leaves the window hidden, so it has to be shown here.
    window->show();
    return app.exec();
}
