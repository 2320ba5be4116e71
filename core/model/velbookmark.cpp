/*
 * Implements a handle on one XBEL item by reading and writing its DOM element directly, with
 * nothing cached, so two handles on one element see each other's changes at once. Titles and
 * descriptions live in child elements and the URL in an attribute. Icons, MIME type, visit
 * statistics, keyword and tags live in owner-marked "metadata" blocks under "info", which
 * metaData() finds or creates. The private items go through metaDataItem() and setMetaDataItem().
 * Addresses are paths of positions: address() builds one by climbing to the root, while the static
 * helpers work on the text alone.
 */
#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velstringhandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMimeDatabase>
#include <QMimeType>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace
{
QString tag(const char *name)
{
    return QString::fromLatin1(name);
}

// The first child element named @p name, created and appended when missing
// and @p create is true.
QDomElement childElement(QDomElement parent, const QString &name, bool create)
{
    // The parameter is a copy of the handle but refers to the same node, so an append here changes
    // the caller's document. Callers rule out a null parent before they pass create as true.
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull() && create) {
        child = parent.ownerDocument().createElement(name);
        parent.appendChild(child);
    }
    return child;
}

// Writers keep their text in the element's first child, a text node.
void setFirstChildText(QDomElement textElement, const QString &text)
{
    // An element without children first gets an empty text node, so the code below has something
    // to set.
    if (textElement.firstChild().isNull())
        textElement.appendChild(textElement.ownerDocument().createTextNode(QString()));
    // Only the first child is replaced. If it is not a text node, toText() gives a null node and
    // the element stays as it was.
    QDomText textNode = textElement.firstChild().toText();
    if (!textNode.isNull())
        textNode.setData(text);
}

// Whether @p name can be written as a tag name. The keys the library and
// most applications use are plain ASCII names; anything else is put to the
// XML reader itself.
bool isElementName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Digits, "-" and "." are accepted only after the first character, as in XML names:
    // "time_added" passes here, while "2nd" goes on to the reader, which refuses it.
    const auto plain = [](QChar c, bool first) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_')
            return true;
        return !first && ((u >= '0' && u <= '9') || u == '-' || u == '.');
    };
    bool ascii = plain(name.at(0), true);
    for (qsizetype i = 1; ascii && i < name.size(); ++i)
        ascii = plain(name.at(i), false);
    if (ascii)
        return true;

    // Wrapping the name as an empty element lets the reader apply the full XML rules, for instance
    // to non-ASCII letters or a colon.
    QXmlStreamReader reader(QLatin1Char('<') + name + QLatin1String("/>"));
    // Documents are read without namespace processing, so a prefix is part of the name.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    // The comparison with the whole name matters: a key such as "a b='1'" parses without error,
    // but as element "a" with an attribute, so it must be refused.
    if (reader.hasError() || reader.qualifiedName() != name)
        return false;
    // The remaining input is read as well, because an error may show up only after the start tag.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// A missing child gives a null element, whose text is empty, so callers need no check of their
// own.
QString singleLineText(const QDomElement &element, const char *childName)
{
    QString text = element.firstChildElement(tag(childName)).text();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
}

VelBookmark::VelBookmark() = default;

VelBookmark::VelBookmark(const QDomElement &elem)
    : element(elem)
{
}

VelBookmark::VelBookmark(const VelBookmark &other) = default;
VelBookmark &VelBookmark::operator=(const VelBookmark &other) = default;
VelBookmark::~VelBookmark() = default;

bool VelBookmark::isGroup() const
{
    const QString name = element.tagName();
    return name == QLatin1String("folder") || name == QLatin1String("xbel");
}

bool VelBookmark::isSeparator() const
{
    return element.tagName() == QLatin1String("separator");
}

bool VelBookmark::isNull() const
{
    return element.isNull();
}

// The root's parent is the document node, which is not an element, so the root reports false.
bool VelBookmark::hasParent() const
{
    return element.parentNode().isElement();
}

QString VelBookmark::text() const
{
    return VelStringHandler::csqueeze(fullText(), 40);
}

QString VelBookmark::fullText() const
{
    if (isSeparator())
        return QCoreApplication::translate("VelBookmark", "--- separator ---", "Bookmark separator");
    return singleLineText(element, "title");
}

void VelBookmark::setFullText(const QString &fullText)
{
    if (element.isNull())
        return;
    setFirstChildText(childElement(element, tag("title"), true), fullText);
}

