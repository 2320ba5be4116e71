/*
 * Turns the bytes of a bookmark file into folders, bookmarks and separators inside an existing DOM
 * document. importFile() reads the file and passes its bytes to importData(), which resets the
 * last result, decodes the text, cuts it at the first NUL and runs a TreeBuilder over it. The
 * builder pulls tokens one at a time: start and end tags choose which text is collected, and
 * finishText() stores that text where it belongs. A stack of frames tracks the folder that
 * receives items. Folders are made at their heading but bookmarks only once their title is
 * complete, so handlers call finishText() before they change the pending state.
 */
#include "velhtmlbookmarkimporter.h"

#include "file/velfilereader_p.h"
#include "velbookmarkimporter_p.h"
#include "velhtmlcharset_p.h"
#include "velhtmlentities_p.h"
#include "velhtmltokenizer_p.h"
#include "velimportedtree_p.h"
#include "xml/velxmlguard_p.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QUrl>

#include <limits>
#include <vector>

class VelHtmlBookmarkImporterPrivate : public VelBookmarkImporterPrivate
{
public:
    // TreeBuilder counts into this object by reference while it runs. Both import functions reset
    // it first, so it describes the last import only.
    VelHtmlBookmarkImporter::Report report;
};

namespace
{
using VelImportedTree::collectUrls;
using VelImportedTree::ItemWriter;
using VelImportedTree::elementDepth;
using VelImportedTree::urlKey;
using Report = VelHtmlBookmarkImporter::Report;

// What the importer makes, the manager must read again.
static_assert(VelHtmlBookmarkImporter::MaxNestingDepth == VelXmlGuard::DefaultMaxDepth,
              "the import limit is the manager's reading limit");

// Below a folder the deepest elements are a bookmark's metadata items:
// bookmark, "info", "metadata", item.
constexpr int elementsBelowFolder = 4;
// With a limit of 2000 the deepest folder sits at level 1996: its bookmark is at 1997, "info" at
// 1998, "metadata" at 1999 and the item at 2000.
constexpr int maxFolderDepth = VelHtmlBookmarkImporter::MaxNestingDepth - elementsBelowFolder;

// Heading1 is separate from Heading because an h1 ahead of the first list names the whole import,
// while h2 to h6 start a folder wherever they stand.
enum class Tag { Other, Anchor, List, Entry, Description, Rule, Heading1, Heading, Title, LineBreak };

// Switching on the length first means a name is compared only with the few tags of its own length.
// A new tag has to go under the case for its length, or it is never matched.
Tag tagOf(QStringView name)
{
    auto is = [name](const char *n) { return name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0; };
    switch (name.size()) {
    case 1:
        return is("a") ? Tag::Anchor : Tag::Other;
    case 2:
        if (is("dl") || is("ul"))
            return Tag::List;
        if (is("dt") || is("li"))
            return Tag::Entry;
        if (is("dd"))
            return Tag::Description;
        if (is("hr"))
            return Tag::Rule;
        if (is("br"))
            return Tag::LineBreak;
        if (is("h1"))
            return Tag::Heading1;
        // Only the digits 2 to 6 count, so "hr" and "h1", handled above, and names such as "h7" do
        // not become folders.
        if ((name[0] == u'h' || name[0] == u'H') && name[1] >= u'2' && name[1] <= u'6')
            return Tag::Heading;
        return Tag::Other;
    case 4:
        return is("menu") ? Tag::List : Tag::Other;
    case 5:
        return is("title") ? Tag::Title : Tag::Other;
    default:
        return Tag::Other;
    }
}

/*
 * Text as the file shows it: a run of white space that holds a line break or
 * tab becomes one space (titles wrapped over lines read as one), runs of plain
 * spaces stay, both ends are trimmed, references are decoded after that, so
 * "&#10;" and "&#32;" keep what an export protected with them.
 */
class TextCollector
{
public:
    // Can be called several times for one title, since markup splits text into several tokens.
    // White space at the end of one piece stays pending and is judged together with the start of
    // the next. "a", line feed, two spaces, "b" gives "a b", while "a", two spaces, "b" keeps both
    // spaces.
    void append(QStringView raw)
    {
        for (qsizetype i = 0; i < raw.size();) {
            const QChar c = raw[i];
            if (VelHtmlTokenizer::isWhiteSpace(c)) {
                if (c == u' ')
                    ++m_spaces;
                else
                    m_break = true;
                ++i;
                continue;
            }
            // White space is written only once a visible character follows it, which is what trims
            // the end of the text.
            flushWhiteSpace();
            if (c == u'&') {
                // A result of 0 means that no reference was decoded here; the ampersand then falls
                // through and is kept as an ordinary character.
                const qsizetype used = VelHtmlEntities::decode(raw, i, false, m_text);
                if (used > 0) {
                    i += used;
                    continue;
                }
            }
            m_text += c;
            ++i;
        }
    }

