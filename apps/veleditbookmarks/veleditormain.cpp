/*
 * Starts the program and decides whether to print a text, run a transfer or open the window,
 * creating only the kind of application object that the case needs. The command line is parsed
 * before any such object exists, and again where one has since loaded translations or taken out
 * Qt's own options. Before a window opens, an editor already showing the file is offered the
 * request; if it accepts, this process ends.
 */
#include "veleditormain.h"
#include "veleditorcommandline.h"
#include "veleditorhtmltransfer.h"
#include "veleditorinstance.h"
#ifdef VEL_EDITOR_HAS_SYNC
#include "veleditorsync.h"
#endif
#include "veleditorwindow.h"

#include "velbookmarkicons.h"

#include <QApplication>
#include <QIcon>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

namespace
{
// Converted to the locale's encoding, which a terminal expects, and flushed at once so that output
// and errors appear in the order of the calls.
void print(const QString &text, FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Help, version and errors need no window.
int finish(const VelEditorCommandLine::Result &result)
{
    if (result.status == VelEditorCommandLine::Error) {
        print(result.message, stderr);
        return 1;
    }
    print(result.message, stdout);
    return 0;
}

bool isTransfer(const VelEditorCommandLine::Result &result)
{
    // The status is tested first, so a transfer option on a command line that failed to parse does
    // not count.
    return result.status == VelEditorCommandLine::Run && result.options.transfer != VelEditorCommandLine::NoTransfer;
}

int transfer(const VelEditorCommandLine::Options &options)
{
    // Sync has to be dealt with before VelEditorHtmlTransfer::run(), which would return a failure
    // without a word for it.
    if (options.transfer == VelEditorCommandLine::Sync) {
#ifdef VEL_EDITOR_HAS_SYNC
        const VelEditorSync::Outcome synced = VelEditorSync::run(options.file, QUrl::fromUserInput(options.syncUrl), options.syncUser);
        print(synced.output, stdout);
        print(synced.errors, stderr);
        return synced.exitStatus;
#else
        print(QCoreApplication::translate("VelEditorSync", "This editor was built without sync.") + QLatin1Char('\n'), stderr);
        return 1;
#endif
    }
    const VelEditorHtmlTransfer::Outcome outcome = VelEditorHtmlTransfer::run(options);
    if (!outcome.output.isEmpty())
        print(outcome.output, stdout);
    if (!outcome.errors.isEmpty())
        print(outcome.errors, stderr);
    return outcome.exitStatus;
}

bool writeReport(const QString &path, const VelEditorWindow &window)
{
    // QSaveFile puts the file in place only at commit(), so a reader never meets half a report. A
    // failed write makes commit() return false, which is why write() is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(window.stateReport()).toJson());
    return file.commit();
}
}

int velEditorMain(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("veleditbookmarks"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEL_EDITOR_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    VelEditorCommandLine::Result result = VelEditorCommandLine::parse(arguments);
    // Qt's own options, such as -platform, are known only once the
    // application object has taken them out.
    if (result.status != VelEditorCommandLine::Run && !VelEditorCommandLine::mayHoldQtOptions(arguments)) {
        // Parsed again under an application object, which loads the
        // catalogs, so that help and errors come in the user's language.
        QCoreApplication app(argc, argv);
        return finish(VelEditorCommandLine::parse(arguments));
    }
    // Scripts run where there is no display.
    if (isTransfer(result)) {
        // QCoreApplication does not connect to a display, which QApplication would try to do.
        QCoreApplication app(argc, argv);
        return transfer(result.options);
    }

    QApplication app(argc, argv);
    // True only when the first parse did not end in Run and Qt options may be the cause. With
    // "-platform offscreen", for example, QApplication has now removed both words, and the second
    // parse sees only the editor's own arguments.
    if (result.status != VelEditorCommandLine::Run) {
        result = VelEditorCommandLine::parse(QCoreApplication::arguments());
        if (result.status != VelEditorCommandLine::Run)
            return finish(result);
        // The transfer then runs under the QApplication that already exists, as a second
        // application object is not allowed.
        if (isTransfer(result))
            return transfer(result.options);
    }

    // Without a desktop session the platform names no icon theme.
    VelBookmarkIcons::chooseInstalledTheme();
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velbookmarks.veleditbookmarks"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.velbookmarks.veleditbookmarks"),
                                                 VelBookmarkIcons::icon(QStringLiteral("bookmarks-organize"))));
    const VelEditorCommandLine::Options &options = result.options;
    QGuiApplication::setApplicationDisplayName(
        options.caption.isEmpty() ? QCoreApplication::translate("VelEditorWindow", "Bookmark Editor", "@title:window")
                                  : options.caption);
    const QString report = qEnvironmentVariable("VELEDITBOOKMARKS_REPORT_FILE");
    // A test's report run stands alone, whatever else has the file open.
    VelEditorInstance instance(options.file);
    if (report.isEmpty()) {
        // Asked before listen(): when another editor takes the request, this one exits with
        // success and shows no window.
        if (instance.handOver(options.hasAddress, options.address))
            return 0;
        // The result is not used: the window opens even if the socket could not be taken, but
        // later editors then cannot reach it.
        instance.listen();
    }
    VelEditorWindow window(options);
    // Requests are delivered by the event loop, which starts only at exec(), so none is lost
    // between listen() and this connection.
    QObject::connect(&instance, &VelEditorInstance::activationRequested, &window,
                     [&window](bool hasAddress, const QString &address) {
                         if (hasAddress)
                             window.selectAddress(address);
                         // Clears just the minimized state, so a maximized window comes back
                         // maximized.
                         window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                         window.show();
                         window.raise();
                         window.activateWindow();
                     });
    window.show();

    if (!report.isEmpty()) {
        // Fires once the event loop runs, after show(); an exit() called before exec() would have
        // no effect. The captured references stay valid because exec() returns before these locals
        // go.
        QTimer::singleShot(0, &window, [&]() {
            const bool written = writeReport(report, window);
            QCoreApplication::exit(written ? 0 : 1);
        });
    }
    return app.exec();
}
