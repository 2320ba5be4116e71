/*
 * Keys the items of an XBEL tree by their "id" attribute and uses those ids to number new items,
 * fold duplicates together, carry "info" blocks across and count changes. The functions share no
 * state; they walk the tree through forEachElement(), and the ids are what links one document to
 * another. joinCopies() has to see duplicate ids before assignIds() renumbers them, because
 * afterwards the copies look like separate items. Passes that add or remove nodes collect them
 * during the walk and change the tree after it, since the walk steps on from the node it has just
 * visited.
 */
#include "velsyncids_p.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace
{
const QString idAttribute = QStringLiteral("id");
const QString infoTag = QStringLiteral("info");

bool isItem(const QDomElement &element)
{
    const QString tag = element.tagName();
    return tag == QLatin1String("folder") || tag == QLatin1String("bookmark");
}

// Depth-first in document order without recursion: trees may be deep.
void forEachElement(const QDomElement &root, const std::function<void(QDomElement &)> &visit)
{
    // The root itself is not visited. A visitor may change attributes but must not detach the
    // element it gets: a detached node has no sibling or parent to go on from, and the walk would
    // end early.
    QDomNode node = root.firstChild();
    while (!node.isNull() && node != root) {
        if (node.isElement()) {
            QDomElement element = node.toElement();
            visit(element);
            // An "info" element is visited but not entered, so foreign metadata that happens to
            // contain elements named like items is neither numbered nor counted.
            if (element.tagName() != infoTag && !node.firstChild().isNull()) {
                node = node.firstChild();
                continue;
            }
        }
        // Climbs from the last child of a folder to the nearest ancestor that has a next sibling;
        // reaching the root means the walk is done.
        while (!node.isNull() && node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == root)
            break;
        node = node.nextSibling();
    }
}

const QRegularExpression &commentPattern()
{
    // Matches the comment's data, which itself starts with a hyphen: "- highestId :42: ..." gives
    // 42 as the first capture.
    static const QRegularExpression pattern(QStringLiteral("^-\\s*highestId\\s*:(\\d+):"));
    return pattern;
}

QDomComment highestIdComment(const QDomElement &root)
{
    // Looks at direct children of the root and takes the first match; a null comment means there
    // is none.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment() && commentPattern().match(node.nodeValue()).hasMatch())
            return node.toComment();
    }
    return QDomComment();
}

// Clears ok for a missing id, for text such as "12a" and for a negative number; 0 is valid. The
// pointer must not be null.
int numericId(const QDomElement &element, bool *ok)
{
    const QString value = element.attribute(idAttribute);
    const int id = value.toInt(ok);
    if (*ok && id < 0)
        *ok = false;
    return id;
}
}