    // Pending white space before the break is dropped, and flushWhiteSpace() drops what follows
    // it, so indentation in the source around a br does not end up in the description.
    void appendLineBreak()
    {
        m_spaces = 0;
        m_break = false;
        m_text += u'\n';
    }

    // Only marks a pending break, so the space vanishes at either end of the text and merges with
    // white space next to it.
    void appendSpace() { m_break = true; }

    // Hands over the text and resets all state, including pending white space, so that nothing
    // leaks into the next title. The clear() is needed because a moved-from string has no
    // specified content.
    QString take()
    {
        QString text = std::move(m_text);
        m_text.clear();
        m_spaces = 0;
        m_break = false;
        VelHtmlEntities::makeXmlSafe(text);
        return text;
    }

private:
    void flushWhiteSpace()
    {
        // At the start of the text, or right after a line break, pending white space is discarded
        // instead of written.
        if (!m_text.isEmpty() && !m_text.endsWith(u'\n')) {
            if (m_break)
                m_text += u' ';
            else if (m_spaces > 0)
                m_text += QString(m_spaces, u' ');
        }
        m_spaces = 0;
        m_break = false;
    }

    QString m_text;
    qsizetype m_spaces = 0;
    bool m_break = false;
};


// Seconds since the epoch in decimal, or empty. Some writers use milliseconds
// or microseconds; no date in seconds reaches those magnitudes before year 5000.
QString timestamp(const VelHtmlTokenizer &tokenizer, QLatin1StringView name)
{
    const VelHtmlTokenizer::Attribute *attr = tokenizer.attribute(name);
    if (!attr)
        return QString();
    bool ok = false;
    quint64 value = VelHtmlEntities::decodeAttribute(attr->value).trimmed().toULongLong(&ok, 10);
    if (!ok)
        return QString();
    // The larger limit is tested first, as microseconds would pass the second test too.
    // 1700000000000000 is divided by 1000000 and 1700000000000 by 1000; both give 1700000000.
    if (value >= Q_UINT64_C(100000000000000))
        value /= 1000000;
    else if (value >= Q_UINT64_C(100000000000))
        value /= 1000;
    // Zero counts as no date, and so does whatever does not fit 32 unsigned bits after the
    // conversion, that is, above 4294967295.
    if (value == 0 || value > 0xFFFFFFFFu)
        return QString();
    return QString::number(value);
}

// Seconds as the XBEL date attributes write them.
QString isoDate(const QString &seconds)
{
    return VelImportedTree::isoDate(seconds.toLongLong());
}

// Added and visited dates are stored twice, as a private item in seconds and as an ISO attribute;
// the modified date has only the attribute. Empty strings, which timestamp() returns for missing
// or unusable values, write nothing.
void setDates(ItemWriter &item, const QString &added, const QString &visited, const QString &modified)
{
    if (!added.isEmpty()) {
        item.setItem(QStringLiteral("time_added"), added);
        item.setAttribute(QStringLiteral("added"), isoDate(added));
    }
    if (!visited.isEmpty()) {
        item.setItem(QStringLiteral("time_visited"), visited);
        item.setAttribute(QStringLiteral("visited"), isoDate(visited));
    }
    if (!modified.isEmpty())
        item.setAttribute(QStringLiteral("modified"), isoDate(modified));
}

QString textAttribute(const VelHtmlTokenizer &tokenizer, QLatin1StringView name)
{
    // A missing attribute and an empty one look the same to callers that test isEmpty().
    const VelHtmlTokenizer::Attribute *attr = tokenizer.attribute(name);
    return attr ? VelHtmlEntities::decodeAttribute(attr->value) : QString();
}

// URLs lose surrounding white space and embedded line breaks and tabs, as in browsers.
QString hrefAttribute(const VelHtmlTokenizer::Attribute &attr)
{
    // References are decoded first, so a line break or tab written as a character reference is
    // removed from the URL as well.
    QString href = VelHtmlEntities::decodeAttribute(attr.value);
    href.remove(u'\n');
    href.remove(u'\r');
    href.remove(u'\t');
    return href.trimmed();
}

void setItem(ItemWriter &item, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        item.setItem(key, value);
}

class TreeBuilder
{
public:
    // Why reading ended. run() tests the reasons in the order listed and reports the first that
    // applies, so a file cut inside a tag is not also reported for its open lists.
    enum class Stop { None, InsideMarkup, Binary, OpenLists, NoStructure };