QUrl VelBookmark::url() const
{
    return QUrl(element.attribute(tag("href")), QUrl::TolerantMode);
}

void VelBookmark::setUrl(const QUrl &url)
{
    if (element.isNull())
        return;
    QDomElement e = element;
    e.setAttribute(tag("href"), url.toString());
}

QString VelBookmark::icon() const
{
    // Each step of this chain accepts a null node and passes on a null or empty result, so a
    // missing block or icon element simply ends as an empty name. Passing false keeps the lookup
    // from creating a block.
    QString name = metaData(QLatin1String(sharedMetadataOwner), false)
                       .firstChildElement(tag("bookmark:icon"))
                       .attribute(tag("name"));
    if (name.isEmpty())
        name = element.attribute(tag("icon"));

    if (!name.isEmpty()) {
        // Names written by older versions of the icon theme.
        if (name == QLatin1String("bookmark_folder"))
            return tag("folder-bookmarks");
        if (name == QLatin1String("www"))
            return tag("internet-web-browser");
        return name;
    }

    // The kind is tested before the MIME lookup, since folders and separators have no address from
    // which a type could be derived.
    if (isGroup())
        return tag("folder-bookmarks");
    if (isSeparator())
        return tag("edit-clear");

    const QMimeDatabase db;
    // A stored MIME type wins over a guess from the URL. If the database does not know the stored
    // name, the result is empty and the URL is not tried.
    const QString type = mimeType();
    QMimeType mime;
    if (!type.isEmpty()) {
        mime = db.mimeTypeForName(type);
    } else {
        const QUrl address = url();
        // Qt's lookup by file name crashes on a name holding NUL characters,
        // which a file from anywhere may hold; such a name has no type anyway.
        mime = address.path().contains(QChar(u'\0')) ? db.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                                       : db.mimeTypeForUrl(address);
    }
    return mime.isValid() ? mime.iconName() : QString();
}

void VelBookmark::setIcon(const QString &icon)
{
    QDomElement block = metaData(QLatin1String(sharedMetadataOwner), true).toElement();
    if (block.isNull())
        return;
    childElement(block, tag("bookmark:icon"), true).setAttribute(tag("name"), icon);

    // Otherwise an empty name would fall back to the stale older attribute.
    QDomElement e = element;
    if (!e.attribute(tag("icon")).isEmpty())
        e.removeAttribute(tag("icon"));
}

QString VelBookmark::siteIcon() const
{
    return metaData(QLatin1String(sharedMetadataOwner), false)
        .firstChildElement(tag("bookmark:icon"))
        .attribute(tag("href"));
}

void VelBookmark::setSiteIcon(const QString &href)
{
    if (href.isEmpty()) {
        // Removal looks the block up without creating it, so clearing an icon that was never set
        // leaves no empty metadata behind.
        QDomElement icon = metaData(QLatin1String(sharedMetadataOwner), false).firstChildElement(tag("bookmark:icon"));
        if (!icon.isNull())
            icon.removeAttribute(tag("href"));
        return;
    }
    QDomElement block = metaData(QLatin1String(sharedMetadataOwner), true).toElement();
    if (block.isNull())
        return;
    childElement(block, tag("bookmark:icon"), true).setAttribute(tag("href"), href);
}

QString VelBookmark::description() const
{
    if (isSeparator())
        return QString();
    return singleLineText(element, "desc");
}

void VelBookmark::setDescription(const QString &description)
{
    if (element.isNull())
        return;
    setFirstChildText(childElement(element, tag("desc"), true), description);
}

QString VelBookmark::mimeType() const
{
    return metaData(QLatin1String(mimeNamespaceUri), false)
        .firstChildElement(tag("mime:mime-type"))
        .attribute(tag("type"));
}

void VelBookmark::setMimeType(const QString &mimeType)
{
    QDomElement block = metaData(QLatin1String(mimeNamespaceUri), true).toElement();
    if (block.isNull())
        return;
    childElement(block, tag("mime:mime-type"), true).setAttribute(tag("type"), mimeType);
}

// Although const, this may change the document: the first call on an item with the older attribute
// moves the flag, and later calls find only the private item.
bool VelBookmark::showInToolbar() const
{
    // Older files kept the flag as an attribute; move it into the private block.
    if (element.hasAttribute(tag("showintoolbar"))) {
        // The value has to be read before the attribute is removed. Anything other than "yes"
        // migrates as "no".
        const bool show = element.attribute(tag("showintoolbar")) == QLatin1String("yes");
        // A non-const copy of the handle is needed to edit the shared node from a const method.
        QDomElement e = element;
        e.removeAttribute(tag("showintoolbar"));
        const_cast<VelBookmark *>(this)->setShowInToolbar(show);
    }
    return metaDataItem(tag("showintoolbar")) == QLatin1String("yes");
}

