#ifndef VELEDITBOOKMARKS_H
#define VELEDITBOOKMARKS_H

#include "velbookmarks_export.h"

#include <QList>
#include <QString>

/**
 * @brief Starts the external bookmark editor "veleditbookmarks".
 *
 * The program is looked up on the executable search path at every launch and
 * started detached, with an argument list and no shell; its exit is not
 * observed.
 *
 * \code
 * VelEditBookmarks editor;
 * editor.setBrowserMode(browserMode);
 * const VelEditBookmarks::LaunchResult result = editor.openForFile(manager->path());
 * if (!result.started)
 *     QMessageBox::critical(window, QString(), result.errorText);
 * \endcode
 *
 * A plain value: make one for each launch, on the GUI thread.
 */
class VELBOOKMARKS_EXPORT VelEditBookmarks
{
public:
    /// Outcome of a launch.
    struct LaunchResult {
        /// The process was started.
        bool started = false;
        /// Translated reason when started is false; empty otherwise.
        QString errorText;
    };

    /// When false (the default) the editor gets "--nobrowser".
    void setBrowserMode(bool browserMode);

    /// Starts the editor on @p file.
    LaunchResult openForFile(const QString &file);
    /// Starts the editor on @p file, positioned at the bookmark @p address.
    LaunchResult openForFileAtAddress(const QString &file, const QString &address);

private:
    LaunchResult startVelEditBookmarks(const QList<QString> &arguments);

    bool browserMode = false;
};

#endif
