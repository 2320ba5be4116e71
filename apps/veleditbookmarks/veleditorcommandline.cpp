#include "veleditorcommandline.h"
#include "veldemobookmarks.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{
const char programName[] = "veleditbookmarks";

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
    const QCommandLineOption caption(QStringList{QStringLiteral("customcaption")},
                                     tr("Shows <caption> as the application part of the window title."),
                                     QStringLiteral("caption"));
    const QCommandLineOption noBrowser(QStringList{QStringLiteral("nobrowser")},
                                       tr("Hides the visit statistics of a web browser."));
    const QCommandLineOption address(QStringList{QStringLiteral("address")},
                                     tr("Selects the item at <address>, such as /1/0."), QStringLiteral("address"));
    parser.addOptions({help, version, caption, noBrowser, address});
    parser.addPositionalArgument(QStringLiteral("file"), tr("The bookmark file to edit; the demo's by default."),
                                 QStringLiteral("[file]"));

    Result result;
    const QString program = QLatin1String(programName);
    if (!parser.parse(arguments)) {
        result.message = program + QLatin1String(": ") + parser.errorText() + QLatin1Char('\n')
            + tr("Try \"%1 --help\" for more information.").arg(program) + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(help)) {
        result.status = ShowHelp;
        result.message = parser.helpText();
        // The program by its name, whatever path started it or whether an
        // application object exists for the parser to ask.
        const QCoreApplication *app = QCoreApplication::instance();
        const QString started = app && !QCoreApplication::arguments().isEmpty() ? QCoreApplication::arguments().constFirst()
                                                                               : QStringLiteral("<executable_name>");
        const QString usage = QLatin1String("Usage: ");
        if (result.message.startsWith(usage + started))
            result.message.replace(usage.size(), started.size(), program);
        return result;
    }
    if (parser.isSet(version)) {
        result.status = ShowVersion;
        result.message = program + QLatin1Char(' ') + QLatin1String(VEL_EDITOR_VERSION) + QLatin1Char('\n');
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.message = program + QLatin1String(": ")
            + tr("Only one bookmark file can be given, not %1.").arg(files.size()) + QLatin1Char('\n')
            + tr("Try \"%1 --help\" for more information.").arg(program) + QLatin1Char('\n');
        return result;
    }

    result.status = Run;
    Options &options = result.options;
    options.caption = parser.value(caption);
    options.browser = !parser.isSet(noBrowser);
    options.hasAddress = parser.isSet(address);
    options.address = parser.value(address);
    options.file = files.isEmpty() ? velDemoBookmarksFile() : files.constFirst();
    return result;
}

bool VelEditorCommandLine::mayHoldQtOptions(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            return false;
        if (argument.size() > 2 && argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")))
            return true;
    }
    return false;
}
