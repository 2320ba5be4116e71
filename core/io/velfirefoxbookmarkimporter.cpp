/*
 * Reads the bookmarks of a places.sqlite from a temporary copy. readFirefox() has
 * readDatabaseCopy() copy and open the database and runs a Reader on the connection. The Reader
 * first loads roots, items, keywords and annotations into lists and hashes keyed by database id;
 * build() then makes the tree from these without further queries. The loading must be complete
 * before build(), since tags, keywords and descriptions are looked up as each bookmark is added. A
 * set of ids already dealt with, shared by the building methods, keeps any item from being placed
 * twice.
 */
#include "velfirefoxbookmarkimporter.h"

#include "velbrowserimporttree_p.h"
#include "file/velfilereader_p.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <atomic>

namespace
{
using Node = VelBrowserImportNode;

// The values of the "type" column in moz_bookmarks. Rows with another number are loaded but
// produce no node.
enum ItemType { BookmarkType = 1, FolderType = 2, SeparatorType = 3 };

// One row of moz_bookmarks together with the page it points to. Dates are already in seconds, with
// 0 for unknown.
struct Item {
    qint64 id = 0;
    int type = 0;
    // The id of the page in moz_places, 0 when the column is null. Bookmarks of the same page
    // share it, which is how tags and page keywords find them.
    qint64 fk = 0;
    QString title;
    QString url;
    qint64 added = 0;
    qint64 modified = 0;
    qint64 visited = 0;
};

// Firefox keeps times in microseconds since 1970.
qint64 seconds(const QVariant &micro)
{
    // A null column converts to 0, and anything not positive counts as unknown. The fraction is
    // cut off: 1609459200123456 gives 1609459200.
    const qint64 value = micro.toLongLong();
    return value > 0 ? value / 1000000 : 0;
}


bool hasAll(const QSet<QString> &columns, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (!columns.contains(QLatin1String(name)))
            return false;
    }
    return true;
}

// Good for a single read(), as its collections are filled and never cleared. It keeps references
// to the connection, the tree and the error text, so it must not outlive the call that made it.
class Reader
{
public:
    Reader(const QSqlDatabase &db, const QString &storeFile, VelBrowserImportTree &tree, QString &error)
        : m_db(db)
        , m_storeFile(storeFile)
        , m_shown(QDir::toNativeSeparators(storeFile))
        , m_tree(tree)
        , m_error(error)
    {
    }

    bool read()
    {
        // The first statement to touch the file: SQLite opens a database lazily, so a file that is
        // no database is noticed here and not on opening.
        QSqlQuery version(m_db);
        if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
            return fail(VelFirefoxBookmarkImporter::tr("%1 could not be read as a database: %2", "@info")
                            .arg(m_shown, version.lastError().text()));
        // Used for nothing but the message about an unknown layout.
        const int schema = version.value(0).toInt();
        QStringList tables;
        QSet<QString> bookmarkColumns;
        QSet<QString> placeColumns;
        if (!readTables(tables) || !columnsOf(QStringLiteral("moz_bookmarks"), bookmarkColumns)
            || !columnsOf(QStringLiteral("moz_places"), placeColumns))
            return false;
        // Asking for the columns of a missing table gives an empty set and no error, so a missing
        // table must be recognised before the columns are judged; otherwise it would be reported
        // as an unknown layout.
        if (!tables.contains(QLatin1String("moz_bookmarks")) || !tables.contains(QLatin1String("moz_places")))
            return fail(VelFirefoxBookmarkImporter::tr("%1 is not a Firefox bookmark database.", "@info").arg(m_shown));
        // The columns decide, not the schema's number: every version since Firefox 3 has these.
        if (!hasAll(bookmarkColumns, {"id", "type", "fk", "parent", "position", "title", "dateAdded"})
            || !hasAll(placeColumns, {"id", "url"})) {
            return fail(VelFirefoxBookmarkImporter::tr("%1 holds Firefox bookmarks in a layout that this program does "
                                                       "not know (schema version %2).",
                                                       "@info")
                            .arg(m_shown, QString::number(schema)));
        }
        // Stops at the first step that fails, with the sentence that step has left in the error
        // text. build() comes last because it uses what the others collected.
        return readRoots(tables, bookmarkColumns) && readItems(tables, bookmarkColumns, placeColumns)
            && readKeywords(tables, bookmarkColumns) && readAnnotations(tables) && build();
    }

private:
    bool fail(const QString &text)
    {
        m_error = text;
        return false;
    }