    TreeBuilder(const VelBookmarkGroup &target, VelHtmlBookmarkImporter::Placement placement,
                bool skipDuplicates, Report &report)
        : m_target(target)
        , m_skipDuplicates(skipDuplicates)
        , m_report(report)
    {
        // Toolbar and duplicates are looked up from the document's root, not from the target
        // folder: a bookmark anywhere in the document counts as already there.
        const QDomElement root = target.internalElement().ownerDocument().documentElement();
        m_toolbarTaken = !VelBookmarkGroup(root).findToolbar().isNull();
        if (skipDuplicates)
            collectUrls(root, m_urls);
        // The first frame is the outermost one and is never popped. For NewFolder its element
        // stays null until container() makes it; its depth is already one more than the target's,
        // because the new folder will be a child of the target.
        const int depth = elementDepth(target.internalElement());
        if (placement == VelHtmlBookmarkImporter::IntoFolder)
            m_frames.push_back({target.internalElement(), depth, 0});
        else
            m_frames.push_back({QDomElement(), depth + 1, 0});
    }

    // Reads @p input; returns why reading stopped early, with the position in @p stopAt.
    Stop run(QStringView input, bool binaryFollows, qsizetype &stopAt)
    {
        VelHtmlTokenizer tokenizer(input);
        Stop stop = Stop::None;
        for (;;) {
            const VelHtmlTokenizer::Token token = tokenizer.next();
            if (token == VelHtmlTokenizer::Token::End)
                break;
            if (token == VelHtmlTokenizer::Token::Error) {
                stop = Stop::InsideMarkup;
                stopAt = tokenizer.position();
                break;
            }
            if (token == VelHtmlTokenizer::Token::Text) {
                // Text outside a title or description, such as the line ends between entries, is
                // dropped here.
                if (m_collecting != Collecting::Nothing)
                    m_text.append(tokenizer.text());
            } else if (token == VelHtmlTokenizer::Token::StartTag) {
                startTag(tokenizer);
            } else if (!(m_collecting == Collecting::Description && isListItem(tokenizer.tagName()))) {
                endTag(tagOf(tokenizer.tagName()));
            }
        }
        // Stores a title or description that the end of input left open: a file that ends within a
        // link's text still yields that bookmark. It has to run before the checks below, even
        // after an error.
        finishText();
        // The input was cut just before a NUL, so reaching its end normally still means that the
        // file was not read whole.
        if (stop == Stop::None && binaryFollows) {
            stop = Stop::Binary;
            stopAt = input.size();
        }
        if (stop == Stop::None && openLists() > 0) {
            stop = Stop::OpenLists;
            stopAt = input.size();
        }
        // A whole file without a list or an item is no bookmark file: nothing is made.
        if (stop == Stop::None && !m_structureSeen) {
            stop = Stop::NoStructure;
            stopAt = 0;
        }
        // An empty but whole bookmark file still gives its folder.
        if (stop == Stop::None)
            container();
        return stop;
    }

