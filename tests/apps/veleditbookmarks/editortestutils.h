#ifndef EDITORTESTUTILS_H
#define EDITORTESTUTILS_H

#include "velbookmarkgroup.h"
#include "velbookmarkmodel.h"

#include <QFile>
#include <QString>

namespace EditorTest
{
// A small tree with what an exact restore must keep: a comment and an
// element of another name between items, a title after a folder's items,
// metadata, a bookmark without "href" and a bookmark without title.
//   /0 Open (stored open)  /0/0 Alpha  /0/1 Closed  /0/1/0 Charlie  /0/1/1 delta  /0/2 Bravo
//   /1 separator  /2 Echo  /3 No location  /4 (no title)  /5 Empty (folder)
inline const char fixture[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xbel>
<xbel xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:tivpriv="http://www.velbookmarks.org/tivpriv">
 <folder folded="no">
  <title>Open</title>
  <bookmark href="https://alpha.example/"><title>Alpha</title><info><metadata owner="http://www.velbookmarks.org"><visit_count>3</visit_count><time_visited>1700000000</time_visited></metadata></info></bookmark>
  <!-- a note between items -->
  <folder>
   <bookmark href="https://charlie.example/"><title>Charlie</title></bookmark>
   <title>Closed</title>
   <bookmark href="https://delta.example/"><title>delta</title><desc>Fourth</desc></bookmark>
  </folder>
  <bookmark href="https://bravo.example/"><title>Bravo</title></bookmark>
 </folder>
 <separator/>
 <bookmark href="https://echo.example/path"><title>Echo</title></bookmark>
 <unknown keep="me"/>
 <bookmark><title>No location</title></bookmark>
 <bookmark href="https://untitled.example/"/>
 <folder folded="no"><title>Empty</title></folder>
</xbel>
)";

// A browser's bookmark file: a folder with a described bookmark, a separator
// and a bookmark whose location the fixture has already (Alpha's). Imported,
// it gives "Browser Bookmarks[News[News site],-,Alpha again]".
inline const char htmlFixture[] = R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Browser Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000">News</H3>
    <DL><p>
        <DT><A HREF="https://news.example/" ADD_DATE="1700000001">News site</A>
        <DD>Every morning
    </DL><p>
    <HR>
    <DT><A HREF="https://alpha.example/">Alpha again</A>
</DL><p>
)";

// The outline of the fixture's root folder.
inline const char fixtureOutline[] = "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[]";

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names of a folder's items, folders with their items in brackets:
// "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo".
inline QString outline(const VelBookmarkGroup &folder)
{
    QStringList parts;
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (item.isSeparator())
            parts.append(QStringLiteral("-"));
        else if (item.isGroup())
            parts.append(item.fullText() + QLatin1Char('[') + outline(item.toGroup()) + QLatin1Char(']'));
        else
            parts.append(item.fullText());
    }
    return parts.join(QLatin1Char(','));
}

// The same for the rows that a model (or a proxy on it) shows below @p parent,
// with the names as stored (the editing text): an item without title shows a
// stand-in, which the tests of that look at the display text.
inline QString outline(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const VelBookmark item = index.data(VelBookmarkModel::BookmarkRole).value<VelBookmark>();
        if (item.isSeparator())
            parts.append(QStringLiteral("-"));
        else if (item.isGroup())
            parts.append(index.data(Qt::EditRole).toString() + QLatin1Char('[') + outline(model, index) + QLatin1Char(']'));
        else
            parts.append(index.data(Qt::EditRole).toString());
    }
    return parts.join(QLatin1Char(','));
}
}

#endif
