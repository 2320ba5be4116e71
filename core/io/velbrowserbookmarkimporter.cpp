#include "velbrowserbookmarkimporter.h"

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

class VelBrowserBookmarkImporterPrivate
{
public:
    bool skipDuplicates = false;
    VelBookmarkGroup imported;
    VelBrowserBookmarkImporter::Report report;
    QString errorString;
};

namespace
{
using VelImportedTree::collectUrls;
using VelImportedTree::elementDepth;
using VelImportedTree::urlKey;
using Node = VelBrowserImportNode;
using Report = VelBrowserBookmarkImporter::Report;

// As for the HTML import: a bookmark's metadata items lie four levels below its folder.
constexpr int maxFolderDepth = VelHtmlBookmarkImporter::MaxNestingDepth - 4;


void setDates(VelBookmark &item, const Node &node)
{
    QDomElement element = item.internalElement();
    const auto iso = [](qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate); };
    // The private items hold unsigned 32-bit seconds; the attributes any date.
    if (node.added > 0) {
        if (node.added <= 0xFFFFFFFFLL)
            item.setMetaDataItem(QStringLiteral("time_added"), QString::number(node.added));
        element.setAttribute(QStringLiteral("added"), iso(node.added));
    }
    if (node.visited > 0) {
        if (node.visited <= 0xFFFFFFFFLL)
            item.setMetaDataItem(QStringLiteral("time_visited"), QString::number(node.visited));
        element.setAttribute(QStringLiteral("visited"), iso(node.visited));
    }
    if (node.modified > 0)
        element.setAttribute(QStringLiteral("modified"), iso(node.modified));
}

void setItem(VelBookmark &item, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        item.setMetaDataItem(key, value);
}

class TreeWriter
{
public:
    TreeWriter(const VelBrowserImportTree &tree, bool skipDuplicates, Report &report)
        : m_tree(tree)
        , m_skipDuplicates(skipDuplicates)
        , m_report(report)
    {
    }

    // Counts what write() would create in an empty document.
    void count()
    {
        // The new folder lies at least below the root.
        walk(VelBookmarkGroup(), 2, [this](const Node &node, const VelBookmarkGroup &) {
            countNode(node);
            return VelBookmarkGroup();
        });
    }

    VelBookmarkGroup write(const VelBookmarkGroup &target, const QString &title)
    {
        const QDomElement root = target.internalElement().ownerDocument().documentElement();
        m_toolbarTaken = !VelBookmarkGroup(root).findToolbar().isNull();
        if (m_skipDuplicates)
            collectUrls(root, m_urls);
        VelBookmarkGroup top = VelBookmarkGroup(target).createNewFolder(title);
        walk(top, elementDepth(top.internalElement()), [this](const Node &node, const VelBookmarkGroup &folder) {
            return create(node, folder);
        });
        return top;
    }

private:
    struct Frame {
        int node;
        size_t next;
        VelBookmarkGroup folder;
        int depth;
    };

    // Depth-first without recursion; @p make returns the folder for a folder node.
    template<typename Make>
    void walk(const VelBookmarkGroup &top, int topDepth, Make make)
    {
        std::vector<Frame> stack{{VelBrowserImportTree::rootIndex, 0, top, topDepth}};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            const Node &parent = m_tree.node(frame.node);
            if (frame.next >= parent.children.size()) {
                stack.pop_back();
                continue;
            }
            const int index = parent.children[frame.next++];
            const Node &node = m_tree.node(index);
            if (node.kind != Node::Folder) {
                make(node, frame.folder);
                continue;
            }
            if (frame.depth + 1 > maxFolderDepth) {
                ++m_report.foldersBeyondDepth;
                stack.push_back({index, 0, frame.folder, frame.depth});
                continue;
            }
            const VelBookmarkGroup folder = make(node, frame.folder);
            const int depth = frame.depth + 1;
            stack.push_back({index, 0, folder, depth});
        }
    }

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
            if (isDuplicate(node))
                ++m_report.skippedDuplicates;
            else
                ++m_report.bookmarks;
            break;
        case Node::Separator:
            ++m_report.separators;
            break;
        }
    }

    VelBookmarkGroup create(const Node &node, VelBookmarkGroup folder)
    {
        switch (node.kind) {
        case Node::Separator:
            folder.createNewSeparator();
            ++m_report.separators;
            return VelBookmarkGroup();
        case Node::Bookmark: {
            if (isDuplicate(node)) {
                ++m_report.skippedDuplicates;
                return VelBookmarkGroup();
            }
            // The URL as the browser stores it, as the HTML import keeps it.
            VelBookmark bookmark = folder.addBookmark(node.title, QUrl(), QString());
            bookmark.internalElement().setAttribute(QStringLiteral("href"), node.url);
            describe(bookmark, node);
            setItem(bookmark, QStringLiteral("tags"), node.tags);
            setItem(bookmark, QStringLiteral("keyword"), node.keyword);
            ++m_report.bookmarks;
            return VelBookmarkGroup();
        }
        case Node::Folder:
            break;
        }
        VelBookmarkGroup created = folder.createNewFolder(node.title);
        ++m_report.folders;
        describe(created, node);
        if (node.toolbar) {
            if (m_toolbarTaken) {
                created.setMetaDataItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));
            } else {
                created.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
                m_toolbarTaken = true;
            }
        }
        return created;
    }

    static void describe(VelBookmark &item, const Node &node)
    {
        if (!node.description.isEmpty())
            item.setDescription(node.description);
        setDates(item, node);
    }

    const VelBrowserImportTree &m_tree;
    bool m_skipDuplicates;
    Report &m_report;
    bool m_toolbarTaken = false;
    QSet<QString> m_urls;
};
}

