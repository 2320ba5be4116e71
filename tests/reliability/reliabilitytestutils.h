#ifndef RELIABILITYTESTUTILS_H
#define RELIABILITYTESTUTILS_H

#include "velbookmarkgroup.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace ReliabilityTest
{
// Versions of one collection written by the saver: version N titles every
// bookmark "vN item I" plus padding, so two versions differ in length and in
// every title, and any mix of two is visible.
constexpr int versionedItems = 150;

inline QString versionedTitle(int version, int item)
{
    return QStringLiteral("v%1 item %2 ").arg(version).arg(item) + QString(40, QLatin1Char('x'));
}

inline void applyVersion(const VelBookmarkGroup &root, int version)
{
    int item = 0;
    for (VelBookmark bookmark = root.first(); !bookmark.isNull(); bookmark = root.next(bookmark))
        bookmark.setFullText(versionedTitle(version, item++));
}

// The version of a collection, read from its first title; -1 when there is none.
inline int versionOf(const VelBookmarkGroup &root)
{
    const QString title = root.first().fullText();
    if (!title.startsWith(QLatin1Char('v')))
        return -1;
    bool ok = false;
    const int version = title.mid(1, title.indexOf(QLatin1Char(' ')) - 1).toInt(&ok);
    return ok ? version : -1;
}

inline QStringList titlesOf(const VelBookmarkGroup &root)
{
    QStringList titles;
    for (VelBookmark bookmark = root.first(); !bookmark.isNull(); bookmark = root.next(bookmark))
        titles.append(bookmark.fullText());
    return titles;
}

// A clock that all processes of one machine share.
inline qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}

#endif
