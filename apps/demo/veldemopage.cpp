/*
 * Shows one address per tab in a text browser without fetching anything remote. Every address,
 * whether given by a caller or clicked as a link, passes through load(), which picks one of three
 * forms: the generated start page, a local document, or a placeholder. load() also keeps the
 * address and the given title, from which url(), title() and the resolving of relative links work
 * afterwards.
 */
#include "veldemopage.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{
// A command's name as its menu shows it, for the page to name it.
QString commandName(const char *context, const char *text, const char *comment = nullptr)
{
    // Context, text and comment must match those under which the menu's own text is translated, or
    // the lookup returns the source text. "&Edit Bookmarks…" becomes "Edit Bookmarks" in bold: the
    // mnemonic mark and the final ellipsis go.
    QString name = QCoreApplication::translate(context, text, comment);
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QChar(0x2026))) {
        name.chop(1);
    }
    return QLatin1String("<b>") + name.toHtmlEscaped() + QLatin1String("</b>");
}
}

VelDemoPage::VelDemoPage(QWidget *parent)
    : QTextBrowser(parent)
{
    // Links go through load(), so that remote ones become placeholders too.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &VelDemoPage::followLink);
}

// The answer depends on the file's state at the moment of the call. Folders, unreadable files and
// other suffixes give false; the suffix is compared in lower case, so "Notes.TXT" counts as text.
bool VelDemoPage::isShownLocally(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc")) {
        return true;
    }
    if (!url.isLocalFile()) {
        return false;
    }
    const QFileInfo info(url.toLocalFile());
    static const QStringList textSuffixes{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("txt"),
                                          QStringLiteral("md")};
    return info.isFile() && info.isReadable() && textSuffixes.contains(info.suffix().toLower());
}

QUrl VelDemoPage::welcomePage()
{
    // Serves as a marker: load() compares against it and generates the document instead of reading
    // it from this address.
    return QUrl(QStringLiteral("qrc:/velbookmarks-demo/welcome.html"));
}

QString VelDemoPage::welcomeHtml()
{
    // These strings are HTML already, with bold tags inside, so they go into the list unescaped,
    // unlike the plain texts below.
    const QString items[] = {
        tr("Open the %1 menu and pick an entry: it opens in this tab.")
            .arg(commandName("VelDemoWindow", "&Bookmarks")),
        tr("Hold <b>Ctrl</b> or use the middle mouse button to open it in a new tab, hold <b>Shift</b> to open it "
           "in a new window."),
        tr("Use %1 at the end of a folder's menu.")
            .arg(commandName("VelBookmarkMenu", "Open Folder in Tabs", "@action:inmenu")),
        tr("Type an address in the address line, then %1; the bookmark file on disk gains the page at once.")
            .arg(commandName("VelStandardAction", "&Add Bookmark", "@action:inmenu")),
        tr("Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.")
            .arg(commandName("VelStandardAction", "&Edit Bookmarks…", "@action:inmenu")),
    };
    QString list;
    for (const QString &item : items) {
        list += QLatin1String("<li>") + item + QLatin1String("</li>\n");
    }
    // One arg() call with all six texts replaces the markers in a single pass, so a percent sign
    // and digit inside an inserted text is not taken for a marker.
    return QStringLiteral("<html><head><title>%1</title></head><body>\n<h1>%2</h1>\n<p>%3</p>\n<h3>%4</h3>\n<ul>\n%5</ul>\n"
                          "<p>%6</p>\n</body></html>\n")
        .arg(tr("Welcome", "@title the start page").toHtmlEscaped(),
             QCoreApplication::translate("main", "VelBookmarks Demo").toHtmlEscaped(),
             tr("This small program shows the bookmark library at work in a host with tabs. It opens no web pages: "
                "a tab shows this page, a local HTML or text file, or a placeholder that names the address.")
                 .toHtmlEscaped(),
             tr("Try this").toHtmlEscaped(), list,
             tr("The toolbar under the address line shows the bookmarks toolbar folder.").toHtmlEscaped());
}

void VelDemoPage::load(const QUrl &url, const QString &title)
{
    // Kept here because setHtml() does not change the browser's source(), which would therefore
    // not name generated pages.
    m_url = url;
    m_title = title;
    // Tested first, since the qrc scheme would also pass isShownLocally() and send the address to
    // setSource().
    if (url == welcomePage()) {
        // Made from the catalogs, so that it comes in the user's language.
        setHtml(welcomeHtml());
    } else if (isShownLocally(url)) {
        setSource(url);
    } else {
        // The address appears in two forms: readable for the heading and link text, encoded for
        // the link target. All of them are escaped, as titles and addresses may contain markup
        // characters.
        const QString name = title.isEmpty() ? url.toDisplayString() : title;
        const QString address = url.toDisplayString();
        setHtml(QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>"
                               "<p>%2</p><p><a href=\"%3\">%4</a></p></body></html>")
                    .arg(name.toHtmlEscaped(),
                         tr("This demo does not fetch pages from the network. The page at this address would be shown here:")
                             .toHtmlEscaped(),
                         QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), address.toHtmlEscaped()));
    }
    // Sent last, so that a slot reading url() or title() already gets the new page's values.
    Q_EMIT pageChanged();
}

QUrl VelDemoPage::url() const
{
    return m_url;
}

QString VelDemoPage::title() const
{
    const QString documentTitle = this->documentTitle();
    if (!documentTitle.isEmpty()) {
        return documentTitle;
    }
    if (!m_title.isEmpty()) {
        return m_title;
    }
    return m_url.toDisplayString();
}

void VelDemoPage::followLink(const QUrl &link)
{
    load(m_url.resolved(link));
}