void VelBookmark::setShowInToolbar(bool show)
{
    setMetaDataItem(tag("showintoolbar"), show ? tag("yes") : tag("no"), OverwriteExisting);
}

VelBookmarkGroup VelBookmark::parentGroup() const
{
    // For the root, toElement() turns the document node into a null element, so the group is null
    // too.
    return VelBookmarkGroup(element.parentNode().toElement());
}

VelBookmarkGroup VelBookmark::toGroup() const
{
    return VelBookmarkGroup(element);
}

// Climbs from the item to "xbel", noting the position at each level. For the second item of the
// root's first folder it collects 1, then 0, and writes them in reverse as "/0/1". The root itself
// collects nothing and gives an empty string.
QString VelBookmark::address() const
{
    // Walks up instead of recursing, so deep trees cannot exhaust the stack.
    QList<int> positions;
    QDomElement e = element;
    QString prefix;
    for (;;) {
        // This test comes before the parent test, so that a root element ends the walk normally
        // even when it has no parent node.
        if (e.tagName() == QLatin1String("xbel"))
            break;
        if (e.parentNode().isNull()) {
            prefix = tag("ERROR");
            break;
        }
        const VelBookmarkGroup parent(e.parentNode().toElement());
        positions.append(parent.indexOf(VelBookmark(e)));
        e = parent.internalElement();
    }
    QString result = prefix;
    // The positions were gathered from the item upwards, while an address reads from the root
    // downwards.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        result += QLatin1Char('/') + QString::number(*it);
    return result;
}

int VelBookmark::positionInParent() const
{
    return parentGroup().indexOf(*this);
}

QDomElement VelBookmark::internalElement() const
{
    return element;
}

VelBookmark VelBookmark::standaloneBookmark(const QString &title, const QUrl &url, const QString &icon)
{
    // The scratch document may go away with this call: Qt keeps the bookmark
    // element alive as a parentless node while handles refer to it.
    QDomDocument doc(tag("xbel"));
    QDomElement root = doc.createElement(tag("xbel"));
    doc.appendChild(root);
    VelBookmarkGroup group(root);
    group.addBookmark(title, url, icon);
    return group.first();
}

// For "/0/12" the text after the last slash is "12", giving 12. Without a slash, lastIndexOf()
// returns -1 and the whole string is tried as a number.
int VelBookmark::positionInParent(const QString &address)
{
    const QStringView last = QStringView(address).mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    bool ok = false;
    const int position = last.toInt(&ok, 10);
    return ok ? position : 0;
}

// "/0/12" becomes "/0", and "/0" becomes the empty root address. Text without a slash comes back
// unchanged.
QString VelBookmark::parentAddress(const QString &address)
{
    const int slash = address.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? address : address.left(slash);
}

QString VelBookmark::previousAddress(const QString &address)
{
    // A last part that is no number also reads as position 0, so such an address gives an empty
    // result just like a first item.
    const qint64 position = positionInParent(address);
    if (position == 0)
        return QString();
    return parentAddress(address) + QLatin1Char('/') + QString::number(position - 1);
}

QString VelBookmark::nextAddress(const QString &address)
{
    // The wider type keeps the addition below from overflowing when the position is the largest
    // int.
    const qint64 position = positionInParent(address);
    return parentAddress(address) + QLatin1Char('/') + QString::number(position + 1);
}

QString VelBookmark::commonParent(const QString &addressA, const QString &addressB)
{
    const QLatin1String error("ERROR");
    if (addressA == error || addressB == error)
        return tag("ERROR");

    // The added slash makes whole parts compare, not just characters. For "/0/12" and "/0/1" the
    // match breaks at "2" against "/", the last common slash is at index 2, and the result is
    // "/0". It also lets an address be its own common parent: "/0" and "/0/3" give "/0".
    const QString a = addressA + QLatin1Char('/');
    const QString b = addressB + QLatin1Char('/');
    const qsizetype length = qMin(a.size(), b.size());
    qsizetype lastSlash = 0;
    for (qsizetype i = 0; i < length && a.at(i) == b.at(i); ++i) {
        if (a.at(i) == QLatin1Char('/'))
            lastSlash = i;
    }
    return addressA.left(lastSlash);
}

