#ifndef VELBROWSERIMPORTTREE_P_H
#define VELBROWSERIMPORTTREE_P_H

#include "file/velfilereader_p.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class QSqlDatabase;

/*
 * What a browser's store holds, read completely before the document is
 * touched: a store that turns out unreadable half-way changes nothing. Nodes
 * live in one flat vector and refer to each other by index, so neither
 * building, writing nor destroying a deep tree recurses.
 */
struct VelBrowserImportNode {
    enum Kind { Folder, Bookmark, Separator };

    Kind kind = Folder;
    QString title;
    QString url;
    QString description;
    QString keyword;
    QString tags; ///< comma-separated, as the HTML import stores TAGS
    qint64 added = 0;    ///< seconds since 1970 (UTC), 0 when unknown
    qint64 visited = 0;  ///< likewise
    qint64 modified = 0; ///< likewise
    bool toolbar = false; ///< the browser shows this folder as its toolbar
    std::vector<int> children;
};

class VelBrowserImportTree
{
public:
    VelBrowserImportTree() { m_nodes.emplace_back(); }

    /// Node 0: the folder that the import creates.
    static constexpr int rootIndex = 0;

    /// Appends a node of @p kind to the folder @p parent and returns its index.
    int add(int parent, VelBrowserImportNode::Kind kind)
    {
        const int index = int(m_nodes.size());
        m_nodes.emplace_back();
        m_nodes.back().kind = kind;
        m_nodes[size_t(parent)].children.push_back(index);
        return index;
    }

    VelBrowserImportNode &node(int index) { return m_nodes[size_t(index)]; }
    const VelBrowserImportNode &node(int index) const { return m_nodes[size_t(index)]; }

    /// Drops @p index, the last node added, when it is an empty folder of @p parent.
    void dropIfEmpty(int parent, int index)
    {
        auto &children = m_nodes[size_t(parent)].children;
        if (!children.empty() && children.back() == index && m_nodes[size_t(index)].children.empty()
            && index + 1 == int(m_nodes.size())) {
            children.pop_back();
            m_nodes.pop_back();
        }
    }

    /// Entries the store holds that are the browser's own views, not bookmarks (left out).
    int skippedQueries = 0;
    /// Folders the browser keeps out of its own backups (left out with what they hold).
    int skippedExcluded = 0;

    /**
     * What reading may spend, in bytes of memory as estimated by the readers:
     * spend() says false once the store has cost more than that, and the
     * reader stops.
     */
    qint64 budget = 0;
    bool spend(qint64 bytes)
    {
        m_spent += bytes;
        return m_spent <= budget;
    }

    qsizetype size() const { return qsizetype(m_nodes.size()); }

    /// The site icons the browser keeps, by the page URL as its bookmarks store it.
    QHash<QString, QByteArray> icons;

private:
    std::vector<VelBrowserImportNode> m_nodes;
    qint64 m_spent = 0;
};

namespace VelBrowserStore
{
/// Stores are read whole: a FIFO or device would block, a huge file exhaust memory.
constexpr qint64 jsonSizeLimit = qint64(256) * 1024 * 1024;
/// places.sqlite and its logs, each, are copied whole; nothing real comes near this.
constexpr qint64 databaseSizeLimit = qint64(4) * 1024 * 1024 * 1024;
/// Reading a store may take this many times the import's size limit in memory.
constexpr int memoryFactor = 4;

/// The readers of the two kinds of store: false with a translated sentence in @p error.
bool readChromium(const QString &storeFile, VelBrowserImportTree &tree, qint64 maximumSize, QString &error);
bool readFirefox(const QString &storeFile, VelBrowserImportTree &tree, QString &error);

/**
 * Reads the site icons of the bookmarks in @p tree from the browser's icon
 * database beside @p storeFile ("Favicons" of a Chromium profile,
 * "favicons.sqlite" of a Firefox one), read from a copy as places.sqlite is,
 * into tree.icons. Icons are an extra: a missing, locked or damaged database
 * leaves tree.icons empty and is not an error.
 */
void readIcons(bool firefox, const QString &storeFile, VelBrowserImportTree &tree);

/**
 * Copies the SQLite database @p storeFile with its "-wal" and "-journal"
 * logs into a temporary folder, opens the copy as a connection of its own and hands
 * it to @p read. False with a translated sentence in @p error when it
 * cannot be copied or opened; otherwise what @p read returns.
 */
bool readDatabaseCopy(const QString &storeFile, QString &error, const std::function<bool(const QSqlDatabase &)> &read);

/// "The bookmarks of … are damaged and were not imported." with @p detail after it.
QString damaged(const QString &storeFile, const QString &detail);
/// Why an import larger than @p maximumSize bytes was not made.
QString tooLarge(const QString &storeFile, qint64 maximumSize);

/**
 * Reads @p path whole into @p data through VelFileReader, so only a regular
 * file of at most @p sizeLimit bytes is ever opened for reading. Otherwise
 * false with a translated sentence in @p error; @p failed words an open or
 * read error, with %1 for the file and %2 for the system's reason; @p tooLarge,
 * when given, is the sentence for a file above the limit.
 */
bool readFile(const QString &path, qint64 sizeLimit, const QString &failed, QByteArray &data, QString &error,
              const QString &tooLarge = QString());
/// As readFile() words it, why @p file was not read; true when it was.
bool describeUnread(const QString &path, const VelFileReader::Result &file, const QString &failed,
                    QString &error, const QString &tooLarge = QString());
}

#endif