    // Null as long as the new folder of NewFolder has not been made, or after dropEmptyFolders()
    // removed it. For IntoFolder it is the given folder, whether or not it gained items.
    VelBookmarkGroup importedGroup() const { return VelBookmarkGroup(m_frames.front().folder); }

    /*
     * Without duplicates, a folder of the import that holds nothing adds
     * nothing but one more copy of a folder: those are taken out again, the
     * new folder of NewFolder too, so that a second import of the same file
     * makes nothing at all. The folder that took the toolbar mark stays: the
     * mark is given once, so taking the folder out would leave the import
     * without the toolbar that a later folder of the file asked for too (a
     * second import finds the toolbar taken and makes nothing).
     */
    void dropEmptyFolders(VelHtmlBookmarkImporter::Placement placement)
    {
        // Folders were made after the folders that hold them.
        for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it) {
            // Going backwards visits inner folders first, so a folder that held only empty folders
            // is itself empty by the time its turn comes.
            if (!holdsItems(*it) && it->attribute(QStringLiteral("toolbar")) != QLatin1String("yes")) {
                it->parentNode().removeChild(*it);
                --m_report.folders;
            }
        }
        Frame &top = m_frames.front();
        if (placement == VelHtmlBookmarkImporter::NewFolder && !top.folder.isNull() && !holdsItems(top.folder)) {
            top.folder.parentNode().removeChild(top.folder);
            // Clearing the frame makes importedGroup() return null instead of a folder that is
            // detached from the document.
            top.folder = QDomElement();
        }
    }

private:
    // The destination of the text now being collected. There is a single text buffer, so one
    // destination has to be finished before the next begins.
    enum class Collecting { Nothing, DocumentTitle, Heading1, FolderTitle, BookmarkTitle, Description };

    // A folder whose list is open. depth is the element level of the folder and is compared with
    // maxFolderDepth before a child is made.
    struct Frame {
        QDomElement folder;
        int depth;
        qint64 anonymousLists; ///< lists opened without a folder of their own
    };

    // Attributes of a link whose title is still being read. They are copied out because the
    // tokenizer has moved on by the time createBookmark() needs them.
    struct PendingBookmark {
        QString href;
        QString added;
        QString visited;
        QString modified;
        QString tags;
        QString keyword;
    };

    // Looks at direct children only. A title, description or metadata does not count, so a folder
    // with nothing else is treated as empty.
    static bool holdsItems(const QDomElement &folder)
    {
        for (QDomElement e = folder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString name = e.tagName();
            if (name == QLatin1String("bookmark") || name == QLatin1String("folder") || name == QLatin1String("separator"))
                return true;
        }
        return false;
    }

    // A description's own markup may hold list items; only the next <DT> ends it.
    static bool isListItem(QStringView name) { return name.compare(QLatin1StringView("li"), Qt::CaseInsensitive) == 0; }