    // A query that stopped with an error: SQLite found the store damaged, or could not read it.
    bool queryFailed(const QSqlQuery &query)
    {
        return fail(VelBrowserStore::damaged(m_storeFile, query.lastError().text()));
    }

    // Runs @p sql with @p values bound in order.
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
    {
        // The rows are read once from front to back, so the driver need not keep those already
        // passed in memory.
        query.setForwardOnly(true);
        // The reason stays in the query's lastError(), where queryFailed() picks it up.
        if (!query.prepare(sql))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    }

    // After the last next(): whether the rows ended or reading them failed.
    static bool endedCleanly(const QSqlQuery &query) { return !query.lastError().isValid(); }

    bool readTables(QStringList &tables)
    {
        // QSqlDatabase::tables() hides errors; a damaged schema must not read as "no tables".
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return queryFailed(query);
        while (query.next())
            tables.append(query.value(0).toString());
        return endedCleanly(query) || queryFailed(query);
    }

    bool columnsOf(const QString &table, QSet<QString> &columns)
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            return queryFailed(query);
        while (query.next())
            columns.insert(query.value(0).toString());
        return endedCleanly(query) || queryFailed(query);
    }

    // Fills m_roots with the ids of the top-level folders by name, from the table of roots where
    // there is one, else from the fixed guids of these folders. All but "places" may be missing.
    bool readRoots(const QStringList &tables, const QSet<QString> &bookmarkColumns)
    {
        QSqlQuery query(m_db);
        if (tables.contains(QLatin1String("moz_bookmarks_roots"))) {
            if (!run(query, QStringLiteral("SELECT root_name, folder_id FROM moz_bookmarks_roots")))
                return queryFailed(query);
            while (query.next())
                m_roots.insert(query.value(0).toString(), query.value(1).toLongLong());
            if (!endedCleanly(query))
                return queryFailed(query);
        } else if (bookmarkColumns.contains(QLatin1String("guid"))) {
            // Translates each guid into the name under which the rest of the class looks it up, so
            // that build() need not know which source was used. The statement below lists the same
            // six guids; a new one has to go into both.
            static const std::pair<const char *, const char *> guids[] = {
                {"root________", "places"}, {"menu________", "menu"},   {"toolbar_____", "toolbar"},
                {"unfiled_____", "unfiled"}, {"mobile______", "mobile"}, {"tags________", "tags"},
            };
            if (!run(query, QStringLiteral("SELECT guid, id FROM moz_bookmarks WHERE guid IN ("
                                           "'root________', 'menu________', 'toolbar_____', 'unfiled_____', "
                                           "'mobile______', 'tags________')")))
                return queryFailed(query);
            while (query.next()) {
                const QString guid = query.value(0).toString();
                for (const auto &known : guids) {
                    if (guid == QLatin1String(known.first))
                        m_roots.insert(QLatin1String(known.second), query.value(1).toLongLong());
                }
            }
            if (!endedCleanly(query))
                return queryFailed(query);
        }
        // The menu folder lies directly below the top folder, so its parent stands in when the top
        // folder itself was not named.
        if (!m_roots.contains(QLatin1String("places")) && m_roots.contains(QLatin1String("menu"))) {
            if (!run(query, QStringLiteral("SELECT parent FROM moz_bookmarks WHERE id = ?"), {m_roots.value(QStringLiteral("menu"))}))
                return queryFailed(query);
            if (query.next())
                m_roots.insert(QStringLiteral("places"), query.value(0).toLongLong());
            else if (!endedCleanly(query))
                return queryFailed(query);
        }
        if (!m_roots.contains(QLatin1String("places")))
            return fail(VelFirefoxBookmarkImporter::tr("%1 has no bookmark folders that this program can find.", "@info").arg(m_shown));
        return true;
    }

    // Loads every row of moz_bookmarks with one statement. A column that this database lacks is
    // replaced by NULL, so the positions 0 to 9 read below stay the same for all layouts.
    bool readItems(const QStringList &tables, const QSet<QString> &bookmarkColumns, const QSet<QString> &placeColumns)
    {
        QString visited = QStringLiteral("NULL");
        // Takes the stored last visit where the column exists, otherwise the latest entry of the
        // visit history, otherwise nothing.
        if (placeColumns.contains(QLatin1String("last_visit_date")))
            visited = QStringLiteral("p.last_visit_date");
        else if (tables.contains(QLatin1String("moz_historyvisits")))
            visited = QStringLiteral("(SELECT MAX(v.visit_date) FROM moz_historyvisits v WHERE v.place_id = p.id)");
        const QString modified = bookmarkColumns.contains(QLatin1String("lastModified")) ? QStringLiteral("b.lastModified")
                                                                                         : QStringLiteral("NULL");
        const QString placeTitle = placeColumns.contains(QLatin1String("title")) ? QStringLiteral("p.title")
                                                                                 : QStringLiteral("NULL");
        // Only names of this program's choosing go into the statement.
        QSqlQuery query(m_db);
        // The left join keeps folders and separators, which have no page. The order by parent and
        // position puts siblings in the browser's order, and the id settles equal positions.
        if (!run(query, QLatin1String("SELECT b.id, b.type, b.fk, b.parent, b.title, b.dateAdded, ") + modified
                        + QLatin1String(", p.url, ") + visited + QLatin1String(", ") + placeTitle
                        + QLatin1String(" FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk"
                                        " ORDER BY b.parent, b.position, b.id")))
            return queryFailed(query);
        while (query.next()) {
            Item item;
            item.id = query.value(0).toLongLong();
            item.type = query.value(1).toInt();
            item.fk = query.value(2).toLongLong();
            const qint64 parent = query.value(3).toLongLong();
            // A null title takes the page's title; an empty one counts as given and stays empty.
            item.title = query.value(4).isNull() ? query.value(9).toString() : query.value(4).toString();
            item.added = seconds(query.value(5));
            item.modified = seconds(query.value(6));
            item.url = query.value(7).toString();
            item.visited = seconds(query.value(8));
            // Charged per row, before it is stored: a title of 20 and a URL of 50 characters cost
            // 200 + 2 * 70 = 340. Dividing the budget by memoryFactor turns it back into the size
            // limit that the message names.
            if (!m_tree.spend(200 + 2 * (item.title.size() + item.url.size())))
                return fail(VelBrowserStore::tooLarge(m_storeFile, m_tree.budget / VelBrowserStore::memoryFactor));
            // The size before the push is the index the item is about to get, so both hashes must
            // be filled first. Indexes stay valid while m_items grows, where pointers would not.
            m_index.insert(item.id, m_items.size());
            m_children[parent].push_back(m_items.size());
            m_items.push_back(item);
        }
        return endedCleanly(query) || queryFailed(query);
    }

    bool readKeywords(const QStringList &tables, const QSet<QString> &bookmarkColumns)
    {
        // A database without keywords is complete as it is, hence true.
        if (!tables.contains(QLatin1String("moz_keywords")))
            return true;
        QSet<QString> keywordColumns;
        if (!columnsOf(QStringLiteral("moz_keywords"), keywordColumns))
            return false;
        QSqlQuery query(m_db);
        // Two layouts: keywords tied to the page through "place_id", or to the single bookmark
        // through "keyword_id". Each fills its own hash, and at most one of the two is filled.
        if (keywordColumns.contains(QLatin1String("place_id"))) {
            if (!run(query, QStringLiteral("SELECT place_id, keyword FROM moz_keywords ORDER BY id")))
                return queryFailed(query);
            while (query.next()) {
                // A page may have several keywords; the one with the lowest id is kept.
                if (!m_keywordsByPlace.contains(query.value(0).toLongLong()))
                    m_keywordsByPlace.insert(query.value(0).toLongLong(), query.value(1).toString());
            }
        } else if (bookmarkColumns.contains(QLatin1String("keyword_id"))) {
            if (!run(query, QStringLiteral("SELECT b.id, k.keyword FROM moz_bookmarks b JOIN moz_keywords k ON k.id = b.keyword_id")))
                return queryFailed(query);
            while (query.next())
                m_keywordsByItem.insert(query.value(0).toLongLong(), query.value(1).toString());
        }
        // Also reached when neither layout matched. The query has then not run and holds no error,
        // so the answer is true.
        return endedCleanly(query) || queryFailed(query);
    }

    bool readAnnotations(const QStringList &tables)
    {
        if (!tables.contains(QLatin1String("moz_items_annos")) || !tables.contains(QLatin1String("moz_anno_attributes")))
            return true;
        QSqlQuery query(m_db);
        // Four names are asked for and the branches below tell three apart, the last "else"
        // standing for "bookmarks/toolbarFolder". A name added here needs a branch of its own, or
        // its items would be marked as toolbars.
        if (!run(query, QStringLiteral("SELECT a.item_id, n.name, a.content FROM moz_items_annos a"
                                       " JOIN moz_anno_attributes n ON n.id = a.anno_attribute_id"
                                       " WHERE n.name IN ('bookmarkProperties/description', 'livemark/feedURI',"
                                       " 'bookmarks/toolbarFolder', 'places/excludeFromBackup')")))
            return queryFailed(query);
        while (query.next()) {
            const qint64 id = query.value(0).toLongLong();
            const QString name = query.value(1).toString();
            if (name == QLatin1String("bookmarkProperties/description"))
                m_descriptions.insert(id, query.value(2).toString());
            else if (name == QLatin1String("livemark/feedURI"))
                m_feeds.insert(id, query.value(2).toString());
            else if (name == QLatin1String("places/excludeFromBackup"))
                m_excluded.insert(id);
            else
                m_toolbarMarks.insert(id);
        }
        return endedCleanly(query) || queryFailed(query);
    }

    // Each folder below the tags root is one tag, and its entries point to the tagged pages. A
    // folder "news" with an entry for page 42 gives page 42 the tag "news", and with it every
    // bookmark of that page.
    void readTags()
    {
        const auto tagsRoot = m_roots.constFind(QStringLiteral("tags"));
        if (tagsRoot == m_roots.cend())
            return;
        for (const size_t folder : m_children.value(tagsRoot.value())) {
            const Item &tag = m_items[folder];
            if (tag.type != FolderType || tag.title.isEmpty())
                continue;
            for (const size_t entry : m_children.value(tag.id)) {
                QStringList &tags = m_tags[m_items[entry].fk];
                // A page listed twice under a tag, or under two folders of the same title, gets
                // the tag once.
                if (m_items[entry].type == BookmarkType && !tags.contains(tag.title))
                    tags.append(tag.title);
            }
        }
    }

    bool build()
    {
        // Has to precede the first addRoot(), as addBookmark() copies the tags into the node.
        readTags();
        struct Known {
            const char *name;
            QString title;
        };
        const Known known[] = {
            {"menu", VelFirefoxBookmarkImporter::tr("Bookmarks Menu", "@title:group")},
            {"toolbar", VelFirefoxBookmarkImporter::tr("Bookmarks Toolbar", "@title:group a browser's toolbar folder")},
            {"unfiled", VelFirefoxBookmarkImporter::tr("Other Bookmarks", "@title:group")},
            {"mobile", VelFirefoxBookmarkImporter::tr("Mobile Bookmarks", "@title:group")},
        };
        const qint64 places = m_roots.value(QStringLiteral("places"));
        // The top folder is node 0's counterpart and the tags are already evaluated. Marked as
        // done, neither can turn up as a folder, although the tags root lies among the children
        // visited below.
        m_done.insert(places);
        if (m_roots.contains(QLatin1String("tags")))
            m_done.insert(m_roots.value(QStringLiteral("tags")));
        for (const Known &root : known) {
            const auto it = m_roots.constFind(QLatin1String(root.name));
            // A root that the database lacks is passed over, as is one whose id was already taken
            // under another name.
            if (it == m_roots.cend() || m_done.contains(it.value()))
                continue;
            addRoot(it.value(), root.title, qstrcmp(root.name, "toolbar") == 0);
        }
        // Folders that other programs or old versions kept beside the known ones.
        for (const size_t child : m_children.value(places)) {
            const Item &item = m_items[child];
            if (item.type != FolderType || m_done.contains(item.id))
                continue;
            // Counted as one folder, however much it holds. Marking it done keeps it from being
            // counted again should it be met a second time.
            if (m_excluded.contains(item.id)) {
                m_done.insert(item.id);
                ++m_tree.skippedExcluded;
                continue;
            }
            addRoot(item.id, item.title, false);
        }
        return true;
    }

    // Makes a top-level folder for the item and reads all that lies below it. The title comes from
    // the caller: translated for the known roots, the stored one for others.
    void addRoot(qint64 id, const QString &title, bool toolbar)
    {
        // Marked before reading, so that a descendant which names this folder as its own child
        // cannot add it again.
        m_done.insert(id);
        const int index = m_tree.add(VelBrowserImportTree::rootIndex, Node::Folder);
        m_tree.node(index).title = title;
        m_tree.node(index).toolbar = toolbar;
        const auto found = m_index.constFind(id);
        // The roots' ids come from a query of their own, so there may be no row for one; its dates
        // then stay 0.
        if (found != m_index.cend()) {
            m_tree.node(index).added = m_items[found.value()].added;
            m_tree.node(index).modified = m_items[found.value()].modified;
        }
        readFolder(id, index);
        // Must follow directly on readFolder(), while an empty folder is still the last node of
        // the tree.
        m_tree.dropIfEmpty(VelBrowserImportTree::rootIndex, index);
    }

    // One folder being read: its database id, the position of its next child in m_children, and
    // the index of the tree node that takes them.
    struct Frame {
        qint64 id;
        size_t next;
        int folder;
    };

    // Depth-first without recursion; an item is taken once, so a parent loop ends.
    void readFolder(qint64 id, int folder)
    {
        // The annotation that marks a toolbar is a fallback for databases without a "toolbar"
        // root; with both in force, two folders could claim to be the toolbar.
        const bool toolbarKnown = m_roots.contains(QLatin1String("toolbar"));
        std::vector<Frame> stack{{id, 0, folder}};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            const auto children = m_children.constFind(frame.id);
            if (children == m_children.cend() || frame.next >= children->size()) {
                stack.pop_back();
                continue;
            }
            // The position advances before a push onto the stack can move the frames and
            // invalidate the reference.
            const Item &item = m_items[(*children)[frame.next++]];
            const int parent = frame.folder;
            if (m_done.contains(item.id))
                continue;
            // Set before the type is looked at, so queries and excluded folders are counted once
            // as well.
            m_done.insert(item.id);
            switch (item.type) {
            case SeparatorType:
                m_tree.add(parent, Node::Separator);
                break;
            case BookmarkType:
                if (item.url.startsWith(QLatin1String("place:"))) {
                    ++m_tree.skippedQueries;
                    break;
                }
                addBookmark(parent, item, item.url);
                break;
            case FolderType: {
                // Nothing is pushed for it, so its contents stay out too.
                if (m_excluded.contains(item.id)) {
                    ++m_tree.skippedExcluded;
                    break;
                }
                // A folder with a feed address becomes a bookmark of that address, and its entries
                // are not read.
                const auto feed = m_feeds.constFind(item.id);
                if (feed != m_feeds.cend()) {
                    addBookmark(parent, item, feed.value());
                    break;
                }
                const int index = m_tree.add(parent, Node::Folder);
                // This reference holds until the next add() to the tree. Pushing onto the stack
                // below leaves the nodes where they are.
                Node &node = m_tree.node(index);
                node.title = item.title;
                node.added = item.added;
                node.modified = item.modified;
                node.description = m_descriptions.value(item.id);
                node.toolbar = !toolbarKnown && m_toolbarMarks.contains(item.id);
                stack.push_back({item.id, 0, index});
                break;
            }
            default:
                break; // containers of old versions, filled by Firefox itself
            }
        }
    }

    // The address is passed separately because a feed folder brings its own instead of the item's.
    void addBookmark(int parent, const Item &item, const QString &url)
    {
        // The node is looked up after add() has returned, so growth of the tree cannot invalidate
        // the reference.
        Node &node = m_tree.node(m_tree.add(parent, Node::Bookmark));
        node.title = item.title;
        node.url = url;
        node.added = item.added;
        node.modified = item.modified;
        node.visited = item.visited;
        node.description = m_descriptions.value(item.id);
        // Prefers the keyword of the bookmark itself and falls back to that of its page. As
        // readKeywords() fills one hash at most, this picks whichever the layout provides.
        node.keyword = m_keywordsByItem.value(item.id, m_keywordsByPlace.value(item.fk));
        node.tags = m_tags.value(item.fk).join(QLatin1Char(','));
    }

    const QSqlDatabase &m_db;
    const QString m_storeFile;
    const QString m_shown;
    VelBrowserImportTree &m_tree;
    QString &m_error;
    // Ids of the top-level folders by the names "places", "menu", "toolbar", "unfiled", "mobile"
    // and "tags", as far as they were found.
    QHash<QString, qint64> m_roots;
    std::vector<Item> m_items;
    // By the parent's id, the indexes of its children in m_items, in the order the statement
    // returned them. Not changed after readItems().
    QHash<qint64, std::vector<size_t>> m_children;
    QHash<qint64, QString> m_keywordsByPlace;
    QHash<qint64, QString> m_keywordsByItem;
    QHash<qint64, QString> m_descriptions;
    QHash<qint64, QString> m_feeds;
    QSet<qint64> m_toolbarMarks;
    QSet<qint64> m_excluded;
    QHash<qint64, size_t> m_index; ///< item by id
    QHash<qint64, QStringList> m_tags;
    // Ids of items that were placed, counted as skipped or ruled out. Since each id enters once
    // and is then passed over, the walk ends even when folders contain each other.
    QSet<qint64> m_done;
};

