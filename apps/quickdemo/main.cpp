// velbookmarks-quick-demo: the QML module at work in a small Qt Quick window.
#include "velquickdemoscreenshot.h"

#include <veldemobookmarks.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

namespace
{
// The widgets demo's first run, for whichever demo runs first.
bool seed(const QString &file)
{
    // A file that is already there is left alone, and the result is then false as well, so the
    // caller has to test for existence first to tell a failure from a file already in place.
    // mkpath() creates missing parent folders and succeeds when they exist.
    const QFileInfo info(file);
    if (info.exists() || !QDir().mkpath(info.absolutePath()))
        return false;
    if (!QFile::copy(QStringLiteral(":/velbookmarks-quick-demo/bookmarks.xml"), file))
        return false;
    // A copy of a resource is read-only.
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
}

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("velbookmarks-quick-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEL_DEMO_VERSION));
    // Pictures without a display come from the software renderer.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A small Qt Quick host that shows the bookmark module at work."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption bookmarksOption(
        QStringLiteral("bookmarks"),
        QCoreApplication::translate("main", "Use the bookmark file <file> instead of %1.")
            .arg(QDir::toNativeSeparators(velDemoBookmarksFile())),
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

    // Ties the window to the installed desktop entry (the app id on Wayland)
    // and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velbookmarks.quickdemo"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.velbookmarks.quickdemo")));

    // The widgets demo's file: each demo shows the other's changes.
    QString file = parser.value(bookmarksOption);
    if (file.isEmpty()) {
        file = velDemoBookmarksFile();
        if (!QFileInfo::exists(file) && !seed(file)) {
            std::fprintf(stderr, "velbookmarks-quick-demo: cannot write the sample collection to %s\n",
                         qPrintable(QDir::toNativeSeparators(file)));
        }
    }

    // The build tree keeps the editor beside the demo, for "Edit Bookmarks".
    const QString editor = QCoreApplication::applicationDirPath() + QLatin1String("/veleditbookmarks");
    if (QFileInfo(editor).isExecutable()) {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(QCoreApplication::applicationDirPath()) + (path.isEmpty() ? QByteArray() : ':' + path));
    }

    QQmlApplicationEngine engine;
    // The module beside the program: <build>/qml in the build tree, the
    // installed QML folder after installation.
    const QString programDir = QCoreApplication::applicationDirPath();
    engine.addImportPath(programDir + QLatin1String("/../" VEL_INSTALL_QML_DIR));
    engine.addImportPath(programDir + QLatin1String("/../qml"));
    engine.setInitialProperties({{QStringLiteral("bookmarkFile"), file}});
    engine.load(QUrl(QStringLiteral("qrc:/velbookmarks-quick-demo/Main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    if (parser.isSet(screenshotOption)) {
        const QString picture = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        QString error;
        if (!VelQuickDemoScreenshot(window).save(picture, &error)) {
            std::fprintf(stderr, "velbookmarks-quick-demo: %s: %s\n", qPrintable(QDir::toNativeSeparators(picture)),
                         qPrintable(error));
            return 1;
        }
        std::printf("Screenshot written to %s\n", qPrintable(QDir::toNativeSeparators(picture)));
        return 0;
    }

    window->show();
    return app.exec();
}