    void startTag(const VelHtmlTokenizer &tokenizer)
    {
        const Tag tag = tagOf(tokenizer.tagName());
        if (tag == Tag::Entry && m_collecting == Collecting::Description && isListItem(tokenizer.tagName())) {
            // Keeps the words of neighbouring list items apart when they are joined into one
            // description.
            m_text.appendSpace();
            return;
        }
        // Entries alone, or anchors without an href, do not make a page a bookmark file; an
        // ordinary web page with one link or list does pass.
        if (tag == Tag::List || tag == Tag::Rule || tag == Tag::Heading
            || (tag == Tag::Anchor && tokenizer.attribute(QLatin1StringView("href"))))
            m_structureSeen = true;
        switch (tag) {
        case Tag::Title:
            finishText();
            m_collecting = Collecting::DocumentTitle;
            break;
        case Tag::Heading1:
            // Once a list has been opened, an h1 is taken as a folder title like the other
            // headings.
            if (!m_listSeen && m_frames.size() == 1) {
                finishText();
                m_collecting = Collecting::Heading1;
                break;
            }
            m_structureSeen = true;
            startFolder(tokenizer);
            break;
        case Tag::Heading:
            startFolder(tokenizer);
            break;
        case Tag::Anchor:
            startBookmark(tokenizer);
            break;
        case Tag::Description:
            // Finishing a link's title creates the bookmark and sets m_described, so this must
            // come before the test below. Without an item to describe, for instance after a
            // skipped duplicate, the description is ignored.
            finishText();
            if (!m_described.isNull())
                m_collecting = Collecting::Description;
            break;
        case Tag::Entry:
            // The order matters: finishing a title may set m_described, and a new entry must then
            // clear it so that a later description does not land on the previous item.
            finishText();
            m_pendingFolder = QDomElement();
            m_described = QDomElement();
            break;
        case Tag::Rule:
            finishText();
            m_pendingFolder = QDomElement();
            m_described = QDomElement();
            ItemWriter::separator(container().internalElement());
            ++m_report.separators;
            break;
        case Tag::List:
            // The folder's title is stored while m_pendingFolder still points to the folder;
            // openList() then moves it into a frame.
            finishText();
            openList();
            break;
        case Tag::LineBreak:
            if (m_collecting == Collecting::Description)
                m_text.appendLineBreak();
            else if (m_collecting != Collecting::Nothing)
                m_text.appendSpace();
            break;
        case Tag::Other:
            break;
        }
    }

    void endTag(Tag tag)
    {
        switch (tag) {
        case Tag::Anchor:
            // End tags of links, headings and the document title act only on text of their own
            // kind, so a stray one does not cut off something else.
            if (m_collecting == Collecting::BookmarkTitle)
                finishText();
            break;
        case Tag::Heading1:
        case Tag::Heading:
            if (m_collecting == Collecting::Heading1 || m_collecting == Collecting::FolderTitle)
                finishText();
            break;
        case Tag::Title:
            if (m_collecting == Collecting::DocumentTitle)
                finishText();
            break;
        case Tag::Description:
        case Tag::Entry:
            // The described item and the pending folder are kept, so a description or list that
            // follows the closing dt still finds its item.
            finishText();
            break;
        case Tag::List:
            finishText();
            closeList();
            break;
        case Tag::Rule:
        case Tag::LineBreak:
        case Tag::Other:
            break;
        }
    }

    // The folder that receives items now; the new folder of NewFolder is made on first use.
    VelBookmarkGroup container()
    {
        Frame &top = m_frames.back();
        // Only the outermost frame can have a null folder. Its title is fixed at this first use:
        // the h1, else the document title, else the default name. A title that comes later does
        // not rename it.
        if (top.folder.isNull()) {
            QString title = m_heading.isEmpty() ? m_documentTitle : m_heading;
            if (title.isEmpty())
                title = VelHtmlBookmarkImporter::tr("Imported Bookmarks", "@title:group default name of an imported folder");
            top.folder = m_target.createNewFolder(title).internalElement();
        }
        return VelBookmarkGroup(top.folder);
    }