// The limit of nine digits keeps each part, at most 999999999, within the range of a 32-bit int.
// "/0/12" matches and so does the empty root address; "/0/" and "0/12" do not.
bool VelBookmark::isWellFormedAddress(const QString &address)
{
    // Anchored at the very end: "$" alone would let a final newline through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("(/[0-9]{1,9})*")));
    return pattern.match(address).hasMatch();
}

bool VelBookmark::isAncestorOf(const VelBookmark &item) const
{
    if (element.isNull())
        return false;
    // The walk starts at the item itself, so an item counts as its own ancestor. Nodes are
    // compared by identity, so an equal-looking element elsewhere does not match.
    for (QDomNode node = item.element; !node.isNull(); node = node.parentNode()) {
        if (node == element)
            return true;
    }
    return false;
}

VelBookmark VelBookmark::commonAncestor(const VelBookmark &a, const VelBookmark &b)
{
    // Climbing from b tries the deepest candidate first, so the first one that also holds a is the
    // answer. The loop stops at the document node, which is not an element.
    for (QDomNode node = b.element; node.isElement(); node = node.parentNode()) {
        const VelBookmark candidate(node.toElement());
        if (candidate.isAncestorOf(a))
            return candidate;
    }
    return VelBookmark();
}

// Looks for an exact owner match first, then, for the private owner only, for a block without an
// owner, and creates a block only if asked. Callers that only read pass false and must expect a
// null node.
QDomNode VelBookmark::metaData(const QString &owner, bool create) const
{
    if (element.isNull())
        return QDomNode();

    QDomElement info = element.firstChildElement(tag("info"));
    if (info.isNull()) {
        if (!create)
            return QDomNode();
        info = element.ownerDocument().createElement(tag("info"));
        QDomElement e = element;
        e.appendChild(info);
    }

    // Only the library's own owner may claim a block without one; for other owners such a block is
    // passed over.
    const bool isPrivateOwner = owner == QLatin1String(privateMetadataOwner);
    QDomElement candidate;
    for (QDomElement block = info.firstChildElement(); !block.isNull(); block = block.nextSiblingElement()) {
        if (block.tagName() != QLatin1String("metadata"))
            continue;
        const QString blockOwner = block.attribute(tag("owner"));
        // An exact match returns at once, even if an ownerless block came earlier. That is why the
        // ownerless one is only remembered here and adopted after the loop.
        if (blockOwner == owner)
            return block;
        if (isPrivateOwner && blockOwner.isEmpty())
            candidate = block;
    }

    // Blocks written before owners were recorded belong to the library.
    if (!candidate.isNull()) {
        // The adoption is written to the document even when create is false, so a plain read can
        // change it. From then on the block is found by its exact owner.
        candidate.setAttribute(tag("owner"), QLatin1String(privateMetadataOwner));
        return candidate;
    }
    if (!create)
        return QDomNode();

    QDomElement block = element.ownerDocument().createElement(tag("metadata"));
    info.appendChild(block);
    block.setAttribute(tag("owner"), owner);
    return block;
}

QString VelBookmark::metaDataItem(const QString &key) const
{
    const QDomElement block = metaData(QLatin1String(privateMetadataOwner), false).toElement();
    // firstChildElement() takes an empty name as "any element".
    if (key.isEmpty())
        return QString();
    return block.firstChildElement(key).text();
}

void VelBookmark::setMetaDataItem(const QString &key, const QString &value, MetaDataOverwriteMode mode)
{
    // The key becomes a tag name: one that is no XML name would make the saved
    // file unreadable. (An empty key would also overwrite the first item.)
    if (!isElementName(key))
        return;
    QDomElement block = metaData(QLatin1String(privateMetadataOwner), true).toElement();
    if (block.isNull())
        return;
    QDomElement item = childElement(block, key, true);
    // A new item gets an empty text node, which KeepExisting below treats as no value, so the
    // first write succeeds in either mode.
    if (item.firstChild().isNull())
        item.appendChild(item.ownerDocument().createTextNode(QString()));
    QDomText textNode = item.firstChild().toText();
    // An item whose first child is something other than text is left untouched.
    if (textNode.isNull())
        return;
    // This is how "time_added" keeps the first visit: later calls find text here and return, while
    // "time_visited" overwrites.
    if (mode == KeepExisting && !textNode.data().isEmpty())
        return;
    textNode.setData(value);
}

