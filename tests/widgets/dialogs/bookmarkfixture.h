#ifndef BOOKMARKFIXTURE_H
#define BOOKMARKFIXTURE_H

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A bookmark file with this tree, and a manager on it:
//   /0      bookmark "Alpha" https://alpha.example/
//   /1      folder "Work" (description "Job")
//   /1/0      bookmark "Wiki" https://wiki.example/
//   /1/1      folder "Deep"
//   /1/1/0      folder "Deeper"
//   /1/2      bookmark "Tracker" https://tracker.example/
//   /2      separator
//   /3      folder "Empty"
struct BookmarkFixture {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<VelBookmarkManager> manager;

    bool init()
    {
        if (!dir.isValid())
            return false;
        path = dir.filePath(QStringLiteral("bookmarks.xml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<!DOCTYPE xbel>\n"
                   "<xbel>\n"
                   " <bookmark href=\"https://alpha.example/\"><title>Alpha</title></bookmark>\n"
                   " <folder><title>Work</title><desc>Job</desc>\n"
                   "  <bookmark href=\"https://wiki.example/\"><title>Wiki</title></bookmark>\n"
                   "  <folder><title>Deep</title>\n"
                   "   <folder><title>Deeper</title></folder>\n"
                   "  </folder>\n"
                   "  <bookmark href=\"https://tracker.example/\"><title>Tracker</title></bookmark>\n"
                   " </folder>\n"
                   " <separator/>\n"
                   " <folder><title>Empty</title></folder>\n"
                   "</xbel>\n");
        file.close();
        manager = std::make_unique<VelBookmarkManager>(path);
        return true;
    }

    VelBookmark at(const QString &address) const { return manager->findByAddress(address); }

    // Titles of the items of the folder at @p address, as a fresh manager
    // reads them back from the file.
    QStringList savedTitles(const QString &address) const
    {
        VelBookmarkManager reader(path);
        const VelBookmarkGroup group = reader.findByAddress(address).toGroup();
        QStringList titles;
        for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
            titles.append(item.isSeparator() ? QStringLiteral("-") : item.fullText());
        return titles;
    }

    static QStringList titles(const VelBookmarkGroup &group)
    {
        QStringList result;
        for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item))
            result.append(item.isSeparator() ? QStringLiteral("-") : item.fullText());
        return result;
    }
};

#endif
