/*
 * Finds namespace prefixes used with no declaration in scope and adds those with a known URI to
 * the root element as "xmlns:" attributes. The prefixes come either from the caller or from a walk
 * here that visits elements in document order, with Scope tracking which declarations apply at the
 * current depth. Both routes end in declareOnRoot(), which changes the document in place and
 * returns what it added. That list is what removeDeclarations() needs to undo the change
 * afterwards.
 */
#include "velnamespacefixer_p.h"

#include "file/vellogging_p.h"
#include "velbookmarknamespaces.h"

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
    // A leading colon gives no prefix: "mime:type" yields "mime", while ":type" and "type" yield
    // an empty string.
    return colon > 0 ? name.left(colon) : QString();
}

QString knownUri(const QString &prefix)
{
    if (prefix == QLatin1String("bookmark"))
        return QLatin1String(bookmarkNamespaceUri);
    if (prefix == QLatin1String("mime"))
        return QLatin1String(mimeNamespaceUri);
    if (prefix == QLatin1String("tivpriv"))
        return QLatin1String(privateNamespaceUri);
    // The empty result marks a prefix as unknown, which declareOnRoot() tests for.
    return QString();
}

// The prefixes in scope: counted, as inner elements may declare one again.
// Only elements that declare something open a level, marked by their depth.
class Scope
{
public:
    void declare(const QString &prefix, int depth)
    {
        // Several declarations on one element share a level. With levels at depths 0 and 3,
        // leaving depth 2 finds no match on top and changes nothing.
        if (m_levels.empty() || m_levels.back().depth != depth)
            m_levels.push_back({depth, {}});
        m_levels.back().prefixes.append(prefix);
        ++m_count[prefix];
    }
    // Leaves the element at @p depth.
    void leave(int depth)
    {
        if (m_levels.empty() || m_levels.back().depth != depth)
            return;
        for (const QString &prefix : std::as_const(m_levels.back().prefixes)) {
            // A prefix declared at depths 1 and 4 counts 2, so leaving depth 4 keeps it in scope.
            // At zero the key must go, because declares() tests only for its presence.
            if (--m_count[prefix] == 0)
                m_count.remove(prefix);
        }
        m_levels.pop_back();
    }
    bool declares(const QString &prefix) const { return prefix == QLatin1String("xml") || m_count.contains(prefix); }

private:
    struct Level {
        int depth;
        QStringList prefixes;
    };
    QHash<QString, int> m_count;
    std::vector<Level> m_levels;
};

// Takes the declarations of @p element into scope and notes the prefixes it
// uses without one.
void visit(const QDomElement &element, int depth, Scope &scope, QSet<QString> &undeclared)
{
    QStringList used;
    const QString tagPrefix = prefixOf(element.tagName());
    if (!tagPrefix.isEmpty())
        used.append(tagPrefix);
    if (element.hasAttributes()) {
        const QDomNamedNodeMap attributes = element.attributes();
        const int count = attributes.length();
        for (int i = 0; i < count; ++i) {
            const QString name = attributes.item(i).nodeName();
            // Tested before prefixOf(), or "xmlns:mime" would count as a use of the prefix
            // "xmlns".
            if (name.startsWith(xmlnsPrefix))
                scope.declare(name.mid(xmlnsPrefix.size()), depth);
            else if (const QString prefix = prefixOf(name); !prefix.isEmpty())
                used.append(prefix);
        }
    }
    // Checked only after all attributes are read: a declaration also covers its own element's tag
    // and the attributes listed before it.
    for (const QString &prefix : std::as_const(used)) {
        if (!scope.declares(prefix))
            undeclared.insert(prefix);
    }
}

// The library's own files declare all its prefixes on the root: nothing to
// look for.
bool declaresAll(const QDomElement &root)
{
    return root.hasAttribute(xmlnsPrefix + QLatin1String("bookmark")) && root.hasAttribute(xmlnsPrefix + QLatin1String("mime"))
        && root.hasAttribute(xmlnsPrefix + QLatin1String("tivpriv"));
}

QStringList declareOnRoot(QDomElement &root, const QStringList &undeclared)
{
    QStringList declared;
    QStringList unknown;
    for (const QString &prefix : undeclared) {
        if (knownUri(prefix).isEmpty())
            unknown.append(prefix);
        else
            declared.append(prefix);
    }
    declared.sort();
    // QDomElement is a handle to shared data, so this alters the document itself.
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

namespace VelNamespaceFixer
{

QStringList declare(QDomDocument &document, const QStringList &undeclared)
{
    QDomElement root = document.documentElement();
    if (root.isNull() || undeclared.isEmpty() || declaresAll(root))
        return {};
    return declareOnRoot(root, undeclared);
}

QStringList declareMissing(QDomDocument &document)
{
    QDomElement root = document.documentElement();
    if (root.isNull() || declaresAll(root))
        return {};

    // Walked through parent and sibling links: trees may be deep.
    QSet<QString> undeclared;
    Scope scope;
    QDomNode node = root;
    int depth = 0;
    for (bool finished = false; !finished;) {
        visit(node.toElement(), depth, scope, undeclared);

        QDomNode child = node.firstChild();
        while (!child.isNull() && !child.isElement())
            child = child.nextSibling();
        if (!child.isNull()) {
            node = child;
            ++depth;
            continue;
        }
        // Leave finished elements until one has a next element sibling.
        for (;;) {
            // Must come before moving to a sibling, or this element's declarations would cover it
            // too: in <r><a xmlns:mime="u"><mime:b/></a><mime:c/></r>, only mime:c makes "mime"
            // undeclared.
            scope.leave(depth);
            // Tested before looking for siblings, so the walk never leaves the root's subtree.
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
            // With no sibling left the parent is finished as well, so the next round closes its
            // level at the reduced depth.
            node = node.parentNode();
            --depth;
        }
    }

    return declareOnRoot(root, QStringList(undeclared.cbegin(), undeclared.cend()));
}

void removeDeclarations(QDomDocument &document, const QStringList &prefixes)
{
    QDomElement root = document.documentElement();
    // Removes by name whatever the value, so pass only prefixes that declare() or declareMissing()
    // returned.
    for (const QString &prefix : prefixes)
        root.removeAttribute(xmlnsPrefix + prefix);
}

}
