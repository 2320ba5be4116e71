#include "velquickbookmarkroles_p.h"

#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace VelQuickBookmarkRoles
{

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
    };
}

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
    case IconSourceRole: {
        if (item.isSeparator())
            return QUrl();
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
    case VisitCountRole: {
        bool ok = false;
        const int count = item.metaDataItem(QStringLiteral("visit_count")).toInt(&ok, 10);
        return ok ? count : 0;
    }
    case LastVisitRole: {
        bool ok = false;
        const qint64 seconds = item.metaDataItem(QStringLiteral("time_visited")).toLongLong(&ok, 10);
        // An invalid date reads as an invalid Date in QML: never visited.
        return ok ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
    }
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

QUrl fallbackIcon(const QString &iconName)
{
    if (iconName.isEmpty())
        return QUrl();
    const QString path = QLatin1String(":/velbookmarksquick/icons/") + iconName + QLatin1String(".svg");
    if (!QFile::exists(path))
        return QUrl();
    return QUrl(QLatin1String("qrc") + path);
}

bool isWellFormedAddress(const QString &address)
{
    // Anchored at the very end: "$" alone would let a final newline through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("(/[0-9]{1,9})*")));
    return pattern.match(address).hasMatch();
}

VelBookmark resolve(const VelBookmarkManager *manager, const QString &address)
{
    if (!manager || !isWellFormedAddress(address))
        return VelBookmark();
    VelBookmark item = manager->root();
    const QStringList parts = address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!item.isGroup())
            return VelBookmark();
        const VelBookmarkGroup folder = item.toGroup();
        VelBookmark child = folder.first();
        for (int steps = part.toInt(); steps > 0 && !child.isNull(); --steps)
            child = folder.next(child);
        if (child.isNull())
            return VelBookmark();
        item = child;
    }
    return item;
}
}
