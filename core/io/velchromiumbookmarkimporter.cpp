/*
 * Turns the JSON of a "Bookmarks" file into the nodes of a VelBrowserImportTree. readChromium()
 * loads and checks the whole file, then passes the known roots in a fixed order and after them the
 * remaining ones to a single Reader. The Reader hangs each root below node 0, walks its children
 * with a stack of its own and charges the nodes below it to the tree's budget. When the budget is
 * spent, false travels up through addRoot() and ends the reading with the "too large" sentence,
 * leaving the tree partly filled. The caller must set the budget beforehand, as its initial 0
 * refuses the first node charged.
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
    // Worked example: "13253932800000000" is 13253932800 seconds since 1601; less 11644473600 that
    // is 1609459200, the start of 2021 in UTC.
    qint64 micro = 0;
    if (value.isString()) {
        bool ok = false;
        micro = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return 0;
    } else if (value.isDouble()) {
        // A double beyond qint64 has no conversion.
        const double number = value.toDouble();
        // The bound lies just below the largest qint64, about 9.22e18. Negative numbers fail the
        // comparison too and become 0.
        micro = number > 0 && number < 9.2e18 ? qint64(number) : 0;
    }
    // A date before 1970 comes out negative and is reported as 0, the same as no date.
    const qint64 s = micro / 1000000 - epochOffset;
    return micro > 0 && s > 0 ? s : 0;
}

// The order of the keys is the order of preference: the first that holds a non-empty string wins.
// A value of another type is passed over.
QString metaText(const QJsonObject &meta, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QJsonValue value = meta.value(QLatin1String(key));
        if (value.isString() && !value.toString().isEmpty())
            return value.toString();
    }
    return QString();
}

// Accepts a JSON true as well as the text "true" in any case. A number, null or missing value
// converts to an empty string and so counts as false.
bool isTrue(const QJsonValue &value)
{
    return value.isBool() ? value.toBool() : value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isTrashKey(const QString &key)
{
    return key.contains(QLatin1String("trash"), Qt::CaseInsensitive);
}

// Needs both a key containing "trash" and a true value, so a mark set to "false" keeps the node.
// Without "meta_info" the loop has nothing to visit and the answer is false.
bool isTrash(const QJsonObject &node)
{
    const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
    for (auto it = meta.begin(); it != meta.end(); ++it) {
        if (isTrashKey(it.key()) && isTrue(it.value()))
            return true;
    }
    return false;
}

// Asked of roots outside the known list; the known ones are taken as folders whatever their "type"
// says.
bool isFolderNode(const QJsonObject &node)
{
    return node.value(QLatin1String("type")).toString() == QLatin1String("folder");
}

class Reader
{
public:
    explicit Reader(VelBrowserImportTree &tree)
        : m_tree(tree)
    {
    }

    // A top-level folder: @p fallback names it when the file does not. False once the budget is spent.
    bool addRoot(const QJsonObject &root, const QString &fallback, bool toolbar)
    {
        // True, because leaving out a trash folder is no reason to stop the reading.
        if (isTrash(root))
            return true;
        // The index is kept rather than a reference: every add() can move the nodes in memory, so
        // node() is called afresh each time.
        const int index = m_tree.add(VelBrowserImportTree::rootIndex, Node::Folder);
        fill(m_tree.node(index), root);
        if (m_tree.node(index).title.isEmpty())
            m_tree.node(index).title = fallback;
        m_tree.node(index).toolbar = toolbar;
        if (!readChildren(index, root.value(QLatin1String("children")).toArray()))
            return false;
        // Must run before the next root is added, since dropIfEmpty() removes the last node only.
        // Empty folders further down are kept.
        m_tree.dropIfEmpty(VelBrowserImportTree::rootIndex, index);
        return true;
    }

private:
    // One folder being read: its children, the position of the next one, and the index of the tree
    // node that receives them.
    struct Frame {
        QJsonArray children;
        qsizetype next;
        int folder;
    };

    // Without recursion: a file may nest as deep as the JSON reader allows.
    bool readChildren(int folder, const QJsonArray &children)
    {
        std::vector<Frame> stack{{children, 0, folder}};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            if (frame.next >= frame.children.size()) {
                stack.pop_back();
                continue;
            }
            // The position moves on before anything is pushed: push_back() can move the frames,
            // after which the reference to this one must not be used. The new frame is on top, so
            // a subfolder is read to its end before its siblings.
            const QJsonValue value = frame.children.at(frame.next++);
            const int parent = frame.folder;
            if (!value.isObject())
                continue;
            const QJsonObject node = value.toObject();
            const QString type = node.value(QLatin1String("type")).toString();
            const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
            // Its children are never pushed, so all that lies below goes with it.
            if (isTrash(node))
                continue;
            if (type == QLatin1String("url")) {
                // Separators come as "url" nodes, so this test has to precede the one that makes a
                // bookmark.
                if (isTrue(meta.value(QLatin1String("Separator")))) {
                    m_tree.add(parent, Node::Separator);
                    if (!m_tree.spend(160))
                        return false;
                    continue;
                }
                const int index = m_tree.add(parent, Node::Bookmark);
                fill(m_tree.node(index), node);
                if (!spend(m_tree.node(index)))
                    return false;
                continue;
            }
            if (type == QLatin1String("folder")) {
                const int index = m_tree.add(parent, Node::Folder);
                fill(m_tree.node(index), node);
                if (!spend(m_tree.node(index)))
                    return false;
                stack.push_back({node.value(QLatin1String("children")).toArray(), 0, index});
            }
            // Other types are no bookmarks we know.
        }
        return true;
    }

    // What a node costs while the tree is read: the node, its texts, its place in the parent.
    bool spend(const Node &node)
    {
        // Counts two bytes for each character, as QString stores them: a title of 10 and a URL of
        // 40 characters cost 160 + 2 * 50 = 260.
        return m_tree.spend(160 + 2 * (node.title.size() + node.url.size() + node.description.size() + node.keyword.size()));
    }

    // Serves folders and bookmarks alike. Missing fields become empty texts and zero dates, so no
    // node is refused for lack of them.
    static void fill(Node &out, const QJsonObject &node)
    {
        const QJsonObject meta = node.value(QLatin1String("meta_info")).toObject();
        out.title = node.value(QLatin1String("name")).toString();
        out.url = node.value(QLatin1String("url")).toString();
        out.added = seconds(node.value(QLatin1String("date_added")));
        out.visited = seconds(node.value(QLatin1String("date_last_used")));
        if (out.visited == 0)
            out.visited = seconds(meta.value(QLatin1String("last_visited_desktop")));
        out.modified = seconds(node.value(QLatin1String("date_modified")));
        out.description = metaText(meta, {"Description", "description"});
        out.keyword = metaText(meta, {"Nickname", "nickname", "keyword"});
    }

    VelBrowserImportTree &m_tree;
};
}

VelChromiumBookmarkImporter::VelChromiumBookmarkImporter()
    : VelBrowserBookmarkImporter(ChromiumBookmarks)
{
}

VelChromiumBookmarkImporter::~VelChromiumBookmarkImporter() = default;

// The file may have four times maximumSize, at most 256 MiB: a limit of 10 MiB admits a file of 40
// MiB. Dividing the cap before comparing keeps the multiplication from overflowing for a huge
// maximumSize.
bool VelBrowserStore::readChromium(const QString &storeFile, VelBrowserImportTree &tree, qint64 maximumSize, QString &error)
{
    // The file is larger than what it makes, but not by more than this.
    const qint64 fileLimit = maximumSize > jsonSizeLimit / memoryFactor ? jsonSizeLimit : maximumSize * memoryFactor;
    QByteArray data;
    if (!readFile(storeFile, fileLimit, VelChromiumBookmarkImporter::tr("Could not open %1: %2", "@info"), data, error,
                  tooLarge(storeFile, maximumSize)))
        return false;
    const QString shown = QDir::toNativeSeparators(storeFile);
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // Frees the raw text before the tree grows, so that the two do not take up memory together.
    data = QByteArray();
    if (parseError.error != QJsonParseError::NoError) {
        error = damaged(storeFile, VelChromiumBookmarkImporter::tr("It is not valid JSON at byte %1: %2.", "@info")
                                       .arg(parseError.offset)
                                       .arg(parseError.errorString()));
        return false;
    }
    const QJsonObject roots = document.object().value(QLatin1String("roots")).toObject();
    // toObject() gives an empty object for a wrong type as well, so the type is tested on its own.
    // An empty "roots" object passes and imports nothing.
    if (!document.isObject() || !document.object().value(QLatin1String("roots")).isObject()) {
        error = VelChromiumBookmarkImporter::tr("%1 is not a bookmark file of a Chromium-family browser: it has no \"roots\".", "@info").arg(shown);
        return false;
    }

    Reader reader(tree);
    struct Known {
        const char *key;
        QString title;
        bool toolbar;
    };
    const Known known[] = {
        {"bookmark_bar", VelChromiumBookmarkImporter::tr("Bookmarks Bar", "@title:group a browser's toolbar folder"), true},
        {"other", VelChromiumBookmarkImporter::tr("Other Bookmarks", "@title:group"), false},
        {"synced", VelChromiumBookmarkImporter::tr("Mobile Bookmarks", "@title:group"), false},
    };
    // Turns false once the budget is spent, and from then on no further root is read.
    bool within = true;
    for (const Known &root : known) {
        const QJsonValue value = roots.value(QLatin1String(root.key));
        if (within && value.isObject())
            within = reader.addRoot(value.toObject(), root.title, root.toolbar);
    }
    // The roots of particular browsers: folder nodes, or objects that hold several.
    for (auto it = roots.begin(); within && it != roots.end(); ++it) {
        // Skipping the known keys here keeps those roots from being added twice.
        const QString key = it.key();
        if (!it.value().isObject() || isTrashKey(key)
            || std::any_of(std::begin(known), std::end(known), [&key](const Known &k) { return key == QLatin1String(k.key); }))
            continue;
        const QJsonObject object = it.value().toObject();
        if (isFolderNode(object)) {
            within = reader.addRoot(object, key, false);
            continue;
        }
        // Looks one level down, no further: folder nodes directly inside such an object become
        // top-level folders named by their key if they have no name.
        for (auto inner = object.begin(); within && inner != object.end(); ++inner) {
            if (inner.value().isObject() && !isTrashKey(inner.key()) && isFolderNode(inner.value().toObject()))
                within = reader.addRoot(inner.value().toObject(), inner.key(), false);
        }
    }
    // A spent budget is the sole way for the Reader to fail, so one sentence covers it.
    if (!within) {
        error = tooLarge(storeFile, maximumSize);
        return false;
    }
    return true;
}
