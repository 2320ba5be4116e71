#ifndef VELDEMOSITEICONS_H
#define VELDEMOSITEICONS_H

#include <QByteArray>
#include <QUrl>

class VelBookmarkManager;

/**
 * The demo's stand-in for the icons that a browser gets with the pages it
 * loads: the demo fetches nothing, so it draws one per site (the host's
 * initial on a colour of its own) and hands it to the manager, as a browser
 * does after loading a page.
 */
class VelDemoSiteIcons
{
public:
    /// Whether @p url is a web page, which has a site icon.
    static bool hasIcon(const QUrl &url);
    /// A PNG icon for the site of @p url.
    static QByteArray draw(const QUrl &url);
    /// Hands in the icon of @p url's site; false when it has none or the manager refused it.
    static bool handIn(VelBookmarkManager *manager, const QUrl &url);
    /// Hands in the icon of every bookmarked web page, as after opening each once; how many.
    static int handInAll(VelBookmarkManager *manager);
};

#endif