void VelBookmark::updateAccessMetadata()
{
    const QString now = QString::number(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
    setMetaDataItem(tag("time_added"), now, KeepExisting);
    setMetaDataItem(tag("time_visited"), now, OverwriteExisting);

    bool ok = false;
    // A missing or unreadable count starts again from zero, so the first visit stores "1" and a
    // stored "4" becomes "5".
    qint64 count = metaDataItem(tag("visit_count")).toInt(&ok, 10);
    if (!ok)
        count = 0;
    setMetaDataItem(tag("visit_count"), QString::number(count + 1), OverwriteExisting);
}

int VelBookmark::visitCount(bool *ok) const
{
    bool read = false;
    const int count = metaDataItem(tag("visit_count")).toInt(&read, 10);
    if (ok)
        *ok = read;
    return read ? count : 0;
}

QDateTime VelBookmark::lastVisited(bool *ok) const
{
    bool read = false;
    const qint64 seconds = metaDataItem(tag("time_visited")).toLongLong(&read, 10);
    if (ok)
        *ok = read;
    return read ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
}

// The private item is tried first, and the "added" attribute is read only if that gives no valid
// date. The flag reports whether the final date is valid, whichever source it came from.
QDateTime VelBookmark::dateAdded(bool *ok) const
{
    bool read = false;
    const qint64 seconds = metaDataItem(tag("time_added")).toLongLong(&read, 10);
    QDateTime added = read ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
    if (!added.isValid()) {
        const QString attribute = element.attribute(QStringLiteral("added"));
        if (!attribute.isEmpty())
            added = QDateTime::fromString(attribute, Qt::ISODate);
    }
    if (ok)
        *ok = added.isValid();
    return added;
}

namespace
{
// Removes the private item @p key, leaving its block: an empty value is no value.
void removeMetaDataItem(const VelBookmark &item, const QString &key)
{
    // The lookup does not create a block. With no block or no such item the entry is null and
    // nothing is removed.
    QDomElement block = item.metaData(QLatin1String(privateMetadataOwner), false).toElement();
    const QDomElement entry = block.firstChildElement(key);
    if (!entry.isNull())
        block.removeChild(entry);
}
}

QString VelBookmark::keyword() const
{
    return metaDataItem(tag("keyword")).trimmed();
}

void VelBookmark::setKeyword(const QString &keyword)
{
    // Trimming comes first, because leading white space would otherwise make the first section
    // empty. "  foo bar " is stored as "foo".
    const QString word = keyword.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
    if (word.isEmpty())
        removeMetaDataItem(*this, tag("keyword"));
    else
        setMetaDataItem(tag("keyword"), word);
}

QStringList VelBookmark::tags() const
{
    QStringList result;
    const QString text = metaDataItem(tag("tags"));
    // The parts are views into the local text, so each is copied to a string before it is kept.
    // Text such as "a, b,,a" yields "a" and "b"; the comparison is case-sensitive, so "News" and
    // "news" both stay.
    for (const QStringView part : QStringView(text).split(QLatin1Char(','))) {
        const QString name = part.trimmed().toString();
        if (!name.isEmpty() && !result.contains(name))
            result.append(name);
    }
    return result;
}

void VelBookmark::setTags(const QStringList &tags)
{
    QStringList kept;
    for (const QString &tagText : tags) {
        // Commas separate tags in the stored text, so a tag holding one would be read back as
        // several. Splitting it here applies the empty and repeat checks to the same pieces tags()
        // will see.
        for (const QStringView part : QStringView(tagText).split(QLatin1Char(','))) {
            const QString name = part.trimmed().toString();
            if (!name.isEmpty() && !kept.contains(name))
                kept.append(name);
        }
    }
    if (kept.isEmpty())
        removeMetaDataItem(*this, tag("tags"));
    else
        setMetaDataItem(tag("tags"), kept.join(QLatin1Char(',')));
}

void VelBookmark::populateMimeData(QMimeData *mimeData) const
{
    // A list of one item is used so that a single bookmark and a selection produce the same
    // formats.
    List list;
    list.append(*this);
    list.populateMimeData(mimeData);
}

bool VelBookmark::operator==(const VelBookmark &other) const
{
    // Compares node identity, not content: two bookmarks with the same title and URL differ, while
    // two null handles are equal.
    return element == other.element;
}
