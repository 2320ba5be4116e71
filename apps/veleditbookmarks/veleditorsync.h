#ifndef VELEDITORSYNC_H
#define VELEDITORSYNC_H

#include <QString>
#include <QUrl>

/**
 * "--sync URL [--user NAME] FILE" for scripts: one sync of the bookmark
 * file with the XBEL file at URL, without a window. The password comes from
 * standard input when that is not a terminal (its first line), otherwise
 * from the keychain, where the editor's account dialog keeps it.
 */
namespace VelEditorSync
{
struct Outcome {
    int exitStatus = 1;
    /// The report for standard output, or the error for standard error.
    QString output;
    QString errors;
};

Outcome run(const QString &file, const QUrl &url, const QString &user);
}

#endif
