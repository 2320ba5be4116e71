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
    QDomNode node = root.firstChild();
    while (!node.isNull() && node != root) {
        if (node.isElement()) {
            QDomElement element = node.toElement();
            visit(element);
            if (element.tagName() != infoTag && !node.firstChild().isNull()) {
                node = node.firstChild();
                continue;
            }
        }
        while (!node.isNull() && node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == root)
            break;
        node = node.nextSibling();
    }
}

const QRegularExpression &commentPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-\\s*highestId\\s*:(\\d+):"));
    return pattern;
}

QDomComment highestIdComment(const QDomElement &root)
{
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment() && commentPattern().match(node.nodeValue()).hasMatch())
            return node.toComment();
    }
    return QDomComment();
}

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

int assignIds(QDomDocument &document, int highest, bool *changed)
{
    bool assigned = false;
    QDomElement root = document.documentElement();
    highest = qMax(highest, highestId(document));
    QSet<int> seen;
    forEachElement(root, [&](QDomElement &element) {
        if (!isItem(element))
            return;
        bool ok = false;
        const int id = numericId(element, &ok);
        if (ok && !seen.contains(id)) {
            seen.insert(id);
            return;
        }
        element.setAttribute(idAttribute, QString::number(++highest));
        seen.insert(highest);
        assigned = true;
    });
    const QString text = QStringLiteral("- highestId :%1: for Floccus bookmark sync browser extension ").arg(highest);
    QDomComment comment = highestIdComment(root);
    if (comment.isNull()) {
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
    if (changed)
        *changed = assigned;
    return highest;
}

QDomDocument withoutLocalMetadata(const QDomDocument &document)
{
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
        if (it != metadata.constEnd() && element.hasAttribute(idAttribute))
            places.append({element, it.value()});
    });
    for (auto &place : places) {
        const QDomElement existing = place.first.firstChildElement(infoTag);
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
        parts.sort();
        text += '\n' + parts.join(QLatin1Char('\n')).toUtf8();
        text += '\n' + element.firstChildElement(QStringLiteral("title")).text().toUtf8();
        text += '\n' + element.parentNode().toElement().attribute(idAttribute).toUtf8();
        result.insert(element.attribute(idAttribute), text);
    });
    return result;
}

int differences(const QHash<QString, QByteArray> &before, const QHash<QString, QByteArray> &after)
{
    int count = 0;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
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