    void startFolder(const VelHtmlTokenizer &tokenizer)
    {
        finishText();
        m_pendingFolder = QDomElement();
        m_described = QDomElement();
        // A folder refused here leaves no pending folder, so openList() counts its list as
        // anonymous and its items go into the current folder. With the current folder at level
        // 1996, a child would be at 1997 and is refused.
        if (m_frames.back().depth + 1 > maxFolderDepth) {
            ++m_report.foldersBeyondDepth;
            return;
        }
        // Created with an empty title, because the heading's text has not been read yet;
        // finishText() fills it in.
        ItemWriter folder = ItemWriter::folder(container().internalElement(), QString());
        ++m_report.folders;
        setDates(folder, timestamp(tokenizer, QLatin1StringView("add_date")),
                 timestamp(tokenizer, QLatin1StringView("last_visit")),
                 timestamp(tokenizer, QLatin1StringView("last_modified")));
        if (textAttribute(tokenizer, QLatin1StringView("personal_toolbar_folder")).trimmed().compare(u"true", Qt::CaseInsensitive) == 0) {
            // The first marked folder takes a free toolbar role, and later ones keep their mark as
            // a private item, so one import never sets two toolbar folders.
            if (m_toolbarTaken) {
                folder.setItem(QStringLiteral("personal_toolbar_folder"), QStringLiteral("true"));
            } else {
                folder.setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
                m_toolbarTaken = true;
            }
        }
        m_pendingFolder = folder.element();
        // A description may follow the heading directly; opening the folder's list ends that
        // chance.
        m_described = m_pendingFolder;
        if (m_skipDuplicates)
            m_madeFolders.push_back(m_pendingFolder);
        m_collecting = Collecting::FolderTitle;
    }

    void startBookmark(const VelHtmlTokenizer &tokenizer)
    {
        finishText();
        m_pendingFolder = QDomElement();
        m_described = QDomElement();
        const VelHtmlTokenizer::Attribute *href = tokenizer.attribute(QLatin1StringView("href"));
        // The previous item is already closed at this point, so an anchor without href makes
        // nothing but still ends what came before it.
        if (!href)
            return; // an anchor, not a bookmark
        m_bookmark.href = hrefAttribute(*href);
        m_bookmark.added = timestamp(tokenizer, QLatin1StringView("add_date"));
        m_bookmark.visited = timestamp(tokenizer, QLatin1StringView("last_visit"));
        m_bookmark.modified = timestamp(tokenizer, QLatin1StringView("last_modified"));
        m_bookmark.tags = textAttribute(tokenizer, QLatin1StringView("tags"));
        m_bookmark.keyword = textAttribute(tokenizer, QLatin1StringView("shortcuturl")).trimmed();
        m_collecting = Collecting::BookmarkTitle;
    }

    void createBookmark(const QString &title)
    {
        QString key;
        // Bookmarks with an empty URL are never treated as duplicates of each other.
        if (m_skipDuplicates && !m_bookmark.href.isEmpty()) {
            key = urlKey(m_bookmark.href);
            // Keys of new bookmarks are added to the same set, so a URL that occurs twice in the
            // file is imported once. On a skip m_described stays null, which drops the description
            // along with the bookmark.
            if (m_urls.contains(key)) {
                ++m_report.skippedDuplicates;
                return;
            }
            m_urls.insert(key);
        }
        // Keep the URL as the file wrote it: encoding it would turn the "%s" of a
        // keyword search into "%25s" and change what an export writes back.
        ItemWriter bookmark = ItemWriter::bookmark(container().internalElement(), m_bookmark.href, title);
        setDates(bookmark, m_bookmark.added, m_bookmark.visited, m_bookmark.modified);
        setItem(bookmark, QStringLiteral("tags"), m_bookmark.tags);
        setItem(bookmark, QStringLiteral("keyword"), m_bookmark.keyword);
        ++m_report.bookmarks;
        m_described = bookmark.element();
    }

    void finishText()
    {
        // The state is reset before the text is stored, so calling this again does nothing.
        // Handlers can therefore call it without checking whether a text is open.
        const Collecting collecting = m_collecting;
        m_collecting = Collecting::Nothing;
        switch (collecting) {
        case Collecting::Nothing:
            return;
        case Collecting::DocumentTitle:
            m_documentTitle = m_text.take();
            return;
        case Collecting::Heading1:
            m_heading = m_text.take();
            return;
        case Collecting::FolderTitle:
            VelBookmark(m_pendingFolder).setFullText(m_text.take());
            return;
        case Collecting::BookmarkTitle:
            createBookmark(m_text.take());
            return;
        case Collecting::Description: {
            const QString text = m_text.take();
            if (!text.isEmpty())
                VelBookmark(m_described).setDescription(text);
            // An item takes one description: a second dd before the next item finds nothing to
            // describe and is ignored.
            m_described = QDomElement();
            return;
        }
        }
    }

