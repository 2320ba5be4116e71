/*
 * Reads and edits a folder directly in the DOM, keeping no item list of its own, so positions are
 * found by walking the children anew. Stepping and counting go through nextKnownTag(), which makes
 * the positions in indexOf(), insertAt() and itemAt() agree and leaves out children such as a
 * folder's title. Moves rely on QDom taking a node out of its old parent when it is inserted
 * elsewhere.
 */
#include "velbookmarkgroup.h"

#include <algorithm>
#include <vector>

namespace
{
QString tag(const char *name)
{
    return QString::fromLatin1(name);
}

bool isKnownItem(const QDomElement &element)
{
    const QString name = element.tagName();
    return name == QLatin1String("bookmark") || name == QLatin1String("folder") || name == QLatin1String("separator");
}
}

VelBookmarkGroup::VelBookmarkGroup() = default;

VelBookmarkGroup::VelBookmarkGroup(const QDomElement &elem)
    : VelBookmark(elem)
{
}

bool VelBookmarkGroup::isOpen() const
{
    return element.attribute(tag("folded")) == QLatin1String("no");
}

VelBookmark VelBookmarkGroup::first() const
{
    return VelBookmark(nextKnownTag(element.firstChildElement(), true));
}

VelBookmark VelBookmarkGroup::previous(const VelBookmark &current) const
{
    return VelBookmark(nextKnownTag(current.internalElement().previousSiblingElement(), false));
}

VelBookmark VelBookmarkGroup::next(const VelBookmark &current) const
{
    return VelBookmark(nextKnownTag(current.internalElement().nextSiblingElement(), true));
}

int VelBookmarkGroup::indexOf(const VelBookmark &bookmark) const
{
    int counter = 0;
    for (VelBookmark item = first(); !item.isNull(); item = next(item), ++counter) {
        if (item == bookmark)
            return counter;
    }
    return -1;
}

// The new nodes come from this element's owner document. A QDom handle shares its node, so the
// title added after appendChild() still lands in the tree.
VelBookmarkGroup VelBookmarkGroup::createNewFolder(const QString &text)
{
    if (element.isNull())
        return VelBookmarkGroup();
    QDomDocument doc = element.ownerDocument();
    QDomElement folder = doc.createElement(tag("folder"));
    element.appendChild(folder);
    QDomElement title = doc.createElement(tag("title"));
    folder.appendChild(title);
    title.appendChild(doc.createTextNode(text));
    return VelBookmarkGroup(folder);
}

VelBookmark VelBookmarkGroup::createNewSeparator()
{
    if (element.isNull())
        return VelBookmark();
    QDomElement separator = element.ownerDocument().createElement(tag("separator"));
    element.appendChild(separator);
    return VelBookmark(separator);
}

// Returns the handle it was given even when nothing was appended, so the result does not tell
// whether the move took place.
VelBookmark VelBookmarkGroup::addBookmark(const VelBookmark &bookmark)
{
    const QDomElement item = bookmark.internalElement();
    // Into itself or one of its descendants would make the tree a cycle.
    if (!element.isNull() && !item.isNull() && !bookmark.isAncestorOf(*this))
        element.appendChild(item);
    return bookmark;
}

VelBookmark VelBookmarkGroup::addBookmark(const QString &text, const QUrl &url, const QString &icon)
{
    if (element.isNull())
        return VelBookmark();
    QDomDocument doc = element.ownerDocument();
    QDomElement bookmarkElement = doc.createElement(tag("bookmark"));
    bookmarkElement.setAttribute(tag("href"), url.toString(QUrl::FullyEncoded));
    QDomElement title = doc.createElement(tag("title"));
    bookmarkElement.appendChild(title);
    title.appendChild(doc.createTextNode(text));

    VelBookmark bookmark = addBookmark(VelBookmark(bookmarkElement));
    bookmark.setIcon(icon);
    return bookmark;
}