/*
 * Copies @p from to @p to in pieces, so a large database never sits in
 * memory; false with @p error set as VelBrowserStore::readFile() words it,
 * or with the writing error. A missing file is fine when @p optional.
 */
bool copyFile(const QString &from, const QString &to, bool optional, QString &error)
{
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        error = VelFirefoxBookmarkImporter::tr("Could not copy %1: %2", "@info").arg(QDir::toNativeSeparators(from), out.errorString());
        return false;
    }
    const VelFileReader::Result copied = VelFileReader::copy(from, VelBrowserStore::databaseSizeLimit, [&out](const char *data, qint64 size) {
        // A short write returns false, which tells the copying that the data could not be stored.
        return out.write(data, size) == size;
    });
    if (copied.status == VelFileReader::Status::Read && out.flush())
        return true;
    out.close();
    // The target was created before the source was looked at. It goes again even if a missing log
    // is acceptable, so that no empty log lies beside the copy; closing it first matters on
    // Windows, where an open file cannot be deleted.
    QFile::remove(to);
    if (copied.status == VelFileReader::Status::Missing && optional)
        return true;
    if (copied.status == VelFileReader::Status::ReadFailed && copied.errorString.isEmpty()) {
        error = VelFirefoxBookmarkImporter::tr("Could not copy %1: %2", "@info").arg(QDir::toNativeSeparators(from), out.errorString());
        return false;
    }
    VelBrowserStore::describeUnread(from, copied, VelFirefoxBookmarkImporter::tr("Could not copy %1: %2", "@info"), error);
    return false;
}
}

