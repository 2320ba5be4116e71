#include "velbrowserbookmarkimporter.h"

#include "velbookmarkimporter_p.h"
#include "velbookmarkiconcache.h"
#include "velbrowserimporttree_p.h"
#include "velchromiumbookmarkimporter.h"
#include "file/velfilereader_p.h"
#include "velfirefoxbookmarkimporter.h"
#include "velhtmlbookmarkimporter.h"
#include "velimportedtree_p.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <limits>

class VelBrowserBookmarkImporterPrivate : public VelBookmarkImporterPrivate
{
public:
    explicit VelBrowserBookmarkImporterPrivate(VelBrowserBookmarkImporter::Format f)
        : format(f)
    {
    }

    /// Reads @p storeFile into @p tree, as the kind of store says.
    bool readStore(const QString &storeFile, VelBrowserImportTree &tree);
    /// The title of the new folder when the caller gives none.
    QString defaultTitle() const;

    const VelBrowserBookmarkImporter::Format format;
    VelBrowserBookmarkImporter::Report report;
    bool importIcons = true;
};

namespace
{
using VelImportedTree::collectUrls;
using VelImportedTree::ItemWriter;
using VelImportedTree::elementDepth;
using VelImportedTree::urlKey;
using Node = VelBrowserImportNode;
using Report = VelBrowserBookmarkImporter::Report;

// As for the HTML import: a bookmark's metadata items lie four levels below its folder.
constexpr int maxFolderDepth = VelHtmlBookmarkImporter::MaxNestingDepth - 4;


// 9999-12-31T23:59:59Z: ISO 8601 writes no later date in four digits, and Qt none at all.
constexpr qint64 lastWritableSecond = Q_INT64_C(253402300799);
// The private items hold unsigned 32-bit seconds.
constexpr qint64 lastItemSecond = Q_INT64_C(0xFFFFFFFF);

bool writable(qint64 seconds)
{
    return seconds > 0 && seconds <= lastWritableSecond;
}

void setDates(ItemWriter &item, const Node &node)
{
    const auto iso = VelImportedTree::isoDate;
    if (writable(node.added)) {
        if (node.added <= lastItemSecond)
            item.setItem(QStringLiteral("time_added"), QString::number(node.added));
        item.setAttribute(QStringLiteral("added"), iso(node.added));
    }
    if (writable(node.visited)) {
        if (node.visited <= lastItemSecond)
            item.setItem(QStringLiteral("time_visited"), QString::number(node.visited));
        item.setAttribute(QStringLiteral("visited"), iso(node.visited));
    }
    if (writable(node.modified))
        item.setAttribute(QStringLiteral("modified"), iso(node.modified));
}

void setItem(ItemWriter &item, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        item.setItem(key, value);
}

/*
 * About the bytes @p node takes in the saved file, one space of indentation
 * per level below the root as the manager writes it: the tags and attributes
 * around its texts as the handles make them (a bookmark always carries an
 * icon block).
 */
qint64 nodeSize(const Node &node, int depth)
{
    const qint64 indent = depth;
    if (node.kind == Node::Separator)
        return 12 + indent + 1;
    qint64 bytes = 0;
    qint64 lines = 0; // each at about the item's indentation plus one
    if (node.kind == Node::Bookmark) {
        bytes = 132 + node.url.size() + node.title.size();
        lines = 8;
    } else {
        bytes = 32 + node.title.size();
        lines = 3;
    }
    if (!node.description.isEmpty()) {
        bytes += 13 + node.description.size();
        ++lines;
    }
    qint64 items = 0;
    qint64 itemLines = 0;
    const auto item = [&](qint64 size) {
        items += size;
        ++itemLines;
    };
    if (writable(node.added)) {
        bytes += 29;
        if (node.added <= lastItemSecond)
            item(35);
    }
    if (writable(node.visited)) {
        bytes += 31;
        if (node.visited <= lastItemSecond)
            item(39);
    }
    if (writable(node.modified))
        bytes += 32;
    if (!node.tags.isEmpty())
        item(13 + node.tags.size());
    if (!node.keyword.isEmpty())
        item(19 + node.keyword.size());
    if (node.toolbar)
        item(59);
    if (itemLines > 0) {
        // Their own metadata block, and for a folder the info block around it.
        bytes += items + 56 + (node.kind == Node::Folder ? 13 : 0);
        lines += itemLines + 2 + (node.kind == Node::Folder ? 2 : 0);
    }
    return bytes + lines * (indent + 2) + itemLines;
}

/*
 * Writes the tree into the document in two passes: the first decides what is
 * made (duplicates left out, then folders that only duplicates filled) and
 * what that would take in the saved file, touching nothing; the second makes
 * it.
 */
class TreeWriter
{
public:
    TreeWriter(const VelBrowserImportTree &tree, bool skipDuplicates, Report &report)
        : m_tree(tree)
        , m_skipDuplicates(skipDuplicates)
        , m_report(report)
        , m_keep(size_t(tree.size()), 1)
    {
        if (!tree.icons.isEmpty()) {
            // What an icon's href adds to its bookmark in the saved file.
            const QString sample = QDir(VelBookmarkIconCache::instance()->directory()).filePath(QString(68, QLatin1Char('0')));
            m_iconBytes = 8 + QUrl::fromLocalFile(sample).toString(QUrl::FullyEncoded).size();
        }
    }

