#ifndef BENCH_COLLECTION_H
#define BENCH_COLLECTION_H

#include <QByteArray>
#include <QList>
#include <QString>

namespace Bench
{
enum class Shape {
    Flat,   // every bookmark in the root, after a small toolbar folder
    Nested, // folders of 50 bookmarks, in folders of 50 folders, in the root
};

QString shapeName(Shape shape);

// One generated bookmark, the same in both file formats.
struct Entry {
    QString url;
    QString title;
    QString description; // empty for about a third
    QString icon;
    quint32 added = 0;
    quint32 visited = 0; // 0: never visited, no statistics block items
    int visits = 0;
};

// A deterministic collection of @p bookmarks bookmarks (plus the ten of the
// toolbar folder) with titles, descriptions, icon and private metadata
// blocks like a real file. Cached: the same size and shape give the same
// object.
struct Collection {
    Shape shape = Shape::Flat;
    int bookmarks = 0;
    QList<Entry> entries;  // in document order, toolbar folder first
    QByteArray xbel;       // as the manager saves it: toString(1) style, UTF-8
    QStringList deepAddresses; // the last bookmark of every innermost folder (or of the root)
};

const Collection &collection(int bookmarks, Shape shape);
void releaseCollections();

// Folders only: @p folders folders, all in the root's one folder "/0" (Flat),
// or in the root in folders of 50 (Nested).
QByteArray folderCollection(int folders, Shape shape);
}

#endif
