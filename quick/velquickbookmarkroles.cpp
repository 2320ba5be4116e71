/*
 * Turns one bookmark handle into the values QML reads, by role or as a whole map, and finds the
 * handle for an address. data() is the one place where a role gets its value; toMap() runs it over
 * the table in roleNames(). Icons go through a chain of sources, from the cached site icon to a
 * general picture.
 */
#include "velquickbookmarkroles_p.h"

#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velbookmarkiconcache.h"
#include "velbookmarkmanager.h"

#include <QDateTime>
#include <QFile>

namespace VelQuickBookmarkRoles
{

// A new role needs an entry here and a case in data(); with the entry alone its value is an
// invalid QVariant.
QHash<int, QByteArray> roleNames()
{
    return {
        {TitleRole, QByteArrayLiteral("title")},
        {UrlRole, QByteArrayLiteral("url")},
        {AddressRole, QByteArrayLiteral("address")},
        {IconNameRole, QByteArrayLiteral("iconName")},
        {IconSourceRole, QByteArrayLiteral("iconSource")},
        {IsFolderRole, QByteArrayLiteral("isFolder")},
        {IsSeparatorRole, QByteArrayLiteral("isSeparator")},
        {DescriptionRole, QByteArrayLiteral("description")},
        {VisitCountRole, QByteArrayLiteral("visitCount")},
        {LastVisitRole, QByteArrayLiteral("lastVisit")},
        {SiteIconRole, QByteArrayLiteral("siteIcon")},
    };
}

// The caller supplies the address, which is handed back as given and not compared with the item.
// Text and URL roles are empty for a separator.
QVariant data(const VelBookmark &item, const QString &address, int role)
{
    switch (role) {
    case TitleRole:
        return item.isSeparator() ? QString() : item.fullText();
    case UrlRole:
        return item.isGroup() || item.isSeparator() ? QUrl() : item.url();
    case AddressRole:
        return address;
    case IconNameRole:
        return item.isSeparator() ? QString() : item.icon();
    case SiteIconRole:
        return siteIcon(item);
    // Tries the site icon, then the shipped picture of the item's own icon name, then one by kind.
    // A bookmark without a site icon whose name has no shipped file ends at "text-html", a folder
    // at "folder-bookmarks".
    case IconSourceRole: {
        if (item.isSeparator())
            return QUrl();
        const QUrl site = siteIcon(item);
        if (!site.isEmpty())
            return site;
        // A name the library has no picture for (a MIME type's, a site's)
        // still shows what kind of entry it is.
        const QUrl own = fallbackIcon(item.icon());
        if (!own.isEmpty())
            return own;
        return fallbackIcon(item.isGroup() ? QStringLiteral("folder-bookmarks") : QStringLiteral("text-html"));
    }
    case IsFolderRole:
        return item.isGroup();
    case IsSeparatorRole:
        return item.isSeparator();
    case DescriptionRole:
        return item.isSeparator() ? QString() : item.description();
    case VisitCountRole:
        return item.visitCount();
    case LastVisitRole:
        // An invalid date reads as an invalid Date in QML: never visited.
        return item.lastVisited();
    default:
        return QVariant();
    }
}

QVariantMap toMap(const VelBookmark &item, const QString &address)
{
    QVariantMap map;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(item, address, it.key()));
    return map;
}

QUrl siteIcon(const VelBookmark &item)
{
    if (item.isSeparator())
        return QUrl();
    // The Quick image readers load the cache's file; the cache checked it when storing it.
    const QString path = VelBookmarkIconCache::instance()->filePath(item.siteIcon());
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

// Empty when no such file is built in, which lets data() go on to its next choice.
QUrl fallbackIcon(const QString &iconName)
{
    if (iconName.isEmpty())
        return QUrl();
    const QString path = QLatin1String(":/velbookmarksquick/icons/") + iconName + QLatin1String(".svg");
    if (!QFile::exists(path))
        return QUrl();
    // QFile takes the ":/" form, QML the URL: ":/velbookmarksquick/icons/folder.svg" becomes
    // "qrc:/velbookmarksquick/icons/folder.svg".
    return QUrl(QLatin1String("qrc") + path);
}

bool isWellFormedAddress(const QString &address)
{
    return VelBookmark::isWellFormedAddress(address);
}

// A null manager gives a null handle, so callers test only the result.
VelBookmark resolve(const VelBookmarkManager *manager, const QString &address)
{
    return manager ? manager->root().itemAt(address) : VelBookmark();
}
}