    /// Decides what is made below @p target (null: an empty document); false when nothing is.
    bool plan(const VelBookmarkGroup &target)
    {
        int depth = 2; // the new folder lies at least below the root
        if (!target.isNull()) {
            const QDomElement root = target.internalElement().ownerDocument().documentElement();
            m_toolbarTaken = !VelBookmarkGroup(root).findToolbar().isNull();
            if (m_skipDuplicates)
                collectUrls(root, m_urls);
            depth = elementDepth(target.internalElement()) + 1;
        }
        m_topDepth = depth;
        walk([this](int index, const Node &node, int) {
            if (node.kind == Node::Bookmark && isDuplicate(node)) {
                m_keep[size_t(index)] = 0;
                ++m_report.skippedDuplicates;
            }
            return true;
        });
        // Children come after their folder, so one backward pass settles every folder.
        for (qsizetype i = m_tree.size() - 1; i >= 0; --i) {
            const Node &node = m_tree.node(int(i));
            if (node.kind != Node::Folder)
                continue;
            // Left out without duplicates: a folder that adds nothing is one more copy of a folder.
            if (node.children.empty()) {
                m_keep[size_t(i)] = m_skipDuplicates ? 0 : 1;
                continue;
            }
            const bool any = std::any_of(node.children.begin(), node.children.end(),
                                         [this](int child) { return m_keep[size_t(child)] != 0; });
            m_keep[size_t(i)] = any ? 1 : 0;
        }
        if (m_tree.node(VelBrowserImportTree::rootIndex).children.empty() || !m_keep[VelBrowserImportTree::rootIndex])
            return false;
        walk([this](int, const Node &node, int folderDepth) {
            m_savedSize += nodeSize(node, folderDepth);
            if (node.kind == Node::Bookmark && m_tree.icons.contains(node.url))
                m_savedSize += m_iconBytes;
            return true;
        });
        m_savedSize += nodeSize(Node(), m_topDepth - 1);
        return true;
    }

    /// About the bytes of what plan() decided, in the saved file.
    qint64 savedSize() const { return m_savedSize; }

    /// Counts what plan() decided, as write() would.
    void count()
    {
        m_counting = true;
        walk([this](int, const Node &node, int) {
            countNode(node);
            return true;
        });
    }

    VelBookmarkGroup write(const VelBookmarkGroup &target, const QString &title)
    {
        m_counting = true;
        m_writing = true;
        VelBookmarkGroup top = VelBookmarkGroup(target).createNewFolder(title);
        std::vector<VelBookmarkGroup> folders(size_t(m_tree.size()));
        folders[VelBrowserImportTree::rootIndex] = top;
        walk([&](int index, const Node &node, int) {
            const VelBookmarkGroup made = create(node, folders[size_t(m_parentOfLast)]);
            folders[size_t(index)] = made.isNull() ? folders[size_t(m_parentOfLast)] : made;
            return true;
        });
        return top;
    }

private:
    struct Frame {
        int node;
        size_t next;
        int depth;
    };

