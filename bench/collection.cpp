/*
 * Generates repeatable bookmark collections and writes them as XBEL text. collection() looks in a
 * cache keyed by size and shape and calls build() on a miss; build() draws entries from a seeded
 * Generator and puts each into both the entry list and the text, so the two keep the same order.
 * Each draw moves the generator on, so adding or reordering one changes what follows.
 * folderCollection() uses the same writing functions but makes its bytes anew at each call.
 */
#include "collection.h"

#include <QMap>

#include <memory>
#include <random>

namespace Bench
{
namespace
{
// Read with QString::fromUtf8(), so the source must stay UTF-8. The words outside ASCII make
// characters and bytes differ in number, as real titles do.
const char *const words[] = {
    "news",    "weather", "recipes", "travel",  "docs",    "reference", "music",  "video",   "forum",   "blog",
    "shop",    "bank",    "maps",    "sports",  "science", "history",   "code",   "release", "notes",   "manual",
    "garden",  "photo",   "school",  "library", "health",  "film",      "games",  "family",  "project", "archive",
    "Zürich",  "café",    "naïve",   "Ελλάδα",  "東京",     "straße",    "Москва", "jalapeño", "Åland",  "smørbrød",
};
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

// entry() draws from these tables with the literal bounds 8 and 6, which must follow any change in
// their lengths.
const char *const tlds[] = {"org", "com", "net", "de", "fr", "io", "info", "co.uk"};
const char *const icons[] = {"text-html", "internet-web-browser", "folder-documents", "applications-science",
                             "emblem-favorite", "user-bookmarks"};

// Works character by character into a new string, so the ampersand of an inserted entity is not
// escaped again.
QString escapeText(const QString &text)
{
    QString out;
    // Eight spare characters hold two escaped ampersands, each four longer than the original,
    // before the string has to grow.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString escapeAttribute(const QString &text)
{
    QString out = escapeText(text);
    // Quotes come after escapeText(); the other way round, the ampersand of each quote entity
    // would be escaped too.
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

// The same seed and the same sequence of calls give the same entries, within one standard library:
// the standard fixes the output of mt19937 but not that of the distribution.
class Generator
{
public:
    explicit Generator(quint32 seed) : rng(seed) {}

    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    QString word() { return QString::fromUtf8(words[below(wordCount)]); }

    // The serial makes the URL unique even when host and words repeat. GLib's bookmark file is
    // keyed by URL and would otherwise merge entries.
    Entry entry(int serial)
    {
        Entry e;
        const QString host = QStringLiteral("www.%1-%2.%3").arg(word().toLower()).arg(below(500)).arg(QLatin1String(tlds[below(8)]));
        // The serial fills both places marked %4: serial 7 gives page-7.html and id=7.
        e.url = QStringLiteral("https://%1/%2/%3/page-%4.html?ref=bookmarks&id=%4").arg(host, word(), word()).arg(serial);
        QString title = word();
        title[0] = title[0].toUpper();
        title += QLatin1Char(' ') + word() + QLatin1Char(' ') + word();
        // About one title in six gets an ampersand, and the descriptions below have angle
        // brackets, so the escaping has work to do.
        if (below(6) == 0)
            title += QStringLiteral(" & ") + word();
        e.title = title + QStringLiteral(" — %1").arg(host);
        if (below(3) != 0) {
            e.description = QStringLiteral("Notes on %1 and %2, kept for later: %3 <%4>.")
                                .arg(word(), word(), word(), word());
        }
        // About a quarter get an icon name of their own host; the others share the six names of
        // the table.
        e.icon = below(4) == 0 ? QStringLiteral("favicons/%1").arg(host) : QString::fromLatin1(icons[below(6)]);
        // The largest visit time is 1,699,999,999 + 9,999,999 = 1,709,999,998, which fits in
        // quint32.
        e.added = 1500000000u + quint32(below(200000000));
        // About seven in ten are visited, 1 to 300 times. For the others both fields stay 0, and
        // appendBookmark() leaves their elements out.
        if (below(10) < 7) {
            e.visited = e.added + quint32(below(10000000));
            e.visits = 1 + below(300);
        }
        return e;
    }

private:
    std::mt19937 rng;
};

// The depth is the column of the bookmark element itself; each inner level is indented by one more
// space.
void appendBookmark(QString &out, const Entry &e, int depth)
{
    const QString i0(depth, QLatin1Char(' '));
    const QString i1(depth + 1, QLatin1Char(' '));
    const QString i2(depth + 2, QLatin1Char(' '));
    const QString i3(depth + 3, QLatin1Char(' '));
    out += i0 + QLatin1String("<bookmark href=\"") + escapeAttribute(e.url) + QLatin1String("\">\n");
    out += i1 + QLatin1String("<title>") + escapeText(e.title) + QLatin1String("</title>\n");
    if (!e.description.isEmpty())
        out += i1 + QLatin1String("<desc>") + escapeText(e.description) + QLatin1String("</desc>\n");
    out += i1 + QLatin1String("<info>\n");
    out += i2 + QLatin1String("<metadata owner=\"http://freedesktop.org\">\n");
    out += i3 + QLatin1String("<bookmark:icon name=\"") + escapeAttribute(e.icon) + QLatin1String("\"/>\n");
    out += i2 + QLatin1String("</metadata>\n");
    out += i2 + QLatin1String("<metadata owner=\"http://www.velbookmarks.org\">\n");
    out += i3 + QLatin1String("<time_added>") + QString::number(e.added) + QLatin1String("</time_added>\n");
    if (e.visits > 0) {
        out += i3 + QLatin1String("<time_visited>") + QString::number(e.visited) + QLatin1String("</time_visited>\n");
        out += i3 + QLatin1String("<visit_count>") + QString::number(e.visits) + QLatin1String("</visit_count>\n");
    }
    out += i2 + QLatin1String("</metadata>\n");
    out += i1 + QLatin1String("</info>\n");
    out += i0 + QLatin1String("</bookmark>\n");
}

// Leaves the folder element open: the caller adds the contents at depth + 1 and ends it with
// closeFolder() at the same depth.
void openFolder(QString &out, const QString &title, int depth, bool toolbar)
{
    const QString i0(depth, QLatin1Char(' '));
    out += i0 + QLatin1String("<folder folded=\"no\"") + (toolbar ? QLatin1String(" toolbar=\"yes\"") : QLatin1String(""))
        + QLatin1String(">\n");
    out += i0 + QLatin1Char(' ') + QLatin1String("<title>") + escapeText(title) + QLatin1String("</title>\n");
}

void closeFolder(QString &out, int depth)
{
    out += QString(depth, QLatin1Char(' ')) + QLatin1String("</folder>\n");
}

// Opens the root element, which the callers close once their last folder or bookmark is written.
QString header()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                          "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
                          " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\""
                          " xmlns:tivpriv=\"http://www.velbookmarks.org/tivpriv\">\n");
}

// Used twice in the nested shape, for bookmarks per subfolder and subfolders per top folder, so a
// full top folder holds 2,500 bookmarks.
constexpr int perFolder = 50;
constexpr int toolbarBookmarks = 10;

std::unique_ptr<Collection> build(int bookmarks, Shape shape)
{
    auto c = std::make_unique<Collection>();
    c->shape = shape;
    c->bookmarks = bookmarks;
    // Doubling leaves the lowest bit for the shape: 1000 gives seed 2000 flat and 2001 nested.
    Generator gen(quint32(bookmarks) * 2 + (shape == Shape::Nested ? 1 : 0));
    c->entries.reserve(bookmarks + toolbarBookmarks);
    // Runs on from the toolbar folder into the rest, which keeps the URLs unique across the whole
    // collection.
    int serial = 0;

    QString out = header();
    openFolder(out, QStringLiteral("Bookmarks Toolbar"), 1, true);
    for (int i = 0; i < toolbarBookmarks; ++i) {
        c->entries.append(gen.entry(serial++));
        appendBookmark(out, c->entries.last(), 2);
    }
    closeFolder(out, 1);

    if (shape == Shape::Flat) {
        for (int i = 0; i < bookmarks; ++i) {
            c->entries.append(gen.entry(serial++));
            appendBookmark(out, c->entries.last(), 1);
        }
        // The toolbar folder has position 0 and the bookmarks follow from 1, so with 100 bookmarks
        // the last is /100.
        c->deepAddresses.append(QStringLiteral("/%1").arg(bookmarks));
    } else {
        int left = bookmarks;
        for (int top = 0; left > 0; ++top) {
            openFolder(out, QStringLiteral("Folder %1").arg(top + 1), 1, false);
            for (int sub = 0; sub < perFolder && left > 0; ++sub) {
                openFolder(out, QStringLiteral("Folder %1.%2 ").arg(top + 1).arg(sub + 1) + gen.word(), 2, false);
                // The last subfolder takes what is left: 120 bookmarks fill subfolders of 50, 50
                // and 20, with the deep addresses /1/0/49, /1/1/49 and /1/2/19.
                const int here = qMin(perFolder, left);
                for (int i = 0; i < here; ++i) {
                    c->entries.append(gen.entry(serial++));
                    appendBookmark(out, c->entries.last(), 3);
                }
                left -= here;
                closeFolder(out, 2);
                // Item positions: the toolbar folder is /0.
                c->deepAddresses.append(QStringLiteral("/%1/%2/%3").arg(top + 1).arg(sub).arg(here - 1));
            }
            closeFolder(out, 1);
        }
    }
    out += QLatin1String("</xbel>\n");
    c->xbel = out.toUtf8();
    return c;
}

QMap<QPair<int, int>, std::shared_ptr<Collection>> &cache()
{
    static QMap<QPair<int, int>, std::shared_ptr<Collection>> collections;
    return collections;
}
}

QString shapeName(Shape shape)
{
    return shape == Shape::Flat ? QStringLiteral("flat") : QStringLiteral("nested");
}

// The reference is to an object on the heap, so it stays good while other collections are added to
// the map.
const Collection &collection(int bookmarks, Shape shape)
{
    auto &collections = cache();
    const auto key = qMakePair(bookmarks, int(shape));
    auto it = collections.find(key);
    if (it == collections.end())
        it = collections.insert(key, std::shared_ptr<Collection>(build(bookmarks, shape)));
    return **it;
}

// Destroys the collections, so no reference from collection() may be used afterwards.
void releaseCollections()
{
    cache().clear();
}

QByteArray folderCollection(int folders, Shape shape)
{
    Generator gen(quint32(folders) * 7);
    QString out = header();
    if (shape == Shape::Flat) {
        // The enclosing folder comes on top of the number asked for.
        openFolder(out, QStringLiteral("All Folders"), 1, false);
        for (int i = 0; i < folders; ++i) {
            openFolder(out, QStringLiteral("Folder %1 ").arg(i + 1) + gen.word(), 2, false);
            closeFolder(out, 2);
        }
        closeFolder(out, 1);
    } else {
        int left = folders;
        for (int top = 0; left > 0; ++top) {
            openFolder(out, QStringLiteral("Folder %1").arg(top + 1), 1, false);
            // Top folders count towards the total. With 120, the first two take 1 + 50 each and
            // the third 1 + 17.
            --left;
            for (int sub = 0; sub < perFolder && left > 0; ++sub, --left) {
                openFolder(out, QStringLiteral("Folder %1.%2 ").arg(top + 1).arg(sub + 1) + gen.word(), 2, false);
                closeFolder(out, 2);
            }
            closeFolder(out, 1);
        }
    }
    out += QLatin1String("</xbel>\n");
    return out.toUtf8();
}
}