namespace VelSyncIds
{
int highestId(const QDomDocument &document)
{
    const QDomElement root = document.documentElement();
    int highest = 0;
    // The comment counts as well as the ids in use, so the id of a deleted item is not handed out
    // again: with 40 in the comment and 37 as the largest id, the result is 40. A number too large
    // for an int reads as 0, which leaves the decision to the ids.
    const QDomComment comment = highestIdComment(root);
    if (!comment.isNull())
        highest = commentPattern().match(comment.nodeValue()).captured(1).toInt();
    forEachElement(root, [&highest](QDomElement &element) {
        if (!isItem(element))
            return;
        bool ok = false;
        const int id = numericId(element, &ok);
        if (ok && id > highest)
            highest = id;
    });
    return highest;
}

int assignIds(QDomDocument &document, int highest, bool *changed, const QDomDocument &server)
{
    bool assigned = false;
    QDomElement root = document.documentElement();
    // The number can only rise here, whichever of the caller and the document knows the higher
    // one.
    highest = qMax(highest, highestId(document));
    QHash<QString, QString> serverHrefs;
    if (!server.isNull()) {
        forEachElement(server.documentElement(), [&serverHrefs](QDomElement &element) {
            // Element name and address together identify what the server has under an id. For a
            // folder without an address this is just the name.
            if (isItem(element) && element.hasAttribute(idAttribute))
                serverHrefs.insert(element.attribute(idAttribute), element.tagName() + element.attribute(QStringLiteral("href")));
        });
    }
    // Who keeps each id: the item the server knows by it, else the first.
    QHash<int, QDomElement> holder;
    // Choosing the holders needs a pass of its own, because the rightful holder may come later in
    // the document than its rival.
    forEachElement(root, [&](QDomElement &element) {
        if (!isItem(element))
            return;
        bool ok = false;
        const int id = numericId(element, &ok);
        if (!ok)
            return;
        const auto it = holder.constFind(id);
        if (it == holder.constEnd()) {
            holder.insert(id, element);
            return;
        }
        const QString known = serverHrefs.value(QString::number(id));
        const QString self = element.tagName() + element.attribute(QStringLiteral("href"));
        const QString other = it.value().tagName() + it.value().attribute(QStringLiteral("href"));
        // A later item takes the id over only if it matches the server's item and the present
        // holder does not. If the server has address B under id 5 and the document has A and then
        // B with id 5, B keeps 5 and A is renumbered.
        if (!known.isEmpty() && known == self && known != other)
            holder.insert(id, element);
    });
    forEachElement(root, [&](QDomElement &element) {
        if (!isItem(element))
            return;
        bool ok = false;
        const int id = numericId(element, &ok);
        // Compares node identity, not content, so two copies with equal attributes are still told
        // apart.
        if (ok && holder.value(id) == element)
            return;
        // Incremented before use: with 40 as the highest, the next items get 41 and 42.
        element.setAttribute(idAttribute, QString::number(++highest));
        assigned = true;
    });
    const QString text = QStringLiteral("- highestId :%1: for Floccus bookmark sync browser extension ").arg(highest);
    QDomComment comment = highestIdComment(root);
    if (comment.isNull()) {
        // The text has to match commentPattern(), or the next run would not find it and would add
        // a second comment.
        root.insertBefore(document.createComment(text), root.firstChild());
        assigned = true;
    } else {
        // The writer's own wording stays; only the number changes.
        const QString updated = QString(comment.nodeValue()).replace(QRegularExpression(QStringLiteral(":\\d+:")), QStringLiteral(":%1:").arg(highest));
        if (updated != comment.nodeValue()) {
            comment.setData(updated);
            assigned = true;
        }
    }
    // Also true when nothing but the comment was added or updated, since that alters the document
    // too.
    if (changed)
        *changed = assigned;
    return highest;
}

int joinCopies(QDomDocument &merged, const QDomDocument &base)
{
    QHash<QString, QList<QDomElement>> byId;
    QList<QString> order;
    forEachElement(merged.documentElement(), [&](QDomElement &element) {
        if (element.tagName() != QLatin1String("bookmark") || !element.hasAttribute(idAttribute))
            return;
        const QString id = element.attribute(idAttribute);
        auto &copies = byId[id];
        // Tested before appending, so an id is listed once, when its second copy turns up; a third
        // copy finds two and adds nothing.
        if (copies.size() == 1)
            order.append(id);
        copies.append(element);
    });
    if (order.isEmpty())
        return 0;
    QHash<QString, QDomElement> baseItems;
    forEachElement(base.documentElement(), [&](QDomElement &element) {
        if (element.tagName() == QLatin1String("bookmark") && element.hasAttribute(idAttribute))
            baseItems.insert(element.attribute(idAttribute), element);
    });
    const QString titleTag = QStringLiteral("title");
    const auto parentId = [](const QDomElement &e) { return e.parentNode().toElement().attribute(idAttribute); };
    int removed = 0;
    for (const QString &id : order) {
        QList<QDomElement> copies = byId.value(id);
        const QString href = copies.first().attribute(QStringLiteral("href"));
        bool sameItem = true;
        // One differing address is enough to leave all the copies of this id alone.
        for (const QDomElement &copy : copies)
            sameItem = sameItem && copy.attribute(QStringLiteral("href")) == href;
        if (!sameItem)
            continue; // a real collision: assignIds() gives the later one a new id
        const QDomElement original = baseItems.value(id);
        QDomElement keeper = copies.first();
        for (const QDomElement &copy : copies) {
            // The copy whose parent is not the one in the base is the moved one. With item 9 in
            // folder 2 in the base and copies in folders 2 and 3, the copy in 3 stays. Without a
            // base item, or when no copy moved, the first stays.
            if (!original.isNull() && parentId(copy) != parentId(original)) {
                keeper = copy;
                break;
            }
        }
        const QString baseTitle = original.firstChildElement(titleTag).text();
        for (QDomElement &copy : copies) {
            if (copy == keeper)
                continue;
            const QDomElement title = copy.firstChildElement(titleTag);
            // A title moves over only if the keeper still has the base title: base "A", keeper
            // "A", other copy "B" gives "B". Once replaced it differs from the base, so a further
            // copy cannot overwrite it, and a keeper that was renamed itself keeps its own title.
            if (!original.isNull() && keeper.firstChildElement(titleTag).text() == baseTitle && title.text() != baseTitle) {
                const QDomElement old = keeper.firstChildElement(titleTag);
                const QDomNode replacement = title.cloneNode(true);
                if (old.isNull())
                    keeper.insertBefore(replacement, keeper.firstChild());
                else
                    keeper.replaceChild(replacement, old);
            }
            copy.parentNode().removeChild(copy);
            ++removed;
        }
    }
    return removed;
}

QDomDocument withoutLocalMetadata(const QDomDocument &document)
{
    // QDom objects are handles to shared nodes, so without the deep clone the removal below would
    // strip the caller's document.
    QDomDocument copy = document.cloneNode(true).toDocument();
    QList<QDomElement> infos;
    forEachElement(copy.documentElement(), [&infos](QDomElement &element) {
        if (element.tagName() == infoTag)
            infos.append(element);
    });
    for (QDomElement &info : infos)
        info.parentNode().removeChild(info);
    return copy;
}

QHash<QString, QDomElement> localMetadata(const QDomDocument &document)
{
    QHash<QString, QDomElement> metadata;
    const QDomElement root = document.documentElement();
    forEachElement(root, [&](QDomElement &element) {
        if (element.tagName() != infoTag)
            return;
        const QDomElement owner = element.parentNode().toElement();
        if (owner == root)
            metadata.insert(QString(), element);
        else if (isItem(owner) && owner.hasAttribute(idAttribute) && !metadata.contains(owner.attribute(idAttribute)))
            metadata.insert(owner.attribute(idAttribute), element);
    });
    return metadata;
}

void restoreLocalMetadata(QDomDocument &document, const QHash<QString, QDomElement> &metadata)
{
    if (metadata.isEmpty())
        return;
    QDomElement root = document.documentElement();
    QList<QPair<QDomElement, QDomElement>> places;
    if (metadata.contains(QString()))
        places.append({root, metadata.value(QString())});
    forEachElement(root, [&](QDomElement &element) {
        if (!isItem(element))
            return;
        const auto it = metadata.constFind(element.attribute(idAttribute));
        // An item without an id would look up the empty key and receive the root's block, hence
        // the attribute check.
        if (it != metadata.constEnd() && element.hasAttribute(idAttribute))
            places.append({element, it.value()});
    });
    for (auto &place : places) {
        const QDomElement existing = place.first.firstChildElement(infoTag);
        // The block belongs to another document and has to be imported. It replaces an existing
        // block so that the item does not end up with two.
        const QDomNode copy = document.importNode(place.second, true);
        if (existing.isNull())
            place.first.appendChild(copy);
        else
            place.first.replaceChild(copy, existing);
    }
}

QHash<QString, QByteArray> signatures(const QDomDocument &document)
{
    QHash<QString, QByteArray> result;
    forEachElement(document.documentElement(), [&result](QDomElement &element) {
        if (!isItem(element) || !element.hasAttribute(idAttribute))
            return;
        QByteArray text = element.tagName().toUtf8();
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList parts;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            parts.append(attribute.name() + QLatin1Char('=') + attribute.value());
        }
        // The attribute map promises no order; sorting keeps equal items from looking different.
        parts.sort();
        text += '\n' + parts.join(QLatin1Char('\n')).toUtf8();
        text += '\n' + element.firstChildElement(QStringLiteral("title")).text().toUtf8();
        // The parent's id makes a move count as a change. A new position in the same folder, or a
        // change to a child other than the title, does not show.
        text += '\n' + element.parentNode().toElement().attribute(idAttribute).toUtf8();
        result.insert(element.attribute(idAttribute), text);
    });
    return result;
}

int differences(const QHash<QString, QByteArray> &before, const QHash<QString, QByteArray> &after)
{
    int count = 0;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        // An id missing from before yields an empty array, which never equals a signature, as that
        // starts with the element name. With 1, 2, 3 before and 1, a changed 2 and a new 4 after,
        // this loop counts two and the next one adds the lost 3.
        if (before.value(it.key()) != it.value())
            ++count;
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!after.contains(it.key()))
            ++count;
    }
    return count;
}
}
