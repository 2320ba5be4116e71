#ifndef VELDEMOBOOKMARKS_H
#define VELDEMOBOOKMARKS_H

#include <QStandardPaths>
#include <QString>

/**
 * The bookmark file of the demo host, which the editor also opens when it is
 * given no file: the data folder of an application named "velbookmarks-demo"
 * without organisation, whatever the calling program is called.
 */
inline QString velDemoBookmarksFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/velbookmarks-demo/bookmarks.xml");
}

#endif
