/*
 * Converts the JSON bookmark file of a Chromium-family browser into a VelBrowserImportTree.
 * readStore() reads and parses the file and checks for "roots" before it creates a Reader, so a
 * failure leaves the tree as it was. It then passes the known roots to Reader::addRoot() in a
 * fixed order, followed by other folders found under "roots". The Reader adds one tree node per
 * entry, fills it from the JSON and walks the children with its own stack. Trash is left out at
 * both stages, by key for roots and by metadata for nodes.
 */
#include "velchromiumbookmarkimporter.h"

#include "velbrowserimporttree_p.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{
using Node = VelBrowserImportNode;

// Seconds between 1601-01-01 and 1970-01-01.
constexpr qint64 epochOffset = Q_INT64_C(11644473600);

// Microseconds since 1601, written as a string or a number; 0 when there is no date.
qint64 seconds(const QJsonValue &value)
{
    // For example, "13350000000000000" is 13350000000 seconds since 1601, and less 11644473600
    // that is 1705526400. Text that is no number, and a value of another JSON type, give 0.
    qint64 micro = 0;
    if (value.isString()) {
        bool ok = false;
        micro = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return 0;
    } else if (value.isDouble()) {
        // Present-day values lie above 2^53, where a double holds only even numbers, so the result
        // may be off by one microsecond.
        micro = qint64(value.toDouble());
    }
    const qint64 s = micro / 1000000 - epochOffset;
    // A date at or before 1970 also becomes 0, which the tree reads as unknown.
    return micro > 0 && s > 0 ? s : 0;
}

// The order of @p keys is their priority. An empty or non-string value does not stop the search:
// with "Nickname" empty and "nickname" set to "qt", the result is "qt".
QString metaText(const QJsonObject &meta, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QJsonValue value = meta.value(QLatin1String(key));
        if (value.isString() && !value.toString().isEmpty())
            return value.toString();
    }
    return QString();
}

// Accepts a JSON boolean or the word "true" in any case. A number or a missing value has an empty
// toString() and so counts as false.
bool isTrue(const QJsonValue &value)
{
    return value.isBool() ? value.toBool() : value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isTrashKey(const QString &key)
{
    return key.contains(QLatin1String("trash"), Qt::CaseInsensitive);
}

// The key alone is not enough; its value must be true as well. A node without "meta_info" is never
// trash.
bool isTrash(const QJsonObject &node)
{
    const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
    for (auto it = meta.begin(); it != meta.end(); ++it) {
        if (isTrashKey(it.key()) && isTrue(it.value()))
            return true;
    }
    return false;
}

bool isFolderNode(const QJsonObject &node)
{
    return node.value(QLatin1String("type")).toString() == QLatin1String("folder");
}

// Keeps a reference to the tree, which must outlive it. Nodes are held by index and fetched again
// for each use, because add() may move the vector's elements and leave an older reference
// dangling.
class Reader
{
public:
    explicit Reader(VelBrowserImportTree &tree)
        : m_tree(tree)
    {
    }

    // A top-level folder: @p fallback names it when the file does not.
    void addRoot(const QJsonObject &root, const QString &fallback, bool toolbar)
    {
        if (isTrash(root))
            return;
        const int index = m_tree.add(VelBrowserImportTree::rootIndex, Node::Folder);
        // Has to come before the fallback title and the toolbar mark: fill() overwrites the title,
        // even with an empty one.
        fill(m_tree.node(index), root);
        if (m_tree.node(index).title.isEmpty())
            m_tree.node(index).title = fallback;
        m_tree.node(index).toolbar = toolbar;
        readChildren(index, root.value(QLatin1String("children")).toArray());
        // Must follow readChildren(). The folder is still the last node only if nothing was added
        // below it; a root holding just an empty subfolder therefore stays.
        m_tree.dropIfEmpty(VelBrowserImportTree::rootIndex, index);
    }

private:
    // One folder being read: its JSON children, the position of the next one, and the index of its
    // tree node.
    struct Frame {
        QJsonArray children;
        qsizetype next;
        int folder;
    };

    // Without recursion: a file may nest as deep as the JSON reader allows.
    void readChildren(int folder, const QJsonArray &children)
    {
        std::vector<Frame> stack{{children, 0, folder}};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            if (frame.next >= frame.children.size()) {
                stack.pop_back();
                continue;
            }
            // The position moves on before a subfolder is pushed, so the parent later resumes at
            // the next sibling. If folder 1 holds a, F (with x) and b, the nodes become a=2, F=3,
            // x=4, b=5, and the children of folder 1 are 2, 3, 5, as in the file.
            const QJsonValue value = frame.children.at(frame.next++);
            const int parent = frame.folder;
            if (!value.isObject())
                continue;
            const QJsonObject node = value.toObject();
            const QString type = node.value(QLatin1String("type")).toString();
            const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
            // For a folder this drops the whole subtree, since its children are never pushed.
            if (isTrash(node))
                continue;
            if (type == QLatin1String("url")) {
                // Such an entry is stored as a bookmark but stands for a separator; its name and
                // URL are not taken over.
                if (isTrue(meta.value(QLatin1String("Separator")))) {
                    m_tree.add(parent, Node::Separator);
                    continue;
                }
                const int index = m_tree.add(parent, Node::Bookmark);
                fill(m_tree.node(index), node);
                continue;
            }
            if (type == QLatin1String("folder")) {
                const int index = m_tree.add(parent, Node::Folder);
                fill(m_tree.node(index), node);
                // Must remain the last step of the turn: push_back() may reallocate the stack and
                // invalidate the frame reference. A folder without "children" gets an empty array
                // and is popped on the next turn, but its node stays.
                stack.push_back({node.value(QLatin1String("children")).toArray(), 0, index});
            }
            // Other types are no bookmarks we know.
        }
    }

    // Serves folders and bookmarks alike, as absent fields become empty strings or 0. Kind,
    // toolbar and children are left to the callers.
    static void fill(Node &out, const QJsonObject &node)
    {
        const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
        out.title = node.value(QLatin1String("name")).toString();
        out.url = node.value(QLatin1String("url")).toString();
        out.added = seconds(node.value(QLatin1String("date_added")));
        out.visited = seconds(node.value(QLatin1String("date_last_used")));
        // The metadata date is used only when "date_last_used" gives no usable date.
        if (out.visited == 0)
            out.visited = seconds(meta.value(QLatin1String("last_visited_desktop")));
        out.modified = seconds(node.value(QLatin1String("date_modified")));
        out.description = metaText(meta, {"Description", "description"});
        out.keyword = metaText(meta, {"Nickname", "nickname", "keyword"});
    }

    VelBrowserImportTree &m_tree;
};
}

