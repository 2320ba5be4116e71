#ifndef VELAUTHORIZED_H
#define VELAUTHORIZED_H

#include "velframework_export.h"

#include <QString>

/// Restrictions an administrator puts on what users may do.
namespace VelAuthorized
{
/**
 * Whether the action @p action may be offered to the user.
 *
 * True unless the cascaded configuration file "velglobals" in
 * QStandardPaths::GenericConfigLocation sets, in its group
 * "Action Restrictions", the key "action/" followed by @p action to false
 * (read as a boolean by VelConfigGroup; anything unreadable keeps the action).
 * An administrator restricts an action for everyone in the system folder;
 * a user's own file may lift it, as in any cascade:
 * \code
 * [Action Restrictions]
 * action/bookmarks=false
 * \endcode
 *
 * Nothing is cached: each call reads the file again, so a changed
 * restriction holds from the next call on.
 */
VELFRAMEWORK_EXPORT bool authorizeAction(const QString &action);
}

#endif
