/*
 * Measures the bookmark search in two ways: what building and refreshing its index costs, and how
 * fast a built index answers. The index cases time the first count() of a new VelBookmarkSearch
 * and then emit the manager's changed() while that same object is alive. The query cases build the
 * index untimed and run one fixed set of queries through it, beside a plain substring scan with
 * the same queries. Extra figures go out through record() under the case's id, so some compared
 * names have no Side of their own.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "velbookmarksearch.h"

#include <QStringList>

#include <memory>

namespace Bench
{
namespace
{
// Queries as a user types them into an address line, from the collection's
// own words: a word's first letters, a whole word, two words, a host part.
QStringList queriesFor(const Collection &col)
{
    QStringList queries;
    // Each round adds exactly one query, so i runs from 0 to 23 and each of the four kinds comes
    // up six times. The stride spreads the picks: with 10,000 entries, rounds 0, 1 and 2 read
    // entries 0, 7919 and 5838. The collection must not be empty, as its size is the divisor.
    for (int i = 0; queries.size() < 24; ++i) {
        const Entry &e = col.entries.at((i * 7919) % col.entries.size());
        const QStringList words = e.title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // value() gives an empty string for a word that is not there, so a short title still adds
        // a query. "Quiet Harbour Notes" would give "Qui", "Harbour" and "Quiet No" for cases 0, 1
        // and 2.
        switch (i % 4) {
        case 0:
            queries << words.value(0).left(3);
            break;
        case 1:
            queries << words.value(1);
            break;
        case 2:
            queries << words.value(0) + QLatin1Char(' ') + words.value(2).left(2);
            break;
        default:
            // The host stands between the second and third slash. Of its parts between dots the
            // second is taken and cut to five characters: www, example, org gives "examp". A host
            // without a dot gives an empty query.
            queries << e.url.section(QLatin1Char('/'), 2, 2).section(QLatin1Char('.'), 1, 1).left(5);
            break;
        }
    }
    return queries;
}

// The floor of a scan without index: every title and URL compared once.
qsizetype scanTexts(const QStringList &texts, const QString &query)
{
    // Title and URL are separate texts, so an entry that matches in both counts twice.
    qsizetype hits = 0;
    for (const QString &text : texts)
        hits += text.contains(query, Qt::CaseInsensitive) ? 1 : 0;
    return hits;
}

void registerBuild(Shape shape, int n)
{
    const QString id = QStringLiteral("search-index/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("search-index");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("index build"), QStringLiteral("manager construction"), Goal::atMost(0.30)},
        {QStringLiteral("update for one folder"), QStringLiteral("index build"), Goal::none()},
    };
    c.note = QStringLiteral("search-index: \"index build\" is a new VelBookmarkSearch's first count() on a loaded "
                            "manager, against loading the same file; \"update for one folder\" the index's "
                            "answer to changed() for the folder of the last bookmark (the root for flat).");
    addCase(c, minimumSamples, [id, shape, n] {
        const Collection &col = collection(n, shape);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        const QString folder = VelBookmark::parentAddress(col.deepAddresses.constLast());
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("index build"), [id, manager, folder] {
                             auto search = std::make_unique<VelBookmarkSearch>(manager.get());
                             int count = 0;
                             // The constructor has run before the clock starts, so the figure
                             // holds only what the first count() does.
                             const double t = timeOnce([&] { count = search->count(); });
                             benchmark::DoNotOptimize(count);
                             settleHeap();
                             // The signal goes out from the manager that all samples share, so the
                             // figure takes in whatever is directly connected to it. Each sample
                             // drops its index before it returns, so that earlier ones do not
                             // answer as well.
                             record(id, QStringLiteral("update for one folder"),
                                    timeOnce([&] { Q_EMIT manager->changed(folder); }));
                             search.reset();
                             return t;
                         }});
        sides.push_back({QStringLiteral("manager construction"), [path] {
                             std::unique_ptr<VelBookmarkManager> loaded;
                             const double t = timeOnce([&] { loaded = std::make_unique<VelBookmarkManager>(path); });
                             settleHeap();
                             loaded.reset();
                             return t;
                         }});
        return sides;
    });
}

void registerQueries(Shape shape, int n)
{
    const QString id = QStringLiteral("search/%1/%2").arg(shapeName(shape)).arg(n);
    const Collection &probe = collection(n, shape);
    const QStringList queries = queriesFor(probe);
    Case c;
    c.id = id;
    c.group = QStringLiteral("search");
    c.shape = shapeName(shape);
    c.n = n;
    // One timing covers the whole set, so this is the divisor for the time per query: 48 ms for 24
    // queries is 2 ms each.
    c.perCount = int(queries.size());
    c.comparisons = {
        {QStringLiteral("search(), best 10"), QStringLiteral("scan of the texts"), Goal::none()},
        {QStringLiteral("search(), one letter, best 10"), QString(), Goal::none()},
        {QStringLiteral("search(), every match"), QString(), Goal::none()},
    };
    c.note = QStringLiteral("search: %1 queries from the collection's words (first letters, whole words, two "
                            "words, host parts) on a built index; the time per entry is per query (goal: under "
                            "5 ms at 100,000). The floor compares every title and URL once, from lists, without "
                            "ranking.")
                 .arg(queries.size());
    addCase(c, minimumSamples, [id, shape, n, queries] {
        const Collection &col = collection(n, shape);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        auto search = std::make_shared<VelBookmarkSearch>(manager.get());
        // Builds the index now, so that the first timed query does not pay for it.
        search->count();
        QStringList texts;
        // Two texts per entry: 100,000 entries give 200,000 strings, and one timing of the scan
        // goes through them once for each query.
        for (const Entry &entry : col.entries)
            texts << entry.title << entry.url;
        std::vector<Side> sides;
        // The manager is captured though the body does not use it, because the search was given
        // only a bare pointer to it.
        sides.push_back({QStringLiteral("search(), best 10"), [id, manager, search, queries] {
                             qsizetype found = 0;
                             const double t = timeOnce([&] {
                                 for (const QString &query : queries)
                                     found += search->search(query, 10).size();
                             });
                             settleHeap();
                             // Only the first loop's time is returned; this one and the next
                             // record theirs under their own names. The count in found runs on
                             // through all three, so that no loop's results go unused.
                             record(id, QStringLiteral("search(), one letter, best 10"), timeOnce([&] {
                                        for (const QString &query : queries)
                                            found += search->search(query.left(1), 10).size();
                                    }));
                             settleHeap();
                             record(id, QStringLiteral("search(), every match"), timeOnce([&] {
                                        for (const QString &query : queries)
                                            found += search->search(query).size();
                                    }));
                             benchmark::DoNotOptimize(found);
                             return t;
                         }});
        sides.push_back({QStringLiteral("scan of the texts"), [texts, queries] {
                             qsizetype hits = 0;
                             const double t = timeOnce([&] {
                                 for (const QString &query : queries)
                                     hits += scanTexts(texts, query);
                             });
                             benchmark::DoNotOptimize(hits);
                             return t;
                         }});
        return sides;
    });
}
}

void registerSearchCases()
{
    // Two shapes, two sizes and two registrations for each pair make eight cases.
    for (const Shape shape : {Shape::Flat, Shape::Nested}) {
        for (const int n : {10000, 100000}) {
            registerBuild(shape, n);
            registerQueries(shape, n);
        }
    }
}
}