VelBrowserBookmarkImporter::VelBrowserBookmarkImporter()
    : d(new VelBrowserBookmarkImporterPrivate)
{
}

VelBrowserBookmarkImporter::~VelBrowserBookmarkImporter() = default;

void VelBrowserBookmarkImporter::setSkipDuplicates(bool skip)
{
    d->skipDuplicates = skip;
}

bool VelBrowserBookmarkImporter::skipDuplicates() const
{
    return d->skipDuplicates;
}

bool VelBrowserBookmarkImporter::importFile(const QString &storeFile, const VelBookmarkGroup &folder, const QString &title)
{
    d->imported = VelBookmarkGroup();
    d->report = Report();
    d->errorString.clear();
    if (folder.isNull()) {
        d->errorString = tr("There is no folder to import into.", "@info");
        return false;
    }
    VelBrowserImportTree tree;
    if (!readStore(storeFile, tree, d->errorString))
        return false;
    d->report.skippedQueries = tree.skippedQueries;
    TreeWriter writer(tree, d->skipDuplicates, d->report);
    d->imported = writer.write(folder, title.isEmpty() ? defaultTitle() : title);
    return true;
}

bool VelBrowserBookmarkImporter::inspect(const QString &storeFile)
{
    d->imported = VelBookmarkGroup();
    d->report = Report();
    d->errorString.clear();
    VelBrowserImportTree tree;
    if (!readStore(storeFile, tree, d->errorString))
        return false;
    d->report.skippedQueries = tree.skippedQueries;
    TreeWriter(tree, d->skipDuplicates, d->report).count();
    return true;
}

VelBookmarkGroup VelBrowserBookmarkImporter::importedGroup() const
{
    return d->imported;
}

VelBrowserBookmarkImporter::Report VelBrowserBookmarkImporter::report() const
{
    return d->report;
}

QString VelBrowserBookmarkImporter::errorString() const
{
    return d->errorString;
}

VelBrowserBookmarkImporter::Format VelBrowserBookmarkImporter::detectFormat(const QString &storeFile)
{
    // Read as the import reads it: a FIFO or device is never opened for reading.
    const VelFileReader::Result file = VelFileReader::readHead(
        storeFile, 64, std::max(VelBrowserStore::jsonSizeLimit, VelBrowserStore::databaseSizeLimit));
    if (file.status != VelFileReader::Status::Read)
        return UnknownFormat;
    const QByteArray &head = file.data;
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return FirefoxPlaces;
    const QByteArray start = head.startsWith("\xEF\xBB\xBF") ? head.mid(3).trimmed() : head.trimmed();
    if (start.startsWith('{'))
        return ChromiumBookmarks;
    return UnknownFormat;
}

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
bool readFile(const QString &path, qint64 sizeLimit, const QString &failed, QByteArray &data, QString &error)
{
    const VelFileReader::Result file = VelFileReader::read(path, sizeLimit);
    const QString shown = QDir::toNativeSeparators(path);
    switch (file.status) {
    case VelFileReader::Status::Read:
        data = file.data;
        return true;
    case VelFileReader::Status::Missing:
        error = VelBrowserBookmarkImporter::tr("There is no file at %1.", "@info").arg(shown);
        break;
    case VelFileReader::Status::Directory:
    case VelFileReader::Status::NotRegular:
        error = VelBrowserBookmarkImporter::tr("%1 is not a regular file.", "@info").arg(shown);
        break;
    case VelFileReader::Status::TooLarge:
        error = VelBrowserBookmarkImporter::tr("%1 is too large for a bookmark store.", "@info").arg(shown);
        break;
    case VelFileReader::Status::OpenFailed:
    case VelFileReader::Status::ReadFailed:
        error = failed.arg(shown, file.errorString);
        break;
    }
    return false;
}
}
