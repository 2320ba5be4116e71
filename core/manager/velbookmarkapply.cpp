#include "velbookmarkapply_p.h"

#include "velbookmarkmerge_p.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace
{
bool isItem(const QDomNode &node)
{
    if (!node.isElement())
        return false;
    const QString tag = node.toElement().tagName();
    return tag == QLatin1String("folder") || tag == QLatin1String("bookmark") || tag == QLatin1String("separator");
}

bool sameAttributes(const QDomElement &a, const QDomElement &b)
{
    const QDomNamedNodeMap attributes = a.attributes();
    if (attributes.length() != b.attributes().length())
        return false;
    for (int i = 0; i < attributes.length(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!b.hasAttribute(attribute.name()) || b.attribute(attribute.name()) != attribute.value())
            return false;
    }
    return true;
}

bool sameNode(const QDomNode &a, const QDomNode &b)
{
    if (a.nodeType() != b.nodeType())
        return false;
    if (a.isElement())
        return a.toElement().tagName() == b.toElement().tagName() && sameAttributes(a.toElement(), b.toElement());
    return a.nodeName() == b.nodeName() && a.nodeValue() == b.nodeValue();
}

bool sameDocumentType(const QDomDocumentType &a, const QDomDocumentType &b)
{
    return a.isNull() == b.isNull() && a.name() == b.name() && a.publicId() == b.publicId() && a.systemId() == b.systemId()
        && a.internalSubset() == b.internalSubset();
}

void setAttributes(QDomElement &element, const QDomElement &from)
{
    if (sameAttributes(element, from))
        return;
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList gone;
    for (int i = 0; i < attributes.length(); ++i) {
        const QString name = attributes.item(i).toAttr().name();
        if (!from.hasAttribute(name))
            gone.append(name);
    }
    for (const QString &name : std::as_const(gone))
        element.removeAttribute(name);
    const QDomNamedNodeMap wanted = from.attributes();
    for (int i = 0; i < wanted.length(); ++i) {
        const QDomAttr attribute = wanted.item(i).toAttr();
        if (!element.hasAttribute(attribute.name()) || element.attribute(attribute.name()) != attribute.value())
            element.setAttribute(attribute.name(), attribute.value());
    }
}

// Whether the nodes of @p parent that @p kept does not pick are, with the
// picked ones, in the order and of the content of @p from's.
bool sameFrame(const QDomNode &parent, const QDomNode &from, bool (*kept)(const QDomNode &))
{
    QDomNode a = parent.firstChild();
    QDomNode b = from.firstChild();
    for (; !a.isNull() && !b.isNull(); a = a.nextSibling(), b = b.nextSibling()) {
        const bool keptA = kept(a);
        if (keptA != kept(b))
            return false;
        if (!keptA && !VelBookmarkApply::equal(a, b))
            return false;
    }
    return a.isNull() && b.isNull();
}

// Puts @p from's other nodes around the picked nodes of @p parent, which
// stand in the same order as the picked ones of @p from.
void setFrame(QDomDocument &document, QDomNode &parent, const QDomNode &from, bool (*kept)(const QDomNode &))
{
    if (sameFrame(parent, from, kept))
        return;
    std::vector<QDomNode> picked;
    for (QDomNode child = parent.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        if (kept(child))
            picked.push_back(child);
        else
            parent.removeChild(child);
        child = next;
    }
    size_t at = 0;
    for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (kept(child)) {
            ++at;
            continue;
        }
        const QDomNode copy = document.importNode(child, true);
        if (at < picked.size())
            parent.insertBefore(copy, picked[at]);
        else
            parent.appendChild(copy);
    }
}

bool isRootOrType(const QDomNode &node)
{
    return node.isElement() || node.isDocumentType();
}

std::vector<QDomElement> itemsOf(const QDomElement &folder)
{
    std::vector<QDomElement> items;
    for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isItem(child))
            items.push_back(child.toElement());
    }
    return items;
}

QString titleOf(const QDomElement &element)
{
    return element.firstChildElement(QStringLiteral("title")).text();
}