bool VelBookmarkGroup::moveBookmark(const VelBookmark &bookmark, const VelBookmark &after)
{
    const QDomElement item = bookmark.internalElement();
    if (element.isNull() || item.isNull() || bookmark.isAncestorOf(*this))
        return false;

    if (!after.isNull()) {
        const QDomElement afterElement = after.internalElement();
        // The anchor must be another child of this very element; an item cannot be placed after
        // itself.
        if (afterElement == item || afterElement.parentNode() != element)
            return false;
        return !element.insertAfter(item, afterElement).isNull();
    }

    if (!element.hasChildNodes())
        return !element.appendChild(item).isNull();

    // Searching from the first child element rather than the first child node
    // keeps a front insertion in front when a comment or text comes first.
    const QDomElement firstItem = nextKnownTag(element.firstChildElement(), true);
    // The folder has children but no items, for example only a title, so the item goes behind
    // them.
    if (firstItem.isNull())
        return !element.appendChild(item).isNull();
    if (firstItem == item)
        return true;
    return !element.insertBefore(item, firstItem).isNull();
}

bool VelBookmarkGroup::insertAt(const VelBookmark &bookmark, int position)
{
    std::vector<VelBookmark> items;
    for (VelBookmark item = first(); !item.isNull(); item = next(item))
        items.push_back(item);
    const std::size_t end = position < 0 ? items.size() : std::min(items.size(), std::size_t(position));
    VelBookmark after;
    // Looks for the nearest item before the target, passing over the moved one, which cannot be
    // its own anchor. With items A, B, C, moving A to 2 anchors on B and gives B, A, C; moving B
    // to 2 skips B, anchors on A and leaves the order alone. If none is found, after stays null
    // and moveBookmark() inserts at the front.
    for (std::size_t i = end; i > 0 && after.isNull(); --i) {
        if (items[i - 1] != bookmark)
            after = items[i - 1];
    }
    return moveBookmark(bookmark, after);
}

VelBookmark VelBookmarkGroup::itemAt(const QString &address) const
{
    if (isNull() || !isWellFormedAddress(address))
        return VelBookmark();
    // An empty address has no parts, so the loop is skipped and the folder itself is returned. For
    // "/0/2" the first round takes the first item, and the second, if that is a folder, steps on
    // twice from its first item.
    VelBookmark item = *this;
    const QStringList parts = address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!item.isGroup())
            return VelBookmark();
        const VelBookmarkGroup folder = item.toGroup();
        VelBookmark child = folder.first();
        for (int steps = part.toInt(); steps > 0 && !child.isNull(); --steps)
            child = folder.next(child);
        if (child.isNull())
            return VelBookmark();
        item = child;
    }
    return item;
}

void VelBookmarkGroup::deleteBookmark(const VelBookmark &bookmark)
{
    const QDomElement item = bookmark.internalElement();
    if (!item.isNull() && item.parentNode() == element)
        element.removeChild(item);
}

bool VelBookmarkGroup::isToolbarGroup() const
{
    return element.attribute(tag("toolbar")) == QLatin1String("yes");
}

QDomElement VelBookmarkGroup::findToolbar() const
{
    if (isToolbarGroup())
        return element;

    // Pre-order over the folders, without recursion.
    const QString folderTag = tag("folder");
    const QString toolbarAttribute = tag("toolbar");
    QDomElement current = element.firstChildElement(folderTag);
    while (!current.isNull()) {
        if (current.attribute(toolbarAttribute) == QLatin1String("yes"))
            return current;
        const QDomElement child = current.firstChildElement(folderTag);
        if (!child.isNull()) {
            current = child;
            continue;
        }
        // No subfolder left to enter: climb until a folder has a next sibling. With A holding A1,
        // and B beside A, the walk goes A, A1, back to A, then B.
        while (!current.isNull() && current != element) {
            const QDomElement sibling = current.nextSiblingElement(folderTag);
            if (!sibling.isNull()) {
                current = sibling;
                break;
            }
            current = current.parentNode().toElement();
        }
        // Back at the start, the subtree is done; without this break the outer loop would enter
        // the first subfolder again and never end.
        if (current == element)
            break;
    }
    return QDomElement();
}

QList<QUrl> VelBookmarkGroup::groupUrlList() const
{
    QList<QUrl> urls;
    for (VelBookmark item = first(); !item.isNull(); item = next(item)) {
        if (!item.isSeparator() && !item.isGroup())
            urls.append(item.url());
    }
    return urls;
}

// The start element itself is tested first, so callers pass the neighbour to begin with; passing
// the current item would return that item again.
QDomElement VelBookmarkGroup::nextKnownTag(const QDomElement &start, bool goNext) const
{
    for (QDomElement e = start; !e.isNull(); e = goNext ? e.nextSiblingElement() : e.previousSiblingElement()) {
        if (isKnownItem(e))
            return e;
    }
    return QDomElement();
}