    void openList()
    {
        m_listSeen = true;
        m_described = QDomElement();
        // A list right after a folder heading becomes that folder's content. Any other list, such
        // as the outermost one of the file, is only counted, so that its closing tag does not pop
        // a folder.
        if (!m_pendingFolder.isNull()) {
            m_frames.push_back({m_pendingFolder, m_frames.back().depth + 1, 0});
            m_pendingFolder = QDomElement();
        } else {
            ++m_frames.back().anonymousLists;
        }
    }

    void closeList()
    {
        m_pendingFolder = QDomElement();
        m_described = QDomElement();
        Frame &top = m_frames.back();
        // Anonymous lists were opened inside the current folder, so they close before the folder
        // does. For an outer list holding one folder with its own list, the first close pops the
        // folder and the second brings the outer count back to 0.
        if (top.anonymousLists > 0)
            --top.anonymousLists;
        else if (m_frames.size() > 1)
            m_frames.pop_back();
        // A stray close at the outermost level closes nothing.
    }

    qint64 openLists() const
    {
        // The outermost frame is not a list of the file, hence the minus one; each further frame
        // stands for one open list, and anonymous lists are added on top.
        qint64 open = qint64(m_frames.size()) - 1;
        for (const Frame &frame : m_frames)
            open += frame.anonymousLists;
        return open;
    }

    VelBookmarkGroup m_target;
    bool m_skipDuplicates;
    // Owned by the caller and written while the builder works, so it has to outlive the builder.
    Report &m_report;
    bool m_toolbarTaken = false;
    bool m_listSeen = false;
    bool m_structureSeen = false;
    QSet<QString> m_urls;
    std::vector<Frame> m_frames;
    std::vector<QDomElement> m_madeFolders; ///< when duplicates are skipped
    Collecting m_collecting = Collecting::Nothing;
    TextCollector m_text;
    QString m_documentTitle;
    QString m_heading;
    QDomElement m_pendingFolder; ///< the folder whose list may follow
    QDomElement m_described;     ///< the item a <DD> describes
    PendingBookmark m_bookmark;
};

void lineAndColumn(QStringView text, qsizetype position, int &line, int &column)
{
    line = 1;
    qsizetype lineStart = 0;
    const qsizetype end = qMin(position, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        // CR LF counts once, at its LF; a CR on its own is a line end too.
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    column = int(qMin<qsizetype>(end - lineStart + 1, std::numeric_limits<int>::max()));
}
}

// The base class receives the extended private object, which is what lets Q_D in this class reach
// the report.
VelHtmlBookmarkImporter::VelHtmlBookmarkImporter()
    : VelBookmarkImporter(*new VelHtmlBookmarkImporterPrivate)
{
}

namespace
{
QString unreadableFile(const QString &fileName, const VelFileReader::Result &file, qint64 maximumSize)
{
    switch (file.status) {
    case VelFileReader::Status::NotRegular:
    case VelFileReader::Status::Directory:
        return VelHtmlBookmarkImporter::tr("Could not open %1: it is not a regular file.", "@info").arg(fileName);
    case VelFileReader::Status::TooLarge:
        return VelHtmlBookmarkImporter::tr("Could not open %1: it is larger than %2 MiB, the most that is read.", "@info")
            .arg(fileName)
            .arg(qMax<qint64>(maximumSize / (1024 * 1024), 1));
    default:
        return VelHtmlBookmarkImporter::tr("Could not open %1: %2", "@info").arg(fileName, file.errorString);
    }
}
}

VelHtmlBookmarkImporter::~VelHtmlBookmarkImporter() = default;

