/*
 * Turns the argument list into one Result: text to print, or the options for a run. The parser's
 * rules come first, then help and version, then the checks on which options go together, and the
 * options are filled in only once nothing has been refused. Nothing is printed, opened or ended
 * here; the caller acts on the status and message. A second, independent scan tells whether the
 * arguments may include words meant for Qt, and works on the raw list without the parser.
 */
#include "veleditorcommandline.h"
#include "veldemobookmarks.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{
// Messages and the usage line use this fixed name, so they read the same whatever path started the
// program.
const char programName[] = "veleditbookmarks";

// Stands in for a class's own tr(), which VelEditorCommandLine does not have. The context given
// here is the one translations are looked up under, so it must match the one in the translation
// files. Without an application object or a translation the English text comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("VelEditorCommandLine", text);
}
}

VelEditorCommandLine::Result VelEditorCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Edits a bookmark file."));
    // Help and version by hand: the parser's own pair adds an option for Qt's
    // options, whose text needs an application object.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays help on commandline options."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Displays version information."));
    // The third argument, a value name, is what makes an option take a value; those without one,
    // such as --nobrowser, are plain switches.
    const QCommandLineOption caption(QStringList{QStringLiteral("customcaption")},
                                     tr("Shows <caption> as the application part of the window title."),
                                     QStringLiteral("caption"));
    const QCommandLineOption noBrowser(QStringList{QStringLiteral("nobrowser")},
                                       tr("Hides the visit statistics of a web browser."));
    const QCommandLineOption address(QStringList{QStringLiteral("address")},
                                     tr("Selects the item at <address>, such as /1/0."), QStringLiteral("address"));
    const QCommandLineOption importHtml(
        QStringList{QStringLiteral("import-html")},
        tr("Imports the browser's bookmark file <html> into a new folder at the end of the bookmark file, prints what "
           "was imported and exits without opening a window."),
        QStringLiteral("html"));
    const QCommandLineOption exportHtml(
        QStringList{QStringLiteral("export-html")},
        tr("Writes the whole bookmark file to <html> as a browser's bookmark file, prints what was written and exits "
           "without opening a window."),
        QStringLiteral("html"));
    const QCommandLineOption skipDuplicates(
        QStringList{QStringLiteral("skip-duplicates")},
        tr("With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has "
           "already."));
    const QCommandLineOption listBrowsers(
        QStringList{QStringLiteral("list-browsers")},
        tr("Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a "
           "window."));
    const QCommandLineOption importBrowser(
        QStringList{QStringLiteral("import-browser")},
        tr("Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without "
           "opening a window. <browser> is an ID that --list-browsers shows, or the path of a store file: a "
           "Chromium-family \"Bookmarks\" file or a Firefox \"places.sqlite\"."),
        QStringLiteral("browser"));
    // The URL and the user name are options, but there is none for the password.
    const QCommandLineOption syncWith(
        QStringList{QStringLiteral("sync")},
        tr("Syncs the bookmark file with the XBEL file at <url> on a WebDAV server, prints what came in and went out "
           "and exits without opening a window. The password is read from standard input, or else from the keychain."),
        QStringLiteral("url"));
    const QCommandLineOption syncUser(QStringList{QStringLiteral("user")}, tr("With --sync: the user name on the server."),
                                      QStringLiteral("name"));
    parser.addOptions({help, version, caption, noBrowser, address, importHtml, exportHtml, skipDuplicates,
                       listBrowsers, importBrowser, syncWith, syncUser});
    // The "[file]" syntax is only text for the help. The parser accepts any number of positional
    // arguments, so the limit of one is checked below.
    parser.addPositionalArgument(QStringLiteral("file"), tr("The bookmark file to edit; the demo's by default."),
                                 QStringLiteral("[file]"));

    // The status starts as Error, so a return that sets only the message reports a failure.
    Result result;
    const QString program = QLatin1String(programName);
    // parse() reports an unknown option or a missing value by returning false, where process()
    // would print and exit by itself.
    if (!parser.parse(arguments)) {
        result.message = program + QLatin1String(": ") + parser.errorText() + QLatin1Char('\n')
            + tr("Try \"%1 --help\" for more information.").arg(program) + QLatin1Char('\n');
        return result;
    }
    // Help is looked at before version and before the checks on combinations, so "--help --sync
    // URL" shows the help although the file is missing. With both --help and --version, help wins.
    if (parser.isSet(help)) {
        result.status = ShowHelp;
        result.message = parser.helpText();
        // The program by its name, whatever path started it or whether an
        // application object exists for the parser to ask.
        const QCoreApplication *app = QCoreApplication::instance();
        // This must be the same name the parser put into its help text, or the comparison below
        // fails.
        const QString started = app && !QCoreApplication::arguments().isEmpty() ? QCoreApplication::arguments().constFirst()
                                                                               : QStringLiteral("<executable_name>");
        const QString usage = QLatin1String("Usage: ");
        // Swaps only the name after the prefix: "Usage: /opt/bin/editor [options]" becomes "Usage:
        // veleditbookmarks [options]". If the text starts differently, for instance because it is
        // translated, it stays as the parser made it.
        if (result.message.startsWith(usage + started))
            result.message.replace(usage.size(), started.size(), program);
        return result;
    }
    if (parser.isSet(version)) {
        result.status = ShowVersion;
        result.message = program + QLatin1Char(' ') + QLatin1String(VEL_EDITOR_VERSION) + QLatin1Char('\n');
        return result;
    }
    // Sets the message and leaves the status at Error, so each check can return its result
    // directly. It must not be used after the status becomes Run.
    const auto refuse = [&result, &program](const QString &text) {
        result.message = program + QLatin1String(": ") + text + QLatin1Char('\n')
            + tr("Try \"%1 --help\" for more information.").arg(program) + QLatin1Char('\n');
        return result;
    };
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(tr("Only one bookmark file can be given, not %1.").arg(files.size()));
    if (parser.isSet(importHtml) && parser.isSet(exportHtml))
        return refuse(tr("--import-html and --export-html cannot be given together."));
    // Covers the pairs that involve a browser option; the two HTML options together were refused
    // just above. --list-browsers needs no file, so it is missing from the file checks that
    // follow.
    if ((parser.isSet(listBrowsers) || parser.isSet(importBrowser)) && (parser.isSet(importHtml) || parser.isSet(exportHtml)
                                                                        || (parser.isSet(listBrowsers) && parser.isSet(importBrowser))))
        return refuse(tr("Only one of --import-html, --export-html, --list-browsers and --import-browser can be given."));
    if (parser.isSet(importBrowser) && files.isEmpty())
        return refuse(tr("%1 needs the bookmark file as the last argument.").arg(QStringLiteral("--import-browser")));
    const bool transfer = parser.isSet(importHtml) || parser.isSet(exportHtml);
    // A script that forgot the file must not change the demo's collection.
    if (transfer && files.isEmpty()) {
        return refuse(tr("%1 needs the bookmark file as the last argument.")
                          .arg(parser.isSet(importHtml) ? QStringLiteral("--import-html") : QStringLiteral("--export-html")));
    }
    // With this check, at most one of the five transfer options is left, and the assignments below
    // rely on that.
    if (parser.isSet(syncWith) && (parser.isSet(importHtml) || parser.isSet(exportHtml) || parser.isSet(listBrowsers) || parser.isSet(importBrowser)))
        return refuse(tr("--sync cannot be given with another transfer."));
    if (parser.isSet(syncWith) && files.isEmpty())
        return refuse(tr("%1 needs the bookmark file as the last argument.").arg(QStringLiteral("--sync")));
    if (parser.isSet(syncUser) && !parser.isSet(syncWith))
        return refuse(tr("--user goes with --sync only."));
    if (parser.isSet(skipDuplicates) && !parser.isSet(importHtml) && !parser.isSet(importBrowser))
        return refuse(tr("--skip-duplicates goes with --import-html or --import-browser only."));

    // Nothing is refused from here on.
    result.status = Run;
    Options &options = result.options;
    // value() gives an empty string for an option that was not given, and the last value for one
    // given several times.
    options.caption = parser.value(caption);
    options.browser = !parser.isSet(noBrowser);
    // Kept apart from the address because an empty value is a valid address, the root, and looks
    // the same as no option at all.
    options.hasAddress = parser.isSet(address);
    options.address = parser.value(address);
    // The demo's file can only be chosen for a window or for --list-browsers; the other transfers
    // were refused without a file.
    options.file = files.isEmpty() ? velDemoBookmarksFile() : files.constFirst();
    // The order of the branches here and below decides nothing, since the checks above let only
    // one transfer through.
    if (parser.isSet(importHtml)) {
        options.transfer = ImportHtml;
        options.htmlFile = parser.value(importHtml);
    } else if (parser.isSet(exportHtml)) {
        options.transfer = ExportHtml;
        options.htmlFile = parser.value(exportHtml);
    }
    options.skipDuplicates = parser.isSet(skipDuplicates);
    if (parser.isSet(listBrowsers)) {
        options.transfer = ListBrowsers;
    } else if (parser.isSet(importBrowser)) {
        options.transfer = ImportBrowser;
        options.browserStore = parser.value(importBrowser);
    } else if (parser.isSet(syncWith)) {
        options.transfer = Sync;
        options.syncUrl = parser.value(syncWith);
        options.syncUser = parser.value(syncUser);
    }
    return result;
}

// Errs towards true: a value that begins with a single dash counts as well, since the scan does
// not know which words are values.
bool VelEditorCommandLine::mayHoldQtOptions(const QStringList &arguments)
{
    // Starts at 1 to pass over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--" the words are positional, so "-- -platform" gives false.
        if (argument == QLatin1String("--"))
            return false;
        // More than two characters are needed, so "-h", "-v" and a lone "-" do not count, while
        // "-platform" does.
        if (argument.size() > 2 && argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")))
            return true;
    }
    return false;
}
