/*
 * Builds the command line for the external editor and launches it. Both open methods put the
 * options first and the file last, then hand the list to one private launcher, which reports
 * failure in the returned value. The browser mode is read while the list is built, so it has to be
 * set before opening.
 */
#include "veleditbookmarks.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

void VelEditBookmarks::setBrowserMode(bool mode)
{
    browserMode = mode;
}

VelEditBookmarks::LaunchResult VelEditBookmarks::openForFile(const QString &file)
{
    QList<QString> arguments{QStringLiteral("--customcaption"), QGuiApplication::applicationDisplayName()};
    if (!browserMode)
        arguments.append(QStringLiteral("--nobrowser"));
    arguments.append(file);
    return startVelEditBookmarks(arguments);
}

VelEditBookmarks::LaunchResult VelEditBookmarks::openForFileAtAddress(const QString &file, const QString &address)
{
    QList<QString> arguments{QStringLiteral("--customcaption"), QGuiApplication::applicationDisplayName()};
    if (!browserMode)
        arguments.append(QStringLiteral("--nobrowser"));
    arguments.append(QStringLiteral("--address"));
    arguments.append(address);
    arguments.append(file);
    return startVelEditBookmarks(arguments);
}

VelEditBookmarks::LaunchResult VelEditBookmarks::startVelEditBookmarks(const QList<QString> &arguments)
{
    LaunchResult result;
    // An empty path means that no executable of this name is on the search path; started then
    // keeps its default of false.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("veleditbookmarks"));
    if (program.isEmpty()) {
        result.errorText = QObject::tr("The veleditbookmarks executable was not found", "@info");
        return result;
    }
    // An argument list and no shell: file names and addresses are never interpreted.
    if (!QProcess::startDetached(program, arguments, QString())) {
        result.errorText = QObject::tr("veleditbookmarks could not be started", "@info");
        return result;
    }
    // Tells only that the process was launched: an editor that rejects the file and quits at once
    // still counts as started.
    result.started = true;
    return result;
}