    /*
     * Depth-first without recursion over the nodes plan() keeps, in the
     * browser's order; @p visit gets the index, the node and the depth of the
     * folder it goes into. A folder too deep to make is visited not at all,
     * its items as if they were in its parent; m_parentOfLast names the node
     * whose made folder receives the visited one.
     */
    template<typename Visit>
    void walk(Visit visit)
    {
        std::vector<Frame> stack{{VelBrowserImportTree::rootIndex, 0, m_topDepth}};
        std::vector<int> madeIn{VelBrowserImportTree::rootIndex};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            const Node &parent = m_tree.node(frame.node);
            if (frame.next >= parent.children.size()) {
                stack.pop_back();
                madeIn.pop_back();
                continue;
            }
            const int index = parent.children[frame.next++];
            if (!m_keep[size_t(index)])
                continue;
            const Node &node = m_tree.node(index);
            const int depth = frame.depth;
            const int receiver = madeIn.back();
            if (node.kind != Node::Folder) {
                m_parentOfLast = receiver;
                visit(index, node, depth);
                continue;
            }
            if (depth + 1 > maxFolderDepth) {
                if (m_counting)
                    ++m_report.foldersBeyondDepth;
                stack.push_back({index, 0, depth});
                madeIn.push_back(receiver);
                continue;
            }
            m_parentOfLast = receiver;
            visit(index, node, depth);
            stack.push_back({index, 0, depth + 1});
            madeIn.push_back(index);
        }
    }

    // Also records the URL, so it must be called just once per bookmark: a second call would
    // report the bookmark as its own duplicate. Of three bookmarks with one key the first is kept
    // and two are skipped; if the document already held that key, all three are. Bookmarks without
    // a URL are never duplicates.
    bool isDuplicate(const Node &node)
    {
        if (!m_skipDuplicates || node.url.isEmpty())
            return false;
        const QString key = urlKey(node.url);
        if (m_urls.contains(key))
            return true;
        m_urls.insert(key);
        return false;
    }

    void countNode(const Node &node)
    {
        switch (node.kind) {
        case Node::Folder:
            ++m_report.folders;
            break;
        case Node::Bookmark:
            ++m_report.bookmarks;
            // Written, the icon counts once the cache took it (in create()).
            if (!m_writing && m_tree.icons.contains(node.url))
                ++m_report.icons;
            break;
        case Node::Separator:
            ++m_report.separators;
            break;
        }
    }

    VelBookmarkGroup create(const Node &node, const VelBookmarkGroup &folder)
    {
        countNode(node);
        switch (node.kind) {
        case Node::Separator:
            ItemWriter::separator(folder.internalElement());
            return VelBookmarkGroup();
        case Node::Bookmark: {
            // The URL as the browser stores it, as the HTML import keeps it.
            ItemWriter bookmark = ItemWriter::bookmark(folder.internalElement(), node.url, node.title);
            describe(bookmark, node);
            setItem(bookmark, QStringLiteral("tags"), node.tags);
            setItem(bookmark, QStringLiteral("keyword"), node.keyword);
            const QString href = siteIcon(node.url);
            if (!href.isEmpty()) {
                bookmark.setSiteIcon(href);
                ++m_report.icons;
            }
            return VelBookmarkGroup();
        }
        case Node::Folder:
            break;
        }
        ItemWriter created = ItemWriter::folder(folder.internalElement(), node.title);
        describe(created, node);
        if (node.toolbar) {
            if (m_toolbarTaken) {
                created.setItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));
            } else {
                created.setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
                m_toolbarTaken = true;
            }
        }
        return VelBookmarkGroup(created.element());
    }

    // The href of the icon the browser keeps for @p url, stored once per icon; empty without one.
    QString siteIcon(const QString &url)
    {
        const auto icon = m_tree.icons.constFind(url);
        if (icon == m_tree.icons.constEnd())
            return QString();
        auto stored = m_hrefs.constFind(*icon);
        if (stored == m_hrefs.constEnd())
            stored = m_hrefs.insert(*icon, VelBookmarkIconCache::instance()->store(*icon));
        return *stored;
    }

    static void describe(ItemWriter &item, const Node &node)
    {
        if (!node.description.isEmpty())
            item.setDescription(node.description);
        setDates(item, node);
    }

    const VelBrowserImportTree &m_tree;
    bool m_skipDuplicates;
    Report &m_report;
    std::vector<char> m_keep;
    int m_topDepth = 2;
    int m_parentOfLast = VelBrowserImportTree::rootIndex;
    bool m_counting = false;
    bool m_writing = false;
    bool m_toolbarTaken = false;
    qint64 m_iconBytes = 0;
    QHash<QByteArray, QString> m_hrefs;
    qint64 m_savedSize = 0;
    QSet<QString> m_urls;
};
}

