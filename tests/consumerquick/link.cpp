// Links the installed module's library and uses its C++ side.
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velquickbookmarkmanager.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    VelQuickBookmarkManager bookmarks;
    bookmarks.setPath(dir.filePath(QStringLiteral("bookmarks.xml")));
    if (bookmarks.addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/"))) != QStringLiteral("/0"))
        return 3;
    if (bookmarks.manager()->root().first().fullText() != QStringLiteral("Example"))
        return 4;
    std::puts("consumerquick-link: ok");
    return 0;
}
