#ifndef VELQUICKBOOKMARKROLES_P_H
#define VELQUICKBOOKMARKROLES_P_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>

class VelBookmark;
class VelBookmarkManager;

// The roles both QML models answer, so that a delegate written for one fits
// the other.
namespace VelQuickBookmarkRoles
{
enum Role {
    TitleRole = Qt::UserRole + 100,
    UrlRole,
    AddressRole,
    IconNameRole,
    IconSourceRole,
    IsFolderRole,
    IsSeparatorRole,
    DescriptionRole,
    VisitCountRole,
    LastVisitRole,
    SiteIconRole,
};

QHash<int, QByteArray> roleNames();
// @p address is passed in: the models know it without counting siblings.
QVariant data(const VelBookmark &item, const QString &address, int role);
// What a QML host gets for one item: every role by its name.
QVariantMap toMap(const VelBookmark &item, const QString &address);
// The file of the item's site icon in the icon cache; an empty URL when it has none there.
QUrl siteIcon(const VelBookmark &item);
// The library's own picture for a theme icon name, for themes without it;
// an empty URL when there is none.
QUrl fallbackIcon(const QString &iconName);
// A strictly written address ("", "/0", "/2/1"): the QML side refuses what
// the manager's lenient lookup would read as some other item.
bool isWellFormedAddress(const QString &address);
// The item at a well-formed address, walked with the handles; null when the
// address is malformed or names nothing. Logs nothing.
VelBookmark resolve(const VelBookmarkManager *manager, const QString &address);
}

#endif
