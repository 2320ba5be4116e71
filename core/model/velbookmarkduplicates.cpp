/*
 * Finds bookmarks whose addresses become equal once normalized. The traverser drives the
 * collector: visit() turns an address into a text key and files the bookmark under it, and find()
 * then keeps the lists that hold more than one. Equality rests on the exact string from
 * normalizedUrl(), so a change there changes what counts as a duplicate.
 */
#include "velbookmarkduplicates.h"

#include "velbookmarkgroup.h"
#include "velbookmarkgrouptraverser.h"

#include <QHash>

namespace
{
int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        return 80;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return 443;
    if (scheme == QLatin1String("ftp"))
        return 21;
    return -1;
}

// RFC 3986's removal of "." and ".." segments; Qt's own adjustment leaves an
// empty segment where "x/.." stood.
QString withoutDotSegments(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    QStringList out;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        const bool last = i == segments.size() - 1;
        if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
            // Index 0 holds the empty text before a leading slash, so it is not popped: "/../a"
            // gives "/a", and "/a/b/../c" gives "/a/c".
            if (segment == QLatin1String("..") && out.size() > 1)
                out.removeLast();
            // A path ending in a dot segment still ends in "/".
            if (last)
                out.append(QString());
            continue;
        }
        out.append(segment);
    }
    return out.join(QLatin1Char('/'));
}

bool isWebScheme(const QString &scheme)
{
    return defaultPort(scheme) != -1;
}

class Collector : public VelBookmarkGroupTraverser
{
public:
    // Maps a key to an index in groups rather than to a pointer, since appending may move the
    // lists.
    QHash<QString, qsizetype> groupOf;
    QList<QList<VelBookmark>> groups;

protected:
    void visit(const VelBookmark &bookmark) override
    {
        const QString key = VelBookmarkDuplicates::normalizedUrl(bookmark.url());
        if (key.isEmpty())
            return;
        const auto it = groupOf.constFind(key);
        if (it == groupOf.constEnd()) {
            groupOf.insert(key, groups.size());
            groups.append({bookmark});
        } else {
            groups[*it].append(bookmark);
        }
    }
};
}

QString VelBookmarkDuplicates::normalizedUrl(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return QString();
    QUrl normal = url;
    // The path goes back in already encoded; the default mode of setPath() would take "%2F"
    // literally and write "%252F".
    if (!normal.path().isEmpty())
        normal.setPath(withoutDotSegments(normal.path(QUrl::FullyEncoded)), QUrl::StrictMode);
    const QString scheme = normal.scheme().toLower();
    normal.setScheme(scheme);
    // A URL without a port reports -1, as does a scheme without a default, so clearing the port
    // then changes nothing.
    if (normal.port() == defaultPort(scheme))
        normal.setPort(-1);
    if (isWebScheme(scheme) && normal.path().isEmpty())
        normal.setPath(QStringLiteral("/"));
    return normal.toString(QUrl::FullyEncoded);
}

QList<QList<VelBookmark>> VelBookmarkDuplicates::find(const VelBookmarkGroup &root)
{
    Collector collector;
    collector.traverse(root);
    QList<QList<VelBookmark>> duplicates;
    for (QList<VelBookmark> &group : collector.groups) {
        if (group.size() > 1)
            duplicates.append(std::move(group));
    }
    return duplicates;
}
