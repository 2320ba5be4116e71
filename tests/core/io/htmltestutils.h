#ifndef HTMLTESTUTILS_H
#define HTMLTESTUTILS_H

#include "velbookmarkgroup.h"

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QStringList>

namespace HtmlTest
{
inline QString quoted(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

/*
 * One line per item, indented by depth:
 *   F "title" [toolbar] [key=value ...] [desc="..."]
 *   B "title" <href> [key=value ...] [desc="..."]
 *   S
 * Titles and descriptions are the stored texts, line feeds shown as \n.
 */
inline QString dump(const VelBookmarkGroup &group, int depth = 0)
{
    static const char *const keys[] = {"time_added", "time_visited", "tags", "keyword", "personal_toolbar_folder"};
    QString out;
    for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item)) {
        const QDomElement e = item.internalElement();
        QString line(2 * depth, QLatin1Char(' '));
        if (item.isSeparator()) {
            out += line + QLatin1String("S\n");
            continue;
        }
        const QString title = e.namedItem(QStringLiteral("title")).toElement().text();
        if (item.isGroup()) {
            line += QLatin1String("F ") + quoted(title);
            if (e.attribute(QStringLiteral("toolbar")) == QLatin1String("yes"))
                line += QLatin1String(" toolbar");
        } else {
            line += QLatin1String("B ") + quoted(title) + QLatin1String(" <") + e.attribute(QStringLiteral("href"))
                + QLatin1Char('>');
        }
        for (const char *key : keys) {
            const QString value = item.metaDataItem(QLatin1String(key));
            if (!value.isEmpty())
                line += QLatin1Char(' ') + QLatin1String(key) + QLatin1Char('=') + value;
        }
        const QString desc = e.namedItem(QStringLiteral("desc")).toElement().text();
        if (!desc.isEmpty())
            line += QLatin1String(" desc=") + quoted(desc);
        out += line + QLatin1Char('\n');
        if (item.isGroup())
            out += dump(item.toGroup(), depth + 1);
    }
    return out;
}

inline QString lines(const QStringList &l)
{
    return l.isEmpty() ? QString() : l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

/// A document with an empty root, as a manager makes for a new file.
inline QDomDocument newDocument()
{
    QDomDocument doc(QStringLiteral("xbel"));
    doc.appendChild(doc.createElement(QStringLiteral("xbel")));
    return doc;
}

inline VelBookmarkGroup rootOf(const QDomDocument &doc)
{
    return VelBookmarkGroup(doc.documentElement());
}

/// Levels of elements from @p element down, @p element counting as one.
inline int maxElementDepth(const QDomElement &element)
{
    int below = 0;
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        below = qMax(below, maxElementDepth(c));
    return below + 1;
}

/// A bookmark file of the usual frame around @p body.
inline QByteArray page(const QByteArray &body)
{
    return QByteArrayLiteral("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<H1>Test</H1>\n<DL><p>\n")
        + body + QByteArrayLiteral("\n</DL><p>\n");
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}
}

#endif
