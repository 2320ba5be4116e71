/*
 * Carries bookmarks through QMimeData, as used by the clipboard and drag and drop.
 * populateMimeData() writes the list twice, as an XBEL document that keeps the whole elements and
 * as plain URLs. fromMimeData() takes the XBEL form when it holds data and builds bookmarks from
 * the URLs only without it. canDecode() looks just at the formats on offer, so data it accepts may
 * still yield an empty list.
 */
#include "velbookmark.h"
#include "xml/veldomwriter_p.h"
#include "file/vellogging_p.h"
#include "velurlmimedata.h"
#include "xml/velxmlguard_p.h"
#include "xml/velxmlreader_p.h"

#include <QMimeData>

namespace
{
QString xbelMimeType()
{
    return QStringLiteral("application/x-xbel");
}
}

VelBookmark::List::List() = default;

void VelBookmark::List::populateMimeData(QMimeData *mimeData) const
{
    if (!mimeData)
        return;

    QDomDocument doc(QStringLiteral("xbel"));
    QDomElement root = doc.createElement(QStringLiteral("xbel"));
    doc.appendChild(root);

    QList<QUrl> urls;
    urls.reserve(size());
    for (const VelBookmark &bookmark : *this) {
        urls.append(bookmark.url());
        const QDomElement element = bookmark.internalElement();
        // A deep copy is appended, since appending the element itself would take it out of the
        // tree it belongs to.
        if (!element.isNull())
            root.appendChild(doc.importNode(element, true));
    }
    mimeData->setUrls(urls);
    // The writer does not recurse, unlike QDomDocument::toString, and gives
    // the same text with attributes in a stable order.
    mimeData->setData(xbelMimeType(), VelDomWriter::toUtf8(doc, 1));
}

bool VelBookmark::List::canDecode(const QMimeData *mimeData)
{
    return mimeData && (mimeData->hasFormat(xbelMimeType()) || mimeData->hasUrls());
}

QList<QString> VelBookmark::List::mimeDataTypes()
{
    QList<QString> types{xbelMimeType()};
    types += VelUrlMimeData::mimeDataTypes();
    return types;
}

// Handles read from XBEL point into parentDocument, so the caller keeps it alive while using them;
// the URL fallback leaves it untouched.
VelBookmark::List VelBookmark::List::fromMimeData(const QMimeData *mimeData, QDomDocument &parentDocument)
{
    List bookmarks;
    if (!mimeData)
        return bookmarks;

    const QByteArray payload = mimeData->data(xbelMimeType());
    if (!payload.isEmpty()) {
        // Dropped data is anyone's: absurd nesting or entity declarations
        // would cost the DOM minutes and gigabytes, so they never reach it.
        QString reason;
        // A refusal ends the call with an empty list, even if the data offers URLs too.
        if (VelXmlGuard::check(payload, VelXmlGuard::DefaultMaxDepth, &reason) != VelXmlGuard::Result::Accepted) {
            qCWarning(VELBOOKMARKS_LOG) << "VelBookmark::List::fromMimeData: refused the dropped bookmarks:" << reason;
            return bookmarks;
        }
        if (!VelXmlReader::read(payload, &parentDocument))
            parentDocument.setContent(payload);
        const QDomElement root = parentDocument.documentElement();
        for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
            bookmarks.append(VelBookmark(node.toElement()));
        return bookmarks;
    }

    const QList<QUrl> urls = VelUrlMimeData::urlsFromMimeData(mimeData, 0, nullptr);
    bookmarks.reserve(urls.size());
    // A bare URL brings no title, so its display form, which omits a password, stands in as the
    // text.
    for (const QUrl &url : urls)
        bookmarks.append(VelBookmark::standaloneBookmark(url.toDisplayString(), url, QString()));
    return bookmarks;
}