bool VelHtmlBookmarkImporter::importFile(const QString &fileName, const VelBookmarkGroup &folder, Placement placement)
{
    Q_D(VelHtmlBookmarkImporter);
    // Never a pipe or a device, which would hang or never end.
    const VelFileReader::Result file = VelFileReader::read(fileName, d->effectiveMaximumSize());
    if (file.status != VelFileReader::Status::Read) {
        // importData() is not reached on this path, so the results of the previous import are
        // cleared here.
        d->clear();
        d->report = Report();
        d->errorString = unreadableFile(fileName, file, d->effectiveMaximumSize());
        return false;
    }
    return importData(file.data, folder, placement);
}

bool VelHtmlBookmarkImporter::importData(const QByteArray &data, const VelBookmarkGroup &folder, Placement placement)
{
    Q_D(VelHtmlBookmarkImporter);
    d->clear();
    d->report = Report();
    if (folder.isNull()) {
        d->errorString = tr("There is no folder to import into.", "@info");
        return false;
    }
    // Checked here as well because callers can pass bytes directly, without the limit applied in
    // importFile().
    if (data.size() > d->effectiveMaximumSize()) {
        d->errorString = tr("The data is larger than %1 MiB, the most that is read.", "@info")
                             .arg(qMax<qint64>(d->effectiveMaximumSize() / (1024 * 1024), 1));
        return false;
    }

    const VelHtmlCharset::Charset charset = VelHtmlCharset::detect(data);
    if (charset.unknown)
        d->report.unknownCharset = charset.label;
    // input below is only a view into this string, so text has to stay alive and unchanged until
    // the builder has finished.
    const QString text = VelHtmlCharset::decode(data, charset);
    // No text file holds a NUL character: what follows one is not a bookmark file.
    const qsizetype binaryAt = text.indexOf(QChar(0));
    const QStringView input = binaryAt < 0 ? QStringView(text) : QStringView(text).first(binaryAt);

    TreeBuilder builder(folder, placement, d->skipDuplicates, d->report);
    qsizetype stopAt = 0;
    const TreeBuilder::Stop stop = builder.run(input, binaryAt >= 0, stopAt);
    // Runs after an early stop too, and before importedGroup() is asked, since it may remove the
    // very folder that would be returned.
    if (d->skipDuplicates)
        builder.dropEmptyFolders(placement);
    d->imported = builder.importedGroup();
    if (stop == TreeBuilder::Stop::None) {
        d->report.complete = true;
        return true;
    }

    // input is a prefix of text, so offsets in one are valid in the other.
    lineAndColumn(text, stopAt, d->report.stopLine, d->report.stopColumn);
    const QString line = QString::number(d->report.stopLine);
    const QString column = QString::number(d->report.stopColumn);
    switch (stop) {
    case TreeBuilder::Stop::InsideMarkup:
        d->errorString = tr("Reading stopped at line %1, column %2: the file ends inside a tag or comment.", "@info")
                             .arg(line, column);
        break;
    case TreeBuilder::Stop::Binary:
        d->errorString = tr("Reading stopped at line %1, column %2: the file holds binary data there.", "@info")
                             .arg(line, column);
        break;
    case TreeBuilder::Stop::OpenLists:
        d->errorString = tr("The file ends at line %1 before all of its folders are closed; it may be cut short.", "@info")
                             .arg(line);
        break;
    case TreeBuilder::Stop::NoStructure:
        // Nothing was imported, not even into a folder given for IntoFolder.
        d->imported = VelBookmarkGroup();
        d->report.stopLine = 0;
        d->report.stopColumn = 0;
        d->errorString = tr("This is not a bookmark file: it holds no list, bookmark, folder or separator.", "@info");
        break;
    case TreeBuilder::Stop::None:
        break;
    }
    return false;
}

VelHtmlBookmarkImporter::Report VelHtmlBookmarkImporter::report() const
{
    Q_D(const VelHtmlBookmarkImporter);
    return d->report;
}
