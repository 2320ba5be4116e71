/*
 * Shows one address, either as the document itself or as a generated placeholder. Callers and
 * clicked links both go through load(), which stores address and title, fills the browser and then
 * announces the change. url() reads the stored address because a placeholder does not set the
 * browser's source.
 */
#include "veldemopage.h"

#include <QFileInfo>

VelDemoPage::VelDemoPage(QWidget *parent)
    : QTextBrowser(parent)
{
    // Links go through load(), so that remote ones become placeholders too.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &VelDemoPage::followLink);
}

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
    // The suffix is compared in lower case, so "NOTES.TXT" counts as text; folders and other file
    // types get a placeholder.
    return info.isFile() && info.isReadable() && textSuffixes.contains(info.suffix().toLower());
}

void VelDemoPage::load(const QUrl &url, const QString &title)
{
    m_url = url;
    m_title = title;
    if (isShownLocally(url)) {
        setSource(url);
    } else {
        const QString name = title.isEmpty() ? url.toDisplayString() : title;
        const QString address = url.toDisplayString();
        // One arg() call fills all markers in a single pass; chained calls would take the "%20" of
        // an encoded address for a marker. Escaping keeps markup in titles as plain text.
        setHtml(QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>"
                               "<p>%2</p><p><a href=\"%3\">%4</a></p></body></html>")
                    .arg(name.toHtmlEscaped(),
                         tr("This demo does not fetch pages from the network. The page at this address would be shown here:")
                             .toHtmlEscaped(),
                         QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), address.toHtmlEscaped()));
    }
    // Emitted last, because receivers read url() and title() at once.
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
    // A relative link is completed from the current address. No title is passed, so the old one is
    // not carried over.
    load(m_url.resolved(link));
}
