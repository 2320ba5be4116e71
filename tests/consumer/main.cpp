// Links the installed libraries and uses them as a host would.
#include <VelBookmarks/velbookmarkgroup.h>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const VelBookmark bookmark = VelBookmark::standaloneBookmark(QStringLiteral("Example"),
                                                                 QUrl(QStringLiteral("https://example.org/")),
                                                                 QString());
    if (bookmark.url() != QUrl(QStringLiteral("https://example.org/")))
        return 1;
    std::puts("consumer: ok");
    return 0;
}