VelBrowserBookmarkImporter::VelBrowserBookmarkImporter(Format format)
    : VelBookmarkImporter(*new VelBrowserBookmarkImporterPrivate(format))
{
}

VelBrowserBookmarkImporter::~VelBrowserBookmarkImporter() = default;

VelBrowserBookmarkImporter::Format VelBrowserBookmarkImporter::format() const
{
    Q_D(const VelBrowserBookmarkImporter);
    return d->format;
}

bool VelBrowserBookmarkImporterPrivate::readStore(const QString &storeFile, VelBrowserImportTree &tree)
{
    const qint64 maximum = effectiveMaximumSize();
    // Reading keeps the store's texts twice at most (the store's and the tree's form).
    tree.budget = maximum > std::numeric_limits<qint64>::max() / VelBrowserStore::memoryFactor
        ? std::numeric_limits<qint64>::max()
        : maximum * VelBrowserStore::memoryFactor;
    bool ok = false;
    switch (format) {
    case VelBrowserBookmarkImporter::ChromiumBookmarks:
        ok = VelBrowserStore::readChromium(storeFile, tree, maximum, errorString);
        break;
    case VelBrowserBookmarkImporter::FirefoxPlaces:
        ok = VelBrowserStore::readFirefox(storeFile, tree, errorString);
        break;
    case VelBrowserBookmarkImporter::UnknownFormat:
        Q_ASSERT_X(false, "VelBrowserBookmarkImporter", "only the two kinds of store make importers");
        break;
    }
    if (ok) {
        report.skippedQueries = tree.skippedQueries;
        report.skippedExcluded = tree.skippedExcluded;
        if (importIcons)
            VelBrowserStore::readIcons(format == VelBrowserBookmarkImporter::FirefoxPlaces, storeFile, tree);
    }
    return ok;
}

QString VelBrowserBookmarkImporterPrivate::defaultTitle() const
{
    if (format == VelBrowserBookmarkImporter::FirefoxPlaces)
        return VelFirefoxBookmarkImporter::tr("Firefox Bookmarks", "@title:group default name of a folder imported from a browser");
    return VelChromiumBookmarkImporter::tr("Chromium Bookmarks", "@title:group default name of a folder imported from a browser");
}

bool VelBrowserBookmarkImporter::importFile(const QString &storeFile, const VelBookmarkGroup &folder, const QString &title)
{
    Q_D(VelBrowserBookmarkImporter);
    d->clear();
    d->report = Report();
    if (folder.isNull()) {
        d->errorString = tr("There is no folder to import into.", "@info");
        return false;
    }
    VelBrowserImportTree tree;
    if (!d->readStore(storeFile, tree))
        return false;
    TreeWriter writer(tree, d->skipDuplicates, d->report);
    if (!writer.plan(folder))
        return true; // nothing to import: nothing is made
    if (writer.savedSize() > d->effectiveMaximumSize()) {
        d->errorString = VelBrowserStore::tooLarge(storeFile, d->effectiveMaximumSize());
        return false;
    }
    d->imported = writer.write(folder, title.isEmpty() ? d->defaultTitle() : title);
    return true;
}

bool VelBrowserBookmarkImporter::inspect(const QString &storeFile)
{
    Q_D(VelBrowserBookmarkImporter);
    d->clear();
    d->report = Report();
    VelBrowserImportTree tree;
    if (!d->readStore(storeFile, tree))
        return false;
    TreeWriter writer(tree, d->skipDuplicates, d->report);
    if (writer.plan(VelBookmarkGroup()))
        writer.count();
    return true;
}

VelBrowserBookmarkImporter::Report VelBrowserBookmarkImporter::report() const
{
    Q_D(const VelBrowserBookmarkImporter);
    return d->report;
}

bool VelBrowserBookmarkImporter::importsIcons() const
{
    Q_D(const VelBrowserBookmarkImporter);
    return d->importIcons;
}