VelFirefoxBookmarkImporter::VelFirefoxBookmarkImporter()
    : VelBrowserBookmarkImporter(FirefoxPlaces)
{
}

VelFirefoxBookmarkImporter::~VelFirefoxBookmarkImporter() = default;

bool VelBrowserStore::readFirefox(const QString &storeFile, VelBrowserImportTree &tree, QString &error)
{
    // The captured references are good because readDatabaseCopy() calls the function before it
    // returns.
    return readDatabaseCopy(storeFile, error,
                            [&](const QSqlDatabase &db) { return Reader(db, storeFile, tree, error).read(); });
}

bool VelBrowserStore::readDatabaseCopy(const QString &storeFile, QString &error,
                                       const std::function<bool(const QSqlDatabase &)> &read)
{
    const QString shown = QDir::toNativeSeparators(storeFile);
    const QString driver = QStringLiteral("QSQLITE");
    // Checked first, so that a large database is not copied in vain.
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        error = VelFirefoxBookmarkImporter::tr("%1 cannot be read: the SQLite driver of Qt SQL is not installed.", "@info").arg(shown);
        return false;
    }

    // The browser may be running: read a copy of the database with its logs.
    QTemporaryDir dir;
    // The folder with its copies is deleted when this object goes out of scope, whichever return
    // is taken; the connection is closed by then.
    if (!dir.isValid()) {
        error = VelFirefoxBookmarkImporter::tr("%1 cannot be read: no temporary folder for a copy: %2", "@info").arg(shown, dir.errorString());
        return false;
    }
    const QString copy = dir.filePath(QStringLiteral("store.sqlite"));
    if (!copyFile(storeFile, copy, false, error))
        return false;
    /*
     * The write-ahead log holds the latest commits; a rollback journal the
     * pages that an unfinished transaction overwrote in the database, which
     * SQLite puts back in the copy when it opens it. No log is fine; anything
     * else but a readable regular file is refused.
     */
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-journal")}) {
        // SQLite finds a log by the database's file name plus the suffix, so the copy of "-wal"
        // has to be called "store.sqlite-wal".
        const QString log = storeFile + suffix;
        QString unused;
        if (!copyFile(log, copy + suffix, true, unused)) {
            error = VelFirefoxBookmarkImporter::tr("Could not copy %1.", "@info").arg(QDir::toNativeSeparators(log));
            return false;
        }
    }

    static std::atomic<int> connections{0};
    // Connection names are shared by the whole process, and adding one under a name in use
    // replaces the other. The atomic counter gives each call its own, also when several threads
    // import at once.
    const QString name = QStringLiteral("velbrowserimport-%1").arg(++connections);
    bool ok = false;
    {
        // Read-write, but only the copy: a rollback writes the old pages back.
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(copy);
        if (db.open()) {
            // On failure the function called has worded the error itself, so none is set here.
            ok = read(db);
            db.close();
        } else {
            error = VelFirefoxBookmarkImporter::tr("%1 could not be read as a database: %2", "@info").arg(shown, db.lastError().text());
        }
    }
    // Stands outside the block because Qt requires that no QSqlDatabase object or query still uses
    // a connection when it is removed; the closing brace has destroyed the last one.
    QSqlDatabase::removeDatabase(name);
    return ok;
}