VelChromiumBookmarkImporter::VelChromiumBookmarkImporter() = default;

VelChromiumBookmarkImporter::~VelChromiumBookmarkImporter() = default;

VelBrowserBookmarkImporter::Format VelChromiumBookmarkImporter::format() const
{
    return ChromiumBookmarks;
}

QString VelChromiumBookmarkImporter::defaultTitle() const
{
    return tr("Chromium Bookmarks", "@title:group default name of a folder imported from a browser");
}

bool VelChromiumBookmarkImporter::readStore(const QString &storeFile, VelBrowserImportTree &tree, QString &error)
{
    QByteArray data;
    if (!VelBrowserStore::readFile(storeFile, VelBrowserStore::jsonSizeLimit, tr("Could not open %1: %2", "@info"), data, error))
        return false;
    const QString shown = QDir::toNativeSeparators(storeFile);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = tr("%1 is not a bookmark file of a Chromium-family browser: %2", "@info")
                    .arg(shown, parseError.errorString());
        return false;
    }
    const QJsonObject roots = document.object().value(QLatin1String("roots")).toObject();
    // Checked separately because toObject() gives an empty object for a missing "roots" too. A
    // file with an empty "roots" object is accepted and leaves the tree empty.
    if (!document.isObject() || !document.object().value(QLatin1String("roots")).isObject()) {
        error = tr("%1 is not a bookmark file of a Chromium-family browser: it has no \"roots\".", "@info").arg(shown);
        return false;
    }

    Reader reader(tree);
    struct Known {
        const char *key;
        QString title;
        bool toolbar;
    };
    // These titles apply only where the file gives the root no name. The array is built on each
    // call, so the titles follow the current translation.
    const Known known[] = {
        {"bookmark_bar", tr("Bookmarks Bar", "@title:group a browser's toolbar folder"), true},
        {"other", tr("Other Bookmarks", "@title:group"), false},
        {"synced", tr("Mobile Bookmarks", "@title:group"), false},
    };
    // Looked up by key to get this order, as iterating a QJsonObject goes by sorted key.
    for (const Known &root : known) {
        const QJsonValue value = roots.value(QLatin1String(root.key));
        if (value.isObject())
            reader.addRoot(value.toObject(), root.title, root.toolbar);
    }
    // The roots of particular browsers: folder nodes, or objects that hold several.
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        const QString key = it.key();
        // The known roots were added above and would otherwise appear twice.
        if (!it.value().isObject() || isTrashKey(key)
            || std::any_of(std::begin(known), std::end(known), [&key](const Known &k) { return key == QLatin1String(k.key); }))
            continue;
        const QJsonObject object = it.value().toObject();
        if (isFolderNode(object)) {
            reader.addRoot(object, key, false);
            continue;
        }
        // Looks one level down only, and only at folder nodes: a container {"a": {"type":
        // "folder"}} adds a root titled "a", while anything nested in further containers is passed
        // over.
        for (auto inner = object.begin(); inner != object.end(); ++inner) {
            if (inner.value().isObject() && !isTrashKey(inner.key()) && isFolderNode(inner.value().toObject()))
                reader.addRoot(inner.value().toObject(), inner.key(), false);
        }
    }
    return true;
}