void VelBrowserBookmarkImporter::setImportsIcons(bool import)
{
    Q_D(VelBrowserBookmarkImporter);
    d->importIcons = import;
}

VelBrowserBookmarkImporter::Format VelBrowserBookmarkImporter::detectFormat(const QString &storeFile)
{
    // Read as the import reads it: a FIFO or device is never opened for reading.
    const VelFileReader::Result file = VelFileReader::readHead(
        storeFile, 64, std::max(VelBrowserStore::jsonSizeLimit, VelBrowserStore::databaseSizeLimit));
    // The format is not known yet, so the larger of the two size limits applied. Any failure, such
    // as a missing or oversized file, ends as UnknownFormat without a reason.
    if (file.status != VelFileReader::Status::Read)
        return UnknownFormat;
    const QByteArray &head = file.data;
    // The literal keeps its zero byte, so all 16 bytes of the SQLite header are compared. Any
    // SQLite database passes, whatever its tables.
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return FirefoxPlaces;
    // Skips a UTF-8 byte order mark and then white space, so a mark, a newline and a brace still
    // count as JSON. The brace must lie within the 64 bytes read.
    const QByteArray start = head.startsWith("\xEF\xBB\xBF") ? head.mid(3).trimmed() : head.trimmed();
    if (start.startsWith('{'))
        return ChromiumBookmarks;
    return UnknownFormat;
}

// The caller owns the result. UnknownFormat gives null, so users of forFile() must check for it
// when a file is unreadable or not recognised.
std::unique_ptr<VelBrowserBookmarkImporter> VelBrowserBookmarkImporter::create(Format format)
{
    switch (format) {
    case ChromiumBookmarks:
        return std::make_unique<VelChromiumBookmarkImporter>();
    case FirefoxPlaces:
        return std::make_unique<VelFirefoxBookmarkImporter>();
    case UnknownFormat:
        break;
    }
    return nullptr;
}

std::unique_ptr<VelBrowserBookmarkImporter> VelBrowserBookmarkImporter::forFile(const QString &storeFile)
{
    return create(detectFormat(storeFile));
}

namespace VelBrowserStore
{
QString damaged(const QString &storeFile, const QString &detail)
{
    const QString sentence = VelBrowserBookmarkImporter::tr("The bookmarks of %1 are damaged and were not imported.", "@info")
                                 .arg(QDir::toNativeSeparators(storeFile));
    return detail.isEmpty() ? sentence : sentence + QLatin1Char('\n') + detail;
}

QString tooLarge(const QString &storeFile, qint64 maximumSize)
{
    return VelBrowserBookmarkImporter::tr("The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most "
                                          "that it may hold; nothing was imported.",
                                          "@info")
        .arg(QDir::toNativeSeparators(storeFile))
        .arg(qMax<qint64>(maximumSize / (1024 * 1024), 1));
}

bool describeUnread(const QString &path, const VelFileReader::Result &file, const QString &failed,
                    QString &error, const QString &tooLarge)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (file.status) {
    case VelFileReader::Status::Read:
        return true;
    case VelFileReader::Status::Missing:
        error = VelBrowserBookmarkImporter::tr("There is no file at %1.", "@info").arg(shown);
        break;
    case VelFileReader::Status::Directory:
    case VelFileReader::Status::NotRegular:
        error = VelBrowserBookmarkImporter::tr("%1 is not a regular file.", "@info").arg(shown);
        break;
    case VelFileReader::Status::TooLarge:
        error = tooLarge.isEmpty() ? VelBrowserBookmarkImporter::tr("%1 is too large for a bookmark store.", "@info").arg(shown)
                                   : tooLarge;
        break;
    case VelFileReader::Status::OpenFailed:
    case VelFileReader::Status::ReadFailed:
        error = failed.arg(shown, file.errorString);
        break;
    }
    return false;
}

bool readFile(const QString &path, qint64 sizeLimit, const QString &failed, QByteArray &data, QString &error,
              const QString &tooLarge)
{
    VelFileReader::Result file = VelFileReader::read(path, sizeLimit);
    if (!describeUnread(path, file, failed, error, tooLarge))
        return false;
    data = std::move(file.data);
    return true;
}
}
