// Loads and saves a bookmark file with the core library alone.
#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkmanager.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    {
        VelBookmarkManager manager(path);
        manager.root().addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")), QString());
        if (!manager.save())
            return 2;
    }
    VelBookmarkManager again(path);
    if (again.root().first().url() != QUrl(QStringLiteral("https://example.org/")))
        return 3;
    std::puts("consumercore: ok");
    return 0;
}
