/*
 * Resolves icon names to icons, asking the current theme first and falling back to SVG drawings in
 * the program's Qt resources. For a bookmark, a cached site icon comes before its named icon, and
 * the icon of its kind is the last resort. Lookups of the library's own drawings share one cache
 * that lasts as long as the program. Separately, chooseInstalledTheme() can set an
 * application-wide icon theme when none but the bare base is in use.
 */
#include "velbookmarkicons.h"

#include "velbookmark.h"
#include "velbookmarkiconcache.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

namespace
{
QString ownPath(const QString &name)
{
    return QLatin1String(":/velbookmarks/icons/") + name + QLatin1String(".svg");
}

// Made once per name: a menu of thousands of entries shares a few icons.
QIcon ownIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(name);
    if (it == cache.constEnd()) {
        // A name without a drawing is stored as a null icon, so its file is not looked for again
        // either.
        it = cache.insert(name, QFile::exists(ownPath(name)) ? QIcon(ownPath(name)) : QIcon());
    }
    return *it;
}

QString kindIconName(const VelBookmark &bookmark)
{
    if (bookmark.isGroup()) {
        return QStringLiteral("folder-bookmarks");
    }
    if (bookmark.isSeparator()) {
        return QStringLiteral("edit-clear");
    }
    return QStringLiteral("text-html");
}

// A theme the programs may choose: it has icon folders and builds on "hicolor"
// (cursor-only themes have no folders).
bool isIconThemeOnHicolor(const QString &indexFile)
{
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    bool inTheme = false;
    bool hasDirectories = false;
    bool onHicolor = false;
    bool hidden = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inTheme = line == QLatin1String("[Icon Theme]");
            continue;
        }
        if (!inTheme) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Directories")) {
            hasDirectories = !value.isEmpty();
        } else if (key == QLatin1String("Inherits")) {
            onHicolor = value.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(QLatin1String("hicolor"));
        } else if (key == QLatin1String("Hidden")) {
            hidden = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
    }
    return hasDirectories && onHicolor && !hidden;
}
}

QIcon VelBookmarkIcons::icon(const QString &name)
{
    // Returning early keeps an empty name out of the theme lookup and the cache.
    if (name.isEmpty()) {
        return QIcon();
    }
    return QIcon::fromTheme(name, ownIcon(name));
}

QIcon VelBookmarkIcons::forBookmark(const VelBookmark &bookmark)
{
    if (!bookmark.isSeparator()) {
        const QIcon site = VelBookmarkIconCache::instance()->icon(bookmark);
        if (!site.isNull())
            return site;
    }
    const QString kind = kindIconName(bookmark);
    const QString name = bookmark.icon();
    // A name equal to the kind's is left to the last line, which does that same lookup.
    if (!name.isEmpty() && name != kind) {
        const QIcon own = ownIcon(name);
        const QIcon themed = QIcon::fromTheme(name, own);
        if (!themed.isNull()) {
            return themed;
        }
    }
    return icon(kind);
}

QStringList VelBookmarkIcons::names()
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/velbookmarks/icons")).entryList({QStringLiteral("*.svg")});
    for (const QString &file : files) {
        // Cuts the four characters of ".svg": "folder-new.svg" becomes "folder-new".
        names.append(file.chopped(4));
    }
    names.sort();
    return names;
}

bool VelBookmarkIcons::hasOwnIcon(const QString &name)
{
    return !name.isEmpty() && QFile::exists(ownPath(name));
}

QString VelBookmarkIcons::chooseInstalledTheme()
{
    const QString current = QIcon::themeName();
    // A theme already chosen by the platform or program is left alone.
    if (!current.isEmpty() && current != QLatin1String("hicolor")) {
        return current;
    }
    QStringList candidates;
    const QStringList paths = QIcon::themeSearchPaths();
    for (const QString &path : paths) {
        const QStringList themes = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &theme : themes) {
            // A theme found under several search paths is listed once. Candidates keep the order
            // of the paths, and the order of names within each path, so the first one is the same
            // on every run with the same themes installed.
            if (!candidates.contains(theme) && isIconThemeOnHicolor(path + QLatin1Char('/') + theme + QLatin1String("/index.theme"))) {
                candidates.append(theme);
            }
        }
    }
    if (candidates.isEmpty()) {
        // Nothing suitable is installed, so the setting stays as it was: empty or "hicolor".
        return current;
    }
    QIcon::setThemeName(candidates.constFirst());
    return candidates.constFirst();
}