// Whether every item of @p theirs stands where an item of @p ours stands
// that it plainly is: of the same kind, a bookmark with its address or its
// title. Then the trees differ only in content, the common case of a
// rename, and the items pair by place without the merge's search.
bool pairsInPlace(const QDomElement &ours, const QDomElement &theirs)
{
    std::vector<std::pair<QDomElement, QDomElement>> folders{{ours, theirs}};
    while (!folders.empty()) {
        const auto [folder, from] = folders.back();
        folders.pop_back();
        const std::vector<QDomElement> ourItems = itemsOf(folder);
        const std::vector<QDomElement> theirItems = itemsOf(from);
        if (ourItems.size() != theirItems.size())
            return false;
        for (size_t i = 0; i < ourItems.size(); ++i) {
            const QDomElement &a = ourItems[i];
            const QDomElement &b = theirItems[i];
            const QString tag = a.tagName();
            if (tag != b.tagName())
                return false;
            if (tag == QLatin1String("folder"))
                folders.emplace_back(a, b);
            else if (tag == QLatin1String("bookmark") && a.attribute(QStringLiteral("href")) != b.attribute(QStringLiteral("href"))
                     && titleOf(a) != titleOf(b))
                return false;
        }
    }
    return true;
}

// Theirs' content of a bookmark or separator in place of ours'.
void setContent(QDomDocument &document, QDomElement &element, const QDomElement &from)
{
    setAttributes(element, from);
    if (sameFrame(element, from, [](const QDomNode &) { return false; }))
        return;
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling())
        element.appendChild(document.importNode(child, true));
}

// Makes each item of @p ours the item of @p theirs at its place: the nodes
// between items, the attributes of folders and, when @p contentToo, the
// content of bookmarks and separators. Without it, a bookmark that differs
// means the merge placed an item otherwise.
bool conform(QDomDocument &ours, const QDomDocument &theirs, bool contentToo)
{
    std::vector<std::pair<QDomElement, QDomElement>> folders{{ours.documentElement(), theirs.documentElement()}};
    std::vector<QDomElement> ourItems;
    std::vector<QDomElement> theirItems;
    while (!folders.empty()) {
        auto [folder, from] = folders.back();
        folders.pop_back();
        if (folder.tagName() != from.tagName())
            return false;
        setAttributes(folder, from);
        ourItems.clear();
        theirItems.clear();
        for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (isItem(child))
                ourItems.push_back(child.toElement());
        }
        for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (isItem(child))
                theirItems.push_back(child.toElement());
        }
        if (ourItems.size() != theirItems.size())
            return false;
        for (size_t i = 0; i < ourItems.size(); ++i) {
            if (ourItems[i].tagName() != theirItems[i].tagName())
                return false;
            if (ourItems[i].tagName() == QLatin1String("folder"))
                folders.emplace_back(ourItems[i], theirItems[i]);
            else if (contentToo)
                setContent(ours, ourItems[i], theirItems[i]);
            else if (!VelBookmarkApply::equal(ourItems[i], theirItems[i]))
                return false;
        }
        setFrame(ours, folder, from, isItem);
    }
    return true;
}
}

bool VelBookmarkApply::equal(const QDomNode &a, const QDomNode &b)
{
    std::vector<std::pair<QDomNode, QDomNode>> stack{{a, b}};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (!sameNode(x, y))
            return false;
        QDomNode cx = x.firstChild();
        QDomNode cy = y.firstChild();
        for (; !cx.isNull() && !cy.isNull(); cx = cx.nextSibling(), cy = cy.nextSibling())
            stack.emplace_back(cx, cy);
        if (!cx.isNull() || !cy.isNull())
            return false;
    }
    return true;
}

bool VelBookmarkApply::applyInto(QDomDocument &ours, const QDomDocument &theirs)
{
    const QDomElement ourRoot = ours.documentElement();
    const QDomElement theirRoot = theirs.documentElement();
    if (ourRoot.isNull() || theirRoot.isNull() || ourRoot.tagName() != theirRoot.tagName()
        || !sameDocumentType(ours.doctype(), theirs.doctype()))
        return false;
    if (pairsInPlace(ourRoot, theirRoot)) {
        if (!conform(ours, theirs, true))
            return false;
    } else {
        // Ours as the base: every difference is theirs' change, and no part
        // of ours is kept over one.
        const QDomDocument base = ours.cloneNode(true).toDocument();
        if (VelBookmarkMerge::mergeInto(base, ours, theirs) != 0)
            return false;
        if (!conform(ours, theirs, false))
            return false;
    }
    QDomNode top = ours;
    setFrame(ours, top, theirs, isRootOrType);
    return true;
}
