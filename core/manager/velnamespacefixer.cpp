/*
 * Finds namespace prefixes that a document uses without declaring them, and declares the known
 * ones on its root element. declareMissing() walks the elements in document order and keeps a
 * Scope in step with the path from the root, against which collectUndeclared() tests each tag and
 * attribute name. The tree is changed only after the walk, and a declaration on the root covers
 * all elements below it. Unknown prefixes are logged and left alone.
 */
#include "velnamespacefixer_p.h"

#include "velbookmark.h"
#include "vellogging_p.h"

#include <QDomDocument>
#include <QHash>
#include <QSet>

#include <vector>

namespace
{
const QLatin1String xmlnsPrefix("xmlns:");

QString prefixOf(const QString &name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // "mime:type" gives "mime"; a name without a colon, or starting with one, gives an empty
    // prefix.
    return colon > 0 ? name.left(colon) : QString();
}

// An empty result marks the prefix as unknown, which declareMissing() relies on to sort its
// findings.
QString knownUri(const QString &prefix)
{
    if (prefix == QLatin1String("bookmark"))
        return QLatin1String(bookmarkNamespaceUri);
    if (prefix == QLatin1String("mime"))
        return QLatin1String(mimeNamespaceUri);
    if (prefix == QLatin1String("tivpriv"))
        return QLatin1String(privateNamespaceUri);
    return QString();
}

// The prefixes in scope: counted, as inner elements may declare one again.
class Scope
{
public:
    // Enters @p element: its declarations come into scope until leave().
    void enter(const QDomElement &element)
    {
        QStringList declared;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.length(); ++i) {
            const QString name = attributes.item(i).nodeName();
            if (name.startsWith(xmlnsPrefix)) {
                const QString prefix = name.mid(xmlnsPrefix.size());
                ++m_count[prefix];
                declared.append(prefix);
            }
        }
        // Pushed even when empty, so that each leave() undoes exactly one enter().
        m_levels.push_back(std::move(declared));
    }
    void leave()
    {
        for (const QString &prefix : m_levels.back()) {
            // If root and a child both declare "mime", the count is 2; leaving the child makes it
            // 1 and the prefix stays in scope. Entries at zero must go, since declares() only
            // tests for presence.
            if (--m_count[prefix] == 0)
                m_count.remove(prefix);
        }
        m_levels.pop_back();
    }
    // XML itself binds "xml", so it needs no declaration.
    bool declares(const QString &prefix) const { return prefix == QLatin1String("xml") || m_count.contains(prefix); }

private:
    QHash<QString, int> m_count;
    std::vector<QStringList> m_levels;
};

// The scope must already include this element, as its own declarations apply to its tag and
// attributes.
void collectUndeclared(const QDomElement &element, const Scope &scope, QSet<QString> &undeclared)
{
    const QString tagPrefix = prefixOf(element.tagName());
    if (!tagPrefix.isEmpty() && !scope.declares(tagPrefix))
        undeclared.insert(tagPrefix);
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.length(); ++i) {
        const QString prefix = prefixOf(attributes.item(i).nodeName());
        // Declarations such as "xmlns:mime" are attributes too; their reserved prefix is not a
        // use.
        if (!prefix.isEmpty() && prefix != QLatin1String("xmlns") && !scope.declares(prefix))
            undeclared.insert(prefix);
    }
}
}

namespace VelNamespaceFixer
{

QStringList declareMissing(QDomDocument &document)
{
    QDomElement root = document.documentElement();
    if (root.isNull())
        return {};

    // Walked through parent and sibling links: trees may be deep.
    QSet<QString> undeclared;
    Scope scope;
    QDomNode node = root;
    for (bool finished = false; !finished;) {
        const QDomElement element = node.toElement();
        scope.enter(element);
        collectUndeclared(element, scope, undeclared);

        QDomNode child = node.firstChild();
        while (!child.isNull() && !child.isElement())
            child = child.nextSibling();
        if (!child.isNull()) {
            node = child;
            continue;
        }
        // Leave finished elements until one has a next element sibling.
        for (;;) {
            scope.leave();
            // Stopping here keeps the walk from going on to nodes beside the root.
            if (node == root) {
                finished = true;
                break;
            }
            QDomNode next = node.nextSibling();
            while (!next.isNull() && !next.isElement())
                next = next.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
        }
    }

    QStringList declared;
    QStringList unknown;
    for (const QString &prefix : std::as_const(undeclared)) {
        if (knownUri(prefix).isEmpty())
            unknown.append(prefix);
        else
            declared.append(prefix);
    }
    // The set has no fixed order; sorting makes the attribute order and the returned list
    // repeatable.
    declared.sort();
    for (const QString &prefix : std::as_const(declared))
        root.setAttribute(xmlnsPrefix + prefix, knownUri(prefix));
    if (!unknown.isEmpty()) {
        unknown.sort();
        qCWarning(VELBOOKMARKS_LOG) << "The bookmark document uses the undeclared namespace prefixes" << unknown
                                    << "of another program; they are saved as they are";
    }
    return declared;
}

}
