#include "veldemomain.h"

#include "veldemoscreenshot.h"
#include "veldemosession.h"
#include "veldemowindow.h"

#include <VelBookmarks/velbookmarkicons.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int velDemoMain(int argc, char **argv)
{
    // Before the application object: the data folder follows from the name,
    // and the editor opens the same default file.
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEL_DEMO_VERSION));
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("main", "VelBookmarks Demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A small tabbed host that shows the bookmark library at work."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption bookmarksOption(
        QStringLiteral("bookmarks"),
        QCoreApplication::translate("main", "Use the bookmark file <file> instead of %1.")
            .arg(QDir::toNativeSeparators(VelDemoSession::defaultBookmarksFile())),
        QCoreApplication::translate("main", "file"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QCoreApplication::translate("main",
                                    "Open the bookmarks menu and a folder, save a picture of the window to <file> "
                                    "(PNG) and quit."),
        QCoreApplication::translate("main", "file"));
    parser.addOption(bookmarksOption);
    parser.addOption(screenshotOption);
    parser.process(app);

    // Without a desktop session the platform names no icon theme.
    VelBookmarkIcons::chooseInstalledTheme();

    // The build tree keeps the editor beside the demo.
    VelDemoSession::addEditorFolderToPath(QCoreApplication::applicationDirPath());

    QString file = parser.value(bookmarksOption);
    if (file.isEmpty()) {
        file = VelDemoSession::defaultBookmarksFile();
        // First run: start from the sample collection.
        if (!QFileInfo::exists(file) && !VelDemoSession::seed(file)) {
            std::fprintf(stderr, "velbookmarks-demo: cannot write the sample collection to %s\n",
                         qPrintable(QDir::toNativeSeparators(file)));
        }
    }

    VelDemoSession session(file);
    VelDemoWindow *window = session.newWindow();

    if (parser.isSet(screenshotOption)) {
        const QString picture = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        VelDemoScreenshot screenshot(window);
        QString error;
        if (!screenshot.save(picture, &error)) {
            std::fprintf(stderr, "velbookmarks-demo: %s: %s\n", qPrintable(QDir::toNativeSeparators(picture)),
                         qPrintable(error));
            return 1;
        }
        std::printf("Screenshot written to %s\n", qPrintable(QDir::toNativeSeparators(picture)));
        return 0;
    }

    window->show();
    return app.exec();
}
